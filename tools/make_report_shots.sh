#!/usr/bin/env bash
# Takes the README's pictures of the report window (docs/report-preview-width.png
# at 幅合わせ, docs/report-preview-two-pages.png at 2ﾍﾟｰｼﾞ表示) from the real
# program under Xvfb, with examples/office-floor.Tav open.
# Usage: bash tools/make_report_shots.sh [BUILD_DIR] [OUT_DIR]
# QT_SCALE_FACTOR=2 SCREEN=2560x2048 looks at it enlarged.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs}
mkdir -p "$out"
scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
# A copy of the program folder keeps a run's settings out of the build.
cp -r "$build/bin" "$scratch/program"
rm -f "$scratch/program/ZOLKTav.INI" "$scratch/program/ZolkTav.Def"
cp examples/office-floor.Tav "$scratch/office-floor.Tav"

. tools/free_display.sh
display=$(free_display 121 160) || exit 1
Xvfb "$display" -screen 0 "${SCREEN:-1280x1024}x24" >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
sleep 1
# No printer: the report window must not depend on one.
CUPS_SERVER=/nonexistent HOME="$scratch" "$scratch/program/zolktav" "$scratch/office-floor.Tav" >"$scratch/run.log" 2>&1 &
pids+=($!)
main=
for _ in $(seq 30); do
  main=$(xdotool search --onlyvisible --name "office-floor" 2>/dev/null | head -1 || true)
  [ -n "$main" ] && break
  sleep 0.5
done
[ -n "$main" ] || { echo "the main window did not show" >&2; exit 1; }
sleep 1
# 計算書 from the menu of the main window.
xdotool windowfocus "$main" 2>/dev/null || true
xdotool key alt+j; sleep 0.4; xdotool key g
report=
for _ in $(seq 30); do
  report=$(xdotool search --onlyvisible --name "ZOLK-Tav" 2>/dev/null | grep -v "^$main\$" | sort -n | tail -1 || true)
  [ -n "$report" ] && break
  sleep 0.5
done
[ -n "$report" ] || { echo "the report window did not show" >&2; exit 1; }
sleep 2
import -window "$report" "$out/report-preview-width.png"; echo "$out/report-preview-width.png"
xdotool windowfocus "$report" 2>/dev/null || true
xdotool key alt+z; sleep 0.4; xdotool key 5; sleep 1.5
import -window "$report" "$out/report-preview-two-pages.png"; echo "$out/report-preview-two-pages.png"
