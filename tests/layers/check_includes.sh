#!/usr/bin/env bash
# The layers the build keeps: an include that runs the wrong way fails.
#   - windows/main_window is the top floor: nothing outside it includes it;
#   - the core (src/core: model, common, draft, engine, storage, sizing,
#     session) and the report's display list (src/report) include no window
#     folder, and the core no Qt;
#   - inside the core each folder includes only lower floors: model, common,
#     draft and engine, storage, sizing, session;
#   - windows/shared, the floor every window stands on, includes no report or storage;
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

files_in() {  # the sources directly in the given folders
    for folder in "$@"; do
        [ -d "$src/$folder" ] && find "$src/$folder" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \)
    done
}

window_folders=$(cd "$src/windows" && find . -mindepth 1 -maxdepth 1 -type d -printf '%f|')
windows="\"(${window_folders%|})/"

offend "main_window/ outside src/windows/main_window" \
    "$(grep -rnE '#include "main_window/' "$src" --include='*.h' --include='*.cpp' | grep -v "^$src/windows/main_window/")"

core=$(files_in core/model core/common core/draft core/engine core/engine/calclib core/storage core/sizing core/session)
if [ -n "$core" ]; then
    offend "core -> windows" "$(grep -nE "#include $windows" $core)"
    offend "core -> report" "$(grep -nE '#include "report/' $core)"
    offend "core -> Qt" "$(grep -nE '#include <Q' $core)"
fi

# The floors inside the core, lowest first: a folder includes only folders of
# lower floors (draft and engine share a floor and include neither the other).
core_floor() {
    case "$1" in
        model) echo 1 ;; common) echo 2 ;; draft | engine) echo 3 ;;
        storage) echo 4 ;; sizing) echo 5 ;; session) echo 6 ;; *) echo 0 ;;
    esac
}
for folder in model common draft engine storage sizing session; do
    own=$(core_floor "$folder")
    sources=$(files_in "core/$folder"; [ "$folder" = engine ] && files_in core/engine/calclib)
    [ -n "$sources" ] || continue
    while IFS= read -r line; do
        [ -n "$line" ] || continue
        target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$line")
        floor=$(core_floor "$target")
        [ "$floor" -eq 0 ] || [ "$target" = "$folder" ] && continue
        if [ "$floor" -ge "$own" ]; then
            echo "wrong-way include (core/$folder -> $target, not a lower floor): $line"
            status=1
        fi
    done <<<"$(grep -nE '#include "[a-z_]+/' $sources)"
done

report=$(files_in report)
[ -n "$report" ] && offend "report -> windows" "$(grep -nE "#include $windows" $report)"

shared=$(files_in windows/shared)
[ -n "$shared" ] && offend "shared -> report or storage" "$(grep -nE '#include "(report|storage)/' $shared)"

report_window=$(files_in windows/report_window)
[ -n "$report_window" ] && offend "report_window -> dialogs" "$(grep -nE '#include "dialogs/' $report_window)"

[ "$status" -eq 0 ] && echo "layers kept"
exit "$status"
