#!/usr/bin/env bash
# The layers the build keeps: an include that runs the wrong way fails.
#   - app/ is the top floor: nothing outside src/app includes it;
#   - the core (model, common, editor, engine, storage, sizing, session) and
#     the report's display list include no window folder, and the core no Qt;
#   - common/ui, the floor every window stands on, includes no report or storage;
#   - the report window includes no dialogs.
# Usage: check_includes.sh SOURCE_DIR   (prints every offending line, exit 1 on any)
set -u
src="${1:?source folder}/src"
status=0

offend() {  # $1 rule, then grep output lines
    local rule="$1"
    shift
    while IFS= read -r line; do
        [ -n "$line" ] || continue
        echo "wrong-way include ($rule): $line"
        status=1
    done <<<"$*"
}

files_in() {  # the sources directly in the given folders (not their ui/ subfolders)
    for folder in "$@"; do
        [ -d "$src/$folder" ] && find "$src/$folder" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \)
    done
}

windows='"(app|editor/ui|results|report/ui|dialogs|common/ui)/'

offend "app/ outside src/app" "$(grep -rnE '#include "app/' "$src" --include='*.h' --include='*.cpp' | grep -v "^$src/app/")"

core=$(files_in model common editor engine engine/calclib storage sizing session)
if [ -n "$core" ]; then
    offend "core -> windows" "$(grep -nE "#include $windows" $core)"
    offend "core -> report" "$(grep -nE '#include "report/' $core)"
    offend "core -> Qt" "$(grep -nE '#include <Q' $core)"
fi

report=$(files_in report)
[ -n "$report" ] && offend "report -> windows" "$(grep -nE "#include $windows" $report)"

common_ui=$(files_in common/ui)
[ -n "$common_ui" ] && offend "common/ui -> report or storage" "$(grep -nE '#include "(report|storage)/' $common_ui)"

report_ui=$(files_in report/ui)
[ -n "$report_ui" ] && offend "report/ui -> dialogs" "$(grep -nE '#include "dialogs/' $report_ui)"

[ "$status" -eq 0 ] && echo "layers kept"
exit "$status"
