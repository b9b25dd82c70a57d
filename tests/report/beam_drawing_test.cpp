#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "report/beam_block.h"
#include "report_fixtures.h"

namespace zolk::report {
namespace {

using testing::AddLoad;
using testing::ItemsOf;
using testing::RolledBeam;
using testing::Units;

constexpr Rgb Black = 0x000000;
constexpr Rgb White = 0xFFFFFF;

// A drawn beam block and the geometry it was drawn with (twips on the sheet).
struct Drawn {
    ReportContext context = testing::SetUpContext();
    Twips x0 = 0, x1 = 0, y0 = 0;
    double scale = 0;  // twips per metre
    const ReportPage& Page() const { return context.canvas.document.pages[0]; }
};

Drawn Draw(const BeamRecord& beam, ReportUnits units = Units(0, 0), const MemberCheck* member = nullptr) {
    Drawn d;
    StartReportDocument(d.context);
    CheckResults results;
    BeamJudgementRow judgement;
    const float left = d.context.printableWidth / 2, top = 0.5f;
    DrawBeamDiagram(d.context, BeamBlockData{beam, results, judgement, {2, 300}, units, member}, left, top);
    const float x0 = left + 9 * d.context.charWidth;
    d.x0 = d.context.canvas.marginLeft + CmToTwips(x0);
    d.x1 = d.context.canvas.marginLeft + CmToTwips(x0 + 5.5f);
    d.y0 = d.context.canvas.marginTop + CmToTwips(top + 1.5f + d.context.charHeight);
    d.scale = 5.5 * 567 / beam.Span;
    return d;
}

std::vector<const Polygon*> FilledWith(const ReportPage& page, FillStyle style) {
    std::vector<const Polygon*> out;
    for (const Polygon* p : ItemsOf<Polygon>(page))
        if (p->fill.style == style) out.push_back(p);
    return out;
}

Twips Top(const Polygon& p) {
    Twips t = p.points.front().y;
    for (const Point& q : p.points) t = std::min(t, q.y);
    return t;
}

TEST(BeamDrawing, SimpleBeamHasOutlineAndTwoPins) {
    Drawn d = Draw(RolledBeam("G1", 400, 200, 8, 13, 13, 6));
    auto outlines = FilledWith(d.Page(), FillStyle::Transparent);
    ASSERT_EQ(outlines.size(), 1u);
    const Twips depth = CmToTwips(0.18f);
    EXPECT_EQ(outlines[0]->points,
              (std::vector<Point>{{d.x0, d.y0}, {d.x1, d.y0}, {d.x1, d.y0 + depth}, {d.x0, d.y0 + depth}}));
    EXPECT_EQ(outlines[0]->pen, (Pen{PenStyle::Solid, 10, Black}));

    auto pins = FilledWith(d.Page(), FillStyle::Solid);
    ASSERT_EQ(pins.size(), 2u);
    for (const Polygon* pin : pins) {
        ASSERT_EQ(pin->points.size(), 3u);
        EXPECT_EQ(pin->points[0].y, d.y0 + depth);  // apex under the beam
        EXPECT_NEAR(pin->points[1].y, d.y0 + CmToTwips(0.40f), 1);
    }
    EXPECT_NEAR(pins[0]->points[0].x, d.x0, 1);
    EXPECT_NEAR(pins[1]->points[0].x, d.x1, 1);
    EXPECT_TRUE(FilledWith(d.Page(), FillStyle::UpwardDiagonal).empty());
    // No loads: nothing above the beam and no load table.
    EXPECT_TRUE(ItemsOf<Line>(d.Page()).empty());
    EXPECT_TRUE(testing::CellsOf(d.Page(), LoadTableTag).empty());
}

TEST(BeamDrawing, CantileverHasAHatchedWallAtTheLeftEnd) {
    BeamRecord beam = RolledBeam("C1", 300, 150, 6.5f, 9, 13, 2.5f);
    beam.SupportType = 1;
    Drawn d = Draw(beam);
    auto walls = FilledWith(d.Page(), FillStyle::UpwardDiagonal);
    ASSERT_EQ(walls.size(), 1u);
    const Polygon& wall = *walls[0];
    EXPECT_EQ(wall.fill.colour, Black);
    EXPECT_EQ(wall.pen.colour, White);
    EXPECT_NEAR(wall.points[0].x, d.x0 - CmToTwips(0.4f), 1);
    EXPECT_NEAR(wall.points[1].x, d.x0, 1);
    EXPECT_NEAR(Top(wall), d.y0 - CmToTwips(1.4f), 1);
    // The fixed end: a black vertical line along the wall face.
    auto lines = ItemsOf<Line>(d.Page());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->from.x, lines[0]->to.x);
    EXPECT_NEAR(lines[0]->from.x, d.x0, 1);
    EXPECT_EQ(lines[0]->pen, (Pen{PenStyle::Solid, 10, Black}));
    EXPECT_TRUE(FilledWith(d.Page(), FillStyle::Solid).empty());  // no pins
}

// A member's fixed end is drawn as a short hatched wall outside the beam's end,
// a pinned end as a pin; a plain beam (no member) keeps its two pins.
TEST(BeamDrawing, MemberEndsAreDrawnAsWallsOrPins) {
    struct Case {
        MemberEnds ends;
        bool wallLeft, wallRight;
    };
    for (const Case& c : {Case{MemberEnds::PinPin, false, false}, Case{MemberEnds::FixedFixed, true, true},
                          Case{MemberEnds::FixedPin, true, false}, Case{MemberEnds::PinFixed, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.ends));
        MemberCheck member;
        member.Ends = c.ends;
        Drawn d = Draw(RolledBeam("G1", 400, 200, 8, 13, 13, 6), Units(0, 0), &member);
        const auto walls = FilledWith(d.Page(), FillStyle::UpwardDiagonal);
        const auto pins = FilledWith(d.Page(), FillStyle::Solid);
        ASSERT_EQ(walls.size(), std::size_t(c.wallLeft) + std::size_t(c.wallRight));
        ASSERT_EQ(pins.size(), 2 - walls.size());
        for (const Polygon* wall : walls) {
            const bool left = std::abs(wall->points[1].x - d.x0) <= 1;
            EXPECT_TRUE(left ? c.wallLeft : c.wallRight);
            // Outside the span, and clear of the load table below the beam.
            EXPECT_NEAR(wall->points[0].x, left ? d.x0 - CmToTwips(0.25f) : d.x1 + CmToTwips(0.25f), 1);
            for (const Point& q : wall->points) EXPECT_LT(q.y, d.y0 + CmToTwips(0.8f));
        }
        for (const Polygon* pin : pins) {
            const bool left = std::abs(pin->points[0].x - d.x0) <= 1;
            EXPECT_TRUE(left ? !c.wallLeft : !c.wallRight);
        }
    }
}

TEST(BeamDrawing, LoadHeightsAreKeptBetweenLimits) {
    struct Case {
        int16_t type;
        float value, height;
        float expectedCm;
    } cases[] = {
        {PointLoad, 0.01f, 0, 0.14f},  // still visible
        {PointLoad, 5.0f, 0, 1.5f},    // not above the block
        {PointLoad, 1.0f, 0, 0.8f},
        {UniformLoad, 0.5f, 3, 1.2f},  // value x H x 0.8
        {UniformLoad, 0.05f, 1, 0.14f},
        {UniformLoad, 2.0f, 3, 1.5f},
        {TriangleRisingRight, -0.25f, 2, 0.4f},
    };
    for (const Case& c : cases) {
        BeamRecord beam = RolledBeam("G1", 400, 200, 8, 13, 13, 6);
        AddLoad(beam, c.type, c.value, 1, c.type == PointLoad ? 0 : 2, 0, 0, c.height);
        Drawn d = Draw(beam);
        Twips top;
        if (c.type == PointLoad) {
            auto lines = ItemsOf<Line>(d.Page());
            ASSERT_EQ(lines.size(), 1u);
            top = std::min(lines[0]->from.y, lines[0]->to.y);
        } else {
            auto loads = FilledWith(d.Page(), FillStyle::Vertical);
            ASSERT_EQ(loads.size(), 1u);
            top = Top(*loads[0]);
        }
        EXPECT_NEAR(d.y0 - top, c.expectedCm * 567, 2) << c.type << " " << c.value;
    }
}

TEST(BeamDrawing, LoadShapesFollowTheirLengths) {
    // Span 5.5 m: one metre is one centimetre on the sheet.
    struct Case {
        int16_t type;
        std::array<float, 4> lengths;
        std::vector<std::pair<float, bool>> vertices;  // metres from the left end, on top?
    } cases[] = {
        {TriangleRisingRight, {1, 2, 0, 0}, {{1, false}, {3, true}, {3, false}}},
        {TriangleRisingLeft, {1, 2, 0, 0}, {{1, false}, {1, true}, {3, false}}},
        {UniformLoad, {0.5f, 4, 0, 0}, {{0.5f, false}, {0.5f, true}, {4.5f, true}, {4.5f, false}}},
        {TrapezoidLoad, {1, 1, 2, 1.5f}, {{1, false}, {2, true}, {4, true}, {5.5f, false}}},
        {SymmetricTriangle, {1, 3, 0, 0}, {{1, false}, {2.5f, true}, {4, false}}},
    };
    for (const Case& c : cases) {
        BeamRecord beam = RolledBeam("G1", 400, 200, 8, 13, 13, 5.5f);
        AddLoad(beam, c.type, 0.5f, c.lengths[0], c.lengths[1], c.lengths[2], c.lengths[3], 2.5f);
        Drawn d = Draw(beam);
        auto loads = FilledWith(d.Page(), FillStyle::Vertical);
        ASSERT_EQ(loads.size(), 1u) << c.type;
        const Polygon& p = *loads[0];
        ASSERT_EQ(p.points.size(), c.vertices.size()) << c.type;
        const Twips top = d.y0 - CmToTwips(1.0f);  // 0.5 x 2.5 x 0.8
        for (std::size_t i = 0; i < p.points.size(); ++i) {
            EXPECT_NEAR(p.points[i].x, d.x0 + c.vertices[i].first * 567, 2) << c.type << " vertex " << i;
            EXPECT_NEAR(p.points[i].y, c.vertices[i].second ? top : d.y0, 2) << c.type << " vertex " << i;
        }
        EXPECT_EQ(p.pen, (Pen{PenStyle::Solid, 10, Black}));
        EXPECT_EQ(p.fill.colour, Black);
    }
}

TEST(BeamDrawing, PointLoadArrowPointsTheWayTheLoadActs) {
    struct Case {
        float value;
        bool down;
        Pen pen;
    } cases[] = {
        {2.0f, true, {PenStyle::Solid, 20, Black}},
        {-0.5f, false, {PenStyle::Dot, 10, Black}},
    };
    for (const Case& c : cases) {
        BeamRecord beam = RolledBeam("G1", 400, 200, 8, 13, 13, 5.5f);
        AddLoad(beam, PointLoad, c.value, 2);
        Drawn d = Draw(beam);
        auto lines = ItemsOf<Line>(d.Page());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->pen, c.pen);
        const Twips xa = d.x0 + CmToTwips(2.0f);
        EXPECT_NEAR(lines[0]->from.x, xa, 1);
        auto heads = FilledWith(d.Page(), FillStyle::Solid);
        heads.erase(std::remove_if(heads.begin(), heads.end(),
                                   [&](const Polygon* p) { return p->points[0].x != lines[0]->from.x; }),
                    heads.end());
        ASSERT_EQ(heads.size(), 1u) << c.value;
        const Polygon& head = *heads[0];
        EXPECT_EQ(head.pen, c.pen);
        const Twips tip = head.points[0].y;
        const Twips base = head.points[1].y;
        if (c.down) {
            EXPECT_EQ(tip, d.y0);
            EXPECT_LT(base, tip);
        } else {
            EXPECT_EQ(tip, std::min(lines[0]->from.y, lines[0]->to.y));
            EXPECT_GT(base, tip);
        }
    }
}

