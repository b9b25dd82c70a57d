// The beam diagram's display list: scale, pens, colours and figure heights of
// known beams and loads, accumulation and clearing, and its painting.
#include <QImage>
#include <QtTest>
#include <cmath>
#include <limits>

#include "input_area/beam_diagram.h"
#include "model/program_state.h"

using namespace zolk;
using zolk::ui::BeamDiagram;
using zolk::ui::DiagramItem;

namespace {

// Logical y of a drawing-unit height on the diagram.
double LogicalY(const BeamDiagram& d, double y) { return d.logicalHeight() - std::nearbyint(y * 567.0); }

std::vector<DiagramItem> Since(const BeamDiagram& d, std::size_t first) {
    return {d.items().begin() + static_cast<std::ptrdiff_t>(first), d.items().end()};
}

}  // namespace

class BeamDiagramTest : public QObject {
    Q_OBJECT
private slots:
    // 5.94 m: k = 0.2, x0 = 0.4, x1 = 6.34, y0 = 0.4, beam pen 22, load pen 14.
    void simpleBeamOfKnownSpan() {
        BeamDiagram d;
        d.DrawBeam(5.94f);
        QCOMPARE(d.scale(), 5.94f / 29.7f);
        QCOMPARE(d.margin(), 2.0f);
        QVERIFY(std::fabs(d.logicalWidth() - 3821.58) < 0.01);
        QVERIFY(std::fabs(d.logicalHeight() - 1134.00) < 0.01);
        QCOMPARE(d.items().size(), std::size_t(7));  // bar and two pin triangles

        const DiagramItem& bar = d.items()[0];
        QCOMPARE(bar.kind, DiagramItem::Kind::Rect);
        QCOMPARE(bar.penWidth, 22);
        QCOMPARE(bar.penColor, QColor(Qt::black));
        QCOMPARE(bar.brushCode, 0);
        // From x0 + 0.1k to x1 + 0.1k, between 1.2k and y0 = 2k.
        const QRectF r = QRectF(bar.p1, bar.p2).normalized();
        QCOMPARE(r.left(), 238.0);
        QCOMPARE(r.right(), 3606.0);
        QCOMPARE(r.top(), LogicalY(d, 0.4));
        QCOMPARE(r.bottom(), LogicalY(d, 0.24));

        // Left pin: apex at (x0, 1.2k), base at 0.2k, 4k/3 wide.
        const DiagramItem& side = d.items()[1];
        QCOMPARE(side.penWidth, 22);
        QCOMPARE(side.p1, QPointF(227, LogicalY(d, 0.24)));       // 0.4 * 567 = 226.8
        QCOMPARE(side.p2, QPointF(151, LogicalY(d, 0.04)));       // x0 - 0.4/3
        QCOMPARE(d.items()[4].p1, QPointF(3595, LogicalY(d, 0.24)));  // right pin at x1 = 6.34
    }

    void cantileverWall() {
        BeamDiagram d;
        d.SetSupportType(1);
        d.DrawBeam(5.94f);
        QCOMPARE(d.items().size(), std::size_t(3));  // bar, wall, wall face
        const DiagramItem& wall = d.items()[1];
        QCOMPARE(wall.kind, DiagramItem::Kind::Rect);
        QCOMPARE(wall.brushCode, 6);
        QCOMPARE(wall.brushColor, QColor(Qt::black));
        QCOMPARE(wall.penColor, QColor(Qt::white));
        const QRectF r = QRectF(wall.p1, wall.p2).normalized();
        QCOMPARE(r.left(), 0.0);
        QCOMPARE(r.right(), 227.0);
        QCOMPARE(r.top(), LogicalY(d, 1.6));
        QCOMPARE(r.bottom(), LogicalY(d, 0.0));
        const DiagramItem& face = d.items()[2];
        QCOMPARE(face.p1, QPointF(227, d.logicalHeight()));
        QCOMPARE(face.p2, QPointF(227, LogicalY(d, 1.6)));

        d.SetSupportType(2);  // any other type: the bar alone
        d.DrawBeam(5.94f);
        QCOMPARE(d.items().size(), std::size_t(1));
    }

    void figureSizes_data() {
        QTest::addColumn<float>("magnitude");
        QTest::addColumn<float>("length");
        QTest::addColumn<float>("head");
        const float k = 0.2f;
        QTest::newRow("uniform 500 x 3") << 1.5f << 3 * 1.5f * k << 0.8f * k;
        QTest::newRow("point 20000 capped") << 20.0f << 7.5f * k << 0.8f * k;
        QTest::newRow("point 100 raised") << 0.1f << 0.9f * k << 0.5f * k;
        QTest::newRow("zero stays") << 0.0f << 0.0f << 0.8f * k;
        QTest::newRow("at the minimum") << 0.3f << 3 * 0.3f * k << 0.8f * k;
    }
    void figureSizes() {
        QFETCH(float, magnitude);
        QFETCH(float, length);
        QFETCH(float, head);
        const auto [l, h] = BeamDiagram::LoadFigureSize(magnitude, 0.2f);
        QCOMPARE(l, length);
        QCOMPARE(h, head);
    }

