// The check options: the 2005 lateral-buckling rule, F by plate thickness and
// the code's F in SI units. Expected figures are hand calculations of the
// formulas (worked in double precision outside the program) and handbook values.
#include <gtest/gtest.h>

#include <map>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/beam_section.h"
#include "engine/calclib/hs_buckling_constants.h"
#include "engine/check_beam.h"
#include "engine/check_strength.h"
#include "engine/plate_strength.h"
#include "engine/beam_data_faults.h"
#include "engine/check_notes.h"
#include "engine_test_util.h"
#include "storage/grade_table.h"
#include "storage/plate_strength_file.h"

namespace zolk {
namespace {

struct Checked {
    CheckResults res;
    BeamJudgementRow row;
    AllowableSet allowables;
};

Checked Check(const BeamRecord& beam, const CheckOptions& options, UnitFactors factors = {}) {
    Project project;
    project.Settings.BeamCount = 1;
    project.Beam(1) = beam;
    Checked c;
    BeamJudgementTable table{};
    CheckBeam(project, 1, test::TestDefaults(), factors, options, c.res, table);
    c.row = table[0];
    c.allowables = project.Beam(1).Allowables;
    return c;
}

BeamRecord Sized(int16_t kind, float H, float B, float tw, float tf, float r, float F, float lb,
                 const char* grade = "SS400") {
    BeamRecord b = test::PlainBeam(lb > 0 ? lb : 6.0f);
    b.SectionKind = kind;
    b.H = H;
    b.B = B;
    b.tw = tw;
    b.tf = tf;
    b.r = r;
    b.F = F;
    b.GradeName = grade;
    b.BucklingLength = lb;
    ApplySectionProperties(b);
    return b;
}

// The program's own table file, as it is installed.
const PlateStrengthTable& InstalledTable() {
    static const PlateStrengthTable table = LoadPlateStrengthTable(std::string(ZOLK_SOURCE_DIR) + "/data");
    return table;
}

CheckOptions Options(FbRule rule, bool thick = false, bool si = false) {
    CheckOptions o;
    o.fbRule = rule;
    o.thickPlateF = thick;
    o.siCodeF = si;
    o.plateStrengths = &InstalledTable();
    return o;
}

// fb by the 2005 rule against a hand calculation of
//   Me = sqrt(pi^4 E Iy E Iw / lb^4 + pi^2 E Iy G J / lb^2), My = F Zx, lambda_b = sqrt(My/Me),
//   nu = 1.5 + (2/3)(lambda_b sqrt(0.6))^2; fb = F/nu, {1 - 0.4 (lambda_b - 0.3)/(1/sqrt(0.6) - 0.3)} F/nu,
//   F/(2.17 lambda_b^2),
// with Iy (fillets included), Iw = tf B^3/12 (H - tf)^2/2, J = sum b t^3/3 and Zx of the
// gross section, E = 2100, G = 810 t/cm2. Short, medium and long lb for each size, so
// that each of the three branches is met by every size.
TEST(CheckOptions, Fb2005AgreesWithHandCalculation) {
    struct Case {
        int16_t kind;
        float H, B, tw, tf, r, F, lb;
        double lambdaB, fb;  // hand calculation
        int branch;
    };
    const Case cases[] = {
        {KindNarrow, 400, 200, 8, 13, 13, 2.4f, 1.0f, 0.20009, 1.58310, 1},
        {KindNarrow, 400, 200, 8, 13, 13, 2.4f, 4.0f, 0.74734, 1.14115, 2},
        {KindNarrow, 400, 200, 8, 13, 13, 2.4f, 12.0f, 1.69700, 0.384038, 3},
        {KindMedium, 588, 300, 12, 20, 13, 3.3f, 1.5f, 0.23209, 2.16885, 1},
        {KindMedium, 588, 300, 12, 20, 13, 3.3f, 8.0f, 1.09680, 1.13001, 2},
        {KindMedium, 588, 300, 12, 20, 13, 3.3f, 20.0f, 2.06850, 0.355429, 3},
        {KindBuiltUp, 600, 250, 9, 19, 0, 3.3f, 1.2f, 0.221991, 2.17146, 1},
        {KindBuiltUp, 600, 250, 9, 19, 0, 3.3f, 6.0f, 1.01920, 1.22273, 2},
        {KindBuiltUp, 600, 250, 9, 19, 0, 3.3f, 16.0f, 2.09330, 0.347048, 3},
        {KindNarrow, 200, 100, 5.5f, 8, 8, 2.4f, 0.5f, 0.20020, 1.58308, 1},
        {KindNarrow, 200, 100, 5.5f, 8, 8, 2.4f, 3.0f, 0.98720, 0.917698, 2},
        {KindNarrow, 200, 100, 5.5f, 8, 8, 2.4f, 7.0f, 1.68580, 0.389166, 3},
    };
    const double pLambda = 0.3, eLambda = 1 / std::sqrt(0.6);
    int branches[4] = {0, 0, 0, 0};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.H) + "x" + std::to_string(k.B) + " lb " + std::to_string(k.lb));
        const BeamRecord beam = Sized(k.kind, k.H, k.B, k.tw, k.tf, k.r, k.F, k.lb);
        const Checked c = Check(beam, Options(FbRule::Aij2005));
        EXPECT_TRUE(c.res.Basis.Fb2005);
        EXPECT_NEAR(c.res.Basis.LambdaB, k.lambdaB, k.lambdaB * 1e-4);
        EXPECT_NEAR(c.allowables.Fb, k.fb, k.fb * 1e-4);
        EXPECT_FLOAT_EQ(c.res.FbCheck, c.allowables.Fb);
        const double lam = c.res.Basis.LambdaB;
        const int branch = lam <= pLambda ? 1 : lam <= eLambda ? 2 : 3;
        EXPECT_EQ(branch, k.branch);
        ++branches[branch];
        // ft and fs do not depend on the rule.
        EXPECT_FLOAT_EQ(c.allowables.Ft, static_cast<float>(k.F / 1.5));
    }
    EXPECT_EQ(branches[1], 4);
    EXPECT_EQ(branches[2], 4);
    EXPECT_EQ(branches[3], 4);
}

