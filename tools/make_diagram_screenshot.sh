#!/usr/bin/env bash
# Takes the pictures of the diagram window (docs/diagram-window.png and, at
# QT_SCALE_FACTOR=2, docs/diagram-window-2x.png; data/help-diagram.png for the
# help): the program under Xvfb with a sample project, beam N chosen in the
# beam list, then 実行 > 応力図(Z), the pointer over the moment diagram.
# Usage: tools/make_diagram_screenshot.sh [PROJECT.Tav] [N]
set -euo pipefail
cd "$(dirname "$0")/.."
project="${1:-examples/workshop-conventional.Tav}"
beam="${2:-3}"
. tools/virtual_screen.sh

shot() {  # scale out.png
  local scale=$1 out=$2 window
  start_screen 161 200 "$((1280 * scale))x$((1024 * scale))"
  start_program "$project" QT_SCALE_FACTOR=$scale
  xdotool windowfocus "$main"
  xdotool mousemove --window "$main" $((40 * scale)) $((${FIRST_ENTRY_Y:-105} * scale)) click 1
  sleep 0.3
  for _ in $(seq 2 "$beam"); do xdotool key Down; sleep 0.2; done
  sleep 0.3
  [ -n "${MAIN_SHOT:-}" ] && import -window "$main" "$MAIN_SHOT.$scale.png"
  xdotool key alt+j; sleep 0.4; xdotool key z; sleep 1.5
  window="$(xdotool search --onlyvisible --name '応力図' | tail -n1)"
  # The pointer over the moment diagram, a little right of the largest moment.
  xdotool mousemove --window "$window" $((330 * scale)) $((330 * scale))
  sleep 0.5
  import -window "$window" "$out"
  xdotool key Escape
  stop_screen
  echo "$out"
}

shot 1 docs/diagram-window.png
shot 2 docs/diagram-window-2x.png
cp docs/diagram-window.png data/help-diagram.png
