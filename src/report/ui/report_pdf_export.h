// The PDF export of the report window: the save dialog, the overwrite question,
// the writing, and the offer to open the new file.
#pragma once

#include <QString>
#include <string>

#include "report/document.h"

class QWidget;

namespace zolk::ui {

// "Tav_" + the project file's name without folder and extension ("Tav_" for
// a project not saved yet).
QString ProposedPdfName(const std::string& currentFile);

// The dialog's first folder: "winbootdir" + "/ﾃﾞｽｸﾄｯﾌﾟ" when that exists, else
// the desktop folder (the home folder when there is none).
QString PdfStartFolder();

enum class PdfExportOutcome { Cancelled, Written, Failed };

// Runs the export of pages 1 to `totalPages`. A failure says which file and
// why and leaves an earlier file as it was.
PdfExportOutcome ExportReportPdf(QWidget* owner, const report::ReportDocument& document, int totalPages,
                                 const std::string& currentFile, const std::string& heading);

}  // namespace zolk::ui
