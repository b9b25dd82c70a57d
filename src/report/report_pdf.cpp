#include "report/report_pdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>
#include <QByteArray>

#include "report/report_painter.h"
#include "storage/file_io.h"

namespace zolk::report {

FileResult WriteReportPdf(const ReportDocument& document, int pageCount, const std::string& path,
                          const PdfInfo& info) {
    const int available = static_cast<int>(document.pages.size());
    const int pages = (pageCount < 1 || pageCount > available) ? available : pageCount;

    // Composed in memory and saved in one piece: the PDF writer does not report a
    // short write, so a file it wrote itself could end up cut on a full disk.
    QByteArray pdf;
    QBuffer file(&pdf);
    auto notStarted = [&] {
        return FileResult::Fail(FileFault::CannotWrite, FileOperation::Save, path,
                                path + ": cannot start the PDF writer");
    };
    if (!file.open(QIODevice::WriteOnly)) return notStarted();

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
        if (!painter.begin(&writer)) return notStarted();
        const QRectF sheet(0, 0, writer.width(), writer.height());
        for (int i = 0; i < pages; ++i) {
            if (i > 0) writer.newPage();
            PaintReportPage(painter, document, i, sheet);
        }
        painter.end();
    }
    file.close();
    FileResult saved = WriteFileAtomically(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    if (!saved) saved.message += " (the PDF file)";
    return saved;
}

}  // namespace zolk::report
