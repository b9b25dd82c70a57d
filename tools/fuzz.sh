#!/usr/bin/env bash
# Runs each fuzz target of build-asan/ (tools/sanitize.sh builds it) for SECONDS
# from its seeds in tests/fuzz/corpus/<target>/, as many targets side by side as
# there are cores. Inputs that add coverage go to build-asan/fuzz-corpus/<target>/,
# findings to build-asan/fuzz-findings/; any finding fails the run (an input
# that takes two minutes counts as one: the slowest real one takes a second).
#   tools/fuzz.sh [SECONDS [TARGET...]]     (SECONDS: default $ZOLK_FUZZ_SECONDS or 30)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-${ZOLK_FUZZ_SECONDS:-30}}"
[ $# -gt 0 ] && shift
bin=build-asan/fuzz
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for t in "$bin"/fuzz_*; do targets+=("$(basename "$t")"); done
fi
if [ ${#targets[@]} -eq 0 ] || [ ! -x "$bin/${targets[0]}" ]; then
  echo "fuzz.sh: no fuzz targets in $bin (run tools/sanitize.sh first)" >&2
  exit 2
fi

source tools/sanitizer-env.sh
export QT_QPA_PLATFORM=offscreen
logs=build-asan/fuzz-logs findings=build-asan/fuzz-findings
mkdir -p "$logs" "$findings"

run() {
  local t=$1
  mkdir -p "build-asan/fuzz-corpus/$t"
  "$bin/$t" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$findings/$t-" "build-asan/fuzz-corpus/$t" "tests/fuzz/corpus/$t" \
    >"$logs/$t.log" 2>&1
}

slots=$(nproc)
declare -A pids
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$slots" ]; do wait -n || true; done
  run "$t" &
  pids[$t]=$!
done

failed=0
for t in "${targets[@]}"; do
  status=0
  wait "${pids[$t]}" || status=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$t.log" | tail -1)
  if [ "$status" -eq 0 ]; then
    printf '%-24s %12s runs in %ss\n' "$t" "${execs:-?}" "$seconds"
  else
    failed=1
    printf '%-24s FINDING (exit %s), see %s\n' "$t" "$status" "$logs/$t.log"
    grep -E "ERROR|runtime error|fuzz property|SUMMARY|Test unit written" "$logs/$t.log" | head -5 || true
  fi
done
exit "$failed"
