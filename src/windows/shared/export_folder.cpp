/*
 * Picks the folder an export dialog opens in, trying the last export folder, then the project's,
 * then the desktop, and taking the first that still exists. RememberExportFolder feeds the first
 * choice through a static shared by these functions, so it must be called after a successful
 * export.
 */
#include "shared/export_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "shared/qt_text.h"
#include "model/records.h"

namespace zolk::ui {
namespace {

// This run's only: a new start begins again at the project's folder.
QString& LastExportFolder() {
    static QString folder;
    return folder;
}

}  // namespace

QString DesktopFolder() {
    // The folder under this variable counts only if it exists; otherwise Qt's desktop location is
    // tried, then the home folder.
    const QString winboot = qEnvironmentVariable("winbootdir");
    if (!winboot.isEmpty()) {
        const QString desktop = winboot + QStringLiteral("/ﾃﾞｽｸﾄｯﾌﾟ");
        if (QFileInfo(desktop).isDir()) return desktop;
    }
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir()) return desktop;
    return QDir::homePath();
}

QString ExportFolder(const std::string& currentFile) {
    const QString last = LastExportFolder();
    // A folder deleted since the last export is passed over, not forgotten.
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    // A project never saved ("新規データ") has no folder of its own.
    const QFileInfo project(Q(currentFile));
    if (!currentFile.empty() && currentFile != NewProjectName && QFileInfo(project.absolutePath()).isDir())
        return project.absolutePath();
    return DesktopFolder();
}

QString ExportStartPath(const std::string& currentFile, const QString& fileName) {
    return ExportFolder(currentFile) + QLatin1Char('/') + fileName;
}

QString ProjectStem(const std::string& currentFile) {
    if (currentFile.empty() || currentFile == NewProjectName) return {};
    // Only the last extension goes: "a.b.Tav" gives "a.b".
    return QFileInfo(Q(currentFile)).completeBaseName();
}

void RememberExportFolder(const QString& writtenPath) {
    // An empty path would resolve to the current directory and replace the remembered folder.
    if (writtenPath.isEmpty()) return;
    LastExportFolder() = QFileInfo(writtenPath).absolutePath();
}

void ForgetExportFolder() { LastExportFolder().clear(); }

}  // namespace zolk::ui
