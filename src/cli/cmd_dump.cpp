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
    std::string text = JsonText(ProjectToJson(*project));
    return WriteStandardOutput("dump", text) ? ExitOk : ExitError;
}

}  // namespace zolk::cli
