// A hatched polygon painted straight onto a window (the diagram window does
// so) is hatched to its far edge when the screen is scaled, not only over the
// part that an unscaled window of the same size would show.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QtTest>

#include "report/document.h"
#include "report/report_painter.h"

using namespace zolk;

namespace {

constexpr report::Twips PageWidth = 6000, PageHeight = 3000;

class HatchedPage : public QWidget {
public:
    HatchedPage() {
        report::Polygon box;
        box.points = {{0, 0}, {PageWidth, 0}, {PageWidth, PageHeight}, {0, PageHeight}};
        box.fill = {report::FillStyle::Vertical, 0};
        document_.pageWidth = PageWidth;
        document_.pageHeight = PageHeight;
        document_.pages.push_back({{box}});
        resize(400, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        report::PaintReportPage(p, document_, 0, QRectF(0, 0, width(), height()));
    }

private:
    report::ReportDocument document_;
};

// Dark pixels in the columns [from, to) of the image's middle row band.
int DarkPixels(const QImage& image, int from, int to) {
    int dark = 0;
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
        for (int x = from; x < to; ++x)
            if (qGray(image.pixel(x, y)) < 128) ++dark;
    return dark;
}

}  // namespace

class HatchScaledTest : public QObject {
    Q_OBJECT
private slots:
    void hatchReachesTheRightEdgeAtScaleTwo() {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        HatchedPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QImage shown = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.width(), 2 * page.width());
        const int w = shown.width();
        const int left = DarkPixels(shown, 20, w / 2 - 20);
        const int right = DarkPixels(shown, w / 2 + 20, w - 20);
        QVERIFY2(left > 100, qPrintable(QString::number(left)));
        QVERIFY2(right > left / 2, qPrintable(QStringLiteral("left %1, right %2").arg(left).arg(right)));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HatchScaledTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hatch_scaled_test.moc"
