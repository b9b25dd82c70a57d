#include <cstdio>

#include "cli/commands.h"

namespace zolk::cli {

// Placeholder until the command is built.
int RunDump(const Args&) {
    std::fputs("zolktav-cli: 'dump' is not available yet\n", stderr);
    return 2;
}

}  // namespace zolk::cli
