# Options of the sanitizers for the tests and fuzz runs of build-asan/ (sourced).
# Leaks of the libraries the program stands on (fontconfig, Qt's platform
# plugins) are theirs, not ours: tools/lsan.supp leaves them out.
_zolk_tools="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export ASAN_OPTIONS="abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=${_zolk_tools}/lsan.supp:print_suppressions=0"
unset _zolk_tools
