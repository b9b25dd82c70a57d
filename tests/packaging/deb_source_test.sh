#!/usr/bin/env bash
# The source package as a Debian developer makes it from a release: the
# release's tree (without debian/) as the .orig tarball, debian/ beside it,
# dpkg-source -b, and lintian on the .dsc at every level: an error or a
# warning fails.
# Usage: deb_source_test.sh SOURCE_DIR
set -euo pipefail
source=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
upstream=${version%-*}
[ "$upstream" != "$version" ] || fail "version $version has no Debian revision"
[ "$(cat "$source/debian/source/format")" = "3.0 (quilt)" ] || fail "source format"
tree=$scratch/zolktav-$upstream
mkdir -p "$tree"
# The files of the release: those under version control, else the tree without builds.
if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
  (cd "$source" && git ls-files -z --cached --others --exclude-standard | grep -zv '^debian/' |
     xargs -0 cp --parents -t "$tree")
else
  (cd "$source" && find . -path ./debian -prune -o -path './build*' -prune -o -path ./.git -prune -o -type f -print0 |
     xargs -0 cp --parents -t "$tree")
fi
tar -C "$scratch" -cJf "$scratch/zolktav_$upstream.orig.tar.xz" "zolktav-$upstream"
cp -r "$source/debian" "$tree/"
(cd "$scratch" && dpkg-source -b "zolktav-$upstream") >"$scratch/source.log" 2>&1 ||
  { cat "$scratch/source.log"; fail "dpkg-source -b"; }
dsc=$scratch/zolktav_$version.dsc
report=$(lintian -EvIL +pedantic --fail-on error,warning "$dsc" 2>&1) || { echo "$report"; fail "lintian on the source package"; }
echo "$report" | grep -v '^N: '
echo "source package test: passed"
