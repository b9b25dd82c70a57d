#!/usr/bin/env bash
# Kills saves of a large project (some 30 MB) with SIGKILL at random moments and
# checks what is left: the file must always be one whole version, old or new, and
# no temporary file may stay behind. First `zolktav-cli load -o` (KILLS_CLI times),
# then 上書き保存 in the window on a virtual screen (KILLS_WINDOW times; needs xvfb
# and xdotool). Prints the counts; exits 1 when a file was mixed or a temporary
# file was left.
#   tools/kill_save_loop.sh [KILLS_CLI [KILLS_WINDOW]]     (default 200 200)
set -uo pipefail
cd "$(dirname "$0")/.."
kills_cli=${1:-200}
kills_window=${2:-200}
work=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# A copy of the program folder: a build during the run changes nothing here.
cp -r build/bin "$work/bin"
rm -f "$work/bin/ZOLKTav.INI" "$work/bin/ZolkTav.Def"
bin=$work/bin

# Two versions of a large project: every reserved text of the auxiliary records
# long, and the span of beam 1 different.
"$bin/zolktav-cli" dump examples/office-floor.Tav >"$work/example.json" || exit 2
python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
p = json.load(open(f"{work}/example.json", encoding="utf-8"))
for k, aux in enumerate(p["aux"]):
    aux["ReservedTexts"] = [("x%02d" % k) * 10000 for _ in aux["ReservedTexts"]]
for name, span in (("a", 6.0), ("b", 7.5)):
    p["beams"][0]["Span"] = span
    json.dump(p, open(f"{work}/{name}.json", "w", encoding="utf-8"))
PY
"$bin/zolktav-cli" load "$work/a.json" -o "$work/a.Tav" || exit 2
"$bin/zolktav-cli" load "$work/b.json" -o "$work/b.Tav" || exit 2
mkdir "$work/saves"
target="$work/saves/p.Tav"
cp "$work/a.Tav" "$target"
size=$(stat -c %s "$target")

# A random pause up to the time one save takes (measured), in seconds.
start=$(date +%s%N)
"$bin/zolktav-cli" load "$work/b.json" -o "$target"
span_ns=$(( $(date +%s%N) - start ))
pause() { python3 -c "import random; print(random.uniform(0, $1 * 1.3) / 1e9)"; }

mixed=0 seen_temps=0 max_temps=0
check() {  # after a kill: one whole version, count the temporary files
  if ! cmp -s "$target" "$work/a.Tav" && ! cmp -s "$target" "$work/b.Tav"; then mixed=$((mixed + 1)); fi
  local n
  n=$(find "$work/saves" -maxdepth 1 -name '.p.Tav.*' | wc -l)
  [ "$n" -gt 0 ] && seen_temps=$((seen_temps + 1))
  [ "$n" -gt "$max_temps" ] && max_temps=$n
}

killed=0
for ((i = 0; i < kills_cli; i++)); do
  src=$([ $((i % 2)) -eq 0 ] && echo a || echo b)
  "$bin/zolktav-cli" load "$work/$src.json" -o "$target" &
  pid=$!
  sleep "$(pause "$span_ns")"
  kill -9 "$pid" 2>/dev/null && killed=$((killed + 1))
  wait "$pid" 2>/dev/null
  check
done
left=$(find "$work/saves" -maxdepth 1 -name '.p.Tav.*' | wc -l)
printf 'CLI saves:    %d runs, %d killed during the save, one save %.2f s, %d bytes\n' \
  "$kills_cli" "$killed" "$(echo "$span_ns / 1000000000" | bc -l)" "$size"
printf '              mixed or cut files: %d; temporary files seen after a kill: %d times (at most %d); left at the end: %d\n' \
  "$mixed" "$seen_temps" "$max_temps" "$left"
failed=$(( mixed > 0 || left > 0 ))

if [ "$kills_window" -gt 0 ]; then
  . tools/free_display.sh
  display=$(free_display 171 220) || exit 2
  Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=$display
  sleep 0.7
  home="$work/home"
  mkdir -p "$home"
  mixed_before=$mixed
  seen_temps=0 max_temps=0 wkilled=0 saved=0
  for ((i = 0; i < kills_window; i++)); do
    # The window saves what it read: alternate the version it starts from (a
    # save cut short would be neither).
    cp "$work/$([ $((i % 2)) -eq 0 ] && echo b || echo a).Tav" "$work/next.Tav" && mv "$work/next.Tav" "$target"
    HOME="$home" "$bin/zolktav" "$target" >/dev/null 2>&1 &
    app=$!
    W=$(timeout 20 xdotool search --sync --onlyvisible --name 'p.Tav' | head -1)
    if [ -z "$W" ]; then kill -9 "$app" 2>/dev/null; wait "$app" 2>/dev/null; continue; fi
    sleep 0.3
    xdotool windowfocus --sync "$W" key ctrl+s
    sleep 0.4
    xdotool key Return  # 上書き保存します｡ よろしいですか？ -> はい
    sleep "$(pause "$span_ns")"
    if kill -9 "$app" 2>/dev/null; then wkilled=$((wkilled + 1)); fi
    wait "$app" 2>/dev/null
    check
  done
  left=$(find "$work/saves" -maxdepth 1 -name '.p.Tav.*' | wc -l)
  printf 'Window saves: %d runs, %d killed; mixed or cut files: %d; temporary files seen after a kill: %d times (at most %d); left at the end: %d\n' \
    "$kills_window" "$wkilled" "$((mixed - mixed_before))" "$seen_temps" "$max_temps" "$left"
  failed=$(( failed || mixed > mixed_before || left > 0 ))
fi
exit "$failed"
