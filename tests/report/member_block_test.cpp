// The member part of a beam's block: its figures against statics by hand, where
// it goes (under the load table, or a page of its own), and the pages of the
// beams around it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/check_service.h"
#include "report/member_block.h"
#include "report/report_fonts.h"
#include "report_fixtures.h"
#include "storage/defaults_file.h"

namespace zolk::report {
namespace {

using testing::CellsOf;
using testing::FrameTexts;
using testing::MemberNamesOn;

// A fixed-fixed H-400x200x8x13x13 of 6 m under w = 2 t/m (2 t/m2 over 1 m),
// without self weight.
BeamRecord FixedFixedBeam(const std::string& name) {
    BeamRecord b = testing::RolledBeam(name, 400, 200, 8, 13, 13, 6);
    testing::AddLoad(b, UniformLoad, 2.0f, 0, 6, 0, 0, 1);
    b.IgnoreSelfWeight = 1;
    return b;
}

MemberConditions FixedFixed() {
    MemberConditions m;
    m.Ends = MemberEnds::FixedFixed;
    return m;
}

struct Built {
    ProjectReport report;
    Project project;
};

Built Build(Project project) {
    testing::EnsureApp();
    Built b;
    b.project = std::move(project);
    BuildProjectReport(b.project, BuiltInDefaults(), b.report);
    return b;
}

// The text of the cell (row, column) of the first table of `tag` on the page.
std::string CellText(const ReportPage& page, int tag, int row, int column) {
    for (const TableCell* c : CellsOf(page, tag))
        if (c->row == row && c->column == column) return c->text.text;
    return "(none)";
}

double Number(const std::string& text) { return std::stod(text); }

TEST(MemberBlock, FixedFixedUniformLoadAgainstStatics) {
    Project p = testing::ProjectOf({FixedFixedBeam("G1")});
    p.AuxOf(1).Extension.Member = FixedFixed();
    const BeamCheck check = CheckProjectBeam(p, 1, CheckSettingForMode(BuiltInDefaults(), 0));
    ASSERT_TRUE(check.member.Applied);
    const MemberBlockTexts t =
        MemberBlockRows(check.member, FixedFixed(), p.Beam(1), DeflectionLimitsOf(p.Beam(1), BuiltInDefaults()),
                        testing::Units(0, 0));

    // w = 2 t/m, L = 6 m: ends -wL²/12 = -6, mid-span +wL²/24 = 3, Q = wL/2 = 6.
    ASSERT_EQ(t.caseRows.size(), 3u);
    struct Expected {
        const char* where;
        const char* x;
        const char* M;
    };
    const Expected expected[] = {{"左端", "0.000", "-6.000"}, {"スパン内", "3.000", "3.000"}, {"右端", "6.000", "-6.000"}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].where);
        EXPECT_EQ(t.caseRows[i][0], i == 0 ? "長期" : "");
        EXPECT_EQ(t.caseRows[i][1], expected[i].where);
        EXPECT_EQ(t.caseRows[i][2], expected[i].x);
        EXPECT_EQ(t.caseRows[i][3], expected[i].M);
        // σ = M / Zx; the JIS table's Zx of this size is 1170 cm3 (ours counts to 1172.8).
        const double sigma = std::fabs(Number(expected[i].M)) * 100 / 1170;
        EXPECT_NEAR(std::fabs(Number(t.caseRows[i][4])), sigma, 0.003);
        // Lb = 6 m without braces, C = 1 as the plain check has it.
        EXPECT_EQ(t.caseRows[i][6], "6.000");
        EXPECT_EQ(t.caseRows[i][9], "OK");
    }
    ASSERT_EQ(t.shearRows.size(), 1u);
    EXPECT_EQ(t.shearRows[0][0], "長期");
    EXPECT_EQ(t.shearRows[0][1], "6.000");  // QL
    EXPECT_EQ(t.shearRows[0][2], "6.000");  // QR
    EXPECT_NEAR(std::fabs(Number(t.shearRows[0][3])), 6.0, 1e-9);
    // τ = Q / Aw, Aw = (400 - 2·13)·8 mm² = 29.92 cm².
    EXPECT_NEAR(Number(t.shearRows[0][5]), 6.0 / 29.92, 0.0011);
    EXPECT_TRUE(t.caseLegend.empty());

