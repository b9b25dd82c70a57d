#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/cli_common.h"
#include "cli/drawing.h"
#include "common/program_paths.h"

namespace zolk::cli {

// The helper lies in the folder of this program, so that it finds the same
// program folder, settings and tables.
std::optional<int> HandOverToDrawing(const std::string& command, const Args& args) {
    const std::string helper = ExecutableFolder() + "/zolktav-cli-draw";
    std::vector<std::string> words = {helper, command};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    execv(helper.c_str(), argv.data());
    std::fprintf(stderr, "zolktav-cli %s: cannot start its drawing part %s: %s\n", command.c_str(), helper.c_str(),
                 std::strerror(errno));
    return ExitError;
}

int RunReport(const Args& args) { return *HandOverToDrawing("report", args); }

// Never reached: diagram hands a picture over before reading the project.
int WriteDiagramPicture(const std::string&, const std::string&, const BeamRecord&, const BeamDiagramData&, int16_t,
                        int16_t, const UnitFactors&) {
    std::fprintf(stderr, "zolktav-cli diagram: pictures are drawn by zolktav-cli-draw\n");
    return ExitError;
}

}  // namespace zolk::cli