TEST(CheckOptions, Fb2005ShortTermAndSiUnits) {
    BeamRecord beam = Sized(KindNarrow, 400, 200, 8, 13, 13, 3.3f, 6.0f, "SN490B");
    beam.ShortTerm = 1;
    // SI input: E = 2090.418 t/cm2, G = E / 2.6; F = 325 N/mm2 = 325 / 98.0665 t/cm2.
    SetMaterialConstants(beam.Material, SiUnits);
    const Checked c = Check(beam, Options(FbRule::Aij2005, false, true), SetUnitFactors(SiUnits, SiUnits));
    EXPECT_NEAR(c.res.Basis.LambdaB, 1.23222, 1.23222 * 1e-4);
    EXPECT_NEAR(c.allowables.Fb, 0.980890, 0.980890 * 1e-4);
    EXPECT_FLOAT_EQ(c.res.FbCheck, static_cast<float>(c.allowables.Fb * 1.5));
}

// A section typed in has no plates to form Iy, Iw and J: the classic rule
// (fb = ft for such a section), and the basis says why.
TEST(CheckOptions, TypedInSectionKeepsTheClassicRule) {
    const BeamRecord beam = test::PlainBeam(6);
    const Checked classic = Check(beam, CheckOptions{});
    const Checked c = Check(beam, Options(FbRule::Aij2005));
    EXPECT_FALSE(c.res.Basis.Fb2005);
    EXPECT_TRUE(c.res.Basis.Fb2005Declined);
    EXPECT_EQ(c.allowables, classic.allowables);
    const auto notes = CheckBasisNotes(c.res.Basis, UnitFactors{});
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0], " 横座屈:従来式(断面性能直接入力)");
    EXPECT_EQ(notes[1], " F=2.400(t/cm2) 鋼種表の値");
}

