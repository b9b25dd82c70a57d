// The pages the painter draws, pixel for pixel against the painter as it was
// (reference_painter.h), at the sizes the preview shows them and in a PDF:
// what makes painting faster must not move a pixel.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdlib>

#include "../bench/bench_projects.h"
#include "reference_painter.h"
#include "report/report_painter.h"
#include "report_fixtures.h"
#include "storage/project_file.h"

namespace zolk::report {
namespace {

// Where two images differ: the count of pixels and their bounding box.
std::string Difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    int count = 0;
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++count;
                box |= QRect(x, y, 1, 1);
            }
    return std::to_string(count) + " pixels differ within x " + std::to_string(box.left()) + ".." +
           std::to_string(box.right()) + ", y " + std::to_string(box.top()) + ".." + std::to_string(box.bottom());
}

template <typename Paint>
QImage Render(const ReportDocument& doc, int page, QSize size, qreal dpr, Paint paint) {
    QImage image(QSize(qRound(size.width() * dpr), qRound(size.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, doc, page, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

TEST(ReportPagesSame, EveryPrimitiveIsDrawnAsBefore) {
    testing::EnsureApp();
    Project office;
    ASSERT_TRUE(ReadProjectFile(ZOLK_SOURCE_DIR "/examples/office-floor.Tav", office).ok);
    Project loaded = bench::FiftyBeamProject(ZOLK_SOURCE_DIR);
    loaded.Settings.BeamCount = 14;
    // A hatch of every style, dashed pens and a polygon far beyond the page.
    ReportDocument shapes;
    shapes.pageWidth = 11906, shapes.pageHeight = 16838;
    shapes.pages.resize(1);
    for (int s = 0; s <= 7; ++s) {
        const Twips x = 800 + 1300 * s;
        shapes.pages[0].items.push_back(Polygon{{{x, 1000}, {x + 1000, 1200}, {x + 600, 2600}, {x, 2200}},
                                                {PenStyle(s % 6), Twips(s * 3), 0x000000},
                                                {FillStyle(s), BasicPaletteColour(s + 8)}});
        shapes.pages[0].items.push_back(Line{{x, 3000}, {x + 1100, 3900}, {PenStyle(s % 5), Twips(s * 5), 0xFF0000}});
    }
    shapes.pages[0].items.push_back(
        Polygon{{{-4000000, 5000}, {4000000, 5000}, {4000000, 9000}}, {}, {FillStyle::Cross, 0x0000FF}});
    for (auto& [name, project] : {std::pair<const char*, Project&>{"office-floor", office}, {"twenty-loads", loaded}}) {
        ProjectReport built;
        BuildProjectReport(project, BuiltInDefaults(), built);
        const ReportDocument& doc = built.context.canvas.document;
        ASSERT_GE(doc.pages.size(), 3u);
        // 幅合わせ on a 1280-pixel screen, 200 %, a thumbnail, and a screen at scale 2.
        const std::pair<QSize, qreal> sizes[] = {
            {{1045, 1478}, 1.0}, {{1588, 2245}, 1.0}, {{170, 240}, 1.0}, {{1045, 1478}, 2.0}};
        for (int page : {0, 1, static_cast<int>(doc.pages.size()) - 1}) {
            for (const auto& [size, dpr] : sizes) {
                SCOPED_TRACE(::testing::Message() << name << " page " << page + 1 << " at " << size.width()
                                                  << " px, scale " << dpr);
                const QImage now = Render(doc, page, size, dpr, PaintReportPage);
                const QImage before = Render(doc, page, size, dpr, reference::PaintReportPage);
                ASSERT_TRUE(now == before) << Difference(now, before);
            }
        }
    }
    for (const auto& [size, dpr] : {std::pair<QSize, qreal>{{1045, 1478}, 1.0}, {{595, 842}, 2.0}}) {
        EXPECT_TRUE(Render(shapes, 0, size, dpr, PaintReportPage) ==
                    Render(shapes, 0, size, dpr, reference::PaintReportPage))
            << Difference(Render(shapes, 0, size, dpr, PaintReportPage),
                          Render(shapes, 0, size, dpr, reference::PaintReportPage))
            << " in shapes at " << size.width() << " px, scale " << dpr;
    }
}

}  // namespace
}  // namespace zolk::report

namespace zolk::report {
namespace {

// The PDF of the painter as it was and as it is, each drawn by poppler: the
// same pages to the pixel.
TEST(ReportPagesSame, PdfPagesRenderAsBefore) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is not installed";
    testing::EnsureApp();
    Project office;
    ASSERT_TRUE(ReadProjectFile(ZOLK_SOURCE_DIR "/examples/office-floor.Tav", office).ok);
    ProjectReport built;
    BuildProjectReport(office, BuiltInDefaults(), built);
    const ReportDocument& doc = built.context.canvas.document;
    QTemporaryDir dir;
    auto write = [&](const QString& name, auto paint) {
        const QString path = dir.filePath(name + ".pdf");
        QPdfWriter writer(path);
        writer.setResolution(1440);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(doc.pageWidth / 20.0, doc.pageHeight / 20.0), QPageSize::Point),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter(&writer);
        for (std::size_t i = 0; i < doc.pages.size(); ++i) {
            if (i > 0) writer.newPage();
            paint(painter, doc, static_cast<int>(i), QRectF(0, 0, writer.width(), writer.height()));
        }
        painter.end();
        const std::string command = "pdftoppm -r 60 -png '" + path.toStdString() + "' '" +
                                    dir.filePath(name).toStdString() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    };
    write("now", PaintReportPage);
    write("before", reference::PaintReportPage);
    const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("now-*.png")});
    ASSERT_EQ(pages.size(), static_cast<int>(doc.pages.size()));
    for (const QString& page : pages) {
        const QImage now(dir.filePath(page)), before(dir.filePath(QString(page).replace("now-", "before-")));
        ASSERT_FALSE(now.isNull());
        EXPECT_TRUE(now == before) << page.toStdString() << ": " << Difference(now, before);
    }
}

}  // namespace
}  // namespace zolk::report
