// How far the ink of a text reaches, against the pixels Qt draws for it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "report/report_fonts.h"
#include "report_fixtures.h"

namespace zolk::report {
namespace {

// The box of the pixels that are not white, in the image's pixels.
QRect InkedPixels(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(ReportFonts, InkReachHoldsEveryPixelTheTextIsDrawnWith) {
    testing::EnsureApp();
    struct Case {
        const char* family;
        double points;
        bool bold;
        const char* text;
    } cases[] = {
        {MinchoFamily, 10, false, "梁断面算定結果"},
        {MinchoFamily, 10, false, "gjpqy |[]{}_ (kN･m)"},
        {MinchoFamily, 10, false, "ｽﾊﾟﾝ長 ﾔﾝｸﾞ率 ｷｬﾝﾁﾚﾊﾞｰ"},
        {MinchoFamily, 12, false, "≦≧●○□×÷±（）「」"},
        {PMinchoFamily, 10, false, "Ｗ ｗ Wself ＲＦＧ"},
        {GothicFamily, 16, true, "●設 計 応 力"},
        {PGothicFamily, 8, true, "OK NG σ τ δ"},
        {GothicFamily, 10, false, "   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FontSpec font{c.family, c.points, c.bold};
        const InkReach reach = TextInkReach(font, c.text);
        const double width = TextWidth(font, c.text);
        // The text at (200, 400) on an image of one pixel a twip.
        QImage image(static_cast<int>(width) + 400, 800, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setFont(ReportQFont(font));
            painter.setPen(Qt::black);
            painter.drawText(QPointF(200, 400), QString::fromUtf8(c.text));
        }
        const QRect ink = InkedPixels(image);
        if (ink.isNull()) {
            EXPECT_EQ(reach.left, 0);
            EXPECT_EQ(reach.right, 0);
            continue;
        }
        // A pixel touched by the edge of a glyph counts whole.
        EXPECT_GE(ink.left(), 200 + reach.left - 1);
        EXPECT_LE(ink.right() + 1, 200 + width + reach.right + 1);
        EXPECT_GE(ink.top(), 400 + reach.top - 1);
        EXPECT_LE(ink.bottom() + 1, 400 + reach.bottom + 1);
        // Up and down it is the tallest and the deepest glyph, not the line's
        // ascent and descent (bold is given room to spare).
        if (!c.bold) {
            EXPECT_LE(ink.top(), 400 + reach.top + 1);
            EXPECT_GE(ink.bottom() + 1, 400 + reach.bottom - 1);
        }
    }
}

}  // namespace
}  // namespace zolk::report