// Iy, Iw and J of rolled sizes. Iy against the section tables of the JIS sizes
// (tests/core/engine/jis-h-properties.csv: JFE Steel handbook table 5-1 and JIS
// tables; to the printed digit for the handbook rows, within one unit of it for
// the others). Iw and J against the AISC Steel Construction Manual (15th ed.,
// table 1-1, W-shapes; in, r = k_des - tf): Cw = Iy h0^2 / 4 within 1 %; its J
// counts the root fillets, which ours leaves out, so ours lies within 0 to 13 %
// below it. J is also checked against the plate sum worked by hand.
TEST(CheckOptions, BucklingConstantsAgreeWithHandbooks) {
    std::ifstream file(std::string(ZOLK_SOURCE_DIR) + "/tests/core/engine/jis-h-properties.csv");
    std::string line;
    std::getline(file, line);
    int compared = 0;
    while (std::getline(file, line)) {
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, ',')) f.push_back(cell);
        if (f.size() < 10 || f[9].empty()) continue;
        calclib::HsprpsInput in;
        in.H = std::stof(f[1]);
        in.B = std::stof(f[2]);
        in.tw = std::stof(f[3]);
        in.tf = std::stof(f[4]);
        in.r = std::stof(f[5]);
        const double printed = std::stod(f[9]);
        const double unit = std::pow(10.0, std::floor(std::log10(printed)) - 2);  // three figures
        const bool handbook = line.find("JFE handbook") != std::string::npos;
        SCOPED_TRACE(line);
        EXPECT_NEAR(calclib::HsBucklingConstantsOf(in).Iy, printed, handbook ? unit / 2 : unit);
        ++compared;
    }
    EXPECT_GT(compared, 80);

    struct W {
        const char* name;
        double d, bf, tf, tw, kdes, Iy, J, Cw;  // in, in4, in6
    };
    const W shapes[] = {
        {"W14x90", 14.0, 14.5, 0.710, 0.440, 1.31, 362, 4.06, 16000},
        {"W21x44", 20.7, 6.50, 0.450, 0.350, 0.950, 20.7, 0.770, 2110},
        {"W24x68", 23.7, 8.97, 0.585, 0.415, 1.09, 70.4, 1.87, 9430},
        {"W10x33", 9.73, 7.96, 0.435, 0.290, 0.935, 36.6, 0.583, 791},
        {"W18x50", 18.0, 7.50, 0.570, 0.355, 0.972, 40.1, 1.24, 3040},
        {"W12x26", 12.2, 6.49, 0.380, 0.230, 0.680, 17.3, 0.300, 607},
    };
    const double in = 25.4, cm4 = std::pow(2.54, 4), cm6 = std::pow(2.54, 6);
    for (const W& w : shapes) {
        SCOPED_TRACE(w.name);
        calclib::HsprpsInput s;
        s.H = static_cast<float>(w.d * in);
        s.B = static_cast<float>(w.bf * in);
        s.tw = static_cast<float>(w.tw * in);
        s.tf = static_cast<float>(w.tf * in);
        s.r = static_cast<float>((w.kdes - w.tf) * in);
        const calclib::HsBucklingConstants k = calclib::HsBucklingConstantsOf(s);
        EXPECT_NEAR(k.Iy / cm4, w.Iy, w.Iy * 0.01);
        EXPECT_NEAR(k.Iw / cm6, w.Cw, w.Cw * 0.01);
        EXPECT_LT(k.J / cm4, w.J);
        EXPECT_GT(k.J / cm4, w.J * 0.87);
    }

    // H-400x200x8x13x13 by hand (cm): Iw = 1.3 * 20^3 / 12 * 38.7^2 / 2,
    // J = (2 * 20 * 1.3^3 + 37.4 * 0.8^3) / 3.
    calclib::HsprpsInput h;
    h.H = 400, h.B = 200, h.tw = 8, h.tf = 13, h.r = 13;
    const auto k = calclib::HsBucklingConstantsOf(h);
    EXPECT_NEAR(k.Iw, 648999.0, 0.01);
    EXPECT_NEAR(k.J, 35.676267, 1e-5);
    // Built up: no fillets.
    h.Mode = calclib::BuiltUpShape;
    EXPECT_NEAR(calclib::HsBucklingConstantsOf(h).Iy, (2 * 1.3 * 8000 + 37.4 * 0.512) / 12, 1e-6);
    EXPECT_EQ(calclib::HsBucklingConstantsOf(calclib::HsprpsInput{}).J, 0.0);
}

