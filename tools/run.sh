#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and starts the program.
# The windows are not built yet, so for now this starts the command-line
# companion's help.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh
if [ "$#" -eq 0 ]; then
  exec build/bin/zolktav-cli --help
fi
exec build/bin/zolktav-cli "$@"
