#include <cstdio>

#include "cli/commands.h"

namespace zolk::cli {

// Placeholder until the command is built.
int RunReport(const Args&) {
    std::fputs("zolktav-cli: 'report' is not available yet\n", stderr);
    return 2;
}

}  // namespace zolk::cli
