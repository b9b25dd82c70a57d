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
. tools/free_display.sh
display=$(free_display 121 160) || exit 1
home="$(mktemp -d)"
Xvfb "$display" -screen 0 "${SCREEN:-1280x1024}x24" >/dev/null 2>&1 &
xvfb=$!
app=
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null || true; rm -rf "$home"' EXIT
export DISPLAY=$display
sleep 0.5
# A private HOME and program folder keep the user's settings untouched.
cp -r build/bin "$home/bin"
rm -f "$home/bin/ZOLKTav.INI" "$home/bin/ZolkTav.Def"
HOME="$home" "$home/bin/zolktav" "$PWD/$project" >/dev/null 2>&1 &
app=$!
main="$(xdotool search --sync --onlyvisible --name "$(basename "$project")" | head -n1)"
sleep 1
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
