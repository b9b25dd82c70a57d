#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "report_fixtures.h"

namespace zolk::report {
namespace {

using testing::FrameTexts;
using testing::LoadedBeam;
using testing::MemberNamesOn;
using testing::ProjectOf;
using testing::Units;

TEST(ReportUnitsOfLength, CmToTwipsRoundsHalvesToEven) {
    const std::pair<float, int32_t> cases[] = {
        {8.25f, 4678},  // 4677.75
        {0.0f, 0},      {1.0f, 567},   {-1.0f, -567}, {0.5f, 284},  // 283.5
        {1.5f, 850},                                                // 850.5
        {12.6f, 7144},
    };
    for (const auto& [cm, twips] : cases) EXPECT_EQ(CmToTwips(cm), twips) << cm;
    EXPECT_FLOAT_EQ(TwipsToCm(567), 1.0f);
    EXPECT_FLOAT_EQ(TwipsToCm(4678), 4678.0f / 567.0f);
    EXPECT_EQ(CmToTwips(std::nanf("")), 0);
    EXPECT_EQ(CmToTwips(1e30f), MaxPageTwips);
    EXPECT_EQ(CmToTwips(-INFINITY), -MaxPageTwips);
}

// A drawing far off the page (a load 10 000 km along the beam) keeps its
// coordinates within the page bounds instead of running past the integer range.
TEST(DrawingHelpers, PositionsFarOffThePageAreClampedOnce) {
    ReportContext c = testing::SetUpContext();
    StartReportDocument(c);
    DrawReportLine(c, 1e9f, -1e9f, INFINITY, std::nanf(""), 0, 0, 0);
    DrawReportPolygon(c, {{3.7e5f, 0}, {-3.8e6f, 1}}, 0, 0, 0, 0, 0);
    const ReportPage& page = c.canvas.document.pages[0];
    auto lines = testing::ItemsOf<Line>(page);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->from, (Point{MaxPageTwips, -MaxPageTwips}));
    EXPECT_EQ(lines[0]->to, (Point{MaxPageTwips, 1134}));
    auto polygons = testing::ItemsOf<Polygon>(page);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0]->points, (std::vector<Point>{{1417 + 209790000, 1134}, {-MaxPageTwips, 1134 + 567}}));
}

TEST(ReportUnitsOfLength, MeasureTexts) {
    const std::pair<const char*, Twips> good[] = {
        {"2.5cm", 1417}, {"2.0cm", 1134}, {"1.0mm", 57}, {"1in", 1440}, {"12pt", 240}, {"100", 100}, {" 2cm ", 1134},
    };
    for (const auto& [text, twips] : good) {
        Twips t = -1;
        EXPECT_TRUE(ParseMeasure(text, t)) << text;
        EXPECT_EQ(t, twips) << text;
    }
    for (const char* bad : {"", "cm", "2.5 cm", "2.5furlong", "abc"}) {
        Twips t = 0;
        EXPECT_FALSE(ParseMeasure(bad, t)) << bad;
    }
}

TEST(ReportPageSetupTest, A4PortraitWithTheReportMargins) {
    ReportContext c = testing::SetUpContext();
    const ReportCanvas& canvas = c.canvas;
    EXPECT_EQ(canvas.document.pageWidth, 11906);
    EXPECT_EQ(canvas.document.pageHeight, 16838);
    EXPECT_EQ(canvas.marginLeft, 1417);
    EXPECT_EQ(canvas.marginTop, 1134);
    EXPECT_EQ(canvas.marginRight, 1134);
    EXPECT_EQ(canvas.marginBottom, 1417);
    EXPECT_NEAR(c.printableWidth, 16.5, 0.01);
    EXPECT_NEAR(c.printableHeight, 25.2, 0.01);
    EXPECT_EQ(canvas.font, (FontSpec{"ＭＳ 明朝", 10, false}));
    EXPECT_EQ(canvas.headerFont, (FontSpec{"ＭＳ 明朝", 12, false}));
    // The character cell of "A": a half-width character of a 10 point font.
    EXPECT_NEAR(c.charWidth * 567, 100, 2);
    EXPECT_GT(c.charHeight * 567, 190);
    EXPECT_FLOAT_EQ(c.lineHeight, c.charHeight * 1.3f);
    const CharCell cell = MeasureCharCell(c);
    EXPECT_FLOAT_EQ(cell.width, c.charWidth);
}

