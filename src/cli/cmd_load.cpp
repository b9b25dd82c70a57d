#include <cstdio>

#include "cli/commands.h"

namespace zolk::cli {

// Placeholder until the command is built.
int RunLoad(const Args&) {
    std::fputs("zolktav-cli: 'load' is not available yet\n", stderr);
    return 2;
}

}  // namespace zolk::cli
