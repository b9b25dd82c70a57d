// The binary project file (.Tav).
#pragma once

#include <string>

#include "model/records.h"
#include "storage/file_result.h"

namespace zolk {

// Reads a whole project. On any fault (missing, short, damaged, foreign file)
// returns a failure naming the file and the fault and leaves `out` untouched.
FileResult ReadProjectFile(const std::string& path, Project& out);

// Sets VersionText and ProductText, then writes the project to a temporary file in
// the same folder and renames it over `path`; a failure leaves the old file as it was.
FileResult WriteProjectFile(const std::string& path, Project& project);

}  // namespace zolk
