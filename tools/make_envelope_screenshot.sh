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
. tools/free_display.sh
display="${ZOLK_DISPLAY:-$(free_display 201 240)}" || exit 1
home="$(mktemp -d)"
Xvfb "$display" -screen 0 "$((1280 * scale))x$((1024 * scale))x24" >/dev/null 2>&1 &
xvfb=$!
app=
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null || true; rm -rf "$home"' EXIT
export DISPLAY=$display
sleep 0.5
# A private HOME and program folder keep the user's settings untouched.
cp -r build/bin "$home/bin"
rm -f "$home/bin/ZOLKTav.INI" "$home/bin/ZolkTav.Def"
QT_SCALE_FACTOR=$scale HOME="$home" "$home/bin/zolktav" "$PWD/$project" >/dev/null 2>&1 &
app=$!
main="$(xdotool search --sync --onlyvisible --name "$(basename "$project")" | head -n1)"
sleep 1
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
