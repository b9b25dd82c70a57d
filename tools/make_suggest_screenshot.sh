#!/usr/bin/env bash
# Takes the README's picture of the section suggestion window
# (docs/section-suggest.png): the program under Xvfb with a sample project,
# beam N chosen in the beam list, then 実行 > 断面自動選定.
# Usage: tools/make_suggest_screenshot.sh [OUT.png] [PROJECT.Tav] [N]
# QT_SCALE_FACTOR=2 takes it at twice the size; APPLIED_SHOT=FILE.png also takes
# the main window after Enter put the lightest size into the section block.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/section-suggest.png}"
project="${2:-examples/office-floor.Tav}"
beam="${3:-7}"
scale="${QT_SCALE_FACTOR:-1}"
. tools/virtual_screen.sh
# The main window grows with the screen: the screen grows with the scale, so
# the beam list stays where the click below expects it.
start_screen 161 200 "${SCREEN:-$(( 1280 * ${scale%.*} ))x$(( 1024 * ${scale%.*} ))}"
start_program "$project" QT_SCALE_FACTOR="$scale"
xdotool windowfocus "$main"
# Beam N: a click on the first entry of the beam list, then N-1 steps down.
first_y=$(( ${FIRST_ENTRY_Y:-105} * ${scale%.*} ))
xdotool mousemove --window "$main" "$(( 40 * ${scale%.*} ))" "$first_y" click 1
sleep 0.3
for _ in $(seq 2 "$beam"); do xdotool key Down; sleep 0.2; done
sleep 0.3
[ -n "${MAIN_SHOT:-}" ] && import -window "$main" "$MAIN_SHOT"
xdotool key alt+j; sleep 0.4; xdotool key a; sleep 1.5
window="$(xdotool search --sync --onlyvisible --name '断面自動選定' | head -n1)"
import -window "$window" "$out"
if [ -n "${APPLIED_SHOT:-}" ]; then
  # Enter applies the lightest size; the main window then shows it in the section block.
  xdotool key Return; sleep 0.8
  import -window "$main" "$APPLIED_SHOT"
else
  xdotool key Escape
fi
echo "$out"
