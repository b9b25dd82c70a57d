// The CMQ list at the end of the report: its figures against the statics of
// the fixed-ended and the simple beam, its place after the beams, and a report
// without it exactly the report it always was.
#include <gtest/gtest.h>

#include "display_list_text.h"
#include "report/cmq_page.h"
#include "report_fixtures.h"

namespace zolk::report {
namespace {

using testing::AddLoad;
using testing::CellAt;
using testing::CellsOf;
using testing::FrameTexts;
using testing::ProjectOf;
using testing::RolledBeam;

BeamRecord Weightless(const std::string& name, float span) {
    BeamRecord b = RolledBeam(name, 400, 200, 8, 13, 13, span);
    b.IgnoreSelfWeight = 1;  // the loads alone, so the answers below are exact
    return b;
}

// Beam 1: w = 0.5 t/m2 x 4 m = 2 t/m over L = 6 m. Beam 2: a cantilever.
// Beam 3: P = 3 t at the middle of L = 4 m. Beam 4: P = 4 t at a = 1 m of L = 4 m.
Project Girders(int16_t unitMode) {
    BeamRecord uniform = Weightless("G1", 6);
    AddLoad(uniform, UniformLoad, 0.5f, 0, 6, 0, 0, 4);
    BeamRecord cantilever = Weightless("C1", 2);
    cantilever.SupportType = CantileverSupport;
    AddLoad(cantilever, PointLoad, 1, 2);
    BeamRecord middle = Weightless("G3", 4);
    AddLoad(middle, PointLoad, 3, 2);
    BeamRecord offCentre = Weightless("G4", 4);
    AddLoad(offCentre, PointLoad, 4, 1);
    Project p = ProjectOf({uniform, cantilever, middle, offCentre}, unitMode);
    p.Settings.PrintCmqPage = true;
    return p;
}

struct Built {
    ReportContext context;
    BeamPageTable pages{};
};

Built Build(const Project& project) {
    Built b{testing::SetUpContext(), {}};
    CheckResults results;
    BeamJudgementTable judgements{};
    const DefaultsRecord defaults = BuiltInDefaults();
    ReportSources sources =
        EngineReportSources(project, defaults, ReportUnitsForMode(project.Settings.UnitMode), results, judgements);
    BuildReport(b.context, sources, b.pages);
    return b;
}

std::vector<std::string> RowTexts(const ReportPage& page, int row) {
    std::vector<std::string> out;
    for (int c = 0; c < 8; ++c) {
        const TableCell* cell = CellAt(page, CmqTableTag, row, c);
        out.push_back(cell ? cell->text.text : "<none>");
    }
    return out;
}

TEST(CmqPage, FiguresAreThoseOfTheFixedEndedAndTheSimpleBeam) {
    struct Case {
        int16_t unitMode;
        std::vector<std::vector<std::string>> rows;  // header, then a row a simple beam
    };
    // Uniform w: C = -wL²/12 = -6, M0 = wL²/8 = 9, Q = wL/2 = 6.
    // P at the middle: C = -PL/8 = -1.5, M0 = PL/4 = 3, Q = P/2 = 1.5.
    // P at a = 1, b = 3: CL = -Pab²/L² = -2.25, CR = -Pa²b/L² = -0.75,
    // M0 at x = 2 = Pb/L·2 - P·(2 - a) = 2, QL = Pb/L = 3, QR = Pa/L = 1.
    // In kN (× 9.80665): 6 → 58.840, 9 → 88.260.
    const Case cases[] = {
        {0,
         {{"No", "部 材 名", "スパン L\n(m)", "CL\n(t･m)", "CR\n(t･m)", "M0\n(t･m)", "QL\n(t)", "QR\n(t)"},
          {"1", "G1", "6.000", "-6.000", "-6.000", "9.000", "6.000", "6.000"},
          {"3", "G3", "4.000", "-1.500", "-1.500", "3.000", "1.500", "1.500"},
          {"4", "G4", "4.000", "-2.250", "-0.750", "2.000", "3.000", "1.000"}}},
        {1,
         {{"No", "部 材 名", "スパン L\n(m)", "CL\n(kN･m)", "CR\n(kN･m)", "M0\n(kN･m)", "QL\n(kN)", "QR\n(kN)"},
          {"1", "G1", "6.000", "-58.840", "-58.840", "88.260", "58.840", "58.840"},
          {"3", "G3", "4.000", "-14.710", "-14.710", "29.420", "14.710", "14.710"},
          {"4", "G4", "4.000", "-22.065", "-7.355", "19.613", "29.420", "9.807"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitMode);
        const Built b = Build(Girders(c.unitMode));
        // Four beams on two pages, then the list on a page of its own.
        ASSERT_EQ(b.context.totalPages, 3);
        ASSERT_EQ(b.context.canvas.document.pages.size(), 3u);
        EXPECT_TRUE(CellsOf(b.context.canvas.document.pages[1], CmqTableTag).empty());
        const ReportPage& page = b.context.canvas.document.pages[2];
        EXPECT_TRUE(CellsOf(page, CalculationTableTag).empty());
        for (std::size_t r = 0; r < c.rows.size(); ++r) EXPECT_EQ(RowTexts(page, static_cast<int>(r)), c.rows[r]) << r;
        EXPECT_EQ(CellAt(page, CmqTableTag, 4, 0), nullptr);  // the cantilever is left out
        const auto texts = FrameTexts(page);
        EXPECT_NE(std::find(texts.begin(), texts.end(), CmqPageTitle), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), CmqPageNote), texts.end());
        // The page frame of every other page: its number, no heading (page 1 only).
        EXPECT_NE(std::find(texts.begin(), texts.end(), "- 3 -"), texts.end());
        EXPECT_EQ(std::find(texts.begin(), texts.end(), "梁断面算定結果"), texts.end());
        // The list fits the printable width.
        const TableCell* last = CellAt(page, CmqTableTag, 0, 7);
        EXPECT_LE(last->cell.Right(), b.context.canvas.document.pageWidth - b.context.canvas.marginRight);
    }
}

TEST(CmqPage, OffTheReportIsTheOldOneAndOnItAddsOnePageAfterIt) {
    Project off = Girders(0);
    off.Settings.PrintCmqPage = false;
    const Built without = Build(off);
    const Built with = Build(Girders(0));
    ASSERT_EQ(without.context.totalPages, 2);
    ASSERT_EQ(with.context.totalPages, 3);
    ReportDocument firstPages = with.context.canvas.document;
    firstPages.pages.pop_back();
    EXPECT_EQ(testing::DisplayListText(firstPages), testing::DisplayListText(without.context.canvas.document));
    EXPECT_EQ(with.pages, without.pages);  // the beams stand where they stood
}

TEST(CmqPage, WhereNoBeamIsPrintedOrNoBeamIsSimple) {
    // Every beam skipped: the list is the report's only page.
    Project skipped = Girders(0);
    for (int n = 1; n <= 4; ++n) skipped.Beam(n).NoCalc = 1;
    const Built alone = Build(skipped);
    EXPECT_EQ(alone.context.totalPages, 1);
    ASSERT_EQ(alone.context.canvas.document.pages.size(), 1u);
    const ReportPage& page = alone.context.canvas.document.pages[0];
    EXPECT_EQ(RowTexts(page, 1)[1], "G1");  // beams the report skips still go to the frame analysis
    const auto texts = FrameTexts(page);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "梁断面算定結果"), texts.end());

