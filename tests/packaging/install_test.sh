#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: the programs, their data folder, a
# valid desktop entry and metainfo, the icons, the manual pages, the bash
# completion, and a MIME type that the installed shared-mime-info database
# gives to project files.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

# The programs in bin/, their data in share/zolktav/, and only what the install
# rules name: not the build's portable marker, nor what a run left there.
stray=$build/bin/left-by-a-run.txt
trap 'rm -rf "$scratch" "$stray"' EXIT
echo "left by a run" >"$stray"
cmake --install "$build" --prefix "$prefix" >/dev/null
for exe in zolktav zolktav-cli zolktav-cli-draw; do
  [ -x "$prefix/bin/$exe" ] && [ ! -L "$prefix/bin/$exe" ] || fail "bin/$exe is not the program"
done
data=$prefix/share/zolktav
for f in ZOLKTav.ICO ZOLKTav.html "Ｈ形鋼Ｆ値.TBL" "Ｈ形鋼Ｆ値(板厚別).TBL" "Ｈ形鋼(細幅)_New.TBL" "集中荷重.JPG"; do
  [ -f "$data/$f" ] || fail "$f is not in share/zolktav"
done
for f in ZOLKTav.INI ZolkTav.Def zolktav.portable left-by-a-run.txt; do
  [ -z "$(find "$prefix" -name "$f")" ] || fail "$f was installed"
done
# libcups is loaded when printing, not at every start (a sanitizer build links it).
if ! grep -qE '^ZOLK_(SANITIZE|FUZZ):BOOL=ON' "$build/CMakeCache.txt"; then
  ! objdump -p "$prefix/bin/zolktav" | grep -q 'NEEDED.*libcups' || fail "zolktav is linked with libcups"
fi
HOME=$scratch/home "$prefix/bin/zolktav-cli" check "$source/examples/office-floor.Tav" >"$scratch/check.txt" || [ $? -eq 1 ]
grep -q "G1" "$scratch/check.txt" || fail "zolktav-cli check from the installed programs printed no beam"
# The commands that only compute load no Qt; report runs the drawing part beside it.
! objdump -p "$prefix/bin/zolktav-cli" | grep -q 'NEEDED.*libQt' || fail "zolktav-cli is linked with Qt"
HOME=$scratch/home "$prefix/bin/zolktav-cli" report "$source/examples/office-floor.Tav" -o "$scratch/r.pdf" ||
  fail "zolktav-cli report from the installed programs"
[ "$(head -c 5 "$scratch/r.pdf")" = "%PDF-" ] || fail "zolktav-cli report from the installed programs wrote no PDF"

# The manual pages, English and Japanese, and the bash completion.
for page in man1/zolktav.1 man1/zolktav-cli.1 ja/man1/zolktav.1 ja/man1/zolktav-cli.1; do
  [ -f "$prefix/share/man/$page" ] || fail "no manual page $page"
done
[ -f "$prefix/share/bash-completion/completions/zolktav-cli" ] || fail "no bash completion"
for s in check suggest diagram section dump cmq; do
  python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$data/schema/zolktav-$s.schema.json" ||
    fail "no JSON schema of $s in share/zolktav/schema"
done
bash -c "source /usr/share/bash-completion/bash_completion
         source '$prefix/share/bash-completion/completions/zolktav-cli'
         COMP_LINE='zolktav-cli rep'; COMP_POINT=15; COMP_WORDS=(zolktav-cli rep); COMP_CWORD=1
         _zolktav_cli; [ \"\${COMPREPLY[*]}\" = report ]" ||
  fail "the completion does not complete a command"
[ -f "$prefix/share/zsh/vendor-completions/_zolktav-cli" ] || fail "no zsh completion"
[ -f "$prefix/share/fish/vendor_completions.d/zolktav-cli.fish" ] || fail "no fish completion"

# The AppStream metainfo.
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.zolktav.zolktav.metainfo.xml" >"$scratch/as.txt" 2>&1 ||
  { cat "$scratch/as.txt"; fail "appstreamcli validate"; }

# The desktop entry.
entry=$prefix/share/applications/zolktav.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -q '^Exec=zolktav %f$' "$entry" || fail "the entry does not pass the file"
grep -q '^MimeType=application/x-zolktav;$' "$entry" || fail "the entry does not name the MIME type"
grep -q '^Name\[ja\]=' "$entry" || fail "no Japanese name"
grep -q '^Categories=.*Engineering;' "$entry" || fail "not in Engineering"

# Icons at several sizes, each a PNG of its size, and scalable ones of the
# program and of its project files.
for n in 16 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${n}x${n}/apps/zolktav.png
  file "$png" | grep -q "PNG image data, $n x $n" || fail "icon ${n}x${n}"
done
for svg in apps/zolktav.svg mimetypes/application-x-zolktav.svg; do
  file "$prefix/share/icons/hicolor/scalable/$svg" | grep -q "SVG" || fail "no scalable icon $svg"
done
grep -q '<icon name="application-x-zolktav"/>' "$prefix/share/mime/packages/zolktav.xml" || fail "the MIME type has no icon"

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
