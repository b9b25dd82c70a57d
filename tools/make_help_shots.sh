#!/usr/bin/env bash
# Takes the screenshots of the help (data/help-*.png) from the real program
# under Xvfb: the main window with an example project, the settings dialogs
# and the other windows that the menus open.
# Usage: bash tools/make_help_shots.sh [BUILD_DIR] [OUT_DIR]
# Needs xvfb, xdotool and imagemagick (tools/install-deps.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-data}
mkdir -p "$out"
scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# A copy of the program folder, so a run's settings and defaults stay out of the build.
cp -r "$build/bin" "$scratch/program"
cp examples/office-floor.Tav "$scratch/office-floor.Tav"

. tools/free_display.sh
display=$(free_display 91 120) || exit 1
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
sleep 1

HOME="$scratch" "$scratch/program/zolktav" "$scratch/office-floor.Tav" >"$scratch/run.log" 2>&1 &
pids+=($!)
sleep 3

# The main window shows the project's name once the project given on the command line is read.
main=
for _ in $(seq 20); do
  main=$(xdotool search --onlyvisible --name "office-floor" 2>/dev/null | head -1 || true)
  [ -n "$main" ] && break
  sleep 0.5
done
[ -n "$main" ] || main=$(xdotool search --onlyvisible --name "ZOLK-Tav" | sort -n | head -1)
shot() { import -window "$1" "$out/$2"; echo "$out/$2"; }
# The window a command opened: the newest visible one other than the main window.
newest() {
  xdotool search --onlyvisible --name "ZOLK-Tav" | grep -v "^$main\$" | sort -n | tail -1 || true
}
menu() {  # menu key, item key
  xdotool windowfocus "$main" 2>/dev/null || true
  xdotool key "alt+$1"; sleep 0.4; xdotool key "$2"; sleep 1.2
}
close() { xdotool key Escape; sleep 0.6; }

shot "$main" help-main.png

menu s p
win=$(newest); [ -n "$win" ] && shot "$win" help-print-setup.png; close

menu s d
win=$(newest)
if [ -n "$win" ]; then
  shot "$win" help-defaults-1.png
  xdotool key ctrl+Tab; sleep 0.5; shot "$win" help-defaults-2.png
  xdotool key ctrl+Tab; sleep 0.5; shot "$win" help-defaults-3.png
  close
fi

menu h v
win=$(newest); [ -n "$win" ] && shot "$win" help-version.png; close

menu f u
win=$(xdotool search --onlyvisible --name "プリンターの設定" 2>/dev/null | tail -1 || true)
[ -n "$win" ] && shot "$win" help-printer.png; close

menu j c
win=$(newest); [ -n "$win" ] && shot "$win" help-check.png; close

menu j g
sleep 2
win=$(xdotool search --onlyvisible --name "office-floor" 2>/dev/null | grep -v "^$main\$" | tail -1 || true)
if [ -n "$win" ]; then
  shot "$win" help-report.png
  # 表示(&V) → 結果一覧(&R): the result list over the report window.
  xdotool windowfocus "$win" 2>/dev/null || true
  xdotool key alt+v; sleep 0.4; xdotool key r; sleep 1.2
  list=$(xdotool search --onlyvisible --name "ZOLK-Tav" | grep -v -e "^$main\$" -e "^$win\$" | sort -n | tail -1 || true)
  [ -n "$list" ] && shot "$list" help-results.png
  close
  # 閉じる(&C) of its File menu, then Yes to the question: the main window returns.
  xdotool windowfocus "$win" 2>/dev/null || true
  xdotool key alt+f; sleep 0.4; xdotool key c; sleep 0.8; xdotool key Return; sleep 1
fi

# The three-way question: an edit of the Lb box (Text7_2, 300, 84 in the main
# window), then 計算書.
xdotool mousemove --window "$main" 300 84 click 1; sleep 0.3
xdotool key End; xdotool type "5"; sleep 0.3
menu j g
win=$(xdotool search --onlyvisible --name "確認ﾒｯｾｰｼﾞ" 2>/dev/null | tail -1 || true)
[ -n "$win" ] && shot "$win" help-msgbox.png
