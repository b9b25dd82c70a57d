// The pages the painter draws, pixel for pixel against the painter as it was
// (reference_painter.h), at the sizes the preview shows them and in a PDF:
// what makes painting faster must not move a pixel.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdlib>

#include "../bench/bench_projects.h"
#include "reference_painter.h"
#include "report/report_fonts.h"
#include "report/report_painter.h"
#include "report/report_pdf.h"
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

// Texts that fit their boxes, that just fit and that run out of them on each
// side, clipped and not, in the report's fonts: a clip may only be left out
// where it would cut nothing.
void AddTextsAtTheirEdges(ReportPage& page) {
    struct Case {
        Rect box;
        const char* text;
        HAlign align;
        VAlign valign;
        double points;
        bool bold;
    };
    const Case cases[] = {
        {{800, 10000, 3000, 260}, "部材名 G1", HAlign::Left, VAlign::Middle, 10, false},    // fits
        {{800, 10400, 1000, 260}, "断面寸法 H-400x200", HAlign::Left, VAlign::Middle, 10, false},  // right
        {{800, 10800, 1000, 260}, "ｽﾊﾟﾝ長 L 7.200 (m)", HAlign::Right, VAlign::Top, 10, false},     // left
        {{800, 11200, 900, 260}, "曲げ応力度 σ", HAlign::Centre, VAlign::Middle, 10, true},         // both
        {{800, 11600, 3000, 120}, "許容応力度 fb", HAlign::Left, VAlign::Middle, 10, false},       // top and bottom
        {{800, 12000, 3000, 200}, "せん断(左) QL", HAlign::Left, VAlign::Top, 10, false},           // bottom
        {{800, 12400, 3000, 200}, "梁自重 Wself", HAlign::Left, VAlign::Bottom, 10, false},         // top
        {{800, 12800, 960, 400}, "ＡＢＣＤ", HAlign::Left, VAlign::Middle, 12, false},              // just to the edge
        {{800, 13400, 4000, 700}, "計算書 gjpqy (kN･m) ≦", HAlign::Centre, VAlign::Middle, 16, true},
    };
    for (bool clip : {true, false}) {
        for (const Case& c : cases) {
            TextBox t;
            t.box = c.box;
            t.box.x += clip ? 0 : 5600;
            t.text = c.text;
            t.lines = {c.text};
            t.font = FontSpec{c.bold ? GothicFamily : MinchoFamily, c.points, c.bold};
            t.align = c.align;
            t.valign = c.valign;
            t.clip = clip;
            page.items.push_back(t);
        }
    }
    // Two lines, the second out of the box.
    TextBox two;
    two.box = {800, 14400, 3000, 300};
    two.lines = {"一行目", "二行目"};
    two.text = "一行目\n二行目";
    two.font = FontSpec{MinchoFamily, 10, false};
    two.linePitch = 240;
    page.items.push_back(two);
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
    AddTextsAtTheirEdges(shapes.pages[0]);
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

// The report's own PDF writer (its painter, its compression) against the
// painter as it was in a plain QPdfWriter set up the same way, each drawn by
// poppler: the same pages to the pixel, at the resolutions of a screen and
// of print.
TEST(ReportPagesSame, PdfPagesRenderAsBefore) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is not installed";
    testing::EnsureApp();
    Project office;
    ASSERT_TRUE(ReadProjectFile(ZOLK_SOURCE_DIR "/examples/office-floor.Tav", office).ok);
    Project fifty = bench::FiftyBeamProject(ZOLK_SOURCE_DIR);
    ProjectReport officeReport, fiftyReport;
    BuildProjectReport(office, BuiltInDefaults(), officeReport);
    BuildProjectReport(fifty, BuiltInDefaults(), fiftyReport);
    ASSERT_EQ(fiftyReport.context.totalPages, 25);
    ReportDocument shapes;
    shapes.pageWidth = 11906, shapes.pageHeight = 16838;
    shapes.pages.resize(1);
    AddTextsAtTheirEdges(shapes.pages[0]);
    struct Case {
        const char* name;
        const ReportDocument& doc;
        int dpi;
    };
    // From 48 dpi up: below that a pixel is more than a clip's margin wide.
    const Case cases[] = {{"office-floor", officeReport.context.canvas.document, 60},
                          {"office-floor", officeReport.context.canvas.document, 150},
                          {"fifty-beams", fiftyReport.context.canvas.document, 50},
                          {"fifty-beams", fiftyReport.context.canvas.document, 72},
                          {"texts", shapes, 50},
                          {"texts", shapes, 300}};
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " at " << c.dpi << " dpi");
        const std::string now = dir.filePath("now.pdf").toStdString(), before = dir.filePath("before.pdf").toStdString();
        ASSERT_TRUE(WriteReportPdf(c.doc, 0, now).ok);
        {
            const Twips w = c.doc.pageWidth, h = c.doc.pageHeight;
            QPdfWriter writer(QString::fromStdString(before));
            writer.setResolution(1440);
            QPageSize size(QSizeF(w / 20.0, h / 20.0), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
            writer.setPageLayout(QPageLayout(size, w > h ? QPageLayout::Landscape : QPageLayout::Portrait,
                                             QMarginsF(0, 0, 0, 0)));
            QPainter painter(&writer);
            for (std::size_t i = 0; i < c.doc.pages.size(); ++i) {
                if (i > 0) writer.newPage();
                reference::PaintReportPage(painter, c.doc, static_cast<int>(i),
                                           QRectF(0, 0, writer.width(), writer.height()));
            }
        }
        for (const char* name : {"now", "before"}) {
            const std::string command = "pdftoppm -r " + std::to_string(c.dpi) + " '" + dir.filePath(name).toStdString() +
                                        ".pdf' '" + dir.filePath(name).toStdString() + "'";
            ASSERT_EQ(std::system(command.c_str()), 0);
        }
        const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("now-*.ppm")});
        ASSERT_EQ(pages.size(), static_cast<int>(c.doc.pages.size()));
        for (const QString& page : pages) {
            const QImage a(dir.filePath(page)), b(dir.filePath(QString(page).replace("now-", "before-")));
            ASSERT_FALSE(a.isNull());
            EXPECT_TRUE(a == b) << page.toStdString() << ": " << Difference(a, b);
        }
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files)) QFile::remove(dir.filePath(f));
    }
}

}  // namespace
}  // namespace zolk::report
