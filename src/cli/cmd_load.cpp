#include <cstdio>
#include <memory>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "cli/project_json.h"
#include "storage/file_io.h"
#include "storage/project_file.h"

namespace zolk::cli {
namespace {

// Far above the JSON of the largest project file.
constexpr std::size_t MaxJsonBytes = std::size_t{1} << 30;
// A document of the wrong shape can have thousands of faults; the first ones tell.
constexpr std::size_t MaxReportedFaults = 20;

int Refuse(const std::string& text) {
    std::fprintf(stderr, "zolktav-cli load: %s\n", text.c_str());
    return ExitError;
}

}  // namespace

int RunLoad(const Args& args) {
    ParsedArgs parsed;
    if (!ParseArgs("load", args, "-o", 1, parsed)) return ExitError;
    const std::string& input = parsed.positional[0];

    std::string text, message;
    if (ReadWholeFile(input, MaxJsonBytes, text, message) != ReadStatus::Ok) return Refuse(message);
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& e) {
        return Refuse(input + ": not valid JSON (" + e.what() + ")");
    }

    auto project = std::make_unique<Project>();
    std::vector<std::string> faults;
    if (!ProjectFromJson(json, *project, faults)) {
        std::string list;
        for (std::size_t i = 0; i < faults.size() && i < MaxReportedFaults; ++i) list += "\n  " + faults[i];
        if (faults.size() > MaxReportedFaults)
            list += "\n  ... and " + std::to_string(faults.size() - MaxReportedFaults) + " more";
        return Refuse(input + ": not a project (" + std::to_string(faults.size()) + " fault" +
                      (faults.size() == 1 ? "" : "s") + "):" + list);
    }
    FileResult r = WriteProjectFile(*parsed.output, *project);
    if (!r) return Refuse(r.message);
    return ExitOk;
}

}  // namespace zolk::cli