    // The conditions as entered: the end moments computed from the loads.
    ASSERT_GE(t.conditions.size(), 5u);
    EXPECT_EQ(t.conditions[0][0], "●部 材 条 件");
    EXPECT_EQ(t.conditions[0][1], "端部条件 固定－固定   固定度(%) 100");
    EXPECT_EQ(t.conditions[1][1], "左 -6.000  右 -6.000 (t･m)  荷重から算定");
    EXPECT_EQ(t.conditions[2][1], "なし");
    EXPECT_EQ(t.conditions[3][1], "なし");
    EXPECT_EQ(t.conditions[4][1], "含めない");
    // δ of a fixed-fixed beam: wL⁴/(384 EI) = 2·600⁴ / 100 / (384·2100·Ix), Ix ≈ 23500 cm4.
    const double delta = 2.0 / 100 * std::pow(600.0, 4) / (384 * 2100 * 23500.0);
    EXPECT_NEAR(Number(t.summary[0][1]), delta, 0.002);
    EXPECT_EQ(t.summary.back()[0], "総合判定");
    EXPECT_EQ(t.summary.back()[1], "OK   支配ケース 長期");
}

TEST(MemberBlock, TypedMomentsBracesAndSeismicCasesInSiOutput) {
    BeamRecord beam = FixedFixedBeam("G2");
    Project p = testing::ProjectOf({beam}, 1);  // conventional input, SI output
    int16_t in = 0, out = 0;
    DecodeUnitMode(p.Settings.UnitMode, in, out);
    ASSERT_EQ(out, SiUnits);
    MemberConditions m;
    m.Ends = MemberEnds::FixedFixed;
    m.LongEndMoments = std::array<double, 2>{-5.0, -7.0};
    m.SeismicEndMoments = std::array<double, 2>{-10.0, 10.0};
    m.Braces = {2.0, 4.0};
    m.BracingInVerdict = true;
    p.AuxOf(1).Extension.Member = m;
    const BeamCheck check = CheckProjectBeam(p, 1, CheckSettingForMode(BuiltInDefaults(), p.Settings.UnitMode));
    const MemberBlockTexts t = MemberBlockRows(check.member, m, p.Beam(1), DeflectionLimitsOf(p.Beam(1), BuiltInDefaults()),
                                               ReportUnitsForMode(p.Settings.UnitMode));
    // Typed t·m, printed in kN·m: times 9.80665.
    EXPECT_EQ(t.conditions[1][1], "左 -49.033  右 -68.647 (kN･m)");
    EXPECT_EQ(t.conditions[2][1], "±(左 -98.067  右 98.067) (kN･m)");
    EXPECT_EQ(t.conditions[3][1], "2.000, 4.000");
    EXPECT_EQ(t.conditions[4][1], "含める");
    EXPECT_EQ(t.caseHeader[3], "M\n(kN･m)");
    EXPECT_FALSE(t.caseLegend.empty());
    ASSERT_EQ(t.shearRows.size(), 3u);
    EXPECT_EQ(t.shearRows[1][0], "地震(正)");
    EXPECT_EQ(t.shearRows[2][0], "地震(負)");
    // Seismic (+): left -5 - 10 = -15 t·m at x = 0, right -7 + 10 = 3 t·m.
    bool leftSeen = false;
    for (const auto& row : t.caseRows) {
        if (row[0] == "地震(正)") {
            EXPECT_EQ(row[1], "左端");
            EXPECT_NEAR(Number(row[3]), -15 * 9.80665, 0.001);
            // Braces at 2 m and 4 m: the end segments are 2 m long.
            EXPECT_EQ(row[6], "2.000");
            leftSeen = true;
        }
    }
    EXPECT_TRUE(leftSeen);
    // The long case's left reaction by statics: wL/2 + (MR - ML)/L = 6 + (-7 + 5)/6 t.
    EXPECT_NEAR(Number(t.shearRows[0][1]), (6 + (-7.0 + 5.0) / 6) * 9.80665, 0.002);
}