TEST(ReportPageSetupTest, PaperCodesAndOrientation) {
    struct Case {
        int code, orientation;
        Twips width, height;
    } cases[] = {
        {4, 0, 11906, 16838}, {4, 1, 16838, 11906}, {3, 0, 16838, 23811},
        {5, 0, 8391, 11906},  {14, 0, 14570, 20636}, {15, 0, 10318, 14570},
        // A user-defined code keeps the size in force (A4 from the set-up).
        {0, 0, 11906, 16838},
    };
    for (const Case& c : cases) {
        ReportContext r = testing::SetUpContext();
        PrintableSize size = SetReportPaper(r, c.code, c.orientation);
        EXPECT_EQ(r.canvas.document.pageWidth, c.width) << c.code << "/" << c.orientation;
        EXPECT_EQ(r.canvas.document.pageHeight, c.height) << c.code << "/" << c.orientation;
        EXPECT_NEAR(size.width, (c.width - 1417 - 1134) / 567.0, 0.01);
        EXPECT_NEAR(size.height, (c.height - 1134 - 1417) / 567.0, 0.01);
    }
}

TEST(DrawingHelpers, LinesAndPolygonsAreMovedByTheMarginsAndKeepThePen) {
    ReportContext c = testing::SetUpContext();
    StartReportDocument(c);
    const Pen before = c.canvas.pen;
    const Fill fillBefore = c.canvas.fill;
    DrawReportLine(c, 1, 2, 3, 4, 2, 0, BasicPaletteColour(12));
    DrawReportPolygon(c, {{0, 0}, {1, 0}, {1, 1}}, 0, 10, BasicPaletteColour(0), BasicPaletteColour(9), 4);
    DrawReportPolygon(c, {{0, 0}, {1, 0}, {1, 1}}, 0, 10, 0, 0, 0);
    EXPECT_EQ(c.canvas.pen, before);
    EXPECT_EQ(c.canvas.fill, fillBefore);
    const ReportPage& page = c.canvas.document.pages[0];
    auto lines = testing::ItemsOf<Line>(page);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->from, (Point{1417 + 567, 1134 + 1134}));
    EXPECT_EQ(lines[0]->to, (Point{1417 + 1701, 1134 + 2268}));
    EXPECT_EQ(lines[0]->pen, (Pen{PenStyle::Dot, 0, 0xFF0000}));
    auto polygons = testing::ItemsOf<Polygon>(page);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0]->points, (std::vector<Point>{{1417, 1134}, {1984, 1134}, {1984, 1701}}));
    EXPECT_EQ(polygons[0]->fill, (Fill{FillStyle::Vertical, 0x0000FF}));  // code 4 is style 3
    EXPECT_EQ(polygons[1]->fill.style, FillStyle::Transparent);
}

// A check that fills distinct numbers per beam and records the order of the calls.
struct FakeCheck {
    std::vector<int> calls;
    void operator()(CheckResults& r, int beam) {
        calls.push_back(beam);
        r = CheckResults{};
        r.M = static_cast<float>(beam);
        r.FbCheck = r.FsCheck = r.FtCheck = 1.6f;
        r.SpanRatio = 1e7f;
    }
};

struct Built {
    ReportContext context;
    BeamPageTable pages{};
    FakeCheck check;
    const std::vector<ReportPage>& Pages() const { return context.canvas.document.pages; }
};

Built BuildWithFakeCheck(Project project, int32_t untouched = -7) {
    Built b;
    b.context = testing::SetUpContext();
    b.pages.fill(untouched);
    static DefaultsRecord defaults = BuiltInDefaults();
    static CheckResults results;
    static BeamJudgementTable judgements{};
    ReportSources sources{project, defaults, Units(0, 0), results, judgements, {}};
    sources.check = [&](int n) { b.check(results, n); };
    BuildReport(b.context, sources, b.pages);
    return b;
}

