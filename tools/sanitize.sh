#!/usr/bin/env bash
# The sanitizer run: builds build-asan/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (every report ends the program) and the fuzz
# targets, runs every test in it, then each fuzz target for a short while from
# its seeds (ZOLK_FUZZ_SECONDS, default 30). Any report or finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DZOLK_FUZZ=ON -DZOLK_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan --parallel "$(nproc)"

source tools/sanitizer-env.sh
export QT_QPA_PLATFORM=offscreen
# LeakSanitizer's exit-time tracer now and then crashes itself on a loaded
# machine ("Tracer caught signal 11"); a test is run once more before it counts
# as failed. A real report repeats and still fails the run.
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" --timeout 900 --repeat until-pass:2
bash tools/fuzz.sh "${ZOLK_FUZZ_SECONDS:-30}"
