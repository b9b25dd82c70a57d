#!/usr/bin/env bash
# Shows what a screen reader reads of the real program: zolktav under Xvfb on a
# private D-Bus session with the AT-SPI bus, a sample project open, the beam's
# check window (個 別ﾁｪｯｸ) shown, and the AT-SPI tree of its windows printed
# (tools/atspi_tree.py). Needs at-spi2-core and python3-pyatspi (Debian).
# Usage: tools/atspi_tree.sh [PROJECT.Tav] > tree.txt
set -euo pipefail
cd "$(dirname "$0")/.."
project="${1:-examples/office-floor.Tav}"
. tools/free_display.sh
display=$(free_display 161 200) || exit 1
exec dbus-run-session -- bash -s "$display" "$project" <<'INNER'
set -euo pipefail
display=$1; project=$2
home="$(mktemp -d)"
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
app=
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null || true; rm -rf "$home"' EXIT
export DISPLAY=$display
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 1
cp -r build/bin "$home/bin"
rm -f "$home/bin/ZOLKTav.INI" "$home/bin/ZolkTav.Def"
HOME="$home" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$home/bin/zolktav" "$PWD/$project" >/dev/null 2>&1 &
app=$!
main="$(xdotool search --sync --onlyvisible --name "$(basename "$project")" | head -n1)"
sleep 1.5
xdotool windowfocus "$main"
echo "== main window"
/usr/bin/python3 tools/atspi_tree.py zolktav
xdotool key alt+j; sleep 0.4; xdotool key c; sleep 1.5
echo "== with the check window"
/usr/bin/python3 tools/atspi_tree.py zolktav
xdotool key Escape
INNER
