#!/usr/bin/env bash
# Takes the README's picture of the main window (docs/main-window.png) with a
# sample project open, on a virtual screen. Usage: tools/make_screenshot.sh [OUT.png] [PROJECT.Tav]
# QT_SCALE_FACTOR=2 SCREEN=2560x2048 tools/make_screenshot.sh /tmp/x2.png  looks at it enlarged.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/main-window.png}"
project="${2:-examples/office-floor.Tav}"
display=":$((90 + RANDOM % 100))"
home="$(mktemp -d)"
Xvfb "$display" -screen 0 "${SCREEN:-1280x1024}x24" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$app" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$home"' EXIT
sleep 0.5
# A private HOME and program folder keep the user's settings untouched.
cp -r build/bin "$home/bin"
rm -f "$home/bin/ZOLKTav.INI" "$home/bin/ZolkTav.Def"
HOME="$home" DISPLAY="$display" "$home/bin/zolktav" "$([[ "$project" = /* ]] && echo "$project" || echo "$PWD/$project")" >/dev/null 2>&1 &
app=$!
window="$(DISPLAY="$display" xdotool search --sync --onlyvisible --name 'ZOLK-Tav' | head -n1)"
sleep 1
DISPLAY="$display" import -window "$window" "$out"
echo "$out"
