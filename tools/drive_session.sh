#!/usr/bin/env bash
# Drives the real program as a user would, on a virtual screen with xdotool:
# three beams (rolled, built-up, typed-in) with loads, a switch, a change, a
# move, a delete, 名前を付けて保存, 終了, a new start, the file opened from the
# recent files, and the check window of every beam. Prints zolktav-cli check
# for the saved file beside the check windows' pictures, so the two can be
# compared. The mouse positions are those of the layout at 96 dpi.
# Usage: tools/drive_session.sh [OUT_DIR]     (needs xvfb, xdotool, imagemagick)
set -uo pipefail
cd "$(dirname "$0")/.."
out="${1:-$(mktemp -d)}"
mkdir -p "$out"
. tools/free_display.sh
display=$(free_display 161 200) || exit 1
home="$(mktemp -d)"
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
app=
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null; rm -rf "$home"' EXIT
export DISPLAY=$display
sleep 0.7
# A private HOME and program folder: built-in defaults, no recent files.
cp -r build/bin "$home/bin"
rm -f "$home/bin/ZOLKTav.INI" "$home/bin/ZolkTav.Def"
project="$out/session.Tav"
rm -f "$project"

start() {
  HOME="$home" "$home/bin/zolktav" >>"$out/run.log" 2>&1 &
  app=$!
  W=$(xdotool search --sync --onlyvisible --name 'ZOLK-Tav' | head -1)
  sleep 1.5
  xdotool windowfocus "$W"
}
shot() { import -window "$W" "$out/$1.png"; }
click() { xdotool mousemove --window "$W" "$1" "$2" click 1; sleep 0.25; }
typebox() { click "$1" "$2"; xdotool key ctrl+a; xdotool type --delay 20 "$3"; sleep 0.1; }
answer() { sleep 0.5; xdotool key Return; sleep 0.6; }  # the first button of the box
row() { click 40 $((101 + 13 * $1)); sleep 0.4; }
uniform() {  # w, L2 (L1 = 0), H
  click 567 249; typebox 463 322 "$1"; typebox 445 413 0; typebox 535 413 "$2"; typebox 636 322 "$3"; click 645 443
}
point() { click 430 249; typebox 463 322 "$1"; typebox 478 413 "$2"; click 645 443; }
add() { click 603 500; sleep 0.5; }
clear_area() { click 100 500; sleep 0.4; }

start
# G1: rolled, the third entry of the 中幅 list.
typebox 150 83 G1; typebox 240 83 7.2; click 265 128; click 215 172; sleep 0.4
xdotool key Down Down Return; sleep 0.3
uniform 5000 7.2 3; add
# B1: built-up, its properties shown by I,Z,A表示.
clear_area
typebox 150 83 B1; typebox 240 83 9; click 265 146; sleep 0.3
typebox 146 178 600; typebox 187 178 250; typebox 228 178 12; typebox 269 178 22
click 368 167; sleep 0.3
uniform 6000 9 3.6; add
# D1: properties typed in, a point load.
clear_area
typebox 150 83 D1; typebox 240 83 5; click 113 128; sleep 0.3
typebox 195 199 12000; typebox 325 199 800; typebox 195 219 20; typebox 325 219 60
point 30000 2.5; add
shot three-beams
# Switch to G1, change its span, 変  更.
row 0; typebox 240 83 7.5; click 552 500; answer
# B1 down, then D1 (now second) deleted.
row 1; click 57 461; sleep 0.4
row 1; click 30 500; answer
shot before-save
# 名前を付けて保存, 終了.
xdotool windowfocus "$W"; xdotool key ctrl+shift+s; sleep 1.5
xdotool type --delay 20 "$project"; xdotool key Return; sleep 1.2
xdotool windowfocus "$W"; xdotool key ctrl+q; answer
sleep 1; kill -0 "$app" 2>/dev/null && echo "the program did not end" >&2
app=

# Start again, open the file from the recent files, check every beam.
start
# The recent file is the entry just above 終了: Up from the first entry wraps
# to 終了, a second Up reaches it, wherever entries above it come and go.
xdotool key alt+f; sleep 0.6; xdotool key Up Up Return; sleep 1.5
shot reopened
for r in 0 1; do
  row "$r"
  xdotool windowfocus "$W"; xdotool key alt+j; sleep 0.5; xdotool key c; sleep 1.5
  C=$(xdotool search --onlyvisible --name 'ZOLK-Tav' | grep -v "^$W\$" | sort -n | tail -1)
  [ -n "$C" ] && import -window "$C" "$out/check-$((r + 1)).png"
  xdotool key Escape; sleep 0.6
done
build/bin/zolktav-cli check "$project"
echo "pictures in $out"
