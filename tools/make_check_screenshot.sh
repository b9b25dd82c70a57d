#!/usr/bin/env bash
# Takes the README's picture of the one-beam check window (docs/check-window.png):
# the program under Xvfb with a sample project, beam N chosen in the beam list,
# then 個 別ﾁｪｯｸ (実行 > 部材個別ﾁｪｯｸ).
# Usage: tools/make_check_screenshot.sh [OUT.png] [PROJECT.Tav] [N]
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/check-window.png}"
project="${2:-examples/office-floor.Tav}"
beam="${3:-1}"
. tools/virtual_screen.sh
start_screen 121 160 "${SCREEN:-1280x1024}"
start_program "$project"
xdotool windowfocus "$main"
# Beam N: a click on the first entry of the beam list, then N-1 steps down.
xdotool mousemove --window "$main" "${LIST_X:-40}" "${LIST_Y:-${FIRST_ENTRY_Y:-105}}" click 1
sleep 0.3
for _ in $(seq 2 "$beam"); do xdotool key Down; sleep 0.2; done
sleep 0.3
[ -n "${MAIN_SHOT:-}" ] && import -window "$main" "$MAIN_SHOT"
xdotool key alt+j; sleep 0.4; xdotool key c; sleep 1.2
window="$(xdotool search --onlyvisible --name 'ZOLK-Tav' | grep -v "^$main\$" | sort -n | tail -n1)"
import -window "$window" "$out"
xdotool key Escape
echo "$out"
