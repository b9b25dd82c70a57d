# Sourced by the scripts that run the program on a virtual screen.
# free_display FIRST LAST: prints ":N" for the first display number in the
# range that no X server holds (no /tmp/.XN-lock), or fails with a message.
free_display() {
  local n
  for n in $(seq "$1" "$2"); do
    if [ ! -e "/tmp/.X$n-lock" ]; then echo ":$n"; return 0; fi
  done
  echo "no free display" >&2
  return 1
}
