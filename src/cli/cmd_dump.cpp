#include <cstdio>
#include <memory>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "cli/project_json.h"

namespace zolk::cli {

int RunDump(const Args& args) {
    ParsedArgs parsed;
    if (!ParseArgs("dump", args, "", 1, parsed)) return ExitError;
    auto project = std::make_unique<Project>();
    if (!LoadProject(parsed.positional[0], *project)) return ExitError;
    const bool written = WriteProjectJson(
        *project, [](std::string_view piece) { return WriteStandardOutput("dump", piece); });
    return written ? ExitOk : ExitError;
}

}  // namespace zolk::cli