// F by plate thickness for one size of each grade on each side of 40 mm and
// at 75 mm, where the notice has no step (40 mm belongs to the lower step).
// The thicker of tf and tw counts.
TEST(CheckOptions, ThickPlateStepsGiveTheCodeF) {
    struct Size {
        int16_t kind;
        float H, B, tw, tf, r;
    };
    const Size t21{KindWide, 400, 400, 13, 21, 22};
    const Size t40{KindBuiltUp, 700, 400, 16, 40, 0};
    const Size t50{KindWide, 458, 417, 30, 50, 22};
    const Size t75{KindBuiltUp, 900, 400, 19, 75, 0};
    const Size t80{KindBuiltUp, 900, 400, 19, 80, 0};
    const Size web45{KindBuiltUp, 800, 300, 45, 30, 0};
    struct Case {
        const char* grade;
        float tableF;
        Size size;
        float codeF;  // N/mm2
        bool reduced;
    };
    const Case cases[] = {
        {"SS400", 2.4f, t21, 235, false},   {"SS400", 2.4f, t40, 235, false},
        {"SS400", 2.4f, t50, 215, true},    {"SS400", 2.4f, t80, 215, true},
        {"SN400B", 2.4f, web45, 215, true}, {"SM490A", 3.3f, t21, 325, false},
        {"SN490B", 3.3f, t40, 325, false},  {"SN490B", 3.3f, t50, 295, true},
        {"SM490B", 3.3f, t80, 295, true},   {"SM490YA", 3.6f, t21, 325, false},
        // The notice gives SM490YA/YB the F of SM490, and SM520B/C 355 and 335
        // up to 100 mm: no step at 75 mm.
        {"SM490YB", 3.6f, t40, 325, false}, {"SM490YB", 3.6f, t50, 295, true},
        {"SM520B", 3.6f, t75, 335, true},   {"SM520C", 3.6f, t80, 335, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.grade) + " t " + std::to_string(std::max(k.size.tf, k.size.tw)));
        const BeamRecord beam =
            Sized(k.size.kind, k.size.H, k.size.B, k.size.tw, k.size.tf, k.size.r, k.tableF, 6.0f, k.grade);
        const Checked c = Check(beam, Options(FbRule::Classic, true));
        const float expectedF = k.reduced ? static_cast<float>(k.codeF / 98.0665) : k.tableF;
        EXPECT_EQ(c.res.Basis.F, expectedF);
        EXPECT_EQ(c.res.Basis.FOrigin, k.reduced ? FFromPlateThickness : FFromGradeTable);
        if (k.reduced) EXPECT_EQ(c.res.Basis.CodeF, k.codeF);
        // The F of the options is the F of the allowable stresses.
        EXPECT_FLOAT_EQ(c.allowables.Ft, static_cast<float>(expectedF / 1.5));
        // Without the option, the table's F whatever the thickness.
        EXPECT_EQ(Check(beam, Options(FbRule::Classic)).allowables.Ft, static_cast<float>(k.tableF / 1.5));
    }
}

// Over 100 mm the notice gives no F: under an F option the beam is a fault
// with its reason (never the 40-100 mm value), F stays the grade table's;
// without the options it is checked as always.
TEST(CheckOptions, PlatesOver100MillimetresHaveNoCodeF) {
    // Of a rolled series: a built-up plate over 40 mm is a fault of its own without the thickness F option.
    const BeamRecord beam = Sized(KindWide, 900, 500, 19, 105, 0, 3.3f, 6.0f, "SM490A");
    const UnitFactors si = SetUnitFactors(SiUnits, SiUnits);
    for (const auto& [options, factors] : {std::pair{Options(FbRule::Classic, true), UnitFactors{}},
                                           std::pair{Options(FbRule::Classic, false, true), si}}) {
        const Checked c = Check(beam, options, factors);
        EXPECT_TRUE(c.res.Basis.NoCodeF);
        EXPECT_EQ(c.res.Basis.F, 3.3f);
        EXPECT_EQ(c.row.DesignNG, 1);
        const std::vector<BeamDataFault> faults = BeamCheckFaults(beam, c.res);
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].code, BeamFaultCode::NoCodeF);
        EXPECT_EQ(faults[0].japanese, "板厚 105.0 mm は告示の基準強度 F の範囲 (100 mm 以下) を超えています (計算条件の F)");
    }
    const Checked plain = Check(beam, Options(FbRule::Classic));
    EXPECT_FALSE(plain.res.Basis.NoCodeF);
    EXPECT_EQ(plain.row.DesignNG, 0);
    EXPECT_TRUE(BeamCheckFaults(beam, plain.res).empty());
}

