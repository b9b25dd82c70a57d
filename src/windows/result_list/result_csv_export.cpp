#include "result_list/result_csv_export.h"

#include <QDir>
#include <QFileInfo>

#include "common/path_utils.h"
#include "shared/export_folder.h"
#include "shared/file_dialogs.h"
#include "shared/file_in_use_refusal.h"
#include "shared/message_service.h"
#include "shared/qt_text.h"
#include "engine/result_tables.h"
#include "engine/unit_factors.h"
#include "storage/file_io.h"
#include "storage/file_result.h"

namespace zolk::ui {

bool ExportCheckResultsCsv(QWidget* owner, const Project& project, const DefaultsRecord& defaults,
                           int16_t inputUnit, int16_t outputUnit, const std::string& currentFile,
                           const CheckOptions& options, const std::vector<FileInUse>& inUse) {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Save;
    request.title = QStringLiteral("計算結果のCSV出力");
    const QString stem = ProjectStem(currentFile);
    request.initialPath = ExportStartPath(currentFile, (stem.isEmpty() ? QString() : stem + QLatin1Char('_')) +
                                                           QStringLiteral("計算結果.csv"));
    request.filter = QStringLiteral("CSV(*.csv);;すべてのﾌｧｲﾙ(*.*)");
    request.defaultSuffix = QStringLiteral("csv");
    const QString path = AskFileName(owner, request);
    if (path.isEmpty()) return false;
    if (RefuseFileInUse(path, inUse, QStringLiteral("CSV で上書きすることはできません。"))) return false;
    if (FileExists(U8(path))) {
        const QString ask = path.trimmed() + QStringLiteral("\r\rはすでに存在します。\r\r上書きしてもよろしいですか。");
        if (ShowMessage(ask, StyleOkCancel, TitleHalf) == ResultCancel) return false;
    }
    const UnitFactors factors = SetUnitFactors(inputUnit, outputUnit);
    const std::string csv = CheckResultsCsv(CheckProjectBeams(project, MakeCheckSetting(defaults, inputUnit, outputUnit, options)),
                                            defaults, factors, outputUnit,
                                            CsvEncoding::Utf8WithBom);
    const FileResult written = WriteFileAtomically(U8(path), csv);
    if (!written) {
        ShowMessage(path + QStringLiteral("\r\rに書き込めませんでした。\r\r") + Q(FileFaultReason(written)), StyleOk,
                    TitleHalf);
        return false;
    }
    RememberExportFolder(path);
    return true;
}

}  // namespace zolk::ui
