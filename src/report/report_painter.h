// Draws a page of the report on any paint device: the PDF writer, a printer,
// the preview.
#pragma once

#include <QRectF>

#include "report/document.h"

class QPainter;

namespace zolk::report {

// Draws page `pageIndex` (0-based) of the document into `target` (device
// coordinates of the painter), the whole sheet mapped onto the rectangle.
void PaintReportPage(QPainter& painter, const ReportDocument& document, int pageIndex, const QRectF& target);

// Draws a page with the painter already in twips of the sheet.
void PaintReportPageTwips(QPainter& painter, const ReportPage& page);

}  // namespace zolk::report