// "G1", "G2", ...
std::string Name(int n) { return std::string("G").append(std::to_string(n)); }

std::vector<BeamRecord> Beams(int count) {
    std::vector<BeamRecord> beams;
    for (int i = 1; i <= count; ++i) beams.push_back(LoadedBeam(Name(i)));
    return beams;
}

TEST(BuildReportTest, SkippedBeamLeavesItsPlaceToTheNext) {
    auto beams = Beams(3);
    beams[1].NoCalc = 1;
    Built b = BuildWithFakeCheck(ProjectOf(beams));
    ASSERT_EQ(b.Pages().size(), 1u);
    EXPECT_EQ(b.context.totalPages, 1);
    EXPECT_EQ(MemberNamesOn(b.Pages()[0]), (std::vector<std::string>{"G1", "G3"}));
    EXPECT_EQ(b.pages[0], 1);
    EXPECT_EQ(b.pages[1], -7);  // not written
    EXPECT_EQ(b.pages[2], 1);
    EXPECT_EQ(b.check.calls, (std::vector<int>{1, 3}));
}

TEST(BuildReportTest, TwoBeamsToAPageInBeamOrder) {
    struct Case {
        int beams;
        int pages;
    } cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {50, 25}};
    for (const Case& c : cases) {
        Built b = BuildWithFakeCheck(ProjectOf(Beams(c.beams)));
        EXPECT_EQ(static_cast<int>(b.Pages().size()), c.pages) << c.beams;
        EXPECT_EQ(b.context.totalPages, c.pages) << c.beams;
        for (int n = 1; n <= c.beams; ++n) {
            EXPECT_EQ(b.pages[static_cast<std::size_t>(n - 1)], (n + 1) / 2) << n;
            const auto names = MemberNamesOn(b.Pages()[static_cast<std::size_t>((n - 1) / 2)]);
            ASSERT_EQ(names.size(), n % 2 == 1 && n == c.beams ? 1u : 2u);
            EXPECT_EQ(names[static_cast<std::size_t>((n - 1) % 2)], Name(n));
        }
    }
}

TEST(BuildReportTest, LowerBeamStartsAtHalfThePrintableHeight) {
    Built b = BuildWithFakeCheck(ProjectOf(Beams(2)));
    const ReportPage& page = b.Pages()[0];
    const TableCell* upper = testing::CellAt(page, CalculationTableTag, 0, 0, 0);
    const TableCell* lower = testing::CellAt(page, CalculationTableTag, 0, 0, 1);
    ASSERT_TRUE(upper && lower);
    EXPECT_EQ(upper->cell.y, b.context.canvas.marginTop);
    EXPECT_EQ(lower->cell.y, b.context.canvas.marginTop + CmToTwips(b.context.printableHeight / 2));
}

TEST(BuildReportTest, EachBlockShowsTheResultsOfItsOwnCheck) {
    Built b = BuildWithFakeCheck(ProjectOf(Beams(3)));
    // The fake check sets M to the beam number.
    EXPECT_EQ(testing::CellAt(b.Pages()[0], CalculationTableTag, 6, 1, 0)->text.text, "1.000 (t･m)   ");
    EXPECT_EQ(testing::CellAt(b.Pages()[0], CalculationTableTag, 6, 1, 1)->text.text, "2.000 (t･m)   ");
    EXPECT_EQ(testing::CellAt(b.Pages()[1], CalculationTableTag, 6, 1, 0)->text.text, "3.000 (t･m)   ");
}