// A built-up plate over 40 mm goes in only under the thickness F option; with
// the option switched off the plates stay and the beam is a fault with its reason.
TEST(CheckOptions, ThickBuiltUpPlatesNeedTheThicknessOption) {
    const BeamRecord beam = Sized(KindBuiltUp, 900, 400, 19, 50, 0, 3.3f, 6.0f, "SM490A");
    const Checked with = Check(beam, Options(FbRule::Classic, true));
    EXPECT_FALSE(with.res.Basis.ThickBuiltUpWithoutF);
    EXPECT_TRUE(BeamCheckFaults(beam, with.res).empty());
    const Checked without = Check(beam, Options(FbRule::Classic));
    EXPECT_TRUE(without.res.Basis.ThickBuiltUpWithoutF);
    EXPECT_EQ(without.row.DesignNG, 1);
    const std::vector<BeamDataFault> faults = BeamCheckFaults(beam, without.res);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].code, BeamFaultCode::ThickBuiltUpPlate);
    EXPECT_EQ(faults[0].japanese, "ＢＨ材の板厚 50.0 mm が 40mm を超えています (計算条件の板厚別F値低減が外れています)");
    // 40 mm is still within.
    EXPECT_TRUE(BeamCheckFaults(Sized(KindBuiltUp, 900, 400, 19, 40, 0, 3.3f, 6.0f, "SM490A"),
                                Check(Sized(KindBuiltUp, 900, 400, 19, 40, 0, 3.3f, 6.0f, "SM490A"),
                                      Options(FbRule::Classic)).res)
                    .empty());
}

// The grade table's F in use against the notice's F for the plate: a note
// where they differ by more than 1 %. SM490Y's 3.6 t/cm2 is 353.0 N/mm2
// against 325 (8.6 %); SS400's 2.4 t/cm2 is 235.4 against 235 (0.15 %), but
// 215 at 50 mm (9.5 %).
TEST(CheckOptions, GradeTableFAgainstTheCodesNoted) {
    struct Case {
        const char* grade;
        float F, tf;
        CheckOptions options;
        float noted;  // N/mm2, 0 for no note
    };
    const Case cases[] = {
        {"SM490YA", 3.6f, 13, Options(FbRule::Classic), 325},
        {"SS400", 2.4f, 13, Options(FbRule::Classic), 0},
        {"SS400", 2.4f, 50, Options(FbRule::Classic), 215},
        {"SS400", 2.4f, 50, Options(FbRule::Classic, true), 0},  // F is the code's then
        {"SM520B", 3.6f, 13, Options(FbRule::Classic), 0},       // 353.0 against 355: 0.55 %
        {"SM490YB", 3.6f, 13, CheckOptions{}, 0},                // no table at hand: nothing said
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grade) + " " + std::to_string(c.tf));
        const BeamRecord beam = Sized(KindBuiltUp, 600, 300, 12, c.tf, 0, c.F, 6.0f, c.grade);
        const Checked checked = Check(beam, c.options);
        EXPECT_EQ(checked.res.Basis.GradeCodeF, c.noted);
        const std::vector<std::string> notes = ResultNotes(beam, checked.res, UnitFactors{}, ConventionalUnits);
        const bool said = !notes.empty() && notes.back().find("告示の F=") != std::string::npos;
        EXPECT_EQ(said, c.noted > 0);
    }
    const BeamRecord y = Sized(KindBuiltUp, 600, 300, 12, 13, 0, 3.6f, 6.0f, "SM490YA");
    EXPECT_EQ(ResultNotes(y, Check(y, Options(FbRule::Classic)).res, UnitFactors{}, ConventionalUnits).back(),
              "鋼種表の F=3.600(t/cm2) は告示の F=325N/mm2 と 1% を超えて異なります");
}

// The width-thickness limits follow the F of the options too: at 215 N/mm2 a
// flange ratio of 15.5 passes that fails at 2.4 t/cm2 (limits 16.2 and 15.49).
TEST(CheckOptions, ReducedFLoosensTheWidthThicknessLimits) {
    const BeamRecord beam = Sized(KindBuiltUp, 700, 1410, 30, 45.5f, 0, 2.4f, 6.0f);  // b/tf = 15.49
    EXPECT_EQ(Check(beam, CheckOptions{}).row.FlangeRatioNG, 1);
    EXPECT_EQ(Check(beam, Options(FbRule::Classic, true)).row.FlangeRatioNG, 0);
}

