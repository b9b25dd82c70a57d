// Reading and saving the open project for the File menu, and the Japanese text
// of a failed file operation.
#pragma once

#include <QString>
#include <string>

#include "model/program_state.h"
#include "storage/file_result.h"

namespace zolk::ui {

// Reads `path` into the project. Only on success do CurrentFile, the project,
// the unit modes and the flags change; a failure leaves all of them as they were.
FileResult ReadProjectAs(ProgramState& state, const std::string& path);

// Saves the project to `path`. On success CurrentFile is `path` and the flags
// are cleared; a failure keeps the old file, CurrentFile, and sets ModifiedFlag,
// so quitting still warns.
FileResult SaveProjectAs(ProgramState& state, const std::string& path);

// "<file> を読み込めません。" / "<file> を保存できません。", a line break and the reason.
QString FileFailureText(const FileResult& result);

}  // namespace zolk::ui
