#!/usr/bin/env bash
# Makes the Debian package of the finished build with debian/rules (as
# dpkg-buildpackage would, reusing the build) and checks what it holds: only
# the files the install rules name, where Debian puts them, and the fields a
# user's apt reads.
# Usage: deb_build_test.sh BUILD_DIR SOURCE_DIR OUT_DIR (the .deb is left in OUT_DIR)
set -euo pipefail
build=$(realpath "$1")
source=$2
out=$3
scratch=$(mktemp -d)
stray=$build/bin/stray-file-of-a-run.txt
trap 'rm -rf "$scratch" "$stray"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out" "$scratch/src"
cp -r "$source/debian" "$source/README.md" "$source/NEWS" "$scratch/src/"
# Whatever else a run leaves in the program folder stays out of the package.
echo "left by a run" >"$stray"
(cd "$scratch/src" && ZOLK_BUILD_DIR="$build" ZOLK_DEB_DIR="$out" debian/rules binary) >"$scratch/build.log" 2>&1 ||
  { cat "$scratch/build.log"; fail "debian/rules binary"; }
deb=$(ls "$out"/zolktav_*.deb)

[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
[ "$(dpkg-deb -f "$deb" Version)" = "$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)" ] ||
  fail "version"
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libcups2 fonts-ipafont-gothic fonts-ipafont-mincho; do
  echo "$depends" | grep -q "\b$p\b" || fail "Depends lacks $p: $depends"
done
echo "$(dpkg-deb -f "$deb" Recommends)" | grep -q "\bqt6-translations-l10n\b" || fail "Recommends"
[ "$(dpkg-deb -f "$deb" Suggests)" = cups ] || fail "Suggests"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./#/#' | grep -v '/$' | sort >"$scratch/files"
{
  printf '%s\n' /usr/bin/zolktav /usr/bin/zolktav-cli /usr/bin/zolktav-cli-draw \
    /usr/share/applications/zolktav.desktop /usr/share/bash-completion/completions/zolktav-cli \
    /usr/share/zsh/vendor-completions/_zolktav-cli /usr/share/fish/vendor_completions.d/zolktav-cli.fish \
    /usr/share/doc/zolktav/README.md.gz /usr/share/doc/zolktav/changelog.Debian.gz \
    /usr/share/doc/zolktav/changelog.gz /usr/share/doc/zolktav/copyright \
    /usr/share/doc/zolktav/examples/office-floor.Tav /usr/share/doc/zolktav/examples/office-floor.json \
    /usr/share/doc/zolktav/examples/workshop-conventional.Tav \
    /usr/share/doc/zolktav/examples/workshop-conventional.json \
    /usr/share/icons/hicolor/scalable/apps/zolktav.svg \
    /usr/share/icons/hicolor/scalable/mimetypes/application-x-zolktav.svg \
    /usr/share/lintian/overrides/zolktav \
    /usr/share/man/man1/zolktav.1.gz /usr/share/man/man1/zolktav-cli.1.gz \
    /usr/share/man/ja/man1/zolktav.1.gz /usr/share/man/ja/man1/zolktav-cli.1.gz \
    /usr/share/metainfo/org.zolktav.zolktav.metainfo.xml /usr/share/mime/packages/zolktav.xml
  for png in "$source"/packaging/icons/hicolor/*/apps/zolktav.png; do
    echo "/usr/share/icons/${png#"$source/packaging/icons/"}"
  done
  for f in "$source"/packaging/schema/*.schema.json; do
    echo "/usr/share/zolktav/schema/${f##*/}"
  done
  for f in "$source"/data/*; do
    case $f in */CMakeLists.txt) ;; *) echo "/usr/share/zolktav/${f##*/}" ;; esac
  done
} | sort >"$scratch/expected"
diff "$scratch/expected" "$scratch/files" >"$scratch/diff" || { cat "$scratch/diff"; fail "the package holds other files than the install rules name"; }
echo "package build test: passed"
