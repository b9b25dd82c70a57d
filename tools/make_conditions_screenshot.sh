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
. tools/virtual_screen.sh
start_screen 121 160 "${SCREEN:-1600x1200}"
touch "$home/bin/zolktav.portable"
start_program "$project"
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
