/*
 * Wires the check of the whole project into the shared CSV export, which gets the names to offer,
 * the files in use and a callback that produces the table text.
 */
#include "result_list/result_csv_export.h"

#include "exports/csv_export.h"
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
    return ExportCsvFile(owner, {QStringLiteral("計算結果のCSV出力"), QStringLiteral("計算結果.csv")}, currentFile, inUse,
                         [&] {
                             // Runs inside the export call, since it captures the arguments by
                             // reference. The same unit pair goes to the check setting and to the
                             // table's factors, so computed and written values agree.
                             return CheckResultsCsv(
                                 CheckProjectBeams(project, MakeCheckSetting(defaults, inputUnit, outputUnit, options)),
                                 defaults, SetUnitFactors(inputUnit, outputUnit), outputUnit, CsvEncoding::Utf8WithBom);
                         });
}

}  // namespace zolk::ui