    // Load figures on the 5.94 m beam: pen 14, heights from the load size.
    void loadFigures() {
        BeamDiagram d;
        d.DrawBeam(5.94f);
        std::size_t first = d.items().size();
        // Uniform w = 500, H = 3 from 0 to 6: P = 1.5, 0.9 high.
        d.DrawLoad("4    500.0  3.0000 0.0000 6.0000", false);
        auto lines = Since(d, first);
        QCOMPARE(lines.size(), std::size_t(3));
        for (const auto& l : lines) {
            QCOMPARE(l.penWidth, 14);
            QCOMPARE(l.penColor, QColor(Qt::black));
        }
        QCOMPARE(lines[0].p1, QPointF(227, LogicalY(d, 0.4)));
        QCOMPARE(lines[0].p2, QPointF(227, LogicalY(d, 1.3)));
        QCOMPARE(lines[1].p2, QPointF(std::nearbyint(6.4 * 567), LogicalY(d, 1.3)));

        // Point load of 20000 at 2.5: capped at 7.5k = 1.5 with a head of 0.16.
        first = d.items().size();
        d.DrawLoad("1  20000.0         2.5000", false);
        lines = Since(d, first);
        QCOMPARE(lines.size(), std::size_t(3));
        const double xa = std::nearbyint(2.9f * 567.0f);
        QCOMPARE(lines[0].p1, QPointF(xa, LogicalY(d, 0.4)));
        QCOMPARE(lines[0].p2, QPointF(xa, LogicalY(d, 1.9)));
        QCOMPARE(lines[1].p1, QPointF(xa, LogicalY(d, 0.4)));  // pointing down onto the beam
        QCOMPARE(lines[1].p2.y(), LogicalY(d, 0.56));

        // Point load of 100: raised to 0.9k = 0.18, head 0.5k = 0.1.
        first = d.items().size();
        d.DrawLoad("1    100.0         1.0000", false);
        lines = Since(d, first);
        QCOMPARE(lines[0].p2.y(), LogicalY(d, 0.58));
        QCOMPARE(lines[1].p2.y(), LogicalY(d, 0.5));

        // An empty line (one past the list) or an unknown type draws nothing.
        first = d.items().size();
        d.DrawLoad("", false);
        d.DrawLoad("7    100.0  1.0000 1.0000 1.0000", true);
        QCOMPARE(d.items().size(), first);
    }

    void negativeAndHighlightedLoads() {
        BeamDiagram d;
        d.DrawBeam(5.94f);
        std::size_t first = d.items().size();
        d.DrawLoad("1  -1500.0         2.0000", false);
        auto lines = Since(d, first);
        QCOMPARE(lines[0].penColor, QColor(0, 0, 255));  // light blue
        // Pointing up: the head hangs from the top of the shaft.
        QCOMPARE(lines[1].p1, lines[0].p2);
        QVERIFY(lines[1].p2.y() > lines[1].p1.y());

        first = d.items().size();
        d.DrawLoad("1  -1500.0         2.0000", true);
        lines = Since(d, first);
        QCOMPARE(lines[0].penColor, QColor(255, 0, 0));  // light red, whatever the sign
        QCOMPARE(lines[1].p1, lines[0].p2);              // still pointing up

        // A negative distributed load keeps its shape, only its colour tells.
        first = d.items().size();
        d.DrawLoad("6   -800.0  4.0000 0.0000 6.0000", false);
        lines = Since(d, first);
        QCOMPARE(lines.size(), std::size_t(2));
        QCOMPARE(lines[0].penColor, QColor(0, 0, 255));
        QCOMPARE(lines[0].p2.x(), std::nearbyint(3.4f * 567.0f));  // peak at mid-length
    }