// Typed first, a point load is still drawn over the hatch of a uniform load.
TEST(BeamDrawing, PointLoadsAreDrawnAfterDistributedLoads) {
    BeamRecord beam = RolledBeam("G1", 400, 200, 8, 13, 13, 6);
    AddLoad(beam, PointLoad, 2.0f, 3);
    AddLoad(beam, UniformLoad, 0.5f, 0, 6, 0, 0, 3);
    AddLoad(beam, PointLoad, 1.0f, 1.5f);
    Drawn d = Draw(beam);
    const auto& items = d.Page().items;
    std::ptrdiff_t hatch = -1, firstPointLine = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (const auto* p = std::get_if<Polygon>(&items[i]); p && p->fill.style == FillStyle::Vertical) hatch = i;
        if (std::holds_alternative<Line>(items[i]) && firstPointLine < 0) firstPointLine = i;
    }
    ASSERT_GE(hatch, 0);
    ASSERT_GE(firstPointLine, 0);
    EXPECT_GT(firstPointLine, hatch);
    EXPECT_EQ(ItemsOf<Line>(d.Page()).size(), 2u);
}

TEST(BeamDrawing, NegativeDistributedLoadIsDotted) {
    BeamRecord beam = RolledBeam("G1", 400, 200, 8, 13, 13, 6);
    AddLoad(beam, UniformLoad, -0.3f, 0, 6, 0, 0, 2);
    Drawn d = Draw(beam);
    auto loads = FilledWith(d.Page(), FillStyle::Vertical);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]->pen, (Pen{PenStyle::Dot, 0, Black}));
}

