// The calculation report as a display list: pages of primitives in twips,
// measured from the top-left corner of the sheet. Content code fills it, one
// painter routine draws it (report_painter.h), tests read it.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zolk::report {

using Twips = int32_t;

// 0xRRGGBB.
using Rgb = uint32_t;

// Colours 0..15 of the basic 16-colour palette (0 black, 9 light blue,
// 12 light red, 15 white); other numbers give black.
Rgb BasicPaletteColour(int index);

enum class HAlign : uint8_t { Left, Centre, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

// By the numbers the drawing code passes: 0 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot, 5 no line.
enum class PenStyle : uint8_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, None = 5 };

// 0 solid, 1 transparent, 2 horizontal lines, 3 vertical lines, 4 upward
// diagonals (/), 5 downward diagonals (\), 6 cross, 7 diagonal cross.
enum class FillStyle : uint8_t {
    Solid = 0,
    Transparent = 1,
    Horizontal = 2,
    Vertical = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};

struct Pen {
    PenStyle style = PenStyle::Solid;
    Twips width = 0;  // 0 is the thinnest line the device draws well
    Rgb colour = 0;
    bool operator==(const Pen&) const = default;
};

struct Fill {
    FillStyle style = FillStyle::Transparent;
    Rgb colour = 0;
    bool operator==(const Fill&) const = default;
};

// The family keeps the name the report asks for ("ＭＳ 明朝"); the painter
// finds the installed font through the substitutions of report_fonts.h.
struct FontSpec {
    std::string family;
    double points = 10;
    bool bold = false;
    bool operator==(const FontSpec&) const = default;
};

struct Rect {
    Twips x = 0, y = 0, width = 0, height = 0;
    Twips Right() const { return x + width; }
    Twips Bottom() const { return y + height; }
    bool operator==(const Rect&) const = default;
};

struct Point {
    Twips x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// Text in a box. `text` is the text as composed ("\n" between lines of a cell);
// `lines` is what is drawn, after wrapping to the box width, one line per pitch.
struct TextBox {
    Rect box;
    std::string text;
    std::vector<std::string> lines;
    FontSpec font;
    Twips linePitch = 0;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool clip = true;
    Rgb colour = 0;
};

struct Borders {
    bool left = false, top = false, right = false, bottom = false;
    Pen pen;
};

// One cell of a table: its rectangle, its border lines and its text (the text
// box is the cell less its padding).
struct TableCell {
    int table = 0;   // tag of the table, see the content code
    int row = 0;     // 0-based
    int column = 0;  // 0-based
    Rect cell;
    Borders borders;
    TextBox text;
};

struct Line {
    Point from, to;
    Pen pen;
};

struct Polygon {
    std::vector<Point> points;
    Pen pen;
    Fill fill;
};

using Primitive = std::variant<TextBox, TableCell, Line, Polygon>;

struct ReportPage {
    std::vector<Primitive> items;
};

struct ReportDocument {
    Twips pageWidth = 0;
    Twips pageHeight = 0;
    std::vector<ReportPage> pages;
};

}  // namespace zolk::report
