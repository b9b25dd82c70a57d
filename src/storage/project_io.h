// Reading and saving the open project for the windows, and the header test made
// when the user picks a file to open.
#pragma once

#include <string>

#include "model/program_state.h"
#include "storage/file_result.h"

namespace zolk {

enum class ProjectFileMode { Read = 0, Save = 1 };

// Read brings `CurrentFile` into the state's project, Save writes the project to
// it; while `CurrentFile` is "新規データ" nothing happens. On success: a read sets
// InputUnit and OutputUnit from the stored UnitMode, both clear ModifiedFlag
// and InputDirtyFlag. A failed read leaves the project and the flags as they were;
// a failed save leaves the old file and the flags as they were. In every case
// DataFolder becomes the working folder of the process (the folder the last file
// dialog ended in). The result says what went wrong, for the caller to show.
FileResult ReadWriteProjectFile(ProgramState& state, ProjectFileMode mode);

// True when the file's header carries the product text "ZOLK-Tav" (only the header
// is read; the version text is not tested).
bool HasProjectProductText(const std::string& path);

// The note shown when a chosen file is not a project file of this program.
std::string NotProjectFileMessage(const std::string& path);

// The message for a file chosen to be opened whose header is not a project's:
// NotProjectFileMessage, or what keeps it from being read (missing, a folder or a
// FIFO, no permission), as FileResultText. Empty when the header is a project's.
std::string ProjectHeaderRefusal(const std::string& path);

}  // namespace zolk