TEST(LoadTable, HeaderFollowsTheOutputUnit) {
    EXPECT_EQ(LoadTableHeader(0), (std::array<std::string, 8>{"No", "荷  重\nタイプ", "荷  重\n(t)\n(t/m2)",
                                                               "Ｈ\n(m)", "Ｌ1\n(m)", "Ｌ2\n(m)", "Ｌ3\n(m)",
                                                               "Ｌ4\n(m)"}));
    EXPECT_EQ(LoadTableHeader(1)[2], "荷  重\n(kN)\n(kN/m2)");
}

TEST(LoadTable, RowsShowEachTypeWithItsUnusedCellsDashed) {
    BeamRecord beam = RolledBeam("G1", 400, 200, 8, 13, 13, 12);
    AddLoad(beam, PointLoad, 2.0f, 3);
    AddLoad(beam, TriangleRisingRight, 0.5f, 0, 3, 0, 0, 2.5f);
    AddLoad(beam, TriangleRisingLeft, 0.5f, 3, 3, 0, 0, 2.5f);
    AddLoad(beam, UniformLoad, 0.25f, 0, 12, 0, 0, 10.5f);
    AddLoad(beam, TrapezoidLoad, 0.3f, 1, 2, 3, 2, 3);
    AddLoad(beam, SymmetricTriangle, 0.2f, 2, 4, 0, 0, 2);
    const auto rows = LoadTableRows(beam, Units(0, 0));
    const std::vector<std::array<std::string, 8>> expected = {
        {"1", "集 中", "2.000", "-----", "3.000", "-----", "-----", "-----"},
        {"2", "右 上", "0.500", "2.500", "0.000", "3.000", "-----", "-----"},
        {"3", "左 上", "0.500", "2.500", "3.000", "3.000", "-----", "-----"},
        // From 10 m on two decimals.
        {"4", "等分布", "0.250", "10.50", "0.000", "12.00", "-----", "-----"},
        {"5", "台 形", "0.300", "3.000", "1.000", "2.000", "3.000", "2.000"},
        {"6", "三 角", "0.200", "2.000", "2.000", "4.000", "0.000", "0.000"},
    };
    EXPECT_EQ(rows, expected);
}

