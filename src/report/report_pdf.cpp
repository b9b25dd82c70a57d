#include "report/report_pdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>
#include <QByteArray>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

#include "report/pdf_compression.h"
#include "report/pdf_streams.h"
#include "report/report_painter.h"
#include "storage/file_io.h"

namespace zolk::report {
namespace {

// SOURCE_DATE_EPOCH as a number of seconds, if it is one.
std::optional<long long> SourceDateEpoch() {
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    if (!text || !*text) return std::nullopt;
    long long seconds = 0;
    const char* end = text + std::strlen(text);
    const auto r = std::from_chars(text, end, seconds);
    if (r.ec != std::errc() || r.ptr != end || seconds < 0) return std::nullopt;
    return seconds;
}

}  // namespace

bool SetPdfCreationDate(std::string& pdf, long long epochSeconds) {
    const std::string key = "/CreationDate (D:";
    const std::size_t at = pdf.find(key);
    if (at == std::string::npos) return false;
    const std::size_t from = at + key.size(), close = pdf.find(')', from);
    if (close == std::string::npos) return false;
    const std::string old = pdf.substr(from, close - from);
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm utc{};
    if (!gmtime_r(&t, &utc)) return false;
    char digits[32];
    if (std::strftime(digits, sizeof digits, "%Y%m%d%H%M%S", &utc) != 14) return false;
    // The same length as the writer's own ("Z", or an offset "+09'00'"), so the
    // cross-reference table still points at every object.
    std::string date = digits;
    if (old.size() == 15 && old.back() == 'Z') date += "Z";
    else if (old.size() == 21) date += "+00'00'";
    else if (old.size() != 14) return false;
    pdf.replace(from, old.size(), date);
    return true;
}

FileResult WriteReportPdf(const ReportDocument& document, int pageCount, const std::string& path,
                          const PdfInfo& info) {
    const int available = static_cast<int>(document.pages.size());
    const int pages = (pageCount < 1 || pageCount > available) ? available : pageCount;

    // Composed in memory and saved in one piece: the PDF writer does not report a
    // short write, so a file it wrote itself could end up cut on a full disk.
    QByteArray pdf;
    // The pages arrive stored, in many small writes: room for a long report
    // at once rather than copy after copy as it grows.
    pdf.reserve(8 << 20);
    QBuffer file(&pdf);
    auto notStarted = [&] {
        return FileResult::Fail(FileFault::CannotWrite, FileOperation::Save, path,
                                path + ": cannot start the PDF writer");
    };
    if (!file.open(QIODevice::WriteOnly)) return notStarted();

    Twips w = document.pageWidth > 0 ? document.pageWidth : 11906;
    Twips h = document.pageHeight > 0 ? document.pageHeight : 16838;
    {
        // Set before the writer exists: it compresses each page as the next
        // one starts and the last ones as the painter ends.
        const DeflateLevelScope stored(ReportPdfPaintingLevel);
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
    // Should the writer's layout ever be other than expected, the pages stay
    // stored: a larger file, the same pages.
    const std::string_view written(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    std::optional<std::string> packed = RecompressedPdf(written, ReportPdfDeflateLevel);
    std::string bytes = packed ? std::move(*packed) : std::string(written);
    if (const std::optional<long long> epoch = SourceDateEpoch()) SetPdfCreationDate(bytes, *epoch);
    FileResult saved = WriteFileAtomically(path, bytes);
    if (!saved) saved.message += " (the PDF file)";
    return saved;
}

}  // namespace zolk::report
