#!/usr/bin/env bash
# The completions of zolktav-cli: the bash one run through bash-completion's
# own machinery as the shell runs it (words split at "=" as bash splits them),
# the zsh and fish ones read by their shells where these are installed.
# Usage: completion_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail=0
[ -f /usr/share/bash-completion/bash_completion ] || { echo "FAIL: bash-completion is not installed" >&2; exit 1; }

cd "$scratch"
touch a.Tav b.json c.pdf d.Def
cat >complete.bash <<'SCRIPT'
source /usr/share/bash-completion/bash_completion
source "$1/packaging/bash-completion/zolktav-cli"
# Completes the line as typed (the cursor at its end) and prints the candidates.
complete_line() {
    COMP_LINE=$1
    COMP_POINT=${#1}
    COMP_WORDS=()
    local rest=$1 word
    # bash splits at blanks and makes "=" a word of its own.
    while [[ $rest =~ ^\ *([^ =]+|=)(.*)$ ]]; do
        COMP_WORDS+=("${BASH_REMATCH[1]}")
        rest=${BASH_REMATCH[2]}
    done
    [[ $1 == *' ' || $1 == *'=' && ${COMP_WORDS[-1]} != '=' ]] && COMP_WORDS+=("")
    [[ $1 == *'=' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _zolktav_cli
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}
complete_line "$2"
SCRIPT

check() {
    local line=$1 expected=$2 got
    got=$(bash complete.bash "$source_dir" "$line" 2>&1)
    if [ "$got" != "$expected" ]; then
        echo "FAIL: '$line' completes to '$got', not '$expected'" >&2
        fail=1
    fi
}

check "zolktav-cli rep" "report"
check "zolktav-cli " "check cmq diagram dump export-beams import-beams load report section suggest"
check "zolktav-cli check --j" "--json"
check "zolktav-cli check " "a.Tav"
check "zolktav-cli load " "b.json"
check "zolktav-cli report a.Tav -o " "c.pdf"
check "zolktav-cli report a.Tav --output=" "c.pdf"
check "zolktav-cli suggest a.Tav --series=nar" "narrow"
check "zolktav-cli suggest a.Tav --series " "all fixed medium narrow wide"
check "zolktav-cli suggest a.Tav --series narrow," "narrow,fixed narrow,medium narrow,wide"
check "zolktav-cli suggest a.Tav --series=narrow,wide,m" "narrow,wide,medium"
check "zolktav-cli suggest a.Tav --edition=" "new old"
check "zolktav-cli --defaults d.Def che" "check"
check "zolktav-cli --defaults=d.Def check --fb-rule=2" "2005"
check "zolktav-cli check --defaults " "d.Def"
check "zolktav-cli diagram a.Tav --format " "csv json pdf png svg"
check "zolktav-cli diagram a.Tav --beam 2 --fo" "--format"
check "zolktav-cli check a.Tav --encoding=c" "cp932"

# zsh and fish read their completions without a fault.
if command -v zsh >/dev/null; then
  zsh -n "$source_dir/packaging/zsh-completion/_zolktav-cli" || { echo "FAIL: zsh completion" >&2; fail=1; }
  out=$(zsh -fc "fpath=($source_dir/packaging/zsh-completion \$fpath); autoload -Uz compinit; compinit -u -d $scratch/zcd; \
        autoload -Uz _zolktav-cli; whence -w _zolktav-cli" 2>&1)
  [[ $out == *function* ]] || { echo "FAIL: zsh does not load the completion: $out" >&2; fail=1; }
fi
if command -v fish >/dev/null; then
  fish -n "$source_dir/packaging/fish-completion/zolktav-cli.fish" || { echo "FAIL: fish completion" >&2; fail=1; }
  out=$(HOME=$scratch fish -c "source $source_dir/packaging/fish-completion/zolktav-cli.fish; complete -C'zolktav-cli suggest a.Tav --series '" 2>&1)
  for w in narrow medium wide fixed all; do
    [[ $out == *$w* ]] || { echo "FAIL: fish does not offer --series $w: $out" >&2; fail=1; }
  done
  out=$(HOME=$scratch fish -c "source $source_dir/packaging/fish-completion/zolktav-cli.fish; complete -C'zolktav-cli suggest a.Tav --series narrow,'" 2>&1)
  [[ $out == *narrow,wide* ]] || { echo "FAIL: fish does not continue a list of series: $out" >&2; fail=1; }
  out=$(HOME=$scratch fish -c "source $source_dir/packaging/fish-completion/zolktav-cli.fish; complete -C'zolktav-cli '" 2>&1)
  [[ $out == *check* && $out == *diagram* ]] || { echo "FAIL: fish does not offer the commands: $out" >&2; fail=1; }
fi
[ $fail = 0 ] && echo "completion test: passed"
exit $fail
