// The commands of the File menu: 新規作成, ﾃﾞｰﾀ読込み, a recent file, 上書き保存,
// 名前を付けて保存, the two file dialogs, and the settings file written after
// reads and saves. A command changes the program's state only when its file
// operation succeeded; a failure says why and leaves everything as it was.
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "shared/message_service.h"

namespace zolk {
class ProjectSession;
}

namespace zolk::ui {

class BeamCommands;
class MainForm;

class FileCommands : public QObject {
    Q_OBJECT
public:
    FileCommands(MainForm& form, ProjectSession& session, BeamCommands& beams);

    // The open dialog and the header test: the chosen path of a file of this
    // program, or nothing (cancelled or refused).
    std::optional<std::string> AskOpenFile();
    // The save dialog and the overwrite question: the chosen path, or nothing.
    std::optional<std::string> AskSaveFile();

    void New();                              // MenuFile_New, toolbar button 2
    void Read();                             // MenuFile_Read, toolbar button 3
    void ReadRecent(int k, const QString& path);  // MenuFile_UsedFile(k)
    void ReadDropped(const QString& path);        // a .Tav dropped on the main window
    void OverWrite();                        // MenuFile_OverWrite, toolbar button 4
    void SaveAs();                           // MenuFile_SaveAs

    // A project named on the command line, read as ﾃﾞｰﾀ読込み reads it (header
    // test, refusal of a damaged file); false when it was refused.
    bool OpenAtStart(const QString& path);
    // The same for a path as the system gives it (bytes that need not be UTF-8:
    // a name in CP932 from a Windows archive).
    bool OpenAtStart(const std::string& file);

    // Writes the settings file: data folder, current file, recent files.
    void WriteSettings();

    // Before the project is replaced or the program ends: with unsaved changes,
    // asks `question` with 保存 / 保存しない / キャンセル. 保存 saves as 上書き保存
    // does (名前を付けて保存 for a project without a file yet). True when the
    // caller may go on: nothing to lose, saved, or 保存しない.
    bool AskDiscardChanges(const QString& question, const QString& title = TitleHalf);

private:
    bool SaveBeforeDiscard();
    bool ReadFile(const std::string& path, bool fromDialog);
    bool SaveFile(const std::string& path, bool fromDialog);
    void AfterFileDone(const std::string& path, bool fromDialog);
    QString DialogInitialPath() const;

    MainForm& form_;
    ProjectSession& session_;
    BeamCommands& beams_;
};

// The filter of both dialogs: project files in any letter case, then every file.
QString ProjectFileFilter();

}  // namespace zolk::ui
