#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: the program folder with its links in
# bin/, a valid desktop entry, the icons, and a MIME type that the installed
# shared-mime-info database gives to project files.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

# The program folder and the links to its two programs.
for exe in zolktav zolktav-cli; do
  [ -L "$prefix/bin/$exe" ] || fail "bin/$exe is not a link"
  [ -x "$(readlink -f "$prefix/bin/$exe")" ] || fail "bin/$exe does not lead to the program"
done
folder=$(dirname "$(readlink -f "$prefix/bin/zolktav")")
for f in ZOLKTav.ICO ZOLKTav.html "Ｈ形鋼Ｆ値.TBL" "Ｈ形鋼Ｆ値(板厚別).TBL" "Ｈ形鋼(細幅)_New.TBL"; do
  [ -f "$folder/$f" ] || fail "$f is not in the program folder"
done
for f in ZOLKTav.INI ZolkTav.Def; do
  [ ! -e "$folder/$f" ] || fail "$f of a run in the build folder was installed"
done
"$prefix/bin/zolktav-cli" check "$source/examples/office-floor.Tav" >"$scratch/check.txt" || [ $? -eq 1 ]
grep -q "G1" "$scratch/check.txt" || fail "zolktav-cli check from the installed folder printed no beam"

# The manual pages.
for page in zolktav zolktav-cli; do
  [ -f "$prefix/share/man/man1/$page.1" ] || fail "no manual page $page(1)"
done

# The desktop entry.
entry=$prefix/share/applications/zolktav.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -q '^Exec=zolktav %f$' "$entry" || fail "the entry does not pass the file"
grep -q '^MimeType=application/x-zolktav;$' "$entry" || fail "the entry does not name the MIME type"
grep -q '^Name\[ja\]=' "$entry" || fail "no Japanese name"
grep -q '^Categories=.*Engineering;' "$entry" || fail "not in Engineering"

# Icons at several sizes, each a PNG of its size.
for n in 16 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${n}x${n}/apps/zolktav.png
  file "$png" | grep -q "PNG image data, $n x $n" || fail "icon ${n}x${n}"
done

# The MIME type: by name (any case) and, for a file without the extension, by
# the product text after the version text.
update-mime-database "$prefix/share/mime" 2>/dev/null
cp "$source/examples/office-floor.Tav" "$scratch/project.Tav"
cp "$source/examples/office-floor.Tav" "$scratch/PROJECT.TAV"
cp "$source/examples/workshop-conventional.Tav" "$scratch/renamed.bin"
printf 'not a project' >"$scratch/plain.bin"
export XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$scratch/home-share"
unset XDG_CURRENT_DESKTOP || true
for f in project.Tav PROJECT.TAV renamed.bin; do
  type=$(xdg-mime query filetype "$scratch/$f")
  [ "$type" = application/x-zolktav ] || fail "$f is $type"
done
type=$(xdg-mime query filetype "$scratch/plain.bin")
[ "$type" != application/x-zolktav ] || fail "a plain file was taken for a project"

# A double click on a project opens it with the program: the entry is the
# default application of the type.
update-desktop-database "$prefix/share/applications"
export XDG_CONFIG_HOME="$scratch/home-config"
default=$(xdg-mime query default application/x-zolktav)
[ "$default" = zolktav.desktop ] || fail "the default application of a project is '$default'"
echo "install test: passed"
