// The beam diagram, the small elevation of the current beam on the input screen: a
// widget holding its own list of lines and rectangles in logical coordinates,
// stretched over the widget when painted. Drawing appends to the list, clearing
// empties it; the scale stays with the last beam drawn.
//
// Drawing units: x to the right from the diagram's left edge, y upward from its
// bottom edge, lengths in m. k = span / 29.7, margin m = 2; the span runs from
// x0 = m·k to x1 = x0 + span, the beam's top edge (base of every load) is y0 = 2k.
#pragma once

#include <QColor>
#include <QFrame>
#include <QPointF>
#include <string_view>
#include <utility>
#include <vector>

namespace zolk {
struct BeamRecord;
struct ProgramState;
}  // namespace zolk

namespace zolk::ui {

// Colours of the 16-colour basic palette used by the diagram.
enum DiagramColor : int { ColorBlack = 0, ColorLightBlue = 9, ColorLightRed = 12, ColorWhite = 15 };
QColor PaletteColor(int index);

// One primitive in logical units (567 per drawing unit; y grows downward).
struct DiagramItem {
    enum class Kind { Line, Rect };
    Kind kind = Kind::Line;
    QPointF p1, p2;  // line ends, or two opposite corners of the rectangle
    int penStyle = 0;
    int penWidth = 0;  // logical units
    QColor penColor;
    int brushCode = 0;  // 0 no fill, 1 solid, 6 diagonal hatch (style = code - 1)
    QColor brushColor;
};

class BeamDiagram : public QFrame {
    Q_OBJECT
public:
    explicit BeamDiagram(QWidget* parent = nullptr);

    // The support drawn by DrawBeamFigure: 0 simple beam, 1 cantilever, other none.
    void SetSupportType(int type) { supportType_ = type; }
    int supportType() const { return supportType_; }

    // Erases the picture; the scale stays.
    void ClearDrawing();
    // span > 0: clear, SetDiagramScale(29.7, 10, span), DrawBeamFigure(span);
    // otherwise the old picture and scale stay.
    void DrawBeam(float span);
    void SetDiagramScale(float paperWidth, float paperHeight, float span);
    void DrawBeamFigure(float span);

    // Figure length and arrow head size of a load of magnitude P (t or t/m).
    static std::pair<float, float> LoadFigureSize(float magnitude, float k);

    // The load of a load list line, normal (black, light blue below 0) or
    // highlighted (light red). An empty or unknown line draws nothing.
    void DrawLoad(std::string_view line, bool highlight);
    // Stored load n (1-based) of a beam, never highlighted.
    void DrawStoredLoad(const BeamRecord& beam, int n);
    void DrawStoredLoads(const BeamRecord& beam);
    // When CurrentBeam > 0: DrawBeam(its span), then its loads.
    void RedrawStoredBeam(const ProgramState& state);

    // One line or rectangle in drawing units.
    void DrawDiagramLine(float x1, float y1, float x2, float y2, int penStyle, int penWidth, QColor penColor);
    void DrawDiagramRect(float centerX, float centerY, float width, float height, int penStyle, int penWidth,
                         QColor penColor, QColor brushColor, int brushCode);

    float scale() const { return k_; }
    float margin() const { return m_; }
    double logicalWidth() const { return logicalWidth_; }
    double logicalHeight() const { return logicalHeight_; }
    const std::vector<DiagramItem>& items() const { return items_; }

    // Drawing units to logical units.
    static int CmToTwips(float x);
    QPointF ToLogical(float x, float y) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A load figure from its numbers: v signed value, P magnitude, a or L1..L4.
    void DrawLoadFigure(int type, float value, float magnitude, const float lengths[4], int color);

    std::vector<DiagramItem> items_;
    float k_ = 0;
    float m_ = 0;
    double logicalWidth_ = 0;
    double logicalHeight_ = 0;
    int supportType_ = 0;
};

}  // namespace zolk::ui
