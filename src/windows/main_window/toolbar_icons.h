// The toolbar's own pictures, drawn in code: a new sheet, an opening folder and
// a floppy disk, sharp at every scale factor.
#pragma once

#include <QIcon>

namespace zolk::ui {

enum class ToolbarPicture { NewSheet, OpenFolder, SaveDisk };

QIcon ToolbarIcon(ToolbarPicture picture);

}  // namespace zolk::ui
