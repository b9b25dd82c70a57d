// The PDF export of the report window: the save dialog, the overwrite question,
// the writing, and the offer to open the new file.
#pragma once

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "report/document.h"
#include "session/files_in_use.h"

class QWidget;

namespace zolk::ui {

// "Tav_" + the project file's name without folder and extension ("Tav_" for
// a project not saved yet).
QString ProposedPdfName(const std::string& currentFile);


enum class PdfExportOutcome { Cancelled, Written, Failed };

// Runs the export of pages 1 to `totalPages`. A failure says which file and
// why and leaves an earlier file as it was. A PDF chosen to replace one of
// `inUse` (the same file by device and inode, whatever the spelling) is refused
// with a message naming it.
PdfExportOutcome ExportReportPdf(QWidget* owner, const report::ReportDocument& document, int totalPages,
                                 const std::string& currentFile, const std::string& heading,
                                 const std::vector<FileInUse>& inUse = {});

}  // namespace zolk::ui
