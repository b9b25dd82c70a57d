// Writing a table the program made to a CSV file the user names: the one flow
// of every CSV export (the name, the refusals, the overwrite question, the
// write and its message), so each export differs only in what it writes.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "session/files_in_use.h"

class QWidget;

namespace zolk::ui {

struct CsvExportRequest {
    QString title;     // of the file dialog
    QString nameTail;  // proposed name after "<project>_", as "計算結果.csv"
    QString filter = QStringLiteral("CSV(*.csv);;すべてのﾌｧｲﾙ(*.*)");
};

// Asks for the file (starting in the export folder), refuses the open
// project and the program's own files, asks before overwriting, then writes
// what `content` makes (made only once the user has said yes) atomically.
// True when the file was written.
bool ExportCsvFile(QWidget* owner, const CsvExportRequest& request, const std::string& currentFile,
                   const std::vector<FileInUse>& inUse, const std::function<std::string()>& content);

}  // namespace zolk::ui