// A member with its figures in half a page goes under its load table, and the
// next beam takes the lower half as it always did.
TEST(MemberBlock, FitsUnderTheLoadTableInHalfAPage) {
    Project p = testing::ProjectOf({FixedFixedBeam("G1"), testing::LoadedBeam("B2")});
    p.AuxOf(1).Extension.Member = FixedFixed();
    Built b = Build(std::move(p));
    const ReportContext& c = b.report.context;
    ASSERT_EQ(c.canvas.document.pages.size(), 1u);
    EXPECT_EQ(c.totalPages, 1);
    EXPECT_EQ(b.report.beamPages[0], 1);
    EXPECT_EQ(b.report.beamPages[1], 1);
    EXPECT_FALSE(c.fullPage[0]);
    EXPECT_FALSE(c.lowerHalf[0]);
    EXPECT_TRUE(c.lowerHalf[1]);
    const ReportPage& page = c.canvas.document.pages[0];
    EXPECT_EQ(MemberNamesOn(page), (std::vector<std::string>{"G1", "B2"}));

    const Twips left = c.canvas.marginLeft + TableWidth(ParseTableFormat(CalculationTableFormat));
    const Twips right = c.canvas.marginLeft + CmToTwips(c.printableWidth);
    const Twips half = c.canvas.marginTop + CmToTwips(c.printableHeight / 2);
    Twips loadTableBottom = 0;
    for (const TableCell* cell : CellsOf(page, LoadTableTag))
        if (cell->cell.y < half) loadTableBottom = std::max(loadTableBottom, cell->cell.Bottom());
    int cells = 0;
    for (int tag : {MemberConditionsTag, MemberCaseTableTag, MemberShearTableTag, MemberSummaryTag}) {
        for (const TableCell* cell : CellsOf(page, tag)) {
            ++cells;
            EXPECT_GT(cell->cell.x, left);  // clear of the calculation table
            EXPECT_LE(cell->cell.Right(), right + 1);
            EXPECT_GT(cell->cell.y, loadTableBottom);
            EXPECT_LE(cell->cell.Bottom(), half);
            EXPECT_EQ(cell->text.font.family, MinchoFamily);
            EXPECT_GE(cell->text.font.points, 5);
        }
    }
    EXPECT_GT(cells, 40);
    EXPECT_EQ(CellText(page, MemberCaseTableTag, 1, 3), "-6.000");
    // The calculation table gives the member's governing M where it stands
    // (the left end, |M| = wL²/12 = 6), not "(中央)".
    EXPECT_EQ(CellText(page, CalculationTableTag, 5, 1), "Ｍ算定位置:左端から 0.000m");
    EXPECT_EQ(CellText(page, CalculationTableTag, 6, 0), "   曲げ Ｍ");
    EXPECT_EQ(CellText(page, CalculationTableTag, 6, 1), "-6.000 (t･m)   ");
    EXPECT_EQ(c.memberCase[0], "長期");
    EXPECT_EQ(c.memberCase[1], "");
}