TEST(LoadTable, ValuesAreConvertedFromTheInputToTheOutputUnit) {
    struct Case {
        int16_t in, out;
        float stored;
        const char* shown;
    } cases[] = {
        {0, 0, 1.5f, "1.500"},
        {1, 1, 14.71f, "14.710"},
        {0, 1, 1.0f, "9.807"},
        {1, 0, 9.80665f, "1.000"},
    };
    for (const Case& c : cases) {
        BeamRecord beam = RolledBeam("G1", 400, 200, 8, 13, 13, 6);
        AddLoad(beam, PointLoad, c.stored, 3);
        EXPECT_EQ(LoadTableRows(beam, Units(c.in, c.out))[0][2], c.shown) << c.in << c.out;
    }
}

TEST(LoadTable, SitsUnderTheBeamAndClearOfTheWall) {
    for (int16_t support : {0, 1}) {
        BeamRecord beam = RolledBeam("G1", 400, 200, 8, 13, 13, 6);
        beam.SupportType = support;
        for (int i = 0; i < MaxLoads; ++i) AddLoad(beam, PointLoad, 0.1f * static_cast<float>(i + 1), 0.25f * i);
        Drawn d = Draw(beam);
        auto cells = testing::CellsOf(d.Page(), LoadTableTag);
        ASSERT_EQ(cells.size(), 8u * (MaxLoads + 1));
        EXPECT_EQ(cells.front()->text.font, (FontSpec{"ＭＳ 明朝", 7, false}));
        const Twips tableTop = cells.front()->cell.y;
        Twips bottom = 0, left = cells.front()->cell.x, right = 0;
        for (const TableCell* c : cells) {
            bottom = std::max(bottom, c->cell.Bottom());
            right = std::max(right, c->cell.Right());
        }
        EXPECT_EQ(right - left, 4300);
        if (support == 0) {
            EXPECT_NEAR(tableTop, d.y0 + CmToTwips(0.8f), 1);
        } else {
            auto walls = FilledWith(d.Page(), FillStyle::UpwardDiagonal);
            ASSERT_EQ(walls.size(), 1u);
            Twips wallBottom = 0;
            for (const Point& p : walls[0]->points) wallBottom = std::max(wallBottom, p.y);
            EXPECT_GT(tableTop, wallBottom);
        }
        // Inside the right margin and within the half page of the block.
        const ReportCanvas& canvas = d.context.canvas;
        EXPECT_LE(right, canvas.document.pageWidth - canvas.marginRight);
        EXPECT_LE(bottom, canvas.marginTop + CmToTwips(d.context.printableHeight / 2));
        // The font is back at the body size afterwards.
        EXPECT_EQ(canvas.font, (FontSpec{"ＭＳ 明朝", 10, false}));
    }
}

}  // namespace
}  // namespace zolk::report
