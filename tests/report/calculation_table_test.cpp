#include <gtest/gtest.h>

#include <limits>

#include "report/beam_block.h"
#include "report_fixtures.h"

namespace zolk::report {
namespace {

using testing::RolledBeam;
using testing::Units;

// Results of a plausible check of H-400x200x8x13x13 over 6 m, in t and cm.
CheckResults TypicalResults() {
    CheckResults c;
    c.E = 2100;
    c.G = 810;
    c.Ix = c.IxEff = 23456.6;
    c.Zx = c.ZxEff = 1172.8;
    c.Ao = 83.37;
    c.Asx = c.AsxEff = 29.92;
    c.iy = 5.29;
    c.FtCheck = 1.6f;
    c.FbCheck = 1.6f;
    c.FsCheck = 0.9238f;
    c.M = 7.2346f;
    c.QL = 5.6234f;
    c.QR = 5.6234f;
    c.Delta = 0.7194f;
    c.FlangeRatio = 7.69f;
    c.WebRatio = 46.75f;
    c.Sigma = 1.2341f;
    c.Tau = 0.1879f;
    c.SpanRatio = 834.03f;
    return c;
}

struct Block {
    BeamRecord beam = RolledBeam("G1", 400, 200, 8, 13, 13, 6);
    CheckResults results = TypicalResults();
    BeamJudgementRow judgement;
    DeflectionLimits limits{2.0f, 300};
    ReportUnits units = Units(0, 0);

