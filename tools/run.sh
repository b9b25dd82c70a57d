#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and starts the program
# (arguments go to it: `bash tools/run.sh examples/office-floor.Tav`).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh
exec build/bin/zolktav "$@"
