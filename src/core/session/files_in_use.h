// The files of a run that no save or export may replace: the program writes its
// settings, window places and defaults again later, and a project or an export
// put there would be lost without a word at that write; an export over the open
// project would take the place of the data it came from.
#pragma once

#include <string>
#include <vector>

#include "model/program_state.h"

namespace zolk {

struct FileInUse {
    std::string path;
    std::string what;  // "設定ファイル", "開いているデータファイル", ...
};

// The settings file, the window-place file beside it and the defaults file of
// the run, then, with `withOpenProject`, the open project file (a saved one).
std::vector<FileInUse> FilesInUse(const ProgramState& state, bool withOpenProject);

// The first of `files` that `target` is: the same file (device and inode, so
// links and other spellings count) or, for one not made yet, the same place.
// Null when it is none of them.
const FileInUse* FileInUseAt(const std::string& target, const std::vector<FileInUse>& files);
// The answer points into `files`: a temporary list would leave it dangling.
const FileInUse* FileInUseAt(const std::string& target, std::vector<FileInUse>&& files) = delete;

}  // namespace zolk
