// The PDF export of the report window: the save dialog, the overwrite question,
// the writing, and the offer to open the new file.
#pragma once

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "report/document.h"

class QWidget;

namespace zolk::ui {

// "Tav_" + the project file's name without folder and extension ("Tav_" for
// a project not saved yet).
QString ProposedPdfName(const std::string& currentFile);


enum class PdfExportOutcome { Cancelled, Written, Failed };

// A file the PDF must not replace, and what it is ("開いているデータファイル").
using ProgramFile = std::pair<std::string, QString>;

// The files of the program that a PDF must not replace: the open project file,
// the defaults file and the settings file of the run.
std::vector<ProgramFile> FilesInUse(const std::string& currentFile, const std::string& defaultsPath,
                                    const std::string& settingsPath);

// Runs the export of pages 1 to `totalPages`. A failure says which file and
// why and leaves an earlier file as it was. A PDF chosen to replace one of
// `inUse` (the same file by device and inode, whatever the spelling) is refused
// with a message naming it.
PdfExportOutcome ExportReportPdf(QWidget* owner, const report::ReportDocument& document, int totalPages,
                                 const std::string& currentFile, const std::string& heading,
                                 const std::vector<ProgramFile>& inUse = {});

}  // namespace zolk::ui
