#!/usr/bin/env bash
# Takes the README's pictures of the enlarged main window: the program under Xvfb
# with a sample project, its window made WIDTHxHEIGHT (device-independent pixels)
# so that the twips layout grows with it.
# Usage: tools/make_grown_screenshot.sh [OUT.png] [WIDTHxHEIGHT] [PROJECT.Tav]
#   QT_SCALE_FACTOR=2 SCREEN=2560x2048 tools/make_grown_screenshot.sh docs/main-window-grown-x2.png
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/main-window-grown.png}"
size="${2:-1040x780}"
project="${3:-examples/office-floor.Tav}"
. tools/virtual_screen.sh
start_screen 201 240 "${SCREEN:-1280x1024}"
start_program "$project"
window=$main
factor="${QT_SCALE_FACTOR:-1}"
w=$(( ${size%x*} * factor )); h=$(( ${size#*x} * factor ))
xdotool windowmove "$window" 0 0 windowsize "$window" "$w" "$h"
sleep 1.2
import -window "$window" "$out"
echo "$out"
