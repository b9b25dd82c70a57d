/*
 * Probes the disk for each required file by name, without opening it, and turns the names not
 * found into one message text.
 */
#include "input_area/missing_files.h"

#include <QFile>

#include "shared/qt_text.h"
#include "input_area/load_input.h"
#include "storage/grade_table.h"
#include "storage/section_tables.h"

namespace zolk::ui {

QStringList MissingInputFiles(const std::string& folder) {
    const QString base = Q(folder);
    QStringList missing;
    const auto check = [&](const std::string& name) {
        if (!QFile::exists(base + QLatin1Char('/') + Q(name))) missing << Q(name);
    };
    // Type 1 is checked for series 0 to 3 before type 0, so eight table names lead the list in
    // that order.
    for (int tableType : {1, 0}) {
        for (int series = 0; series < 4; ++series) check(SectionTableFileName(series, tableType));
    }
    check(SteelGradeFileName);
    missing << MissingLoadPictures(base);
    return missing;
}

QString MissingFilesNote(const QStringList& missing) {
    if (missing.isEmpty()) return {};
    // Join puts a break only between names, so the last one has none after it.
    return QStringLiteral("プログラムフォルダに次のファイルが見つかりません。\r\r") + missing.join(QLatin1Char('\r'));
}

}  // namespace zolk::ui
