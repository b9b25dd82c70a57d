#include "report/report_pdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "report/report_painter.h"

namespace zolk::report {

FileResult WriteReportPdf(const ReportDocument& document, int pageCount, const std::string& path,
                          const PdfInfo& info) {
    const QString name = QString::fromStdString(path);
    const int available = static_cast<int>(document.pages.size());
    const int pages = (pageCount < 1 || pageCount > available) ? available : pageCount;

    QSaveFile file(name);
    // Never write in place: a failed run must not leave half a file behind.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::Fail(path + ": cannot write the PDF file: " + file.errorString().toStdString());

    Twips w = document.pageWidth > 0 ? document.pageWidth : 11906;
    Twips h = document.pageHeight > 0 ? document.pageHeight : 16838;
    {
        QPdfWriter writer(&file);
        writer.setTitle(QString::fromStdString(info.title));
        writer.setCreator(QString::fromStdString(info.creator));
        writer.setResolution(1440);
        QPageSize size(QSizeF(w / 20.0, h / 20.0), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
        writer.setPageLayout(QPageLayout(size, w > h ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return FileResult::Fail(path + ": cannot start the PDF writer");
        }
        const QRectF sheet(0, 0, writer.width(), writer.height());
        for (int i = 0; i < pages; ++i) {
            if (i > 0) writer.newPage();
            PaintReportPage(painter, document, i, sheet);
        }
        painter.end();
    }
    if (!file.commit())
        return FileResult::Fail(path + ": cannot write the PDF file: " + file.errorString().toStdString());
    return FileResult::Ok();
}

}  // namespace zolk::report
