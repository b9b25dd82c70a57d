// The commands of zolktav-cli. Each takes the arguments after the command name
// and returns the exit code.
#pragma once

#include <string>
#include <vector>

namespace zolk::cli {

using Args = std::vector<std::string>;

int RunCheck(const Args& args);
int RunReport(const Args& args);
int RunDump(const Args& args);
int RunLoad(const Args& args);
int RunSection(const Args& args);
int RunDiagram(const Args& args);
int RunSuggest(const Args& args);
int RunCmq(const Args& args);
int RunExportBeams(const Args& args);
int RunImportBeams(const Args& args);

}  // namespace zolk::cli
