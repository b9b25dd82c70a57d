#!/usr/bin/env bash
# The manual pages: every page, English and Japanese, formats at 80 columns
# without a warning of troff (as lintian runs it), and zolktav-cli(1) in both
# languages names every command and option that the program's --help names,
# every exit status and every installed JSON schema.
# Usage: man_pages_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1
source=$2
fail=0
man_dir=$source/packaging/man
for page in "$man_dir"/*.1 "$man_dir"/ja/*.1; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "FAIL: ${page#"$source"/}: $warnings" >&2
    fail=1
  fi
done

help=$("$build/bin/zolktav-cli" --help)
commands=$(echo "$help" | sed -n 's/^  zolktav-cli \([a-z][a-z-]*\) .*/\1/p' | sort -u)
options=$(echo "$help" | grep -o -- '--[a-z][a-z-]*' | sort -u)
[ -n "$commands" ] && [ -n "$options" ] || { echo "FAIL: no commands in zolktav-cli --help" >&2; exit 1; }
for page in "$man_dir/zolktav-cli.1" "$man_dir/ja/zolktav-cli.1"; do
  text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)
  for c in $commands; do
    grep -q "^       $c " <<<"$text" || { echo "FAIL: ${page#"$source"/} has no section for the command $c" >&2; fail=1; }
  done
  for o in $options; do
    grep -q -- "$o\b" <<<"$text" || { echo "FAIL: ${page#"$source"/} does not name the option $o" >&2; fail=1; }
  done
  for status in 0 1 2 141; do
    grep -q "^       $status *$\|^       $status  " <<<"$text" || { echo "FAIL: ${page#"$source"/} does not give exit status $status" >&2; fail=1; }
  done
  for schema in "$source"/packaging/schema/*.schema.json; do
    name=${schema##*/}
    grep -q "$name" <<<"$text" || { echo "FAIL: ${page#"$source"/} does not name the schema $name" >&2; fail=1; }
  done
done
[ $fail = 0 ] && echo "manual pages test: passed"
exit $fail