// In SI units the code's N/mm2 value; in conventional units the option does
// nothing. The report then prints F = 32.5 kN/cm2 for SN490B.
TEST(CheckOptions, SiCodeF) {
    BeamRecord beam = Sized(KindNarrow, 400, 200, 8, 13, 13, 3.3f, 6.0f, "SN490B");
    const Checked conventional = Check(beam, Options(FbRule::Classic, false, true));
    EXPECT_EQ(conventional.res.Basis.F, 3.3f);
    EXPECT_EQ(conventional.res.Basis.FOrigin, FFromGradeTable);
    EXPECT_TRUE(conventional.res.Basis.Stated);

    for (auto [in, out] : {std::pair{SiUnits, SiUnits}, {ConventionalUnits, SiUnits}, {SiUnits, ConventionalUnits}}) {
        const UnitFactors factors = SetUnitFactors(in, out);
        const Checked c = Check(beam, Options(FbRule::Classic, false, true), factors);
        EXPECT_EQ(c.res.Basis.FOrigin, FFromCodeSi);
        EXPECT_EQ(c.res.Basis.F, static_cast<float>(325 / 98.0665));
        EXPECT_FLOAT_EQ(c.allowables.Ft, static_cast<float>(325 / 98.0665 / 1.5));
    }
    const UnitFactors si = SetUnitFactors(SiUnits, SiUnits);
    const auto notes = CheckBasisNotes(Check(beam, Options(FbRule::Classic, false, true), si).res.Basis, si);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0], " 横座屈:従来式");
    EXPECT_EQ(notes[1], " F=32.5(kN/cm2) 告示値 325N/mm2");

    // Both F options: a thick plate takes its step, in SI as in conventional units.
    const BeamRecord thick = Sized(KindWide, 458, 417, 30, 50, 22, 3.3f, 6.0f, "SN490B");
    const auto both = Check(thick, Options(FbRule::Aij2005, true, true), si).res.Basis;
    EXPECT_EQ(both.CodeF, 295.0f);
    const auto lines = CheckBasisNotes(both, si);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind(" 横座屈:2005年版規準式 λb=", 0), 0u);
    EXPECT_EQ(lines[1], " F=29.5(kN/cm2) 板厚50mm:295N/mm2");
}

// A grade the plate table does not list keeps its F, and the notes say so; so
// does every grade when the table is missing.
TEST(CheckOptions, GradeNotInThePlateTable) {
    BeamRecord beam = Sized(KindWide, 458, 417, 30, 50, 22, 2.4f, 6.0f, "STKN400B");
    Checked c = Check(beam, Options(FbRule::Classic, true));
    EXPECT_EQ(c.res.Basis.FOrigin, FGradeNotListed);
    EXPECT_EQ(c.res.Basis.F, 2.4f);
    EXPECT_EQ(CheckBasisNotes(c.res.Basis, UnitFactors{}).back(), " F=2.400(t/cm2) 鋼種表の値(板厚別F値表になし)");

    beam.GradeName = "SS400";
    CheckOptions noTable = Options(FbRule::Classic, true);
    noTable.plateStrengths = nullptr;
    c = Check(beam, noTable);
    EXPECT_EQ(c.res.Basis.FOrigin, FGradeNotListed);
    EXPECT_EQ(c.allowables.Ft, 1.6f);
}

