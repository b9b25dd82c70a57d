// The report as a PDF file: vector pages, embedded font subsets, searchable text.
#pragma once

#include <string>

#include "report/document.h"
#include "storage/file_result.h"

namespace zolk::report {

struct PdfInfo {
    std::string title;    // document title, e.g. the report heading
    std::string creator = "ZOLK-Tav";
};

// Writes pages 1 to `pageCount` of the document (every page when `pageCount`
// is below 1 or beyond the document; a document without pages gives one blank
// sheet, as a PDF needs a page). The file appears only when it is complete:
// it is written under a temporary name and renamed over `path`, so a failure
// leaves any earlier file as it was. Needs a QGuiApplication. With
// SOURCE_DATE_EPOCH set (seconds since 1970, as reproducible builds set it)
// the creation date is that time, so two runs give the same bytes.
// Puts `epochSeconds` (UTC) as the creation date of a PDF that QPdfWriter wrote,
// keeping every byte offset of the file. False when the PDF has no such date.
bool SetPdfCreationDate(std::string& pdf, long long epochSeconds);

FileResult WriteReportPdf(const ReportDocument& document, int pageCount, const std::string& path,
                          const PdfInfo& info = {});

}  // namespace zolk::report
