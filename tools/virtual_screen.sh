# Sourced by the scripts that take pictures of the program on a virtual screen.
# start_screen FIRST LAST SIZE: an Xvfb of SIZE (WxH) on the first free display
# of FIRST..LAST (ZOLK_DISPLAY=:N names one instead), and a private HOME with a
# copy of the program folder ($home/bin) without settings, so that the user's
# own stay untouched. Sets DISPLAY, $display, $xvfb and $home.
# start_program PROJECT [VAR=VALUE ...]: the program with PROJECT on that screen,
# under the given environment; sets $app and $main (its main window).
# stop_screen: ends the program and the screen and removes the HOME (also on exit).
. "$(dirname "${BASH_SOURCE[0]}")/free_display.sh"

start_screen() {
  display="${ZOLK_DISPLAY:-$(free_display "$1" "$2")}" || exit 1
  home="$(mktemp -d)"
  Xvfb "$display" -screen 0 "$3x24" >/dev/null 2>&1 &
  xvfb=$!
  app=
  export DISPLAY=$display
  sleep 0.5
  cp -r build/bin "$home/bin"
  rm -f "$home/bin/ZOLKTav.INI" "$home/bin/ZolkTav.Def" "$home/bin/ZOLKTav-window.ini"
}

start_program() {
  local project=$1
  shift
  env HOME="$home" "$@" "$home/bin/zolktav" "$PWD/$project" >/dev/null 2>&1 &
  app=$!
  main="$(xdotool search --sync --onlyvisible --name "$(basename "$project")" | head -n1)"
  sleep 1
}

stop_screen() {
  if [ -n "${app:-}" ]; then kill "$app" 2>/dev/null || true; fi
  if [ -n "${xvfb:-}" ]; then kill "$xvfb" 2>/dev/null || true; fi
  if [ -n "${home:-}" ]; then rm -rf "$home"; fi
  app= xvfb= home=
}

trap stop_screen EXIT
