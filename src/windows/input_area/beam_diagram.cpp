/*
 * Turns a beam and its loads into a list of lines and rectangles, which paintEvent() replays in
 * order, stretched over the widget. With a valid span DrawBeam() clears the list, sets the scale
 * and adds the beam; loads are appended after it. Each item's coordinates are fixed with the k_
 * and logicalHeight_ of the moment it is added, so a new scale needs the figures drawn again.
 * Loads from a list line and from a stored record meet in DrawLoadFigure().
 */
#include "input_area/beam_diagram.h"

#include "input_area/control_names.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "draft/load_line.h"
#include "model/program_state.h"

namespace zolk::ui {

namespace {

constexpr float kPaperWidth = 29.7f;
constexpr float kPaperHeight = 10.0f;
constexpr double kUnitsPerCm = 567.0;

// Pen widths are kept as 16-bit integers, halves to even.
int PenWidth(float value) {
    // 2.5 becomes 2 and 3.5 becomes 4. Negative values and NaN fail the test below and give 0,
    // which QPen draws one pixel wide at any scale.
    const float rounded = std::nearbyint(value);
    if (!(rounded > 0)) return 0;
    return static_cast<int>(std::min(rounded, 32767.0f));
}

// Takes the item's brush code less 1: code 6 arrives as 5 and gives the downward diagonal. Style 1
// and unlisted values give no fill.
Qt::BrushStyle HatchStyle(int brushStyle) {
    switch (brushStyle) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;
    case 5: return Qt::FDiagPattern;  // downward diagonal, as the cantilever wall
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

}  // namespace

QColor PaletteColor(int index) {
    static const QRgb kPalette[16] = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    // The mask keeps any index inside the table: 16 wraps to 0 and -1 to 15.
    return QColor(kPalette[index & 15]);
}

BeamDiagram::BeamDiagram(QWidget* parent) : QFrame(parent) {
    setObjectName(names::DiagramPaper);
    setAccessibleName(QStringLiteral("梁の図"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAutoFillBackground(false);
}

void BeamDiagram::ClearDrawing() {
    items_.clear();
    update();
}

void BeamDiagram::DrawBeam(float span) {
    // An empty (or unreadable) span keeps the old picture and scale.
    if (!(span > 0) || !std::isfinite(span)) return;
    // The old items hold coordinates made with the previous scale, so they go before it changes.
    ClearDrawing();
    SetDiagramScale(kPaperWidth, kPaperHeight, span);
    DrawBeamFigure(span);
}

// The 4 added to the width is a margin of 2 on either side of the span. For a span of 5.94, k is
// 5.94 / 29.7 = 0.2, the logical width 33.7 × 567 × 0.2 = 3821.58 and the height 10 × 567 × 0.2 =
// 1134. A NaN or infinite span is turned away, as it would spoil every later coordinate.
void BeamDiagram::SetDiagramScale(float paperWidth, float paperHeight, float span) {
    if (!(span > 0) || !std::isfinite(span) || !(paperWidth > 0)) return;
    m_ = 2.0f;
    k_ = span / paperWidth;
    logicalWidth_ = (double(paperWidth) + 4) * kUnitsPerCm * k_;
    logicalHeight_ = double(paperHeight) * kUnitsPerCm * k_;
    update();
}

// Rounds to whole units, so 0.4 gives 226.8 and then 227. Casting a float beyond the int range is
// undefined, hence the limit at ±2147483647; NaN fails every comparison and gives 0.
int BeamDiagram::CmToTwips(float x) {
    const float units = std::nearbyint(x * 567.0f);
    if (!(std::fabs(units) < 2147483647.0f)) return units > 0 ? 2147483647 : (units < 0 ? -2147483647 : 0);
    return static_cast<int>(units);
}

// Turns y round, as drawing units count upward and logical ones downward: with a height of 1134, y
// = 0.4 lands at 1134 - 227 = 907.
QPointF BeamDiagram::ToLogical(float x, float y) const {
    return {double(CmToTwips(x)), logicalHeight_ - CmToTwips(y)};
}

void BeamDiagram::DrawDiagramLine(float x1, float y1, float x2, float y2, int penStyle, int penWidth,
                                  QColor penColor) {
    DiagramItem item;
    item.kind = DiagramItem::Kind::Line;
    item.p1 = ToLogical(x1, y1);
    item.p2 = ToLogical(x2, y2);
    item.penStyle = penStyle;
    item.penWidth = penWidth;
    item.penColor = penColor;
    items_.push_back(item);
    update();
}

void BeamDiagram::DrawDiagramRect(float centerX, float centerY, float width, float height, int penStyle,
                                  int penWidth, QColor penColor, QColor brushColor, int brushCode) {
    DiagramItem item;
    item.kind = DiagramItem::Kind::Rect;
    // p1 is the lower left corner and p2 the upper right; after the turn of y, p1 has the larger
    // y, which is why paintEvent() normalizes the rectangle.
    item.p1 = ToLogical(centerX - width / 2, centerY - height / 2);
    item.p2 = ToLogical(centerX + width / 2, centerY + height / 2);
    item.penStyle = penStyle;
    item.penWidth = penWidth;
    item.penColor = penColor;
    item.brushCode = brushCode;
    item.brushColor = brushColor;
    items_.push_back(item);
    update();
}

void BeamDiagram::DrawBeamFigure(float span) {
    const float k = k_;
    const float x0 = m_ * k;
    const float x1 = x0 + span;
    const float y0 = 2 * k;
    const float s = 2 * k;
    const int beamPen = PenWidth(110 * k);
    const QColor black = PaletteColor(ColorBlack);

    // The bar lies 0.1k right of the supports.
    DrawDiagramRect(x0 + 0.1f * k + span / 2, y0 - 0.4f * k, span, 0.8f * k, 0, beamPen, black, black, 0);
    if (supportType_ == 0) {
        for (float x : {x0, x1}) {
            // The bar is 0.8k high and hangs from y0 = 2k, so its underside is at 1.2k, where the
            // apex touches it. The base is s / 2 = k lower, at 0.2k, just above the paper's bottom
            // edge.
            const float apexY = y0 - 0.8f * k;
            const float baseY = apexY - s / 2;
            DrawDiagramLine(x, apexY, x - s / 3, baseY, 0, beamPen, black);
            DrawDiagramLine(x - s / 3, baseY, x + s / 3, baseY, 0, beamPen, black);
            DrawDiagramLine(x + s / 3, baseY, x, apexY, 0, beamPen, black);
        }
    } else if (supportType_ == 1) {
        // The wall fills the whole left margin, from 0 to x0, and is 8k high from the bottom edge.
        // Its white outline merges with the paper, leaving the hatch, and the black line at x0
        // marks the face the beam springs from.
        const float wall = m_ * k;
        DrawDiagramRect(x0 - wall / 2, 4 * k, wall, 8 * k, 0, beamPen, PaletteColor(ColorWhite), black, 6);
        DrawDiagramLine(x0, 0, x0, 8 * k, 0, beamPen, black);
    }
}

std::pair<float, float> BeamDiagram::LoadFigureSize(float magnitude, float k) {
    float length = 3 * magnitude * k;
    float head = 0.8f * k;
    if (length > 7.5f * k) {
        length = 7.5f * k;
    } else if (length > 0 && length < 0.9f * k) {
        length = 0.9f * k;
        head = 0.5f * k;
    }
    return {length, head};
}

void BeamDiagram::DrawLoad(std::string_view line, bool highlight) {
    const auto n = LoadLineNumbers(line);
    const float rounded = std::nearbyint(n[0]);
    // The range test comes before the cast, so a huge number or NaN becomes type 0, which
    // DrawLoadFigure() ignores.
    const int type = std::fabs(rounded) < 100 ? static_cast<int>(rounded) : 0;
    const float value = n[1];
    float magnitude = 0;
    float lengths[4] = {0, 0, 0, 0};
    if (type == 1) {
        magnitude = std::fabs(value) / 1000;
        lengths[0] = n[2];
    } else {
        // List values are divided by 1000 here, whereas stored ones are used as they are. A height
        // of 1.5 and a value of 2000 give magnitude 3. For type 1 the third number is the
        // position; for the others it is this height and the lengths follow it.
        magnitude = n[2] * std::fabs(value) / 1000;
        for (int i = 0; i < 4; ++i) lengths[i] = n[static_cast<std::size_t>(i + 3)];
    }
    const int color = highlight ? ColorLightRed : (value < 0 ? ColorLightBlue : ColorBlack);
    DrawLoadFigure(type, value, magnitude, lengths, color);
}

void BeamDiagram::DrawStoredLoad(const BeamRecord& beam, int n) {
    if (n < 1 || n > MaxLoads) return;
    const std::size_t i = static_cast<std::size_t>(n - 1);
    const int type = beam.LoadType[i];
    const float value = beam.LoadValue[i];
    const float magnitude =
        type == 1 ? std::fabs(value) : std::fabs(beam.LoadHeight[i]) * std::fabs(value);
    float lengths[4];
    for (int j = 0; j < 4; ++j) lengths[j] = beam.LoadLengths[i][static_cast<std::size_t>(j)];
    DrawLoadFigure(type, value, magnitude, lengths, value < 0 ? ColorLightBlue : ColorBlack);
}

void BeamDiagram::DrawStoredLoads(const BeamRecord& beam) {
    const int count = std::min<int>(beam.LoadCount, MaxLoads);
    for (int n = 1; n <= count; ++n) DrawStoredLoad(beam, n);
}

void BeamDiagram::RedrawStoredBeam(const ProgramState& state) {
    // The support type is not read from the record: DrawBeam() draws the one last given to
    // SetSupportType(), so that has to be set beforehand.
    if (state.CurrentBeam < 1 || state.CurrentBeam > MaxBeams) return;
    const BeamRecord& beam = state.project.Beam(state.CurrentBeam);
    DrawBeam(beam.Span);
    DrawStoredLoads(beam);
}

// The magnitude carries no sign for stored loads, so their figures stand above the beam either
// way; the sign shows in the colour and, for type 1, in the arrow's direction. The shapes of types
// 2 to 6 have no line along the bottom, as the beam's top edge closes them.
void BeamDiagram::DrawLoadFigure(int type, float value, float magnitude, const float lengths[4], int color) {
    if (type < 1 || type > 6) return;
    const float k = k_;
    const float x0 = m_ * k;
    const float y0 = 2 * k;
    const auto [length, head] = LoadFigureSize(magnitude, k);
    const float yt = y0 + length;
    const int pen = PenWidth(70 * k);
    const QColor c = PaletteColor(color);
    const auto line = [&](float ax, float ay, float bx, float by) { DrawDiagramLine(ax, ay, bx, by, 0, pen, c); };

    if (type == 1) {
        const float xa = x0 + lengths[0];
        line(xa, y0, xa, yt);
        if (value > 0) {  // pointing down onto the beam
            line(xa, y0, xa - head / 3, y0 + head);
            line(xa, y0, xa + head / 3, y0 + head);
        } else {  // pointing up, away from it
            line(xa, yt, xa - head / 3, yt - head);
            line(xa, yt, xa + head / 3, yt - head);
        }
        return;
    }
    const float xs = x0 + lengths[0];
    const float l2 = lengths[1];
    switch (type) {
    case 2:
        line(xs, y0, xs + l2, yt);
        line(xs + l2, yt, xs + l2, y0);
        break;
    case 3:
        line(xs, y0, xs, yt);
        line(xs, yt, xs + l2, y0);
        break;
    case 4:
        line(xs, y0, xs, yt);
        line(xs, yt, xs + l2, yt);
        line(xs + l2, yt, xs + l2, y0);
        break;
    case 5: {
        // The three lengths are rise, level part and fall: a start of 1 with 2, 3 and 1 reaches
        // full height at 3, leaves it at 6 and ends at 7, all measured from x0.
        const float l3 = lengths[2];
        const float l4 = lengths[3];
        line(xs, y0, xs + l2, yt);
        line(xs + l2, yt, xs + l2 + l3, yt);
        line(xs + l2 + l3, yt, xs + l2 + l3 + l4, y0);
        break;
    }
    case 6:
        line(xs, y0, xs + l2 / 2, yt);
        line(xs + l2 / 2, yt, xs + l2, y0);
        break;
    }
}

void BeamDiagram::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.fillRect(area, Qt::white);
    // A zero-size widget or a diagram never scaled has nothing to stretch over.
    if (area.width() <= 0 || area.height() <= 0 || !(logicalWidth_ > 0) || !(logicalHeight_ > 0)) return;
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing);
    // The logical area stretched over the window, as setWindow would map it,
    // without rounding the logical size to whole units.
    QTransform window;
    window.translate(area.left(), area.top());
    // Width and height are scaled separately, so the picture fills the widget whatever its
    // proportions, and slopes change with them.
    window.scale(area.width() / logicalWidth_, area.height() / logicalHeight_);
    painter.setTransform(window);
    for (const DiagramItem& item : items_) {
        QPen pen(item.penColor, item.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
        // The codes lie one below Qt's pen styles: 1 becomes 2 (dashes), and anything past the
        // last style is held at 5.
        if (item.penStyle != 0) pen.setStyle(static_cast<Qt::PenStyle>(std::clamp(item.penStyle + 1, 1, 5)));
        painter.setPen(pen);
        if (item.kind == DiagramItem::Kind::Line) {
            painter.setBrush(Qt::NoBrush);
            painter.drawLine(item.p1, item.p2);
        } else {
            if (item.brushCode != 0) {
                QBrush brush(item.brushColor, HatchStyle(item.brushCode - 1));
                // Hatch lines keep their screen spacing whatever the scale.
                brush.setTransform(window.inverted());
                painter.setBrush(brush);
            } else {
                painter.setBrush(Qt::NoBrush);
            }
            painter.drawRect(QRectF(item.p1, item.p2).normalized());
        }
    }
}

}  // namespace zolk::ui
