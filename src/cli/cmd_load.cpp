#include <cstdio>
#include <memory>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "cli/project_json.h"
#include "storage/file_io.h"
#include "storage/project_file.h"

namespace zolk::cli {
namespace {

// The JSON of the largest project file (every text at its 65535 bytes, each byte
// a control character written as \u0001) is some 480 MB; nothing larger is one.
constexpr std::size_t MaxJsonBytes = std::size_t{512} << 20;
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

    if (OutputIsAnInput("load", *parsed.output, {input})) return ExitError;

    std::string text, message;
    if (ReadInput(input, MaxJsonBytes, text, message) != ReadStatus::Ok) return Refuse(message);
    Json json;
    if (!ParseProjectJson(text, json, message)) return Refuse(input + ": not valid JSON (" + message + ")");
    text = std::string();

    auto project = std::make_unique<Project>();
    std::vector<std::string> faults;
    bool read = false;
    try {
        read = ProjectFromJson(json, *project, faults);
    } catch (const Json::exception& e) {
        faults.push_back(e.what());
    }
    if (!read) {
        std::string list;
        for (std::size_t i = 0; i < faults.size() && i < MaxReportedFaults; ++i) list += "\n  " + faults[i];
        if (faults.size() > MaxReportedFaults)
            list += "\n  ... and " + std::to_string(faults.size() - MaxReportedFaults) + " more";
        return Refuse(input + ": not a project (" + std::to_string(faults.size()) + " fault" +
                      (faults.size() == 1 ? "" : "s") + "):" + list);
    }
    OutputFile output("load", *parsed.output);  // "-": standard output
    FileResult r = WriteProjectFile(output.path(), *project);
    if (!r) return Refuse(r.message);
    return output.Finish() ? ExitOk : ExitError;
}

}  // namespace zolk::cli
