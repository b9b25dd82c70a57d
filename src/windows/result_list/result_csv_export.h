// 計算結果のCSV出力: the check of every beam of the project as a table for
// spreadsheets, the same one as `zolktav-cli check --csv`.
#pragma once

#include <vector>

#include "session/files_in_use.h"

#include <QString>
#include <string>

#include "engine/check_options.h"
#include "model/records.h"

class QWidget;

namespace zolk::ui {

// Asks for the file (offering "<project name>_計算結果.csv"), checks every beam
// of a copy of the project and writes the table, UTF-8 with a byte-order mark.
// False when cancelled or failed (said so); an earlier file survives a failure.
// A file chosen over one of `inUse` (the open project, the program's own files)
// is refused with a message naming it.
bool ExportCheckResultsCsv(QWidget* owner, const Project& project, const DefaultsRecord& defaults,
                           int16_t inputUnit, int16_t outputUnit, const std::string& currentFile,
                           const CheckOptions& options = {}, const std::vector<FileInUse>& inUse = {});

}  // namespace zolk::ui
