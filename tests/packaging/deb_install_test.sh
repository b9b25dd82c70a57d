#!/usr/bin/env bash
# Installs the package with dpkg into a scratch root, starts both programs from
# there as two users, and removes it again: the programs find their data in
# /usr/share/zolktav, each user's settings stay in his own ~/.config/zolktav,
# nothing is written beside the programs, and a purge leaves nothing behind.
# Usage: deb_install_test.sh BUILD_DIR SOURCE_DIR DEB_DIR
set -euo pipefail
source=$2
deb=$(ls "$3"/zolktav_*.deb)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
find "$root" | sort >"$scratch/before"
# The dependencies are those of the machine itself, not of the scratch root.
dpkg_root() { dpkg --root="$root" --force-depends --force-not-root --force-script-chrootless \
                   --log=/dev/null "$@" >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log"; fail "dpkg $*"; }; }
dpkg_root --install "$deb"
[ -x "$root/usr/bin/zolktav" ] || fail "no /usr/bin/zolktav"

# The command-line program reads its tables from the installed data folder.
HOME=$scratch/home-a "$root/usr/bin/zolktav-cli" check "$source/examples/office-floor.Tav" >"$scratch/check.txt" ||
  [ $? -eq 1 ] || fail "zolktav-cli check"
grep -q "H-400x200x8x13x13" "$scratch/check.txt" || fail "zolktav-cli check from the package: $(cat "$scratch/check.txt")"

# The windows program starts (the start-up probe leaves once the window is shown)
# without a note of missing tables, for two users one after the other.
for user in a b; do
  out=$(HOME=$scratch/home-$user XDG_CONFIG_HOME= QT_QPA_PLATFORM=offscreen ZOLKTAV_STARTUP_PROBE=1 \
        timeout 60 "$root/usr/bin/zolktav" 2>"$scratch/stderr-$user") || fail "zolktav did not start: $(cat "$scratch/stderr-$user")"
  [ "$out" = shown ] || fail "zolktav printed '$out'"
  [ -d "$scratch/home-$user/.config/zolktav" ] || fail "no settings folder of user $user"
done
"$root/usr/bin/zolktav" --version | grep -q "^zolktav 2" || fail "zolktav --version"
# The settings are each user's own.
[ "$(stat -c %a "$scratch/home-a/.config/zolktav")" = 700 ] || fail "~/.config/zolktav is not 0700"
[ "$(stat -c %a "$scratch/home-a/.config")" = 700 ] || fail "~/.config made by the program is not 0700"

# --portable does not write into the package's folder (a purge would leave
# the file there), even for a user who could.
status=0
HOME=$scratch/home-a QT_QPA_PLATFORM=offscreen ZOLKTAV_STARTUP_PROBE=1 timeout 60 "$root/usr/bin/zolktav" --portable \
  >/dev/null 2>"$scratch/portable.err" || status=$?
[ "$status" = 2 ] || fail "zolktav --portable from /usr/bin exited $status"
grep -q "^zolktav: --portable: .* is under /usr" "$scratch/portable.err" || fail "--portable: $(cat "$scratch/portable.err")"
[ -z "$(find "$root/usr" -name ZOLKTav.INI)" ] || fail "--portable wrote into /usr"

# Nothing but what the package holds is in the scratch root.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./#/#; s#/$##' | grep -v '^/\?$' | sed "s#^#$root#" >"$scratch/packed"
find "$root" -path "$root/var/lib/dpkg" -prune -o -print | sort >"$scratch/present"
extra=$(comm -13 <(sort -u "$scratch/packed" "$scratch/before") "$scratch/present" | grep -v "^$root/var/lib/dpkg$" || true)
[ -z "$extra" ] || fail "files beside the package's own: $extra"

dpkg_root --purge zolktav
left=$(comm -13 "$scratch/before" <(find "$root" | sort) | grep -v "^$root/var/lib/dpkg/" || true)
[ -z "$left" ] || fail "left behind after a purge: $left"
echo "package install test: passed"
