#include <cstdio>

#include "cli/commands.h"

namespace zolk::cli {

// Placeholder until the command is built.
int RunSection(const Args&) {
    std::fputs("zolktav-cli: 'section' is not available yet\n", stderr);
    return 2;
}

}  // namespace zolk::cli
