#!/usr/bin/env bash
# lintian on the package, at every level: an error or a warning fails (the tags
# the package overrides are explained in debian/zolktav.lintian-overrides).
# Information tags are shown: "spelling-error-in-binary" picks words out of
# machine code that change with every compiler, so none is overridden.
# Usage: deb_lintian_test.sh BUILD_DIR SOURCE_DIR DEB_DIR
set -euo pipefail
deb=$(ls "$3"/zolktav_*.deb)
report=$(lintian -EvIL +pedantic --fail-on error,warning "$deb" 2>&1) || { echo "$report"; echo "FAIL: lintian" >&2; exit 1; }
echo "$report" | grep -v '^N: '
echo "lintian test: passed"
