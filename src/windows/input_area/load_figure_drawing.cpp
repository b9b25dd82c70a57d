/*
 * Draws the figure of one load type as vector line art, in twips, from the positions in the layout
 * table. PaintLoadFigure picks the table row, paints the load outline, then the beam, the supports
 * and the dimensions over it. The helpers change the painter's pen, brush and font freely, so each
 * sets what it needs before drawing, and PaintLoadFigure saves and restores the caller's state
 * around the whole.
 */
#include "input_area/load_figure_drawing.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "input_area/load_figure_layout.h"

namespace zolk::loadfig {
namespace lf = zolk::loadfig;
namespace {

const QColor kInk(30, 30, 30);
const QColor kLoadInk(20, 40, 120);
const QColor kLoadFill(214, 226, 245);
const QColor kBeamFill(200, 200, 200);
const QColor kDimInk(90, 90, 90);

// The width is in the painter's logical units, so lines grow and shrink with the scale the caller
// has set. Flat caps end a line exactly at its end points.
QPen Pen(const QColor& color, double widthTwips, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(color, widthTwips, style, Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

void Letter(QPainter& p, const QRectF& rect, const char* text, int flags = Qt::AlignCenter) {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(190);  // twips: about 12.7 px on screen
    font.setItalic(true);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(rect, flags, QString::fromUtf8(text));
}

// `dir` must be a unit vector pointing the way the arrow points. The head reaches back `size` from
// the tip and 0.35 of that to either side: size 150 pointing down gives a triangle 150 high and
// 105 wide. The painter is left with no pen, so a caller must set one before it draws a line.
void ArrowHead(QPainter& p, QPointF tip, QPointF dir, double size, const QColor& color) {
    const QPointF n(-dir.y(), dir.x());
    QPolygonF head;
    head << tip << tip - dir * size + n * size * 0.35 << tip - dir * size - n * size * 0.35;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

void DrawSupports(QPainter& p, int right, bool cantilever) {
    if (cantilever) {
        // A hatched wall holding the left end; the right end is free.
        p.setPen(Pen(kInk, 30));
        p.drawLine(QPointF(lf::BeamLeft, 600), QPointF(lf::BeamLeft, 1260));
        p.setPen(Pen(kInk, 12));
        for (int y = 600; y < 1260; y += 90) {
            // Each stroke falls 120 to the left and 120 down from the wall. The lower end is held
            // at 1350, which shortens just the last one: y = 1230 would otherwise reach 1440.
            p.drawLine(QPointF(lf::BeamLeft, y + 90), QPointF(lf::BeamLeft - 120, y + 210 > 1350 ? 1350 : y + 210));
        }
        return;
    }
    for (int x : {lf::BeamLeft, right}) {
        const double base = lf::BeamBottom + 170;
        QPolygonF pin;
        pin << QPointF(x, lf::BeamBottom) << QPointF(x - 110, base) << QPointF(x + 110, base);
        p.setPen(Pen(kInk, 16));
        p.setBrush(Qt::white);
        p.drawPolygon(pin);
        p.setBrush(Qt::NoBrush);
    }
}

void DrawBeam(QPainter& p, int right) {
    p.setPen(Pen(kInk, 16));
    p.setBrush(kBeamFill);
    p.drawRect(QRectF(QPointF(lf::BeamLeft, lf::BeamTop), QPointF(right, lf::BeamBottom)));
    p.setBrush(Qt::NoBrush);
}

// The outline of a distributed load, filled and hatched with downward lines.
void DrawDistributed(QPainter& p, const QPolygonF& outline) {
    // The outline is given from one foot of the load to the other. The path closes it along the
    // beam for the fill.
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    p.fillPath(path, kLoadFill);
    p.save();
    // The hatch lines start at the top of the bounding box, so the clip is what cuts them to a
    // sloping edge.
    p.setClipPath(path);
    p.setPen(Pen(kLoadInk, 8));
    const QRectF box = outline.boundingRect();
    for (double x = box.left() + 120; x < box.right() - 40; x += 150) {
        p.drawLine(QPointF(x, box.top()), QPointF(x, lf::BeamTop));
    }
    // The clip must be gone before the outline is drawn, or the outer half of its thick line would
    // be cut off.
    p.restore();
    p.setPen(Pen(kLoadInk, 22));
    // An open polyline leaves out the base edge, where the beam is drawn afterwards.
    p.drawPolyline(outline);
}

void DrawPointLoad(QPainter& p, int x) {
    p.setPen(Pen(kLoadInk, 26));
    // The shaft stops 120 above the beam and the head is 150 long, so they overlap by 30 and no
    // gap shows.
    p.drawLine(QPointF(x, lf::FigureTop), QPointF(x, lf::BeamTop - 120));
    ArrowHead(p, QPointF(x, lf::BeamTop), QPointF(0, 1), 150, kLoadInk);
    Letter(p, QRectF(x + 60, lf::FigureTop - 40, 300, 240), "P", Qt::AlignLeft | Qt::AlignVCenter);
}

// The chain of length dimensions under the beam, each part named by the mark
// of the box below it.
void DrawLengthChain(QPainter& p, const lf::TypeLayout& layout) {
    const int y = lf::DimensionY;
    const int first = layout.points[0];
    // Only the first pointCount entries are positions; the rest of the array is zero padding.
    const int last = layout.points[static_cast<std::size_t>(layout.pointCount - 1)];
    p.setPen(Pen(kDimInk, 10));
    p.drawLine(QPointF(first, y), QPointF(last, y));
    for (int i = 0; i < layout.pointCount; ++i) {
        const double x = layout.points[static_cast<std::size_t>(i)];
        p.setPen(Pen(kDimInk, 8, Qt::DashLine));
        p.drawLine(QPointF(x, lf::BeamBottom + 20), QPointF(x, y - 70));
        p.setPen(Pen(kDimInk, 10));
        p.drawLine(QPointF(x, y - 70), QPointF(x, y + 70));
        p.setPen(Pen(kInk, 16));
        p.drawLine(QPointF(x - 45, y + 45), QPointF(x + 45, y - 45));
    }
    // Box 1 onwards are the lengths, in chain order.
    for (int i = 0; i + 1 < layout.pointCount; ++i) {
        const double a = layout.points[static_cast<std::size_t>(i)];
        const double b = layout.points[static_cast<std::size_t>(i + 1)];
        // Part i lies between points i and i + 1 and belongs to box i + 1, as box 0 is the load
        // value. For type 5 the five points give four parts, marked L1 to L4.
        const char* mark = layout.boxes[static_cast<std::size_t>(i + 1)].mark;
        Letter(p, QRectF(a, lf::BeamBottom + 10, b - a, y - lf::BeamBottom - 60), mark);
    }
}

// The height of the figure: a vertical dimension right of it, from the beam's
// top to the figure's peak at `peakX`.
void DrawHeight(QPainter& p, int x, double peakX, int right) {
    p.setPen(Pen(kDimInk, 8, Qt::DashLine));
    p.drawLine(QPointF(peakX, lf::FigureTop), QPointF(x + 60, lf::FigureTop));
    p.drawLine(QPointF(right, lf::BeamTop), QPointF(x + 60, lf::BeamTop));
    p.setPen(Pen(kDimInk, 10));
    // The shaft ends 100 short of both levels, and the heads of 110 cover the rest.
    p.drawLine(QPointF(x, lf::FigureTop + 100), QPointF(x, lf::BeamTop - 100));
    ArrowHead(p, QPointF(x, lf::FigureTop), QPointF(0, -1), 110, kDimInk);
    ArrowHead(p, QPointF(x, lf::BeamTop), QPointF(0, 1), 110, kDimInk);
    Letter(p, QRectF(x + 50, (lf::FigureTop + lf::BeamTop) / 2.0 - 130, 240, 260), "H",
           Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

void PaintLoadFigure(QPainter& p, int type, bool cantilever) {
    // `type` must be 1 to 6, as it is used as an index without a check.
    const lf::TypeLayout& layout = lf::Layouts[static_cast<std::size_t>(type - 1)];
    p.save();
    p.fillRect(QRectF(0, 0, lf::PanelWidth, lf::PanelHeight), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const int right = layout.beamRight;
    // Point 0 is the left end of the beam; the load itself starts at point 1.
    const auto pt = [&](int i) { return double(layout.points[static_cast<std::size_t>(i)]); };
    const double base = lf::BeamTop;
    const double top = lf::FigureTop;
    double peakX = 0;
    switch (type) {
    case 1: break;
    case 2:  // rising to the right
        DrawDistributed(p, QPolygonF{{pt(1), base}, {pt(2), top}, {pt(2), base}});
        peakX = pt(2);
        break;
    case 3:  // rising to the left
        DrawDistributed(p, QPolygonF{{pt(1), base}, {pt(1), top}, {pt(2), base}});
        peakX = pt(1);
        break;
    case 4:
        DrawDistributed(p, QPolygonF{{pt(1), base}, {pt(1), top}, {pt(2), top}, {pt(2), base}});
        peakX = pt(2);
        break;
    case 5:
        DrawDistributed(p, QPolygonF{{pt(1), base}, {pt(2), top}, {pt(3), top}, {pt(4), base}});
        peakX = pt(3);
        break;
    case 6:
        // The peak stands midway: with feet at 840 and 2940 it is at 1890.
        DrawDistributed(p, QPolygonF{{pt(1), base}, {(pt(1) + pt(2)) / 2, top}, {pt(2), base}});
        peakX = (pt(1) + pt(2)) / 2;
        break;
    }
    // The beam comes after the load so that it covers the load's lower edge, and the supports come
    // after the beam so that they lie on top of it.
    DrawBeam(p, right);
    DrawSupports(p, right, cantilever);
    if (type == 1) DrawPointLoad(p, layout.points[1]);
    DrawLengthChain(p, layout);
    // A layout with heightX 0, the point load's, gets no height dimension, so the peakX of 0 left
    // by case 1 is not used.
    if (layout.heightX > 0) DrawHeight(p, layout.heightX, peakX, right);
    p.restore();
}


}  // namespace zolk::loadfig
