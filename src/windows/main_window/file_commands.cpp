#include "main_window/file_commands.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <set>
#include <QStandardPaths>

#include "session/check_options_settings.h"
#include "session/files_in_use.h"
#include "session/project_session.h"
#include "main_window/main_form.h"
#include "main_window/beam_commands.h"
#include "main_window/recent_files_menu.h"
#include "common/cp932.h"
#include "session/start_up.h"
#include "common/path_utils.h"
#include "shared/file_dialogs.h"
#include "shared/file_in_use_refusal.h"
#include "shared/message_service.h"
#include "shared/window_helpers.h"
#include "shared/qt_text.h"
#include "input_area/input_area.h"
#include "input_area/input_binder.h"
#include "engine/beam_data_faults.h"
#include "storage/project_io.h"
#include "storage/settings_file.h"
#include "storage/settings_merge.h"

namespace zolk::ui {

namespace {

QString Trimmed(const std::string& text) { return Q(text).trimmed(); }

std::string FolderOf(const std::string& path) {
    return U8(QFileInfo(Q(path)).absolutePath());
}

// The beams of the project holding values that are not numbers (NaN, Inf), as
// "No.n name" lines; empty when there are none. The check refuses such beams, and
// their boxes would show "NaN" without a word.
QString BeamsWithValuesThatAreNotNumbers(const Project& project) {
    QStringList lines;
    for (int n = 1; n <= project.Settings.BeamCount && n <= MaxBeams; ++n) {
        for (const BeamDataFault& fault : BeamDataFaults(project.Beam(n))) {
            if (fault.code != BeamFaultCode::NotFinite && fault.code != BeamFaultCode::LoadValue &&
                fault.code != BeamFaultCode::LoadLength && fault.code != BeamFaultCode::LoadHeight)
                continue;
            const QString name = Q(project.Beam(n).MemberName).trimmed();
            lines << (name.isEmpty() ? QStringLiteral("No.%1").arg(n) : QStringLiteral("No.%1 %2").arg(n).arg(name));
            break;
        }
    }
    return lines.join(QStringLiteral("\r"));
}

// Before any project was read or saved: the user's documents folder, else home.
QString FirstDialogFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

}  // namespace

QString ProjectFileFilter() {
    return QStringLiteral("ZOLK-Tav ﾃﾞｰﾀﾌｧｲﾙ(*.Tav *.TAV *.tav);;すべてのﾌｧｲﾙ(*.*)");
}

FileCommands::FileCommands(MainForm& form, ProjectSession& session, BeamCommands& beams)
    : QObject(&form), form_(form), session_(session), beams_(beams) {}

QString FileCommands::DialogInitialPath() const {
    if (session_.DataFolder().empty()) session_.SetDataFolder(U8(FirstDialogFolder()));
    return Q(session_.DataFolder()) + QLatin1Char('/') + Q(session_.DisplayName());
}

std::optional<std::string> FileCommands::AskOpenFile() {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Open;
    request.title = QStringLiteral("『 ZOLK-Tav ﾃﾞｰﾀ読込み 』");
    request.initialPath = DialogInitialPath();
    request.filter = ProjectFileFilter();
    request.defaultSuffix = QStringLiteral("Tav");
    const QString chosen = AskFileName(&form_, request);
    if (chosen.isEmpty()) return std::nullopt;
    const std::string path = U8(chosen);
    if (const std::string refusal = ProjectHeaderRefusal(path); !refusal.empty()) {
        ShowMessage(Q(refusal), StyleOk, TitleHalf);
        return std::nullopt;
    }
    return path;
}

std::optional<std::string> FileCommands::AskSaveFile() {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Save;
    request.title = QStringLiteral("『 ZOLK-Tav ﾃﾞｰﾀ保存 』");
    request.initialPath = DialogInitialPath();
    request.filter = ProjectFileFilter();
    request.defaultSuffix = QStringLiteral("Tav");
    QString chosen = AskFileName(&form_, request);
    if (chosen.isEmpty()) return std::nullopt;
    if (QFileInfo(chosen).suffix().isEmpty()) chosen += QStringLiteral(".Tav");
    const std::string path = U8(chosen);
    // The program writes these again later, over the project.
    if (RefuseFileInUse(chosen, FilesInUse(session_.State(), false),
                        QStringLiteral("データをここに保存することはできません。別の名前を指定してください。")))
        return std::nullopt;
    if (FileExists(path)) {
        const QString question = chosen.trimmed() + QStringLiteral("\r\rはすでに存在します。\r\r") +
                                 QStringLiteral("上書きしてもよろしいですか？");
        if (ShowMessage(question, StyleYesNo, TitleHalf) == ResultNo) return std::nullopt;
    }
    return path;
}

bool FileCommands::AskDiscardChanges(const QString& question, const QString& title) {
    if (!session_.Modified()) return true;
    switch (AskSaveChanges(question, title)) {
    case SaveChoice::Save: return SaveBeforeDiscard();
    case SaveChoice::DontSave: return true;
    case SaveChoice::Cancel: return false;
    }
    return false;
}

// 上書き保存 without its own question (保存 was the answer already), with the
// checks of the input and the refusals of a save; false when nothing was saved.
bool FileCommands::SaveBeforeDiscard() {
    const std::string current = session_.FileName();
    if (current == NewProjectName) {
        const std::optional<std::string> path = AskSaveFile();
        return path && SaveFile(*path, true);
    }
    return SaveFile(current, false);
}

void FileCommands::New() {
    if (!beams_.LeaveUnstoredInput()) return;
    const QString question = QStringLiteral("現在、入力中のデータは、変更されています。\r\r(") +
                             Q(session_.FileName()) + QStringLiteral(")\r\rこのまま、新規データを作成しますか？");
    if (!AskDiscardChanges(question)) return;

    {
        // The area is emptied before the window shows the new project.
        const ChangeHold hold(session_);
        session_.NewProject();
        form_.inputArea()->ResetInputArea();
    }
    form_.inputArea()->binder().FocusMemberName();
}

void FileCommands::Read() {
    if (!beams_.LeaveUnstoredInput()) return;
    const QString question = QStringLiteral("データは変更されています。\r\r(") + Trimmed(session_.FileName()) +
                             QStringLiteral(")\r\rこのまま保存せず、読込みますか？");
    if (!AskDiscardChanges(question)) return;
    const std::optional<std::string> path = AskOpenFile();
    if (!path) return;
    ReadFile(*path, true);
}

void FileCommands::ReadRecent(int k, const QString& path) {
    (void)k;
    if (!beams_.LeaveUnstoredInput()) return;
    const QString question = QStringLiteral("データは変更されています。\r\r(") + Trimmed(session_.FileName()) +
                             QStringLiteral(")\r\rこのまま保存せず、読込みますか？");
    if (!AskDiscardChanges(question)) return;
    // A file that is gone (or on a drive not mounted now) is refused by the read
    // and keeps its entry.
    ReadFile(RecentEntryFile(U8(path.trimmed())), false);
}

void FileCommands::ReadDropped(const QString& path) {
    if (!beams_.LeaveUnstoredInput()) return;
    const QString question = QStringLiteral("データは変更されています。\r\r(") + Trimmed(session_.FileName()) +
                             QStringLiteral(")\r\rこのまま保存せず、読込みますか？");
    if (!AskDiscardChanges(question)) return;
    // Chosen as in the dialog: its folder becomes the data folder.
    ReadFile(U8(QFileInfo(path).absoluteFilePath()), true);
}

bool FileCommands::OpenAtStart(const QString& path) {
    return OpenAtStart(U8(QFileInfo(path).absoluteFilePath()));
}

bool FileCommands::OpenAtStart(const std::string& file) {
    if (const std::string refusal = ProjectHeaderRefusal(file); !refusal.empty()) {
        ShowMessage(Q(refusal), StyleOk, TitleHalf);
        return false;
    }
    return ReadFile(file, true);
}

bool FileCommands::ReadFile(const std::string& path, bool fromDialog) {
    {
        // The recent files and the settings file take the read before the window shows it.
        const ChangeHold hold(session_);
        CommandResult result;
        {
            WaitCursor wait;
            result = session_.ReadProject(path);
        }
        if (!result.ok()) {
            ShowMessage(Q(FileResultText(result.file)), StyleOk, TitleHalf);
            return false;
        }
        AfterFileDone(path, fromDialog);
    }
    const QString notNumbers = BeamsWithValuesThatAreNotNumbers(session_.Project());
    if (!notNumbers.isEmpty())
        ShowMessage(QStringLiteral("次の梁には、数値ではない値 (NaN, Inf) があります。\r"
                                   "これらの梁は計算できません。値を入力し直してください。\r\r") +
                        notNumbers,
                    StyleOk, TitleHalf);
    return true;
}

void FileCommands::OverWrite() {
    if (session_.FileName() == NewProjectName) {
        SaveAs();
        return;
    }
    const QString question = QStringLiteral("入力データを上書き保存します｡\r\r( ") + Trimmed(session_.FileName()) +
                             QStringLiteral(" )\r\rよろしいですか？");
    if (ShowMessage(question, StyleYesNo, TitleHalf) == ResultNo) return;
    SaveFile(session_.FileName(), false);
}

void FileCommands::SaveAs() {
    const std::optional<std::string> path = AskSaveFile();
    if (!path) return;
    SaveFile(*path, true);
}

bool FileCommands::SaveFile(const std::string& path, bool fromDialog) {
    // 上書き保存 over what another program or window wrote since: the user decides.
    if (!fromDialog && path == session_.FileName() && session_.FileChangedSinceRead() &&
        !AskKeepingWork(Trimmed(path) + QStringLiteral("\r\rは読込み後に変更されています。上書きしますか？"), TitleHalf))
        return false;
    if (!beams_.ApplyInputBeforeSave()) return false;
    CommandResult result;
    {
        WaitCursor wait;
        result = session_.SaveProject(path);
    }
    if (!result.ok()) {
        ShowMessage(Q(FileResultText(result.file)), StyleOk, TitleHalf);
        return false;
    }
    AfterFileDone(path, fromDialog);
    return true;
}

// What a read or save that succeeded changes: the data folder (for a file
// chosen in a dialog), the recent files, the settings file and the title.
void FileCommands::AfterFileDone(const std::string& path, bool fromDialog) {
    if (fromDialog) session_.SetDataFolder(FolderOf(path));
    form_.recentFiles().Update(session_.FileName());
    WriteSettings();
    form_.UpdateTitle();
}

void FileCommands::WriteSettings() {
    if (session_.IniPath().empty()) return;
    SettingsData data;
    data.DataFolder = session_.DataFolder();
    data.CurrentFile = session_.FileName();
    data.RecentFiles = form_.recentFiles().entries();
    data.CheckOptions = SettingsFromCheckOptions(session_.ProjectCheckOptions());
    // Write errors are not reported: the settings are a convenience. The recent
    // files of another running copy are kept, and shown here too.
    const FileResult written = MergeAndWriteSettingsFile(session_.IniPath(), data);
    if (data.RecentFiles != form_.recentFiles().entries()) form_.recentFiles().SetEntries(data.RecentFiles);
    // A recent file the settings file cannot hold (a line break in its name) would
    // drop out of the list at the next start: the user is told so, once for each.
    static std::set<std::string> told;
    std::vector<std::string> lost;
    if (written.fault == FileFault::CannotStore) {
        SettingsData back;
        ReadSettingsFile(session_.IniPath(), back);
        for (const std::string& entry : data.RecentFiles)
            if (std::find(back.RecentFiles.begin(), back.RecentFiles.end(), entry) == back.RecentFiles.end() &&
                told.insert(entry).second)
                lost.push_back(entry);
    }
    if (!lost.empty()) ShowMessage(UnstorableRecentFilesNote(lost), StyleOk, TitleHalf);
}

}  // namespace zolk::ui