// Many braces and the seismic cases: the member takes a page of its own and
// runs on over further pages; the beams around it keep their blocks, and the
// page numbers follow.
TEST(MemberBlock, ManyBracesTakeWholePagesAndThePagesFollow) {
    Project p = testing::ProjectOf({testing::LoadedBeam("B1"), FixedFixedBeam("G2"), testing::LoadedBeam("B1"),
                                    testing::LoadedBeam("B4")});
    MemberConditions m = FixedFixed();
    m.SeismicEndMoments = std::array<double, 2>{-4.0, 4.0};
    for (int i = 1; i < 30; ++i) m.Braces.push_back(0.2 * i);
    p.AuxOf(2).Extension.Member = m;
    Built b = Build(std::move(p));
    const ReportContext& c = b.report.context;
    const auto& pages = c.canvas.document.pages;
    const int count = static_cast<int>(pages.size());
    // 3 cases × some 30 positions cannot stand on one page.
    ASSERT_GE(count, 4);
    EXPECT_EQ(c.totalPages, count);
    EXPECT_EQ(b.report.beamPages[0], 1);
    EXPECT_EQ(b.report.beamPages[1], 2);
    EXPECT_EQ(b.report.beamPages[2], count);
    EXPECT_EQ(b.report.beamPages[3], count);
    EXPECT_TRUE(c.fullPage[1]);
    EXPECT_TRUE(c.lowerHalf[3]);
    EXPECT_FALSE(c.lowerHalf[2]);
    // Page 1 keeps beam 1 alone: the member does not take its lower half.
    EXPECT_EQ(MemberNamesOn(pages[0]), (std::vector<std::string>{"B1"}));
    EXPECT_EQ(MemberNamesOn(pages[1]), (std::vector<std::string>{"G2"}));
    EXPECT_EQ(MemberNamesOn(pages[static_cast<std::size_t>(count - 1)]), (std::vector<std::string>{"B1", "B4"}));
    for (int n = 1; n <= count; ++n) {
        const auto texts = FrameTexts(pages[static_cast<std::size_t>(n - 1)]);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "- " + std::to_string(n) + " -"), texts.end()) << n;
    }
    const Twips top = c.canvas.marginTop;
    const Twips bottom = top + CmToTwips(c.printableHeight);
    const Twips half = top + CmToTwips(c.printableHeight / 2);
    for (int n = 2; n < count; ++n) {
        const ReportPage& page = pages[static_cast<std::size_t>(n - 1)];
        for (int tag : {MemberConditionsTag, MemberCaseTableTag, MemberShearTableTag, MemberSummaryTag}) {
            for (const TableCell* cell : CellsOf(page, tag)) {
                EXPECT_GE(cell->cell.y, n == 2 ? half : top);
                EXPECT_LE(cell->cell.Bottom(), bottom);
            }
        }
        if (n > 2) {
            // A page the case table runs on to starts with its header again.
            const auto cases = CellsOf(page, MemberCaseTableTag);
            ASSERT_FALSE(cases.empty());
            EXPECT_EQ(cases.front()->text.text, "ケース");
            EXPECT_EQ(cases.front()->cell.y, top);
        }
    }
    // The block of a plain beam after the member is the block it has on page 1.
    auto blockCells = [](const ReportPage& page) {
        std::vector<std::string> out;
        for (int tag : {CalculationTableTag, LoadTableTag})
            for (const TableCell* cell : CellsOf(page, tag)) {
                if (cell->cell.y > 8000) break;
                out.push_back(std::to_string(cell->cell.x) + " " + std::to_string(cell->cell.y) + " " +
                              cell->text.text);
            }
        return out;
    };
    EXPECT_EQ(blockCells(pages[static_cast<std::size_t>(count - 1)]), blockCells(pages[0]));
}

// A member that fits half a page, and two members that do not: the full-page
// members never share a page, and beams without conditions pair as before.
TEST(MemberBlock, PagePairingAroundFullPageMembers) {
    MemberConditions big = FixedFixed();
    big.SeismicEndMoments = std::array<double, 2>{-4.0, 4.0};
    big.Braces = {1.0, 2.0, 3.0, 4.0, 5.0};
    struct Case {
        const char* layout;  // P plain, S small member, F full-page member
        std::vector<int> pages;
        int total;
    };
    const Case cases[] = {
        {"PSP", {1, 1, 2}, 2},
        {"FP", {1, 2}, 2},
        {"PF", {1, 2}, 2},
        {"PFF", {1, 2, 3}, 3},
        {"PPFP", {1, 1, 2, 3}, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.layout);
        std::vector<BeamRecord> beams;
        const std::string layout = k.layout;
        for (char ch : layout) beams.push_back(ch == 'P' ? testing::LoadedBeam("B") : FixedFixedBeam("G"));
        Project p = testing::ProjectOf(beams);
        for (std::size_t i = 0; i < layout.size(); ++i) {
            if (layout[i] == 'S') p.AuxOf(static_cast<int>(i + 1)).Extension.Member = FixedFixed();
            if (layout[i] == 'F') p.AuxOf(static_cast<int>(i + 1)).Extension.Member = big;
        }
        Built b = Build(std::move(p));
        for (std::size_t i = 0; i < k.pages.size(); ++i) EXPECT_EQ(b.report.beamPages[i], k.pages[i]) << i;
        EXPECT_EQ(b.report.context.totalPages, k.total);
        EXPECT_EQ(static_cast<int>(b.report.context.canvas.document.pages.size()), k.total);
        for (std::size_t i = 0; i < layout.size(); ++i)
            EXPECT_EQ(b.report.context.fullPage[i], layout[i] == 'F') << i;
    }
}

}  // namespace
}  // namespace zolk::report
