// Where the export dialogs start: one rule for the report PDF, the diagram's
// pictures and tables and the result CSV, so the user finds his exports together.
#pragma once

#include <QString>
#include <string>

namespace zolk::ui {

// The folder of the last file exported in this run of the program; else the
// folder of the open project; else the desktop (the folder under
// "winbootdir" when that is set, as the PDF export always started there).
QString ExportFolder(const std::string& currentFile);

// The folder followed by the proposed file name.
QString ExportStartPath(const std::string& currentFile, const QString& fileName);

// Called after a file was exported: the next export starts in its folder.
void RememberExportFolder(const QString& writtenPath);

// Forgets the last export folder, as a new start of the program does (tests).
void ForgetExportFolder();

// The name of the open project without its folder and extension; empty for
// a project never saved.
QString ProjectStem(const std::string& currentFile);

// The desktop folder the exports fall back on.
QString DesktopFolder();

}  // namespace zolk::ui
