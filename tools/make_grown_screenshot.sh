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
. tools/free_display.sh
display=$(free_display 201 240) || exit 1
home="$(mktemp -d)"
Xvfb "$display" -screen 0 "${SCREEN:-1280x1024}x24" >/dev/null 2>&1 &
xvfb=$!
app=
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null || true; rm -rf "$home"' EXIT
export DISPLAY=$display
sleep 0.5
cp -r build/bin "$home/bin"
rm -f "$home/bin/ZOLKTav.INI" "$home/bin/ZolkTav.Def" "$home/bin/ZOLKTav-window.ini"
HOME="$home" "$home/bin/zolktav" "$PWD/$project" >/dev/null 2>&1 &
app=$!
window="$(xdotool search --sync --onlyvisible --name "$(basename "$project")" | head -n1)"
sleep 1
factor="${QT_SCALE_FACTOR:-1}"
w=$(( ${size%x*} * factor )); h=$(( ${size#*x} * factor ))
xdotool windowmove "$window" 0 0 windowsize "$window" "$w" "$h"
sleep 1.2
import -window "$window" "$out"
echo "$out"
