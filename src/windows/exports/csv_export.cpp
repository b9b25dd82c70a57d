/*
 * Runs the export as a chain of early exits: a cancelled file dialog, a file in use and a declined
 * overwrite each return false before content() is called, so no table is made for nothing.
 */
#include "exports/csv_export.h"

#include "common/path_utils.h"
#include "shared/export_folder.h"
#include "shared/file_dialogs.h"
#include "shared/file_in_use_refusal.h"
#include "shared/message_service.h"
#include "shared/qt_text.h"
#include "storage/file_io.h"
#include "storage/file_result.h"

namespace zolk::ui {

bool ExportCsvFile(QWidget* owner, const CsvExportRequest& csv, const std::string& currentFile,
                   const std::vector<FileInUse>& inUse, const std::function<std::string()>& content) {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Save;
    request.title = csv.title;
    const QString stem = ProjectStem(currentFile);
    // For a project stem "A" and the tail "計算結果.csv" the proposed name is "A_計算結果.csv"; with an
    // empty stem the underscore goes too, leaving "計算結果.csv".
    request.initialPath =
        ExportStartPath(currentFile, (stem.isEmpty() ? QString() : stem + QLatin1Char('_')) + csv.nameTail);
    request.filter = csv.filter;
    request.defaultSuffix = QStringLiteral("csv");
    const QString path = AskFileName(owner, request);
    if (path.isEmpty()) return false;
    if (RefuseFileInUse(path, inUse, QStringLiteral("CSV で上書きすることはできません。"))) return false;
    if (FileExists(U8(path))) {
        const QString ask = path.trimmed() + QStringLiteral("\r\rはすでに存在します。\r\r上書きしてもよろしいですか。");
        if (ShowMessage(ask, StyleOkCancel, TitleHalf) == ResultCancel) return false;
    }
    const FileResult written = WriteFileAtomically(U8(path), content());
    if (!written) {
        ShowMessage(path + QStringLiteral("\r\rに書き込めませんでした。\r\r") + Q(FileFaultReason(written)), StyleOk,
                    TitleHalf);
        return false;
    }
    // Reached only after a successful write, so a failed export does not change the remembered
    // folder.
    RememberExportFolder(path);
    return true;
}

}  // namespace zolk::ui
