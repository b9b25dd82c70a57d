#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cctype>

#include "report/diagram_figure.h"
#include "report/report_painter.h"
#include "report/report_pdf.h"
#include "storage/file_io.h"

namespace zolk::report {

PictureFormat PictureFormatOf(const std::string& path) {
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto ends = [&](const char* tail) {
        const std::string t = tail;
        return lower.size() > t.size() && lower.compare(lower.size() - t.size(), t.size(), t) == 0;
    };
    if (ends(".svg")) return PictureFormat::Svg;
    if (ends(".png")) return PictureFormat::Png;
    if (ends(".pdf")) return PictureFormat::Pdf;
    return PictureFormat::Unknown;
}

DiagramFigure ComposeDiagramFigureFor(const std::string& path, const BeamRecord& beam, const BeamDiagramData& d,
                                      const DiagramUnits& units, const BeamDiagramData* lower) {
    if (PictureFormatOf(path) == PictureFormat::Pdf)
        return ComposeDiagramFigure(beam, d, units, DiagramPdfWidth, DiagramPdfHeight, lower);
    return ComposeDiagramFigure(beam, d, units, DiagramPageWidth, DiagramPageHeight, lower);
}

FileResult WriteDocumentPicture(const ReportDocument& document, const std::string& path, const std::string& title) {
    auto failed = [&](const std::string& why) {
        return FileResult::Fail(FileFault::CannotWrite, FileOperation::Save, path, path + ": " + why);
    };
    switch (PictureFormatOf(path)) {
        case PictureFormat::Pdf: {
            PdfInfo info;
            info.title = title;
            return WriteReportPdf(document, 1, path, info);
        }
        case PictureFormat::Svg: {
            const std::string svg = DocumentPageSvg(document, 0);
            return WriteFileAtomically(path, svg);
        }
        case PictureFormat::Png: {
            constexpr double dpi = 200;
            const int w = std::max(1, static_cast<int>(document.pageWidth / 1440.0 * dpi + 0.5));
            const int h = std::max(1, static_cast<int>(document.pageHeight / 1440.0 * dpi + 0.5));
            QImage image(w, h, QImage::Format_RGB32);
            image.fill(Qt::white);
            image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
            image.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
            {
                QPainter painter(&image);
                PaintReportPage(painter, document, 0, QRectF(0, 0, w, h));
            }
            QByteArray png;
            QBuffer buffer(&png);
            if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return failed("cannot make the PNG picture");
            return WriteFileAtomically(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
        }
        case PictureFormat::Unknown: break;
    }
    return failed("the picture is written as .svg, .png or .pdf");
}

}  // namespace zolk::report
