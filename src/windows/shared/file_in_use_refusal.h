// The message of a save or export chosen over a file the run uses.
#pragma once

#include <QString>
#include <vector>

#include "session/files_in_use.h"

namespace zolk::ui {

// When `path` is one of `files`: says so ("<path>\r\rは、<what>です。\r\r" and
// `refusal`, as "CSV で上書きすることはできません。") and returns true.
bool RefuseFileInUse(const QString& path, const std::vector<FileInUse>& files, const QString& refusal);

}  // namespace zolk::ui
