// Where the load boxes sit on the load panels and where the load figure lies
// under them, in twips inside a panel. The panels and the generator of the
// load pictures (tools/load_pictures) both read this, so a dimension mark in a
// picture always stands at its box.
#pragma once

#include <array>

namespace zolk::loadfig {

inline constexpr int PanelWidth = 3915;
inline constexpr int PanelHeight = 1770;
inline constexpr int BoxHeight = 300;
inline constexpr int TopRow = 45;       // value and height boxes
inline constexpr int BottomRow = 1410;  // length boxes

// The beam and the figure standing on it.
inline constexpr int BeamLeft = 240;  // left support, face of the cantilever wall
inline constexpr int BeamTop = 960;   // base line of every load figure
inline constexpr int BeamBottom = 1020;
inline constexpr int FigureTop = 420;
inline constexpr int DimensionY = 1320;  // the chain of length dimensions

// The whole-span button covers the lower right corner of the panel, so the
// types that show it keep their beam clear of it.
inline constexpr int ButtonLeft = 3090;
inline constexpr int ButtonTop = 1200;

struct Rect {
    int left, top, width, height;
};

// A box of the panel with the caption label left of it and the unit label
// right of it (either may be empty). `mark` is the letter the figure shows at
// the box, also the box's accessible name.
struct BoxPlace {
    Rect box;
    const char* mark;
    const char* caption;  // "P:" / "w:" left of the box
    Rect captionRect;
    Rect unitRect;  // "(m)" or the load unit
};

struct TypeLayout {
    int boxCount;
    std::array<BoxPlace, 6> boxes;
    int beamRight;
    // Load figure: x of the load's start, the ends of its parts, its end
    // (for a point load only `points[0]`, the arrow).
    int pointCount;
    std::array<int, 5> points;  // dimension ticks, starting at BeamLeft
    int heightX;                // the vertical height dimension (0: none)
};

namespace detail {
constexpr BoxPlace Value(const char* mark, const char* caption, int unitWidth) {
    return {{330, TopRow, 690, BoxHeight}, mark, caption, {90, TopRow + 30, 240, 240},
            {1050, TopRow + 30, unitWidth, 240}};
}
constexpr BoxPlace Length(const char* mark, int left, int width) {
    return {{left, BottomRow, width, BoxHeight}, mark, "", {}, {left + width + 30, BottomRow + 30, 270, 240}};
}
constexpr BoxPlace Height(int left) {
    return {{left, TopRow, 540, BoxHeight}, "H", "", {}, {left + 570, TopRow + 30, 270, 240}};
}
// Types 2, 3, 4 and 6: w, L1, L2, H over a load from 840 to the right support.
constexpr TypeLayout Distributed() {
    return {4,
            {Value("w", "w:", 690), Length("L1", 90, 600), Length("L2", 1440, 600), Height(3000), BoxPlace{},
             BoxPlace{}},
            2940,
            3,
            {BeamLeft, 840, 2940, 0, 0},
            3120};
}
}  // namespace detail

// Index: load type - 1.
inline constexpr std::array<TypeLayout, 6> Layouts = {{
    // 1 集中荷重: P at distance a.
    {2,
     {detail::Value("P", "P:", 450), detail::Length("a", 600, 600), BoxPlace{}, BoxPlace{}, BoxPlace{},
      BoxPlace{}},
     3540,
     2,
     {BeamLeft, 1560, 0, 0, 0},
     0},
    detail::Distributed(),
    detail::Distributed(),
    detail::Distributed(),
    // 5 台形荷重: w, L1 (start), L2 (rise), L3 (constant), L4 (fall), H.
    {6,
     {detail::Value("w", "w:", 690), detail::Length("L1", 120, 540), detail::Length("L2", 960, 540),
      detail::Length("L3", 1845, 540), detail::Length("L4", 2715, 540), detail::Height(3000)},
     3480,
     5,
     {BeamLeft, 900, 1800, 2700, 3480},
     3600},
    detail::Distributed(),
}};

// The picture files in the program folder, by load type - 1.
inline constexpr std::array<const char*, 6> SimpleBeamPictures = {
    "集中荷重.JPG", "右上がり三角荷重.JPG", "左上がり三角荷重.JPG",
    "等分布荷重.JPG", "台形荷重.JPG", "三角荷重.JPG"};
inline constexpr std::array<const char*, 6> CantileverPictures = {
    "集中荷重_C.JPG", "右上がり三角荷重_C.JPG", "左上がり三角荷重_C.JPG",
    "等分布荷重_C.JPG", "台形荷重_C.JPG", "三角荷重_C.JPG"};

}  // namespace zolk::loadfig