template <typename T>
bool SameBits(T a, T b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameBits(const CheckResults& a, const CheckResults& b) {
    bool same = true;
    for (auto m : {&CheckResults::E, &CheckResults::G, &CheckResults::Ix, &CheckResults::Zx, &CheckResults::Ao,
                   &CheckResults::Asx, &CheckResults::IxEff, &CheckResults::ZxEff, &CheckResults::AsxEff,
                   &CheckResults::iy})
        same = same && SameBits(a.*m, b.*m);
    for (auto m : {&CheckResults::FtCheck, &CheckResults::FbCheck, &CheckResults::FsCheck, &CheckResults::M,
                   &CheckResults::QL, &CheckResults::QR, &CheckResults::Delta, &CheckResults::FlangeRatio,
                   &CheckResults::WebRatio, &CheckResults::Sigma, &CheckResults::Tau, &CheckResults::SpanRatio})
        same = same && SameBits(a.*m, b.*m);
    return same;
}

// With every option off the results and the record are those of the original
// check to the bit, with or without the plate table, and nothing is stated.
TEST(CheckOptions, AllOffIsTheOriginalCheck) {
    std::vector<BeamRecord> beams = {
        Sized(KindNarrow, 400, 200, 8, 13, 13, 2.4f, 6.0f),
        Sized(KindWide, 458, 417, 30, 50, 22, 3.3f, 9.0f, "SN490B"),
        Sized(KindBuiltUp, 600, 250, 9, 19, 0, 3.6f, 3.0f, "SM520B"),
        test::PlainBeam(5),
    };
    test::AddLoad(beams[0], UniformLoad, 3.0f, 0, 6.0f);
    beams[1].ShortTerm = 1;
    for (int in : {0, 1}) {
        for (const BeamRecord& beam : beams) {
            const UnitFactors f = SetUnitFactors(in, in);
            Project a, b;
            a.Beam(1) = beam;
            b.Beam(1) = beam;
            CheckResults ra, rb;
            BeamJudgementTable ja{}, jb{};
            CheckBeam(a, 1, test::TestDefaults(), f, ra, ja);
            CheckOptions off;
            off.plateStrengths = &InstalledTable();
            CheckBeam(b, 1, test::TestDefaults(), f, off, rb, jb);
            EXPECT_TRUE(SameBits(ra, rb));
            EXPECT_FALSE(rb.Basis.Stated);
            EXPECT_TRUE(CheckBasisNotes(rb.Basis, f).empty());
            EXPECT_EQ(a, b);
            EXPECT_EQ(ja, jb);
        }
    }
}

TEST(PlateStrengthTable, ParsesGroupsOfFour) {
    const std::string text =
        "\"*grade\",\"*40\",\"*75\",\"*over\"\r\n\"SS400\",235,215,215\r\n\" SM520B \",355,335,325\r\n"
        "\"SN490B\",325,295\r\n";
    const PlateStrengthTable t = ParsePlateStrengthTable(text);
    ASSERT_EQ(t.Rows.size(), 2u);  // the last group is incomplete
    EXPECT_EQ(t.Rows[0], (PlateStrengthRow{"SS400", 235, 215, 215}));
    ASSERT_NE(t.Find("SM520B"), nullptr);
    EXPECT_EQ(PlateStrengthFor(*t.Find("SM520B"), 40), 355);
    EXPECT_EQ(PlateStrengthFor(*t.Find("SM520B"), 40.5), 335);
    EXPECT_EQ(PlateStrengthFor(*t.Find("SM520B"), 100), 335);
    EXPECT_EQ(PlateStrengthFor(*t.Find("SM520B"), 100.5), 325);
    EXPECT_EQ(t.Find("SN490B"), nullptr);
    EXPECT_EQ(t.Find(""), nullptr);

    // Every grade of the grade table is in the installed plate table, with the
    // notice's F (N/mm2) up to 40 mm and over 40 up to 100 mm, none beyond.
    const std::map<std::string, std::pair<float, float>> notice = {
        {"SS400", {235, 215}},   {"SM400A", {235, 215}},  {"SM400B", {235, 215}},  {"SM400C", {235, 215}},
        {"SN400A", {235, 215}},  {"SN400B", {235, 215}},  {"SN400C", {235, 215}},  {"SM490A", {325, 295}},
        {"SM490B", {325, 295}},  {"SM490C", {325, 295}},  {"SN490B", {325, 295}},  {"SN490C", {325, 295}},
        {"SM490YA", {325, 295}}, {"SM490YB", {325, 295}}, {"SM520B", {355, 335}},  {"SM520C", {355, 335}},
    };
    const SteelGradeTable grades = LoadSteelGradeTable(std::string(ZOLK_SOURCE_DIR) + "/data");
    ASSERT_GT(grades.Names.size(), 10u);
    for (std::size_t i = 0; i < grades.Names.size(); ++i) {
        SCOPED_TRACE(grades.Names[i]);
        const PlateStrengthRow* row = InstalledTable().Find(grades.Names[i]);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(notice.count(grades.Names[i]), 1u);
        const auto [upTo40, upTo100] = notice.at(grades.Names[i]);
        EXPECT_EQ(row->UpTo40, upTo40);
        EXPECT_EQ(row->UpTo100, upTo100);
        EXPECT_EQ(row->Over100, 0);
    }
}

}  // namespace
}  // namespace zolk