    void shapesOfTheSixTypes_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("count");
        QTest::newRow("point") << "1   1000.0         1.0000" << 3;
        QTest::newRow("rising right") << "2   1000.0  1.0000 1.0000 2.0000" << 2;
        QTest::newRow("rising left") << "3   1000.0  1.0000 1.0000 2.0000" << 2;
        QTest::newRow("uniform") << "4   1000.0  1.0000 1.0000 2.0000" << 3;
        QTest::newRow("trapezoid") << "5   1000.0  1.0000 1.0000 1.0000 1.0000 1.0000" << 3;
        QTest::newRow("triangle") << "6   1000.0  1.0000 1.0000 2.0000" << 2;
    }
    void shapesOfTheSixTypes() {
        QFETCH(QString, line);
        QFETCH(int, count);
        BeamDiagram d;
        d.DrawBeam(5.94f);
        const std::size_t first = d.items().size();
        d.DrawLoad(line.toStdString(), false);
        QCOMPARE(int(d.items().size() - first), count);
    }

    // Drawing accumulates; only DrawBeam with a span and clearing erase; the
    // scale stays with the last beam drawn.
    void accumulationClearingAndScale() {
        BeamDiagram d;
        d.DrawBeam(5.94f);
        d.DrawLoad("4    500.0  3.0000 0.0000 6.0000", false);
        const std::size_t drawn = d.items().size();
        d.DrawBeam(0);
        d.DrawBeam(-1);
        d.DrawBeam(std::numeric_limits<float>::infinity());  // "9e99" in the span box
        d.DrawBeam(std::nanf(""));
        QCOMPARE(d.items().size(), drawn);
        QCOMPARE(d.scale(), 5.94f / 29.7f);
        d.DrawLoad("4    500.0  3.0000 0.0000 6.0000", true);
        QCOMPARE(d.items().size(), drawn + 3);
        d.ClearDrawing();
        QVERIFY(d.items().empty());
        QCOMPARE(d.scale(), 5.94f / 29.7f);
        d.DrawBeam(11.88f);
        QCOMPARE(d.scale(), 0.4f);
        QCOMPARE(d.items()[0].penWidth, 44);
    }

    // Before any beam (k = 0) figures have no height and lie on the bottom edge.
    void beforeTheFirstBeam() {
        BeamDiagram d;
        d.DrawLoad("4    500.0  3.0000 0.0000 6.0000", false);
        QCOMPARE(d.items().size(), std::size_t(3));
        for (const auto& item : d.items()) {
            QCOMPARE(item.p1.y(), 0.0);
            QCOMPARE(item.p2.y(), 0.0);
            QCOMPARE(item.penWidth, 0);
        }
        d.resize(0, 0);
        d.grab();  // a zero-size area paints nothing and does not fail
        d.resize(309, 97);
        d.grab();
    }

    void storedLoads() {
        ProgramState state;
        BeamRecord& beam = state.project.Beam(1);
        beam.Span = 5.94f;
        beam.LoadCount = 2;
        beam.LoadType[0] = 4;
        beam.LoadValue[0] = 0.5f;  // stored in t: 500 kg/m2
        beam.LoadHeight[0] = 3;
        beam.LoadLengths[0] = {0, 6, 0, 0};
        beam.LoadType[1] = 1;
        beam.LoadValue[1] = -1.5f;
        beam.LoadLengths[1] = {2, 0, 0, 0};

        BeamDiagram d;
        state.CurrentBeam = 0;
        d.RedrawStoredBeam(state);
        QVERIFY(d.items().empty());
        state.CurrentBeam = 1;
        d.RedrawStoredBeam(state);
        QCOMPARE(d.items().size(), std::size_t(7 + 3 + 3));
        // The same figure as the list line of the same load.
        BeamDiagram fromLine;
        fromLine.DrawBeam(5.94f);
        fromLine.DrawLoad("4    500.0  3.0000 0.0000 6.0000", false);
        for (std::size_t i = 7; i < 10; ++i) {
            QCOMPARE(d.items()[i].p1, fromLine.items()[i].p1);
            QCOMPARE(d.items()[i].p2, fromLine.items()[i].p2);
        }
        QCOMPARE(d.items()[10].penColor, QColor(0, 0, 255));  // negative, never highlighted
    }

    // The logical area is stretched over the widget: the bar shows where it lies.
    void paintsTheDisplayList() {
        BeamDiagram d;
        d.setFrameStyle(QFrame::NoFrame);
        d.resize(337, 100);  // 30 px per drawing unit of a 9.9 m beam (k = 1/3)
        d.DrawBeam(9.9f);
        d.DrawLoad("1   3000.0         4.9500", true);
        const QImage image = d.grab().toImage();
        const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 100; };
        // Bar top edge at y0 = 2k = 0.667 units, 20 px above the bottom.
        QVERIFY(dark(60, 80));
        QVERIFY(!dark(60, 50));
        // The highlighted arrow at x0 + 4.95 = 5.617 units (168.5 px), 2.5 units long.
        const QColor arrow = image.pixelColor(168, 40);
        QVERIFY2(arrow.red() > 200 && arrow.green() < 80, qPrintable(arrow.name()));
    }
};

QTEST_MAIN(BeamDiagramTest)
#include "beam_diagram_test.moc"
