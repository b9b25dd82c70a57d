// The file-open and file-save dialogs, with a hook that answers them in tests.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace zolk::ui {

struct FileDialogRequest {
    enum Mode { Open, Save };
    Mode mode = Open;
    QString title;
    QString initialPath;    // folder + initial file name
    QString filter;         // Qt filter text, e.g. "ZOLK-Tav ﾃﾞｰﾀ (*.Tav *.TAV *.tav)"
    QString defaultSuffix;  // without the dot
};

// Returns the chosen path, or an empty text when the user cancelled.
using FileDialogHook = std::function<QString(const FileDialogRequest&)>;

// Installs a hook that answers every file dialog (tests); returns the previous.
FileDialogHook SetFileDialogHook(FileDialogHook hook);

// Shows the dialog. Qt's own overwrite question is off: callers ask with their
// own text. The default suffix is added when the name has none.
QString AskFileName(QWidget* owner, const FileDialogRequest& request);

}  // namespace zolk::ui
