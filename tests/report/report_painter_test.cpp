#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "report/report_frame.h"
#include "report/report_painter.h"
#include "report_fixtures.h"

namespace zolk::report {
namespace {

// Pages drawn on an image: what is in the display list shows where it says,
// on a device of its own resolution.
struct Rendered {
    QImage image;
    double scale = 0;  // pixels per twip

    Rendered(const ReportDocument& doc, int page, int widthPixels) {
        scale = static_cast<double>(widthPixels) / doc.pageWidth;
        image = QImage(widthPixels, static_cast<int>(doc.pageHeight * scale), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        PaintReportPage(p, doc, page, QRectF(0, 0, image.width(), image.height()));
    }
    // Darkest grey level in a box of twips.
    int Darkest(const Rect& r) const {
        int darkest = 255;
        for (int y = static_cast<int>(r.y * scale); y <= static_cast<int>(r.Bottom() * scale); ++y)
            for (int x = static_cast<int>(r.x * scale); x <= static_cast<int>(r.Right() * scale); ++x)
                if (image.valid(x, y)) darkest = std::min(darkest, qGray(image.pixel(x, y)));
        return darkest;
    }
};

TEST(ReportPainter, DrawsLinesFillsAndTextWhereTheListSays) {
    testing::EnsureApp();
    ReportDocument doc;
    doc.pageWidth = 11906;
    doc.pageHeight = 16838;
    doc.pages.resize(1);
    auto& items = doc.pages[0].items;
    items.emplace_back(Line{{1000, 1000}, {5000, 1000}, {PenStyle::Solid, 20, 0x000000}});
    items.emplace_back(Polygon{{{1000, 3000}, {3000, 3000}, {3000, 5000}, {1000, 5000}},
                               {PenStyle::None, 0, 0},
                               {FillStyle::Solid, 0x000000}});
    items.emplace_back(Polygon{{{5000, 3000}, {7000, 3000}, {7000, 5000}, {5000, 5000}},
                               {PenStyle::None, 0, 0},
                               {FillStyle::Vertical, 0x000000}});
    TextBox t;
    t.box = {1000, 7000, 4000, 600};
    t.text = "部材名";
    t.lines = {"部材名"};
    t.font = FontSpec{"ＭＳ 明朝", 24, false};
    t.linePitch = 600;
    items.emplace_back(t);
    // Clipped away: a text outside its box shows nothing.
    TextBox clipped = t;
    clipped.box = {1000, 9000, 10, 600};
    clipped.align = HAlign::Right;
    clipped.lines = {"ABCDEFGH"};
    items.emplace_back(clipped);

    for (int width : {600, 1400}) {  // a screen and a finer device
        Rendered r(doc, 0, width);
        EXPECT_LT(r.Darkest({2000, 990, 100, 20}), 100) << width;        // on the line
        EXPECT_EQ(r.Darkest({2000, 1300, 200, 200}), 255) << width;      // beside it
        EXPECT_LT(r.Darkest({1800, 3800, 200, 200}), 60) << width;       // solid fill
        EXPECT_LT(r.Darkest({5200, 3200, 1600, 1600}), 180) << width;    // hatch lines
        EXPECT_EQ(r.Darkest({7300, 3200, 1000, 1600}), 255) << width;    // outside the hatch
        EXPECT_LT(r.Darkest({1000, 7000, 1500, 600}), 150) << width;     // text
        EXPECT_EQ(r.Darkest({1100, 9000, 3000, 600}), 255) << width;     // clipped text
    }
    // A page that is not there draws nothing.
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintReportPage(p, doc, 5, QRectF(0, 0, 100, 100));
    p.end();
    EXPECT_EQ(image.pixel(50, 50), qRgb(255, 255, 255));
}

// A hatched polygon as large as a page position can be: drawn where the page
// shows it, line by line there only (across its whole size it would take some
// 27 million lines).
TEST(ReportPainter, HatchOfAPolygonFarBeyondThePageIsDrawnOnThePage) {
    testing::EnsureApp();
    ReportDocument doc;
    doc.pageWidth = 11906;
    doc.pageHeight = 16838;
    doc.pages.resize(1);
    const Twips m = MaxPageTwips;
    doc.pages[0].items.emplace_back(Polygon{{{-m, -m}, {m, -m}, {m, m}, {-m, m}},
                                            {PenStyle::Solid, 0, 0},
                                            {FillStyle::DiagonalCross, 0x000000}});
    Rendered r(doc, 0, 600);
    EXPECT_LT(r.Darkest({2000, 2000, 1000, 1000}), 180);
    EXPECT_LT(r.Darkest({9000, 14000, 1000, 1000}), 180);
}

TEST(ReportPainter, DrawsABuiltReportPage) {
    Project project = testing::ProjectOf({testing::LoadedBeam("G1")});
    ReportContext c = testing::SetUpContext();
    DefaultsRecord defaults = BuiltInDefaults();
    CheckResults results;
    BeamJudgementTable judgements{};
    BeamPageTable pages{};
    ReportSources sources{project, defaults, testing::Units(0, 0), results, judgements, {}};
    BuildReport(c, sources, pages);
    Rendered r(c.canvas.document, 0, 800);
    // The frame of the calculation table's first cell and the beam line show.
    const TableCell* first = testing::CellAt(c.canvas.document.pages[0], CalculationTableTag, 0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_LT(r.Darkest({first->cell.x, first->cell.y - 10, 200, 20}), 120);
    // The lower half of a page with one beam stays blank.
    const Twips lowerTop = c.canvas.marginTop + CmToTwips(c.printableHeight / 2) + 100;
    EXPECT_EQ(r.Darkest({c.canvas.marginLeft, lowerTop, CmToTwips(c.printableWidth), 5000}), 255);
}

}  // namespace
}  // namespace zolk::report
