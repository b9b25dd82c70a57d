/*
 * Asks for one file name to open or save. AskFileName hands the request to the installed hook if
 * there is one, and otherwise builds a QFileDialog from it and runs it modally.
 */
#include "shared/file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <utility>

namespace zolk::ui {

namespace {

FileDialogHook& Hook() {
    static FileDialogHook hook;
    return hook;
}

}  // namespace

// Returning the old hook lets a caller put it back afterwards.
FileDialogHook SetFileDialogHook(FileDialogHook hook) { return std::exchange(Hook(), std::move(hook)); }

QString AskFileName(QWidget* owner, const FileDialogRequest& request) {
    if (Hook()) return Hook()(request);
    QFileDialog dialog(owner, request.title);
    const QFileInfo initial(request.initialPath);
    if (!request.initialPath.isEmpty()) {
        // An existing folder opens with no name proposed; "/work/a.Tav" opens "/work" with "a.Tav"
        // filled in.
        if (initial.isDir()) {
            dialog.setDirectory(initial.absoluteFilePath());
        } else {
            dialog.setDirectory(initial.absolutePath());
            dialog.selectFile(initial.fileName());
        }
    }
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (request.mode == FileDialogRequest::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile lets the user type a name that does not exist yet, while opening demands an
        // existing one.
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}

}  // namespace zolk::ui
