#!/usr/bin/env bash
# Pictures of the check options in the real program under Xvfb: 設定 > 計算条件
# as it opens, then with "横座屈: 2005年版規準式" and "板厚40mm超のF値低減" ticked by their
# access keys and confirmed, then the check window of beam N, which says which
# rule and F it used; prints the settings file the dialog wrote.
# Usage: tools/make_conditions_screenshot.sh [OUTDIR] [PROJECT.Tav] [N]   (QT_SCALE_FACTOR is passed on)
set -euo pipefail
cd "$(dirname "$0")/.."
outdir="${1:-build/screenshots}"
project="${2:-examples/office-floor.Tav}"
beam="${3:-8}"
mkdir -p "$outdir"
. tools/free_display.sh
display=$(free_display 121 160) || exit 1
home="$(mktemp -d)"
Xvfb "$display" -screen 0 "${SCREEN:-1600x1200}x24" >/dev/null 2>&1 &
xvfb=$!
app=
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null || true; rm -rf "$home"' EXIT
export DISPLAY=$display
sleep 0.5
# A private HOME and program folder keep the user's settings untouched.
cp -r build/bin "$home/bin"
rm -f "$home/bin/ZOLKTav.INI" "$home/bin/ZolkTav.Def"
touch "$home/bin/zolktav.portable"
HOME="$home" "$home/bin/zolktav" "$PWD/$project" >/dev/null 2>&1 &
app=$!
main="$(xdotool search --sync --onlyvisible --name "$(basename "$project")" | head -n1)"
sleep 1
xdotool windowfocus "$main"
scale="${QT_SCALE_FACTOR:-1}"
newest() { xdotool search --onlyvisible --name 'ZOLK-Tav' | grep -v "^$main\$" | sort -n | tail -n1; }
xdotool key alt+s; sleep 0.4; xdotool key k; sleep 1.0
dialog="$(newest)"
import -window "$dialog" "$outdir/conditions_x$scale.png"
xdotool key alt+2; sleep 0.2; xdotool key alt+4; sleep 0.3
import -window "$dialog" "$outdir/conditions_ticked_x$scale.png"
xdotool key Return; sleep 0.6
# Beam N: a click on the first entry of the beam list, then N-1 steps down.
xdotool mousemove --window "$main" "$(( ${LIST_X:-40} * ${scale%.*} ))" "$(( ${FIRST_ENTRY_Y:-105} * ${scale%.*} ))" click 1
sleep 0.3
for _ in $(seq 2 "$beam"); do xdotool key Down; sleep 0.2; done
sleep 0.3
xdotool key alt+j; sleep 0.4; xdotool key c; sleep 1.2
import -window "$(newest)" "$outdir/check_with_conditions_x$scale.png"
xdotool key Escape
echo "$outdir"
iconv -f cp932 -t utf-8 "$home/bin/ZOLKTav.INI" | tr -d '\r'