TEST(BuildReportTest, HeaderAndFooter) {
    struct Case {
        std::string heading;
        int16_t numbering, first;
        std::vector<std::vector<std::string>> texts;  // per page
    } cases[] = {
        {"梁断面算定結果", 2, 1, {{"梁断面算定結果", "- 1 -"}, {"- 2 -"}}},
        {"梁断面算定結果", 2, 5, {{"梁断面算定結果", "- 5 -"}, {"- 6 -"}}},
        {"梁断面算定結果", 1, 5, {{"梁断面算定結果"}, {}}},
        {"", 2, 1, {{"- 1 -"}, {"- 2 -"}}},
        {"A|B", 1, 1, {{"A|B"}, {}}},  // a heading is printed as typed
        {"", 2, -1, {{"- -1 -"}, {"- 0 -"}}},
    };
    for (const Case& c : cases) {
        Project p = ProjectOf(Beams(3));
        p.Settings.ReportHeading = c.heading;
        p.Settings.PageNumbering = c.numbering;
        p.Settings.FirstPageNumber = c.first;
        Built b = BuildWithFakeCheck(p);
        ASSERT_EQ(b.Pages().size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(FrameTexts(b.Pages()[i]), c.texts[i]) << c.heading << i;
    }
}

TEST(BuildReportTest, HeaderSitsAboveTheBodyAndFooterIsCentredBelowIt) {
    Built b = BuildWithFakeCheck(ProjectOf(Beams(1)));
    auto texts = testing::ItemsOf<TextBox>(b.Pages()[0]);
    ASSERT_EQ(texts.size(), 2u);
    const ReportCanvas& canvas = b.context.canvas;
    const TextBox& header = *texts[0];
    const TextBox& footer = *texts[1];
    EXPECT_EQ(header.font, (FontSpec{"ＭＳ 明朝", 12, false}));
    EXPECT_EQ(footer.font, (FontSpec{"ＭＳ 明朝", 12, false}));
    EXPECT_EQ(header.align, HAlign::Left);
    EXPECT_EQ(footer.align, HAlign::Centre);
    EXPECT_LE(header.box.Bottom(), canvas.marginTop);
    EXPECT_GE(header.box.y, 0);
    EXPECT_GE(footer.box.y, canvas.document.pageHeight - canvas.marginBottom);
    EXPECT_LE(footer.box.Bottom(), canvas.document.pageHeight);
    EXPECT_EQ(footer.box.x, canvas.marginLeft);
    EXPECT_EQ(footer.box.Right(), canvas.document.pageWidth - canvas.marginRight);
}

TEST(BuildReportTest, AllBeamsSkippedGivesNoReportPages) {
    auto beams = Beams(2);
    for (auto& beam : beams) beam.NoCalc = 1;
    Built b = BuildWithFakeCheck(ProjectOf(beams));
    EXPECT_EQ(b.context.totalPages, 0);
    EXPECT_TRUE(b.check.calls.empty());
    EXPECT_EQ(b.pages[0], -7);
    EXPECT_EQ(b.pages[1], -7);
    // The document still has its first sheet with the page frame, for the PDF.
    ASSERT_EQ(b.Pages().size(), 1u);
    EXPECT_TRUE(testing::CellsOf(b.Pages()[0], CalculationTableTag).empty());
    EXPECT_EQ(FrameTexts(b.Pages()[0]), (std::vector<std::string>{"梁断面算定結果", "- 1 -"}));
}

TEST(BuildReportTest, BeamCountOutsideTheSlotsIsKeptInside) {
    Project p = ProjectOf(Beams(MaxBeams));
    p.Settings.BeamCount = 200;
    Built b = BuildWithFakeCheck(p);
    EXPECT_EQ(b.context.totalPages, 25);
    p.Settings.BeamCount = -3;
    EXPECT_EQ(BuildWithFakeCheck(p).context.totalPages, 0);
}

// Builds a page of two blocks and expects every primitive inside the printable
// width and inside its own half page, and every cell's lines inside the cell.
void ExpectBlocksInTheirHalves(std::vector<BeamRecord> beams, const std::function<void(CheckResults&)>& fill) {
    Project project = ProjectOf(beams, 1);  // a unit note: input and output units differ
    ReportContext c = testing::SetUpContext();
    DefaultsRecord defaults = BuiltInDefaults();
    CheckResults results;
    BeamJudgementTable judgements{};
    BeamPageTable pages{};
    ReportSources sources{project, defaults, Units(0, 1), results, judgements, {}};
    sources.check = [&](int n) {
        results = CheckResults{};
        fill(results);
        judgements[static_cast<std::size_t>(n - 1)].WebRatioNG = 1;
    };
    BuildReport(c, sources, pages);
    ASSERT_EQ(c.canvas.document.pages.size(), 1u);
    const ReportCanvas& canvas = c.canvas;
    const Twips half = CmToTwips(c.printableHeight / 2);
    const Twips left = canvas.marginLeft, right = canvas.document.pageWidth - canvas.marginRight;
    int block = -1;
    for (const Primitive& item : canvas.document.pages[0].items) {
        Rect r;
        if (const auto* cell = std::get_if<TableCell>(&item)) {
            r = cell->cell;
            if (cell->table == CalculationTableTag && cell->row == 0 && cell->column == 0) ++block;
            EXPECT_LE(static_cast<Twips>(cell->text.lines.size()) * cell->text.linePitch, cell->text.box.height)
                << cell->text.text;
        } else if (const auto* p = std::get_if<Polygon>(&item)) {
            Twips x0 = p->points[0].x, x1 = x0, y0 = p->points[0].y, y1 = y0;
            for (const Point& q : p->points) {
                x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
            }
            r = {x0, y0, x1 - x0, y1 - y0};
        } else {
            continue;  // header and footer
        }
        ASSERT_GE(block, 0);
        const Twips top = canvas.marginTop + block * half;
        EXPECT_GE(r.x, left);
        EXPECT_LE(r.Right(), right);
        EXPECT_GE(r.y, top) << "block " << block;
        EXPECT_LE(r.Bottom(), top + half) << "block " << block;
    }
    EXPECT_EQ(block, 1);
}

std::vector<BeamRecord> FullBeams() {
    std::vector<BeamRecord> beams;
    for (int i = 0; i < 2; ++i) {
        BeamRecord beam = LoadedBeam(Name(i + 1));
        beam.SupportType = static_cast<int16_t>(i);
        beam.ShortTerm = 1;
        beam.LoadCount = 0;
        for (int k = 0; k < MaxLoads; ++k)
            testing::AddLoad(beam, UniformLoad, 123.456f, 0.25f * static_cast<float>(k), 1.0f, 0, 0, 12.5f);
        beams.push_back(beam);
    }
    return beams;
}

// The fullest block there is: three notes, a cantilever with 20 loads.
TEST(BuildReportTest, FullestBlocksStayInTheirHalves) {
    ExpectBlocksInTheirHalves(FullBeams(), [](CheckResults& r) {
        r.M = 1234.567f;
        r.Sigma = 123.456f;
    });
}

// Texts longer than the program lets anyone type and values of a degenerate
// section still keep to their cells and their half page.
TEST(BuildReportTest, OverlongTextsAndHugeValuesStayInTheirHalves) {
    auto beams = FullBeams();
    for (BeamRecord& b : beams) {
        b.MemberName = std::string(120, 'M');
        b.SectionName = std::string(60, 'S') + " " + std::string(60, 'T');
        b.GradeName = std::string(40, 'G');
        b.LoadValue[0] = 1e30f;
    }
    ExpectBlocksInTheirHalves(beams, [](CheckResults& r) {
        r.M = -3e38f;
        r.QL = 3e38f;
        r.Sigma = -3e38f;
        r.Tau = 3e38f;
        r.Delta = 3e38f;
        r.SpanRatio = -3e38f;
        r.E = r.IxEff = r.ZxEff = r.Ao = r.AsxEff = r.iy = 1e300;
        r.FlangeRatio = r.WebRatio = 3e38f;
    });
}

TEST(BuildReportTest, TooWideACellIsSetSmallerAndKeepsItsText) {
    auto beams = Beams(1);
    beams[0].MemberName = std::string(35, 'M');  // wider than the cell at 10 points
    Built b = BuildWithFakeCheck(ProjectOf(beams));
    const TableCell* name = testing::CellAt(b.Pages()[0], CalculationTableTag, 0, 1);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text.text, beams[0].MemberName);
    EXPECT_EQ(name->text.lines, (std::vector<std::string>{beams[0].MemberName}));
    EXPECT_LT(name->text.font.points, 10);
    EXPECT_GE(name->text.font.points, 7);
    // A cell that fits keeps the body size.
    EXPECT_EQ(testing::CellAt(b.Pages()[0], CalculationTableTag, 1, 1)->text.font.points, 10);
}

}  // namespace
}  // namespace zolk::report
