#!/usr/bin/env bash
# `cpack -G DEB`: the package names its dependencies, holds the program folder
# and the desktop files, and its zolktav-cli checks a project when unpacked
# into a scratch root.
# Usage: deb_package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(ls "$scratch"/out/zolktav_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 fonts-ipafont-gothic fonts-ipafont-mincho \
         qt6-translations-l10n; do
  echo "$depends" | grep -q "\b$p\b" || fail "Depends lacks $p: $depends"
done

root=$scratch/root
dpkg -x "$deb" "$root"
for f in usr/lib/zolktav/zolktav usr/lib/zolktav/ZOLKTav.html usr/share/applications/zolktav.desktop \
         usr/share/mime/packages/zolktav.xml usr/share/icons/hicolor/48x48/apps/zolktav.png; do
  [ -e "$root/$f" ] || fail "$f is not in the package"
done
"$root/usr/bin/zolktav-cli" check "$source/examples/office-floor.Tav" >"$scratch/check.txt" || [ $? -eq 1 ]
grep -q "H-400x200x8x13x13" "$scratch/check.txt" || fail "zolktav-cli check from the package: $(cat "$scratch/check.txt")"
echo "package test: passed"
