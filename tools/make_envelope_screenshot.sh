#!/usr/bin/env bash
# Takes docs/diagram-envelope-2x.png: the program at QT_SCALE_FACTOR=2 under
# Xvfb with the worked girder, 実行 > 応力図(Z) by the keyboard, ケース (Alt+K)
# set to 包絡線 (End), the pointer over the moment diagram at a brace.
# Usage: tools/make_envelope_screenshot.sh [OUT.png] [PROJECT.Tav] [N]
# ZOLK_DISPLAY=:N runs the virtual screen on that display instead of a free one.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/diagram-envelope-2x.png}"
project="${2:-examples/girder-seismic.Tav}"
beam="${3:-1}"
scale=2
. tools/virtual_screen.sh
start_screen 201 240 "$((1280 * scale))x$((1024 * scale))"
start_program "$project" QT_SCALE_FACTOR=$scale
xdotool windowfocus "$main"
xdotool mousemove --window "$main" $((40 * scale)) $((${FIRST_ENTRY_Y:-105} * scale)) click 1
sleep 0.3
for _ in $(seq 2 "$beam"); do xdotool key Down; sleep 0.2; done
sleep 0.3
xdotool key alt+j; sleep 0.4; xdotool key z; sleep 1.5
window="$(xdotool search --onlyvisible --name '応力図' | tail -n1)"
xdotool windowfocus "$window"
xdotool key alt+k; sleep 0.3; xdotool key End; sleep 0.8
xdotool mousemove --window "$window" $((500 * scale)) $((290 * scale))
sleep 0.6
import -window "$window" "$out"
xdotool key Escape
echo "$out"