    // Only cantilevers: no list, no extra page.
    BeamRecord c = Weightless("C1", 2);
    c.SupportType = CantileverSupport;
    AddLoad(c, PointLoad, 1, 2);
    Project cantilevers = ProjectOf({c, c, c});
    cantilevers.Settings.PrintCmqPage = true;
    const Built none = Build(cantilevers);
    EXPECT_EQ(none.context.totalPages, 2);
    for (const ReportPage& p : none.context.canvas.document.pages) EXPECT_TRUE(CellsOf(p, CmqTableTag).empty());
}

TEST(CmqPage, FiftyBeamsGoOnAsManyPagesAsTheyNeedEachWithItsHeader) {
    std::vector<BeamRecord> beams;
    for (int n = 1; n <= MaxBeams; ++n) {
        BeamRecord b = Weightless("G" + std::to_string(n), 6);
        AddLoad(b, UniformLoad, 0.5f, 0, 6, 0, 0, 4);
        beams.push_back(b);
    }
    Project p = ProjectOf(beams);
    p.Settings.PrintCmqPage = true;
    const Built b = Build(p);
    const auto& pages = b.context.canvas.document.pages;
    const int perPage = CmqRowsPerPage(b.context);
    const int listPages = (MaxBeams + perPage - 1) / perPage;
    ASSERT_GE(listPages, 2);  // 50 rows do not fit one A4 page legibly
    ASSERT_EQ(b.context.totalPages, 25 + listPages);
    ASSERT_EQ(static_cast<int>(pages.size()), b.context.totalPages);

    int next = 1;
    for (int k = 0; k < listPages; ++k) {
        const ReportPage& page = pages[static_cast<std::size_t>(25 + k)];
        EXPECT_EQ(CellAt(page, CmqTableTag, 0, 0)->text.text, "No") << k;
        Twips bottom = 0;
        for (const TableCell* c : CellsOf(page, CmqTableTag)) {
            bottom = std::max(bottom, c->cell.Bottom());
            if (c->row > 0 && c->column == 0) EXPECT_EQ(c->text.text, std::to_string(next++));
        }
        // Within the body of the page, the note below the table too.
        EXPECT_LE(bottom, b.context.canvas.document.pageHeight - b.context.canvas.marginBottom);
        const auto texts = FrameTexts(page);
        const bool last = k + 1 == listPages;
        EXPECT_EQ(std::find(texts.begin(), texts.end(), CmqPageNote) != texts.end(), last) << k;
        for (const TextBox* t : testing::ItemsOf<TextBox>(page))
            if (t->text == CmqPageNote)
                EXPECT_LE(t->box.Bottom(), b.context.canvas.document.pageHeight - b.context.canvas.marginBottom);
    }
    EXPECT_EQ(next, MaxBeams + 1);
}

}  // namespace
}  // namespace zolk::report
