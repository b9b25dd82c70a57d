#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and runs every test, then the
# sanitizer run (tools/sanitize.sh: every test again under ASan and UBSan, and each
# fuzz target for ZOLK_FUZZ_SECONDS, default 30). ZOLK_SANITIZE=0 leaves it out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600

if [ "${ZOLK_SANITIZE:-1}" != 0 ]; then
  bash tools/sanitize.sh
fi