    std::array<CalculationRow, CalculationTableRowCount> Rows() const {
        return CalculationTableRows(BeamBlockData{beam, results, judgement, limits, units});
    }
    std::string Value(int row) const { return Rows()[static_cast<std::size_t>(row - 1)].value; }
    std::string Label(int row) const { return Rows()[static_cast<std::size_t>(row - 1)].label; }
};

TEST(CalculationTable, EveryRowHasItsLabel) {
    static const char* const labels[CalculationTableRowCount] = {
        " 部 材 名",
        " 断 面 寸 法",
        " スパン長 L [lb]",
        " 梁自重 Wself",
        "",
        "●設 計 応 力",
        " (中央)   曲げ Ｍ",
        "   せん断(左) QL",
        "         (右) QR",
        "",
        "●断 面 性 能",
        "  断面2次ﾓｰﾒﾝﾄ Ix",
        "  断面係数 Zx",
        "  断面積  Ao  Asx",
        "  弱軸2次半径 iy",
        "",
        "●許 容 応 力 度",
        "  引張応力度 ft",
        "  曲げ応力度 fb",
        "  せん断応力度 fs",
        "",
        "●判     定",
        "  幅厚比(b/tf,d/tw)",
        "  曲げ応力度 σ\n     [応力比]",
        "  せん断応力度 τ\n     [応力比]",
        "  たわみ量 δ",
        "",
        "  備       考",
    };
    Block b;
    const auto rows = b.Rows();
    for (int n = 1; n <= CalculationTableRowCount; ++n) {
        const CalculationRow& r = rows[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(r.label, labels[n - 1]) << "row " << n;
        const bool spacer = n == 5 || n == 10 || n == 16 || n == 21 || n == 27;
        EXPECT_EQ(r.spacer, spacer) << "row " << n;
        if (spacer) {
            EXPECT_EQ(r.value, "") << "row " << n;
        }
    }
}

TEST(CalculationTable, ValuesOfATypicalBeamInConventionalUnits) {
    Block b;
    b.beam.SelfWeight = 0.0656;
    b.beam.BucklingLength = 3;
    const std::pair<int, const char*> expected[] = {
        {1, "G1"},
        {2, "H-400x200x8x13x13"},
        {3, "6.000 [3.000] (m)    "},
        {4, "0.066 (t/m)  "},
        {6, ""},
        {7, "7.235 (t･m)   "},
        {8, "5.623 (t)     "},
        {9, "5.623 (t)     "},
        {11, "ﾔﾝｸﾞ率 E=2100.0 (t/cm2) "},
        {12, "23456.6 (cm4)   "},
        {13, "1172.8 (cm3)   "},
        {14, "83.4   29.9 (cm2)   "},
        {15, "5.29 (cm)    "},
        {17, "F=2.4(t/cm2) [SS400]"},
        {18, "1.600 (t/cm2) "},
        {19, "1.600 (t/cm2) "},
        {20, "0.924 (t/cm2) "},
        {22, ""},
        {23, "7.7≦15.5  46.8≦71.0"},
        // Rounded up in the third decimal: 1.2341 → 1.235, 1.2341 / 1.6 → 0.772.
        {24, "1.235 (t/cm2) ≦fb  OK\n[0.772 ≦1.0]      "},
        {25, "0.188 (t/cm2) ≦fs  OK\n[0.204 ≦1.0]      "},
        {26, "0.720 (cm) ≦2.0  OK \nL/ 834.0 ≦L/300  OK"},
        {28, " 有効率 I:100%, Z:100%, As:100%"},
    };
    for (const auto& [row, text] : expected) EXPECT_EQ(b.Value(row), text) << "row " << row;
}

TEST(CalculationTable, SiOutputMultipliesForcesAndStressesAndDropsThePadding) {
    Block b;
    b.beam.SelfWeight = 0.0656;
    b.units = Units(1, 1);
    const std::pair<int, const char*> expected[] = {
        {4, "0.643 (kN/m) "},
        {7, "70.947 (kN･m)  "},
        {8, "55.147 (kN)    "},
        {11, "ﾔﾝｸﾞ率 E=20594.0 (kN/cm2) "},
        {17, "F=23.5(kN/cm2) [SS400]"},
        {18, "15.691 (kN/cm2) "},
        {24, "12.103 (kN/cm2) ≦fb  OK\n[0.772 ≦1.0]      "},
        // Section properties and lengths do not change with the unit.
        {12, "23456.6 (cm4)   "},
        {3, "6.000 [6.000] (m)    "},
    };
    for (const auto& [row, text] : expected) EXPECT_EQ(b.Value(row), text) << "row " << row;
}

TEST(CalculationTable, MomentLabelAndPositionFollowTheSupportAndMode) {
    struct Case {
        int16_t support, mode;
        const char* label7;
        const char* value6;
    } cases[] = {
        {0, 0, " (中央)   曲げ Ｍ", ""},
        {0, 1, "   曲げ Ｍ", "Ｍ算定位置:左端から 2.500m"},
        {1, 0, "   曲げ Ｍ", ""},
        {1, 1, "   曲げ Ｍ", ""},
    };
    for (const Case& c : cases) {
        Block b;
        b.beam.SupportType = c.support;
        b.beam.MomentPosMode = c.mode;
        b.beam.MomentPos = 2.5f;
        EXPECT_EQ(b.Label(7), c.label7) << c.support << "/" << c.mode;
        EXPECT_EQ(b.Value(6), c.value6) << c.support << "/" << c.mode;
    }
}

TEST(CalculationTable, CantileverShowsZeroRightShear) {
    Block b;
    b.beam.SupportType = 1;
    b.results.QR = 0;
    EXPECT_EQ(b.Value(9), "0.000 (t)     ");
}

TEST(CalculationTable, HugeValuesAreCappedKeepingTheSign) {
    struct Case {
        int16_t outputUnit;
        float m, q;
        const char* row7;
        const char* row8;
    } cases[] = {
        {1, 2e8f, 2e3f, "999999999.999 (kN･m)  ", "9999.999 (kN)    "},
        {1, -2e8f, -2e3f, "-999999999.999 (kN･m)  ", "-9999.999 (kN)    "},
        {0, 2e11f, 2e6f, "99999999999.900 (t･m)   ", "999999.900 (t)     "},
        {0, -2e11f, -2e6f, "-99999999999.900 (t･m)   ", "-999999.900 (t)     "},
        // Below the cap the value stands.
        {0, 5e8f, 5e5f, "500000000.000 (t･m)   ", "500000.000 (t)     "},
    };
    for (const Case& c : cases) {
        Block b;
        b.units = Units(c.outputUnit, c.outputUnit);
        b.results.M = c.m;
        b.results.QL = c.q;
        EXPECT_EQ(b.Value(7), c.row7);
        EXPECT_EQ(b.Value(8), c.row8);
    }
}

TEST(CalculationTable, WidthThicknessSignsFollowTheFlags) {
    struct Case {
        int16_t flangeNg, webNg;
        const char* text;
    } cases[] = {
        {0, 0, "7.7≦15.5  46.8≦71.0"},
        {1, 0, "7.7＞15.5  46.8≦71.0"},
        {0, 1, "7.7≦15.5  46.8＞71.0"},
    };
    for (const Case& c : cases) {
        Block b;
        b.judgement.FlangeRatioNG = c.flangeNg;
        b.judgement.WebRatioNG = c.webNg;
        EXPECT_EQ(b.Value(23), c.text);
    }
}

TEST(CalculationTable, StressRowsShowNgAndRatios) {
    struct Case {
        float stress, allowable;
        int16_t ng;
        const char* text;
    } cases[] = {
        {0.95f, 0.9238f, 1, "0.950 (t/cm2) ＞fs  NG\n[1.029 ＞1.0]      "},
        {0.0f, 0.9238f, 0, "0.000 (t/cm2) ≦fs  OK\n[0.000 ≦1.0]      "},
        // A negative stress keeps its sign; its ratio is the magnitude, rounded up.
        {-0.5f, 0.9238f, 0, "-0.500 (t/cm2) ≦fs  OK\n[0.542 ≦1.0]      "},
        {-1.0f, 0.9238f, 1, "-1.000 (t/cm2) ＞fs  NG\n[1.083 ＞1.0]      "},
        // Beyond 10^7 the stress prints capped (only its line is compared).
        {2e7f, 0.9238f, 1, "9999999.900 (t/cm2) ＞fs  NG"},
    };
    for (const Case& c : cases) {
        Block b;
        b.results.Tau = c.stress;
        b.results.FsCheck = c.allowable;
        b.judgement.ShearNG = c.ng;
        const std::string value = b.Value(25);
        const bool firstLineOnly = std::string(c.text).find('\n') == std::string::npos;
        EXPECT_EQ(firstLineOnly ? value.substr(0, value.find('\n')) : value, c.text) << c.stress;
    }
}

TEST(CalculationTable, DeflectionRow) {
    struct Case {
        float delta, ratio;
        int16_t deltaNg, ratioNg;
        DeflectionLimits limits;
        const char* text;
    } cases[] = {
        // δ a float of 2.4 is 2.400, not 2.401. Rounded down: a ratio of exactly 250 prints as 249.9 and is OK.
        {2.4f, 250.0f, 0, 0, {3.0f, 250}, "2.400 (cm) ≦3.0  OK \nL/ 249.9 ≦L/250  OK"},
        {3.2f, 187.5f, 1, 1, {3.0f, 250}, "3.200 (cm) ＞3.0  NG \nL/ 187.4 ＞L/250  NG"},
        // An upward deflection keeps its sign, as in the check window.
        {-0.3f, -1234.56f, 0, 0, {2.0f, 300}, "-0.300 (cm) ≦2.0  OK \nL/ 1234.5 ≦L/300  OK"},
        // No deflection: the span ratio is 10^7 and prints capped.
        {0.0f, 1e7f, 0, 0, {2.0f, 300}, "0.000 (cm) ≦2.0  OK \nL/ 999999.9 ≦L/300  OK"},
        // From 1000 cm on one decimal; beyond 10^8 capped.
        {1234.5f, 0.5f, 1, 1, {2.0f, 300}, "1234.5 (cm) ＞2.0  NG \nL/ 0.5 ＞L/300  NG"},
        {2e8f, 0.0f, 1, 1, {2.0f, 300}, "99999999.9 (cm) ＞2.0  NG \nL/ 0.0 ＞L/300  NG"},
    };
    for (const Case& c : cases) {
        Block b;
        b.results.Delta = c.delta;
        b.results.SpanRatio = c.ratio;
        b.judgement.DeflectionNG = c.deltaNg;
        b.judgement.SpanRatioNG = c.ratioNg;
        b.limits = c.limits;
        EXPECT_EQ(b.Value(26), c.text) << c.delta;
    }
}

TEST(CalculationTable, NotesFollowRatiosInTheirOrder) {
    struct Case {
        int16_t webNg, shortTerm, in, out;
        const char* text;
    } cases[] = {
        {0, 0, 0, 0, " 有効率 I:90%, Z:85%, As:100%"},
        {0, 0, 1, 1, " 有効率 I:90%, Z:85%, As:100%"},
        {0, 0, 0, 1, " 有効率 I:90%, Z:85%, As:100%\n １(N)=1/9.80665 ≒ 0.102(kg)"},
        {0, 0, 1, 0, " 有効率 I:90%, Z:85%, As:100%\n １(N)=1/9.80665 ≒ 0.102(kg)"},
        {1, 0, 0, 0, " 有効率 I:90%, Z:85%, As:100%\n 幅厚比 NG のため断面性能低減"},
        {0, 1, 0, 0, " 有効率 I:90%, Z:85%, As:100%\n 短期荷重として算定"},
        {1, 1, 0, 1,
         " 有効率 I:90%, Z:85%, As:100%\n 幅厚比 NG のため断面性能低減\n 短期荷重として算定\n １(N)=1/9.80665 ≒ "
         "0.102(kg)"},
    };
    for (const Case& c : cases) {
        Block b;
        b.beam.IxPercent = 90;
        b.beam.ZxPercent = 85;
        b.judgement.WebRatioNG = c.webNg;
        b.beam.ShortTerm = c.shortTerm;
        b.units = Units(c.in, c.out);
        EXPECT_EQ(b.Value(28), c.text);
    }
}

// A check with options: F and the width-thickness limits are those of the
// check, and the notes end with the rule and the F used.
TEST(CalculationTable, CheckOptionsAreStated) {
    Block b;
    b.beam.GradeName = "SN490B";
    b.beam.F = 3.3f;
    b.beam.tf = 50;
    b.results.Basis.Stated = true;
    b.results.Basis.Fb2005 = true;
    b.results.Basis.LambdaB = 0.8124;
    b.results.Basis.F = static_cast<float>(295 / 98.0665);
    b.results.Basis.FOrigin = FFromPlateThickness;
    b.results.Basis.PlateThickness = 50;
    b.results.Basis.CodeF = 295;
    b.beam.ShortTerm = 1;
    b.units = Units(1, 1);
    EXPECT_EQ(b.Value(17), "F=29.5(kN/cm2) [SN490B]");
    // 24 / sqrt(3.008) = 13.84, 110 / sqrt(3.008) = 63.42 (3.3 gives 13.2 and 60.6).
    EXPECT_EQ(b.Value(23), "7.7≦13.8  46.8≦63.4");
    EXPECT_EQ(b.Value(28),
              " 有効率 I:100%, Z:100%, As:100%\n 短期荷重として算定\n 横座屈:2005年版規準式 λb=0.812\n"
              " F=29.5(kN/cm2) 板厚50mm:295N/mm2");
    // In conventional output F keeps three decimals in the note.
    b.units = Units(0, 0);
    EXPECT_EQ(b.Value(17), "F=3.0(t/cm2) [SN490B]");
    EXPECT_EQ(b.Rows()[27].value.substr(b.Rows()[27].value.rfind('\n') + 1), " F=3.008(t/cm2) 板厚50mm:295N/mm2");
}

// The check judges M at mid-span; a point load at 1.2 m of a 6 m beam has its
// largest moment under it (5 · 1.2 · 4.8 / 6 = 4.8 t·m), and the notes say so,
// in the output unit.
TEST(CalculationTable, NotesNameALargestMomentBeyondTheJudgedOne) {
    Block b;
    b.beam.IgnoreSelfWeight = 1;
    b.beam.MomentPos = 3;
    b.beam.LoadCount = 1;
    b.beam.LoadType[0] = PointLoad;
    b.beam.LoadValue[0] = 5;
    b.beam.LoadLengths[0] = {1.2f, 0, 0, 0};
    EXPECT_EQ(b.Value(28), " 有効率 I:100%, Z:100%, As:100%\n 最大曲げモーメント M = 4.800 t･m (x = 1.200 m) "
                           "は算定位置の値を超えています");
    b.units = Units(0, 1);
    EXPECT_NE(b.Value(28).find("\n 最大曲げモーメント M = 47.072 kN･m (x = 1.200 m)"), std::string::npos);
    // At mid-span the judged moment is the largest: nothing to say.
    b.beam.LoadLengths[0] = {3.0f, 0, 0, 0};
    b.units = Units(0, 0);
    EXPECT_EQ(b.Value(28), " 有効率 I:100%, Z:100%, As:100%");
}

// A typed-in section's weight (A x 7.85e-4 t/m) enters the check, so it is
// printed like any other; it has no width-thickness row.
TEST(CalculationTable, DirectSectionPrintsItsSelfWeightAndNoWidthThicknessRow) {
    Block b;
    b.beam.SectionKind = KindDirect;
    b.beam.SectionName = "";
    b.beam.A = 80;
    ApplySectionProperties(b.beam);
    EXPECT_NEAR(b.beam.SelfWeight, 80 * 7.85e-4, 1e-9);
    b.results.FlangeRatio = b.results.WebRatio = 0;
    const auto rows = b.Rows();
    EXPECT_EQ(rows[1].value, "[断面性能 直接入力]");
    EXPECT_EQ(rows[3].label, " 梁自重 Wself");
    EXPECT_EQ(rows[3].value.rfind("0.063 (", 0), 0u) << rows[3].value;
    EXPECT_EQ(rows[22].label, "");
    EXPECT_EQ(rows[22].value, "");
}

// A beam the check cannot judge prints why in its notes; so does a result that
// is not a number.
TEST(CalculationTable, NotesNameWhatTheCheckCannotJudge) {
    {
        Block b;
        b.beam.SupportType = 7;
        EXPECT_NE(b.Value(28).find("\n NG: "), std::string::npos) << b.Value(28);
    }
    {
        Block b;
        b.results.Sigma = std::numeric_limits<float>::quiet_NaN();
        EXPECT_NE(b.Value(28).find("\n NG: 計算結果が数値になりません"), std::string::npos) << b.Value(28);
    }
    EXPECT_EQ(Block{}.Value(28).find("NG:"), std::string::npos);
}

TEST(CalculationTable, IgnoredSelfWeightLeavesRowFourEmpty) {
    Block b;
    b.beam.IgnoreSelfWeight = 1;
    b.beam.SelfWeight = 0.066;
    EXPECT_EQ(b.Label(4), "");
    EXPECT_EQ(b.Value(4), "");
}

TEST(CalculationTable, NamesAreTrimmed) {
    Block b;
    b.beam.MemberName = "  G1 ";
    b.beam.GradeName = " SN400B ";
    EXPECT_EQ(b.Value(1), "G1");
    EXPECT_EQ(b.Value(17), "F=2.4(t/cm2) [SN400B]");
}

TEST(CalculationTable, ComposedAsCellsAtTheLeftMargin) {
    ReportContext c = testing::SetUpContext();
    StartReportDocument(c);
    Block b;
    ComposeCalculationTable(c, BeamBlockData{b.beam, b.results, b.judgement, b.limits, b.units}, 1.0f);
    const auto cells = testing::CellsOf(c.canvas.document.pages[0], CalculationTableTag);
    ASSERT_EQ(cells.size(), 2u * CalculationTableRowCount);
    EXPECT_EQ(cells[0]->cell.x, c.canvas.marginLeft);
    EXPECT_EQ(cells[0]->cell.y, c.canvas.marginTop + CmToTwips(1.0f));
    EXPECT_EQ(cells[0]->cell.width, 2100);
    EXPECT_EQ(cells[1]->cell.width, 2800);
    EXPECT_EQ(cells[0]->text.align, HAlign::Left);
    EXPECT_EQ(cells[1]->text.align, HAlign::Centre);
    EXPECT_EQ(cells[0]->text.font, (FontSpec{"ＭＳ 明朝", 10, false}));
    // The spacer rows are 1.0 mm high and drawn without lines.
    const TableCell* spacer = testing::CellAt(c.canvas.document.pages[0], CalculationTableTag, 4, 0);
    ASSERT_NE(spacer, nullptr);
    EXPECT_EQ(spacer->cell.height, 57);
    EXPECT_FALSE(spacer->borders.top || spacer->borders.bottom || spacer->borders.left || spacer->borders.right);
    // A cell with a line break shows two lines.
    const TableCell* sigma = testing::CellAt(c.canvas.document.pages[0], CalculationTableTag, 23, 1);
    ASSERT_NE(sigma, nullptr);
    EXPECT_EQ(sigma->text.lines.size(), 2u);
}

}  // namespace
}  // namespace zolk::report
