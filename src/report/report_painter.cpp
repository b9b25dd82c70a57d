#include "report/report_painter.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

#include "report/report_fonts.h"

namespace zolk::report {
namespace {

// Twips between the lines of a hatch and the width of those lines.
constexpr double HatchSpacing = 55;
constexpr double HatchLineWidth = 6;
// The thinnest line: a pen of width 0 is drawn this wide, so that its dots
// keep their length on every device.
constexpr double HairlineWidth = 6;

QColor ColourOf(Rgb rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QPen QPenOf(const Pen& pen) {
    if (pen.style == PenStyle::None) return QPen(Qt::NoPen);
    const double width = pen.width > 0 ? pen.width : HairlineWidth;
    QPen q(ColourOf(pen.colour), width);
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    // Dash lengths in twips, given to Qt in units of the pen width.
    auto dashes = [&](std::initializer_list<double> twips) {
        QList<qreal> pattern;
        for (double t : twips) pattern << t / width;
        q.setDashPattern(pattern);
    };
    switch (pen.style) {
        case PenStyle::Dash: dashes({60, 30}); break;
        case PenStyle::Dot: dashes({15, 25}); break;
        case PenStyle::DashDot: dashes({60, 25, 15, 25}); break;
        case PenStyle::DashDotDot: dashes({60, 25, 15, 25, 15, 25}); break;
        default: break;
    }
    return q;
}

QPointF P(const Point& p) { return QPointF(p.x, p.y); }

// The part of `bounds` that the device shows, in the painter's coordinates: a
// hatch is drawn line by line, and a polygon far beyond the page (a load
// kilometres along the beam) must not cost a line for every step of its size.
QRectF VisiblePart(const QPainter& painter, const QRectF& bounds) {
    const QPaintDevice* device = painter.device();
    if (!device || device->width() <= 0 || device->height() <= 0) return bounds;
    bool invertible = false;
    const QTransform toLogical = painter.combinedTransform().inverted(&invertible);
    if (!invertible) return QRectF();
    // On a scaled screen a window reports its size unscaled while the painter's
    // transform already holds the scale; the device's pixels are what it shows.
    const double ratio = std::max(1.0, device->devicePixelRatio());
    return bounds.intersected(toLogical.mapRect(QRectF(0, 0, device->width() * ratio, device->height() * ratio)));
}

// Hatch lines across the bounding box, clipped to the path by the caller.
void DrawHatch(QPainter& painter, const QRectF& box, FillStyle style, const QColor& colour) {
    QPen pen(colour, HatchLineWidth);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const double s = HatchSpacing;
    auto horizontal = [&] {
        for (double y = std::floor(box.top() / s) * s; y <= box.bottom(); y += s)
            painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    };
    auto vertical = [&] {
        for (double x = std::floor(box.left() / s) * s; x <= box.right(); x += s)
            painter.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
    };
    // Diagonals at 45 degrees, spaced s apart across the lines.
    const double step = s * std::sqrt(2.0);
    auto upward = [&] {  // "/": x + y constant
        for (double c = std::floor((box.left() + box.top()) / step) * step; c <= box.right() + box.bottom();
             c += step)
            painter.drawLine(QPointF(c - box.bottom(), box.bottom()), QPointF(c - box.top(), box.top()));
    };
    auto downward = [&] {  // "\": x - y constant
        for (double c = std::floor((box.left() - box.bottom()) / step) * step; c <= box.right() - box.top();
             c += step)
            painter.drawLine(QPointF(c + box.top(), box.top()), QPointF(c + box.bottom(), box.bottom()));
    };
    switch (style) {
        case FillStyle::Horizontal: horizontal(); break;
        case FillStyle::Vertical: vertical(); break;
        case FillStyle::UpwardDiagonal: upward(); break;
        case FillStyle::DownwardDiagonal: downward(); break;
        case FillStyle::Cross: horizontal(); vertical(); break;
        case FillStyle::DiagonalCross: upward(); downward(); break;
        default: break;
    }
}

void DrawPolygon(QPainter& painter, const Polygon& polygon) {
    if (polygon.points.size() < 2) return;
    QPolygonF points;
    for (const Point& p : polygon.points) points << P(p);
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    const QColor fillColour = ColourOf(polygon.fill.colour);
    if (polygon.fill.style == FillStyle::Solid) {
        painter.fillPath(path, fillColour);
    } else if (polygon.fill.style != FillStyle::Transparent) {
        painter.save();
        painter.setClipPath(path, Qt::IntersectClip);
        const QRectF area = VisiblePart(painter, path.boundingRect());
        if (!area.isEmpty()) DrawHatch(painter, area, polygon.fill.style, fillColour);
        painter.restore();
    }
    painter.setPen(QPenOf(polygon.pen));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(points);
}

// Whether the ink of every line lies far enough inside the box that a clip
// would cut nothing. A screen rounds the clip and the glyph positions to its
// pixels: two of them to spare. A PDF reader does the same at whatever
// resolution it shows the page: 15 twips keep every pixel as the clip drew it
// from 48 dpi up (half a pixel there).
bool InkInside(const QPainter& painter, const TextBox& t, const QRectF& box, const QPointF* starts) {
    const QTransform& device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale) return false;
    const double scale = std::min(std::abs(device.m11()), std::abs(device.m22()));
    if (!(scale > 0)) return false;
    const double room = std::max(2 / scale, 15.0);
    const QRectF inner = box.adjusted(room, room, -room, -room);
    for (std::size_t i = 0; i < t.lines.size(); ++i) {
        const InkReach ink = TextInkReach(t.font, t.lines[i]);
        const QPointF& at = starts[i];
        if (at.x() + ink.left < inner.left() || at.x() + TextWidth(t.font, t.lines[i]) + ink.right > inner.right() ||
            at.y() + ink.top < inner.top() || at.y() + ink.bottom > inner.bottom())
            return false;
    }
    return true;
}

void DrawText(QPainter& painter, const TextBox& t) {
    if (t.lines.empty()) return;
    const QRectF box(t.box.x, t.box.y, t.box.width, t.box.height);
    // The font and its metrics of the report's measuring: made once, and each
    // line's width as measured when the report was composed.
    const QFontMetricsF& m = ReportFontMetrics(t.font);
    const double pitch = t.linePitch > 0 ? t.linePitch : m.ascent() + m.descent();
    const double total = pitch * static_cast<double>(t.lines.size());
    double top = box.top();
    if (t.valign == VAlign::Middle) top += (box.height() - total) / 2;
    if (t.valign == VAlign::Bottom) top += box.height() - total;
    const double lead = (pitch - (m.ascent() + m.descent())) / 2;
    // Where each line starts on its baseline.
    QVarLengthArray<QPointF, 4> starts;
    for (std::size_t i = 0; i < t.lines.size(); ++i) {
        double x = box.left();
        if (t.align != HAlign::Left) {
            // Trailing spaces count: they are part of how the values are set.
            const double w = TextWidth(t.font, t.lines[i]);
            if (t.align == HAlign::Centre) x += (box.width() - w) / 2;
            if (t.align == HAlign::Right) x += box.width() - w;
        }
        starts.append(QPointF(x, top + pitch * static_cast<double>(i) + lead + m.ascent()));
    }
    // The font and pen are left set: every other primitive sets its own.
    const bool clip = t.clip && !InkInside(painter, t, box, starts.constData());
    if (clip) {
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
    }
    painter.setFont(CachedReportQFont(t.font));
    // Text takes only the colour of the pen: a border pen of that colour can
    // stay, and the PDF need not switch its line settings twice per cell.
    const QColor colour = ColourOf(t.colour);
    const QPen& pen = painter.pen();
    if (pen.style() == Qt::NoPen || pen.brush().style() != Qt::SolidPattern || pen.color() != colour)
        painter.setPen(colour);
    for (std::size_t i = 0; i < t.lines.size(); ++i)
        painter.drawText(starts[static_cast<qsizetype>(i)], QString::fromStdString(t.lines[i]));
    if (clip) painter.restore();
}

void DrawCell(QPainter& painter, const TableCell& c) {
    const Borders& b = c.borders;
    if (b.left || b.top || b.right || b.bottom) {
        painter.setPen(QPenOf(b.pen));
        const double l = c.cell.x, t = c.cell.y, r = c.cell.Right(), btm = c.cell.Bottom();
        // Opposite sides share no point: each pair is one path for the device.
        QLineF pair[2];
        int n = 0;
        if (b.top) pair[n++] = QLineF(l, t, r, t);
        if (b.bottom) pair[n++] = QLineF(l, btm, r, btm);
        if (n) painter.drawLines(pair, n);
        n = 0;
        if (b.left) pair[n++] = QLineF(l, t, l, btm);
        if (b.right) pair[n++] = QLineF(r, t, r, btm);
        if (n) painter.drawLines(pair, n);
    }
    DrawText(painter, c.text);
}

}  // namespace

void PaintReportPageTwips(QPainter& painter, const ReportPage& page) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Primitive& item : page.items) {
        if (const auto* t = std::get_if<TextBox>(&item)) DrawText(painter, *t);
        else if (const auto* c = std::get_if<TableCell>(&item)) DrawCell(painter, *c);
        else if (const auto* l = std::get_if<Line>(&item)) {
            painter.setPen(QPenOf(l->pen));
            painter.drawLine(P(l->from), P(l->to));
        } else if (const auto* p = std::get_if<Polygon>(&item)) DrawPolygon(painter, *p);
    }
    painter.restore();
}

void PaintReportPage(QPainter& painter, const ReportDocument& document, int pageIndex, const QRectF& target) {
    if (pageIndex < 0 || pageIndex >= static_cast<int>(document.pages.size())) return;
    if (document.pageWidth <= 0 || document.pageHeight <= 0) return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / document.pageWidth, target.height() / document.pageHeight);
    PaintReportPageTwips(painter, document.pages[static_cast<std::size_t>(pageIndex)]);
    painter.restore();
}

}  // namespace zolk::report
