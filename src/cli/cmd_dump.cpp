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
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::fputs("zolktav-cli dump: cannot write the output\n", stderr);
        return ExitError;
    }
    return ExitOk;
}

}  // namespace zolk::cli
