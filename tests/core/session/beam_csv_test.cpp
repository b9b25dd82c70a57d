// The beam table for spreadsheets: a table written by hand reads as the beams
// it describes, export then import gives the same beams (the examples and a
// seeded set typed in through the input path) with the same check results, and
// a bad row is named by line, column and reason while nothing is added.
#include "session/beam_csv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>

#include "common/cp932.h"
#include "common/leading_number.h"
#include "common/number_format.h"
#include "draft/input_check.h"
#include "engine/check_beam.h"
#include "storage/beam_extension_text.h"
#include "engine/unit_factors.h"
#include "model/units.h"
#include "session/project_session.h"
#include "session/record_transfer.h"
#include "storage/project_file.h"

namespace zolk {
namespace {

// Built once, on the first call, and then shared by reference, so each test reads against the same
// section tables, grades and defaults. The tables are indexed by series: 0 is the old JIS series
// and 1 is G3192-2000, as the hand-written table below shows.
const BeamCsvContext& Context() {
    static const BeamCsvContext context = [] {
        BeamCsvContext c;
        for (int type : {0, 1}) c.tables[static_cast<std::size_t>(type)] = LoadSectionTables(ZOLK_BIN_DIR, type);
        c.grades = LoadSteelGradeTable(ZOLK_BIN_DIR);
        DefaultsRecord& d = c.defaults;
        d.IxPercentDefault = d.ZxPercentDefault = d.AsxPercentDefault = 100;
        // The limits differ between simple beams and cantilevers and between long and short term,
        // so a default taken from the wrong group shows up as a wrong number. G1, a simple beam
        // with empty limit cells, must come back with 2 for the long-term deflection and 200 for
        // the short-term ratio.
        d.SimpleDeflLong = 2, d.SimpleDeflShort = 3, d.SimpleRatioLong = 300, d.SimpleRatioShort = 200;
        d.CantDeflLong = 2.5f, d.CantDeflShort = 3.5f, d.CantRatioLong = 250, d.CantRatioShort = 170;
        return c;
    }();
    return context;
}

// The complete heading line in column order. The unit changes only the wording of headings, yet
// the reader takes the table's unit from that wording, so the same rows mean different loads under
// the two heading lines.
std::string Headings(int16_t unit) {
    std::vector<std::string> h;
    for (int c = 0; c < BeamCsvColumnCount; ++c) h.push_back(BeamCsvHeading(c, unit));
    return CsvLine(h);
}

// A row from column -> text.
std::string Row(const std::map<int, std::string>& cells) {
    // The row has its full width from the start, so columns missing from the map become empty
    // cells and the rest stay under their headings. A misplaced cell would move the column numbers
    // the fault tests expect.
    std::vector<std::string> row(BeamCsvColumnCount);
    for (const auto& [column, text] : cells) row[static_cast<std::size_t>(column)] = text;
    return CsvLine(row);
}

// The valid row that the refusal tests spoil one cell or two at a time, so it must itself read
// without a fault. Its load fills the span exactly, 0 + 7.2 = 7.2 m, and therefore moving L1 to 1
// gives 8.2 m and is refused.
std::map<int, std::string> G1Row() {
    return {{ColNumber, "1"}, {ColName, "G1"}, {ColJis, "G3192-2000"}, {ColKind, "細幅"},
            {ColSection, "H-400x200x8x13x13"}, {ColGrade, "SS400"}, {ColSpan, "7.2"}, {ColLb, "2.4"},
            {ColSupport, "単純梁"}, {ColLoadType, "等分布荷重"}, {ColLoadValue, "4500"}, {ColL1, "0"},
            {ColL2, "7.2"}, {ColLoadHeight, "3.6"}};
}

// The fields the table holds, one by one (docs/beams-csv.md lists them).
void ExpectHeldFieldsEqual(const BeamRecord& a, const BeamRecord& b, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(a.MemberName, b.MemberName);
    EXPECT_EQ(a.SectionKind, b.SectionKind);
    EXPECT_EQ(a.SectionName, b.SectionName);
    EXPECT_EQ(a.H, b.H);
    EXPECT_EQ(a.B, b.B);
    EXPECT_EQ(a.tw, b.tw);
    EXPECT_EQ(a.tf, b.tf);
    EXPECT_EQ(a.r, b.r);
    // Section properties are compared only for a directly given section, because only there do
    // they have cells of their own. For a rolled section a filled property cell is refused, as the
    // bad cases show.
    if (a.SectionKind == KindDirect) {
        EXPECT_EQ(a.Ix, b.Ix);
        EXPECT_EQ(a.Zx, b.Zx);
        EXPECT_EQ(a.Asx, b.Asx);
        EXPECT_EQ(a.A, b.A);
    }
    EXPECT_EQ(a.GradeName, b.GradeName);
    EXPECT_EQ(a.F, b.F);
    EXPECT_EQ(a.Span, b.Span);
    EXPECT_EQ(a.BucklingLength, b.BucklingLength);
    EXPECT_EQ(a.SupportType, b.SupportType);
    EXPECT_EQ(a.MomentPosMode, b.MomentPosMode);
    EXPECT_EQ(a.MomentPos, b.MomentPos);
    EXPECT_EQ(a.IxPercent, b.IxPercent);
    EXPECT_EQ(a.ZxPercent, b.ZxPercent);
    EXPECT_EQ(a.AsxPercent, b.AsxPercent);
    EXPECT_EQ(a.NoCalc, b.NoCalc);
    EXPECT_EQ(a.ShortTerm, b.ShortTerm);
    EXPECT_EQ(a.IgnoreSelfWeight, b.IgnoreSelfWeight);
    EXPECT_EQ(a.OwnDeflLimits, b.OwnDeflLimits);
    EXPECT_EQ(a.DeflLimitLong, b.DeflLimitLong);
    EXPECT_EQ(a.DeflLimitShort, b.DeflLimitShort);
    EXPECT_EQ(a.SpanRatioLong, b.SpanRatioLong);
    EXPECT_EQ(a.SpanRatioShort, b.SpanRatioShort);
    EXPECT_EQ(a.Material, b.Material);
    // The loop indexes both beams by one count, so a difference must end the comparison here. The
    // assertion leaves only this helper, and the calling test goes on with its next beam.
    ASSERT_EQ(a.LoadCount, b.LoadCount);
    for (int i = 0; i < a.LoadCount; ++i) {
        SCOPED_TRACE("load " + std::to_string(i + 1));
        EXPECT_EQ(a.LoadType[i], b.LoadType[i]);
        EXPECT_EQ(a.LoadValue[i], b.LoadValue[i]);
        EXPECT_EQ(a.LoadLengths[i], b.LoadLengths[i]);
        EXPECT_EQ(a.LoadHeight[i], b.LoadHeight[i]);
    }
}

// Compares what the extension cells hold. The fingerprint in MemberBeam is not among these fields;
// the test of member conditions checks it against the beam it belongs to.
void ExpectHeldExtensionEqual(const BeamExtension& a, const BeamExtension& b, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(a.MomentAtMax, b.MomentAtMax);
    EXPECT_EQ(a.LbGiven, b.LbGiven);
    EXPECT_EQ(a.CheckOptions, b.CheckOptions);
    EXPECT_EQ(a.Member, b.Member);
}

// The check of every beam of both projects gives the same numbers and verdicts.
void ExpectSameChecks(Project a, Project b, int16_t inputUnit) {
    // Both projects are taken by value, so whatever the check writes into them stays out of the
    // caller's copies. The output unit is fixed at 1 for both sides, which makes the input unit
    // the only thing that varies between calls.
    const UnitFactors factors = SetUnitFactors(inputUnit, 1);
    BeamJudgementTable ja{}, jb{};
    for (int n = 1; n <= a.Settings.BeamCount; ++n) {
        CheckResults ra, rb;
        CheckBeam(a, n, Context().defaults, factors, ra, ja);
        CheckBeam(b, n, Context().defaults, factors, rb, jb);
        SCOPED_TRACE("beam " + std::to_string(n));
        EXPECT_EQ(ra.M, rb.M);
        EXPECT_EQ(ra.QL, rb.QL);
        EXPECT_EQ(ra.QR, rb.QR);
        EXPECT_EQ(ra.Delta, rb.Delta);
        EXPECT_EQ(ra.Sigma, rb.Sigma);
        EXPECT_EQ(ra.Tau, rb.Tau);
        EXPECT_EQ(ra.FbCheck, rb.FbCheck);
        EXPECT_EQ(ra.SpanRatio, rb.SpanRatio);
        // Verdicts sit at index n - 1 because beam numbers start at 1. The numbers above are
        // compared for exact equality, so a last-digit change in any field the check uses can
        // surface here even if the field comparison missed it.
        EXPECT_EQ(ja[static_cast<std::size_t>(n - 1)], jb[static_cast<std::size_t>(n - 1)]);
    }
}

// Export, import, and the imported beams in a project of their own.
std::unique_ptr<Project> RoundTrip(const Project& p, int16_t unit, CsvEncoding encoding) {
    const BeamCsvRead read = ReadBeamCsv(WriteBeamCsv(p, unit, encoding), Context());
    EXPECT_TRUE(read.ok()) << (read.faults.empty() ? "" : BeamCsvFaultText(read.faults[0], true));
    EXPECT_EQ(read.inputUnit, unit);
    auto back = std::make_unique<Project>();
    back->Settings = p.Settings;
    // The settings are copied whole and then the count is replaced by the number of beams actually
    // read. A lost beam, or a refused table that yields none, thus shows in the caller's count
    // assertion instead of being hidden by the original's count.
    back->Settings.BeamCount = static_cast<int16_t>(read.beams.size());
    for (std::size_t i = 0; i < read.beams.size(); ++i) {
        back->Beams[i] = read.beams[i].beam;
        back->Aux[i] = read.beams[i].aux;
    }
    return back;
}

TEST(BeamCsv, AHandWrittenTableReadsAsItsBeams) {
    // A cantilever with no Lb cell and only one limit of its own. Its load type is given as the
    // bare number 1, while the other rows use the name alone or the number with the name, so the
    // three spellings are all read in one table.
    std::map<int, std::string> g2 = {{ColNumber, "2"}, {ColName, "B1"}, {ColKind, "ＢＨ"},
                                     {ColSection, "BH-600x250x12x22x0"}, {ColGrade, "SM490A"}, {ColSpan, "5"},
                                     {ColSupport, "片持梁"}, {ColOwnLimits, "1"}, {ColDeflLong, "1.5"},
                                     {ColLoadType, "1"}, {ColLoadValue, "1500"}, {ColL1, "5"}};
    // The second row names no beam, so it adds a load to G1. That is why four rows below the
    // heading give three beams, with two loads on the first.
    const std::string text = Headings(ConventionalUnits) + Row(G1Row()) +
                             Row({{ColLoadType, "5:台形荷重"}, {ColLoadValue, "800"}, {ColL1, "1"}, {ColL2, "1.5"},
                                  {ColL3, "2"}, {ColL4, "1.5"}, {ColLoadHeight, "2"}}) +
                             Row(g2) + Row({{ColNumber, "3"}, {ColName, "D1"}, {ColJis, "旧ＪＩＳ"}, {ColKind, "断面性能"},
                                            {ColIo, "12000"}, {ColZo, "800"}, {ColAso, "20"}, {ColAo, "60"},
                                            {ColGrade, "SS400"}, {ColSpan, "6"}, {ColMomentPos, "2.5"},
                                            {ColRatioIx, "80"}, {ColShortTerm, "1"}});
    const BeamCsvRead read = ReadBeamCsv(text, Context());
    ASSERT_TRUE(read.ok()) << BeamCsvFaultText(read.faults[0], true);
    EXPECT_EQ(read.inputUnit, ConventionalUnits);
    EXPECT_EQ(read.encoding, CsvBytesEncoding::Utf8);
    ASSERT_EQ(read.beams.size(), 3u);

    const BeamRecord& g1 = read.beams[0].beam;
    EXPECT_EQ(read.beams[0].line, 2);
    EXPECT_EQ(read.beams[0].aux.TableType, 1);
    EXPECT_EQ(g1.MemberName, "G1");
    EXPECT_EQ(g1.SectionKind, KindNarrow);
    EXPECT_EQ(g1.SectionName, "H-400x200x8x13x13");
    EXPECT_EQ(g1.SizeText, " H-400x200x8x13x13");  // as the list box shows it
    EXPECT_EQ(g1.H, 400);
    EXPECT_EQ(g1.r, 13);
    EXPECT_EQ(g1.GradeName, "SS400");
    EXPECT_EQ(g1.F, 2.4f);  // 2400 kg/cm2 of the grade table
    EXPECT_EQ(g1.Span, 7.2f);
    EXPECT_EQ(g1.BucklingLength, 2.4f);
    EXPECT_EQ(g1.MomentPosMode, 0);
    // An empty moment position leaves mode 0, and the stored position is mid-span: 7.2 / 2 = 3.6
    // m. D1 below types 2.5 and so gets mode 1 with that value.
    EXPECT_EQ(g1.MomentPos, 3.6f);
    EXPECT_EQ(g1.IxPercent, 100);  // empty: the defaults
    EXPECT_EQ(g1.DeflLimitLong, 2);
    EXPECT_EQ(g1.SpanRatioShort, 200);
    EXPECT_EQ(g1.Material.E, 2100);  // conventional input
    ASSERT_EQ(g1.LoadCount, 2);
    EXPECT_EQ(g1.LoadType[0], UniformLoad);
    EXPECT_EQ(g1.LoadValue[0], 4.5f);  // kg/m2 -> t/m2
    EXPECT_EQ(g1.LoadLengths[0], (std::array<float, 4>{0, 7.2f, 0, 0}));
    EXPECT_EQ(g1.LoadHeight[0], 3.6f);
    EXPECT_EQ(g1.LoadType[1], TrapezoidLoad);
    EXPECT_EQ(g1.LoadValue[1], 0.8f);
    // The trapezoid's four lengths follow one another from the left end: 1 + 1.5 + 2 + 1.5 = 6 m,
    // which stays inside the 7.2 m span.
    EXPECT_EQ(g1.LoadLengths[1], (std::array<float, 4>{1, 1.5f, 2, 1.5f}));

    const BeamRecord& b1 = read.beams[1].beam;
    EXPECT_EQ(b1.SectionKind, KindBuiltUp);
    EXPECT_EQ(b1.SectionName, "BH-600x250x12x22x0");
    EXPECT_EQ(b1.SupportType, CantileverSupport);
    EXPECT_EQ(b1.BucklingLength, 5.0f);  // empty Lb follows the span
    EXPECT_EQ(b1.OwnDeflLimits, 1);
    EXPECT_EQ(b1.DeflLimitLong, 1.5f);
    // The built-up section's web area: (600 - 2 x 22) x 12 mm2 = 66.72 cm2 (single precision).
    EXPECT_NEAR(b1.Asx, 66.72, 1e-4);
    EXPECT_EQ(b1.LoadType[0], PointLoad);
    EXPECT_EQ(b1.LoadValue[0], 1.5f);
    EXPECT_EQ(b1.LoadLengths[0][0], 5.0f);

    const BeamRecord& d1 = read.beams[2].beam;
    EXPECT_EQ(read.beams[2].aux.TableType, 0);
    EXPECT_EQ(d1.SectionKind, KindDirect);
    EXPECT_EQ(d1.SectionName, "");
    EXPECT_EQ(d1.Ix, 12000);
    EXPECT_EQ(d1.A, 60);
    EXPECT_EQ(d1.MomentPosMode, 1);
    EXPECT_EQ(d1.MomentPos, 2.5f);
    EXPECT_EQ(d1.IxPercent, 80);
    EXPECT_EQ(d1.ShortTerm, 1);
    EXPECT_EQ(d1.LoadCount, 0);
}

// Covers the cells whose meaning goes beyond a plain value: an Lb that was typed rather than taken
// from the span, a moment position found by calculation, and member conditions that exist only
// when their cells are filled.
TEST(BeamCsv, CheckOptionsMemberConditionsAndTheLargestMoment) {
    std::map<int, std::string> row = G1Row();
    row[ColLb] = "7.2";  // typed, though equal to the span
    row[ColMomentPos] = "最大";
    row[ColFb2005] = "1";
    row[ColEnds] = "固定－ピン";
    row[ColFixity] = "0.5";
    row[ColSeismicML] = "-12.5";
    row[ColSeismicMR] = "8";
    row[ColBraces] = "2.4 4.8";
    row[ColBracingInVerdict] = "1";
    row[ColIgnoreSelfWeight] = "1";
    std::map<int, std::string> point = {{ColLoadType, "集中荷重"}, {ColLoadValue, "6000"}, {ColL1, "2"}};
    const BeamCsvRead read = ReadBeamCsv(Headings(ConventionalUnits) + Row(row) + Row(point), Context());
    ASSERT_TRUE(read.ok()) << BeamCsvFaultText(read.faults[0], true);
    const BeamRecord& b = read.beams[0].beam;
    const BeamExtension& e = read.beams[0].aux.Extension;
    EXPECT_TRUE(e.LbGiven);
    EXPECT_EQ(b.BucklingLength, 7.2f);
    EXPECT_TRUE(e.MomentAtMax);
    // The position is stored as a typed one, mode 1, with the calculated distance in the record.
    // Only the extension's flag tells that the largest moment was asked for, so both have to
    // survive together.
    EXPECT_EQ(b.MomentPosMode, 1);
    // Without self weight, 4.5 t/m2 x 3.6 m = 16.2 t/m over 7.2 m and 6 t at 2 m: the shear
    // 16.2 x 3.6 + 6 x 5.2 / 7.2 - 16.2 x x - (6 for x > 2) is zero at
    // x = (58.32 + 4.3333 - 6) / 16.2 = 3.4979 m.
    EXPECT_NEAR(b.MomentPos, (58.32 + 6 * 5.2 / 7.2 - 6) / 16.2, 1e-4);
    EXPECT_EQ(e.CheckOptions, (BeamCheckOptions{true, false, false}));
    ASSERT_TRUE(e.Member.has_value());
    EXPECT_EQ(e.Member->Ends, MemberEnds::FixedPin);
    EXPECT_EQ(e.Member->Fixity, 0.5);
    // Neither long-term end moment was typed, so the pair is absent rather than two zeros. The
    // seismic pair is there because both of its cells were filled.
    EXPECT_FALSE(e.Member->LongEndMoments.has_value());
    EXPECT_EQ(e.Member->SeismicEndMoments, (std::array<double, 2>{-12.5, 8}));
    EXPECT_EQ(e.Member->Braces, (std::vector<double>{2.4, 4.8}));
    EXPECT_TRUE(e.Member->BracingInVerdict);
    // The conditions carry the fingerprint of the finished beam they were read with, including the
    // calculated moment position and both loads, which ties them to that beam.
    EXPECT_EQ(e.MemberBeam, BeamFingerprint(b));
    EXPECT_EQ(BeamCsvHeading(ColLongML, SiUnits), "長期端部M左(kN･m)");
}

TEST(BeamCsv, TheUnitIsTheOneTheHeadingNames) {
    // The same row text as in the conventional tests, under SI headings. 4500 is now N/m2 and
    // becomes 4.5 kN/m2, and the material constants change to the SI ones, although no cell of the
    // row differs.
    const BeamCsvRead si = ReadBeamCsv(Headings(SiUnits) + Row(G1Row()), Context());
    ASSERT_TRUE(si.ok());
    EXPECT_EQ(si.inputUnit, SiUnits);
    EXPECT_EQ(si.beams[0].beam.LoadValue[0], 4.5f);  // N/m2 -> kN/m2
    EXPECT_EQ(si.beams[0].beam.Material.E, 2090.418212890625f);
    EXPECT_EQ(BeamCsvHeading(ColLoadValue, SiUnits), "荷重値(N･N/m2)");
    EXPECT_EQ(BeamCsvHeading(ColLoadValue, ConventionalUnits), "荷重値(kg･kg/m2)");
}

TEST(BeamCsv, ExamplesComeBackWithTheirFieldsAndChecks) {
    for (const char* name : {"office-floor", "workshop-conventional"}) {
        auto p = std::make_unique<Project>();
        ASSERT_TRUE(ReadProjectFile(std::string(ZOLK_SOURCE_DIR) + "/examples/" + name + ".Tav", *p).ok) << name;
        int16_t in = 0, out = 0;
        // The table is written in the project's input unit, so only that half of the mode is used
        // for the round trip and for the checks.
        DecodeUnitMode(p->Settings.UnitMode, in, out);
        for (CsvEncoding e : {CsvEncoding::Utf8WithBom, CsvEncoding::Cp932}) {
            auto back = RoundTrip(*p, in, e);
            ASSERT_EQ(back->Settings.BeamCount, p->Settings.BeamCount) << name;
            for (int n = 1; n <= p->Settings.BeamCount; ++n) {
                ExpectHeldFieldsEqual(p->Beam(n), back->Beam(n), std::string(name) + " beam " + std::to_string(n));
                ExpectHeldExtensionEqual(p->AuxOf(n).Extension, back->AuxOf(n).Extension, name);
                EXPECT_EQ(p->AuxOf(n).TableType, back->AuxOf(n).TableType);
            }
            ExpectSameChecks(*p, *back, in);
        }
    }
}

// A number of `digits` significant digits between lo and hi, as a user types it.
std::string Typed(std::mt19937& rng, double lo, double hi, int digits = 9) {
    char buf[64];
    // Nine significant digits are enough to tell any two single-precision values apart, so the
    // typed text exercises the full precision of the record. With that many digits the ranges used
    // here print without an exponent, such as 3e5 as 300000, as a user would type them.
    std::snprintf(buf, sizeof buf, "%.*g", digits, std::uniform_real_distribution<double>(lo, hi)(rng));
    return buf;
}

// Fifty beams typed in through the input path with random values of full
// single precision, and loads of random floats put straight into the record.
std::unique_ptr<Project> SeededProject(std::mt19937& rng, int16_t unit) {
    const BeamCsvContext& c = Context();
    ProgramState state;
    state.InputUnit = unit;
    // Gives 0 to n - 1, so pick(2) is an even choice and pick(MaxLoads + 1) includes both no loads
    // and the full number.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    int stored = 0;
    // The counter moves only when a beam is kept. A draft refused by either test below is dropped
    // and drawn afresh, so the project still ends with every slot filled.
    while (stored < MaxBeams) {
        BeamDraft in;
        // Another name for the same draft, not a copy: whatever is written through t is also seen
        // through in.
        BeamDraft& t = in;
        // The span is read back to single precision first, and its text, Lb and the load lengths
        // are all drawn from that one value. Were the lengths drawn from the unrounded number,
        // they could disagree with the span that is stored.
        const float span = LeadingSingle(Typed(rng, 1, 50));
        t.MemberName = "B" + std::to_string(stored + 1);
        t.Span = FormatGeneral(span);
        t.Lb = pick(2) ? "" : Typed(rng, 0.1, span * 0.99);
        in.TableType = pick(2);
        in.SectionKind = pick(6);
        if (in.SectionKind <= KindConstantOuter) {
            const auto& list = c.tables[static_cast<std::size_t>(in.TableType)][static_cast<std::size_t>(in.SectionKind)];
            in.DesignationIndex = pick(static_cast<int>(list.size()));
            in.Designation = " " + list[static_cast<std::size_t>(in.DesignationIndex)];
        } else if (t.BuiltUp()) {
            t.Plates = {Typed(rng, 300, 900), Typed(rng, 150, 300), Typed(rng, 6, 16), Typed(rng, 9, 28),
                        pick(2) ? "0" : Typed(rng, 5, 12, 3)};
        }
        t.Properties = in.SectionKind == KindDirect
                       ? std::array<std::string, 4>{Typed(rng, 1e3, 3e5), Typed(rng, 100, 8000), Typed(rng, 5, 150),
                                                    Typed(rng, 10, 400)}
                       : std::array<std::string, 4>{"1", "1", "1", "1"};
        in.GradeIndex = pick(static_cast<int>(c.grades.Names.size()));
        in.Grade = c.grades.Names[static_cast<std::size_t>(in.GradeIndex)];
        t.Ratios = {Typed(rng, 50, 100), Typed(rng, 50, 100), Typed(rng, 50, 100)};
        t.Limits = {Typed(rng, 0.5, 5), Typed(rng, 0.5, 5), std::to_string(100 + pick(400)), std::to_string(100 + pick(400))};
        t.OwnLimits = pick(2);
        in.NoCalc = pick(4) == 0;
        in.ShortTerm = pick(2) == 1;
        in.IgnoreSelfWeight = pick(2) == 1;
        in.SupportType = t.SupportType = pick(3) == 0;
        in.MomentPosMode = t.MomentPosMode = pick(4);  // 2, 3: where |M| is largest, or mid-span
        // Folding 3 into 0 gives mid-span half of the draws, and the typed position and the
        // largest moment a quarter each.
        if (in.MomentPosMode == 3) in.MomentPosMode = t.MomentPosMode = 0;
        t.MomentPos = in.MomentPosMode == 1 ? Typed(rng, 0, span * 0.99) : "";
        // This relies on the order of the message codes: those from MsgSpanOverMaximum upwards
        // drop the draft, and lower ones let it through. Moving a message across that point
        // changes which beams the set contains.
        if (ValidateBeamInput(t) >= MsgSpanOverMaximum) continue;
        BeamRecord b;
        std::string fault;
        if (!BeamFromDraft(BeamRecord{}, in, c.grades, unit, b, fault)) continue;
        b.LoadCount = static_cast<int16_t>(pick(MaxLoads + 1));
        for (int i = 0; i < b.LoadCount; ++i) {
            const int type = 1 + pick(6);
            b.LoadType[i] = static_cast<int16_t>(type);
            b.LoadValue[i] = std::uniform_real_distribution<float>(0.001f, 99.0f)(rng);
            const float l1 = std::uniform_real_distribution<float>(0, span * 0.4f)(rng);
            // Keeps each load inside the span. With a 10 m span and l1 at its largest, 4 m, rest
            // is 5.4 m; three trapezoid parts of at most 1.782 m each then end at 9.346 m, and a
            // single part at 9.4 m.
            const float rest = (span - l1) * 0.9f;
            auto part = [&](float share) { return std::uniform_real_distribution<float>(0.01f, rest * share)(rng); };
            if (type == PointLoad) {
                b.LoadLengths[i] = {l1, 0, 0, 0};
            } else if (type == TrapezoidLoad) {
                b.LoadLengths[i] = {l1, part(0.33f), part(0.33f), part(0.33f)};
            } else {
                b.LoadLengths[i] = {l1, part(1), 0, 0};
            }
            // A point load keeps height 0 because the table refuses a height cell for that type,
            // so any other value could not come back.
            b.LoadHeight[i] = type == PointLoad ? 0 : std::uniform_real_distribution<float>(0.1f, 9.0f)(rng);
        }
        // The counter has not moved yet, so stored + 1 is the slot that Beam(stored) and
        // AuxOf(stored) name after the increment below. The extension and the beam must end up
        // under the same number.
        BeamExtension& ext = state.project.AuxOf(stored + 1).Extension;
        ext = BeamExtension{};
        ext.LbGiven = !t.Lb.empty();
        ext.MomentAtMax = in.MomentPosMode == MomentAtLargest;
        // The position depends on the loads, so it is worked out only after they are in the
        // record, and before the fingerprint is taken further down.
        if (ext.MomentAtMax && b.SupportType == SimpleSupport)
            b.MomentPos = LargestMomentPos(b, SetUnitFactors(unit, unit));
        ext.CheckOptions = {pick(2) == 1, pick(2) == 1, pick(2) == 1};
        // Member conditions go only to simple beams, since the table refuses them on a cantilever.
        if (b.SupportType == SimpleSupport && pick(2)) {
            MemberConditions m;
            m.Ends = static_cast<MemberEnds>(pick(4));
            m.Fixity = std::uniform_real_distribution<double>(0, 1)(rng);
            if (pick(2)) m.LongEndMoments = std::array<double, 2>{std::uniform_real_distribution<double>(-30, 0)(rng),
                                                                 std::uniform_real_distribution<double>(-30, 0)(rng)};
            if (!b.ShortTerm && pick(2))
                m.SeismicEndMoments = std::array<double, 2>{std::uniform_real_distribution<double>(-50, 50)(rng),
                                                            std::uniform_real_distribution<double>(-50, 50)(rng)};
            double x = 0;
            for (int k = pick(4); k > 0; --k) {
                // Each brace lies beyond the one before, so the list is ascending. At most three
                // steps of up to a fifth of the span are taken, so on a 10 m span the last brace
                // is no further than 6 m.
                x += std::uniform_real_distribution<double>(0.01, span / 5.0)(rng);
                if (x < span) m.Braces.push_back(x);
            }
            m.BracingInVerdict = pick(2);
            ext.Member = m;
            // Taken when no field of the beam will change any more; a later change to b would
            // leave the conditions tied to a beam that is not the one stored.
            ext.MemberBeam = BeamFingerprint(b);
        }
        ++stored;
        state.project.Beam(stored) = b;
        state.project.AuxOf(stored).TableType = in.TableType;
    }
    state.project.Settings.BeamCount = MaxBeams;
    // Sets the input unit to the one asked for and the output unit to 1: unit 0 gives mode 1 and
    // unit 1 gives mode 3. The input half must match the unit the beams were typed in.
    state.project.Settings.UnitMode = static_cast<int16_t>(2 * unit + 1);
    return std::make_unique<Project>(state.project);
}

TEST(BeamCsv, ASeededSetComesBackToTheBit) {
    // The fixed seed makes a failure repeatable with the same standard library; the distributions
    // may draw differently with another. One generator runs through all eight projects, so an
    // added or removed draw in SeededProject changes every beam after it.
    std::mt19937 rng(20270103);
    for (int16_t unit : {int16_t{ConventionalUnits}, int16_t{SiUnits}}) {
        for (int round = 0; round < 4; ++round) {
            auto p = SeededProject(rng, unit);
            auto back = RoundTrip(*p, unit, round % 2 ? CsvEncoding::Cp932 : CsvEncoding::Utf8WithBom);
            ASSERT_EQ(back->Settings.BeamCount, MaxBeams);
            for (int n = 1; n <= MaxBeams; ++n) {
                ExpectHeldFieldsEqual(p->Beam(n), back->Beam(n), "beam " + std::to_string(n));
                ExpectHeldExtensionEqual(p->AuxOf(n).Extension, back->AuxOf(n).Extension, "beam " + std::to_string(n));
                EXPECT_EQ(p->AuxOf(n).TableType, back->AuxOf(n).TableType);
            }
            ExpectSameChecks(*p, *back, unit);
        }
    }
}

// One refused table and the place its first fault must name. Lines and columns count from 1 while
// the column constants count from 0, hence the + 1 in the cases. Column 0 stands for a fault of
// the whole line, such as a missing unit heading or a quote that is never closed.
struct BadCase {
    const char* what;
    std::string text;
    int line;
    int column;
    const char* reason;  // a part of the Japanese reason
};

std::string WithCells(const std::map<int, std::string>& cells) {
    std::map<int, std::string> row = G1Row();
    for (const auto& [column, value] : cells) row[column] = value;
    return Headings(ConventionalUnits) + Row(row);
}

std::string WithCell(int column, const std::string& value) {
    std::map<int, std::string> row = G1Row();
    row[column] = value;
    return Headings(ConventionalUnits) + Row(row);
}

TEST(BeamCsv, BadRowsAreNamedByLineColumnAndReason) {
    const std::string head = Headings(ConventionalUnits);
    std::string loads21 = head + Row(G1Row());
    for (int i = 0; i < 20; ++i) loads21 += Row({{ColLoadType, "集中荷重"}, {ColLoadValue, "100"}, {ColL1, "1"}});
    // The place named is the cell to correct, which need not be the one that was changed. A wrong
    // kind is reported at the section it no longer matches, a lone left end moment at the empty
    // right one, and a fixity without end conditions at the empty ends cell.
    const BadCase cases[] = {
        {"a number with a comma", WithCell(ColSpan, "7,2"), 2, ColSpan + 1, "数値として読めない"},
        {"a section not in the tables", WithCell(ColSection, "H-401x200x8x13x13"), 2, ColSection + 1, "断面表にありません"},
        {"a section of the other series", WithCell(ColKind, "広幅"), 2, ColSection + 1, "広幅 (G3192-2000) の断面表"},
        {"a distributed load beyond the span", WithCell(ColL1, "1"), 2, ColL1 + 1, "スパン長と荷重長さ"},
        {"a point load beyond the span",
         head + Row(G1Row()) + Row({{ColLoadType, "集中荷重"}, {ColLoadValue, "100"}, {ColL1, "7.5"}}), 3, ColL1 + 1,
         "スパン長と荷重長さ"},
        {"a load without its value", WithCell(ColLoadValue, ""), 2, ColLoadValue + 1, "荷重データを入力"},
        {"a cell the load type does not use",
         head + Row(G1Row()) + Row({{ColLoadType, "集中荷重"}, {ColLoadValue, "100"}, {ColL1, "1"}, {ColLoadHeight, "2"}}), 3,
         ColLoadHeight + 1, "使わない欄"},
        {"an unknown grade", WithCell(ColGrade, "SS999"), 2, ColGrade + 1, "鋼種の表にありません"},
        {"an unknown kind", WithCell(ColKind, "丸鋼"), 2, ColKind + 1, "選べません"},
        {"an unknown load type", WithCell(ColLoadType, "7"), 2, ColLoadType + 1, "選べません"},
        {"Lb beyond the span", WithCell(ColLb, "8"), 2, ColLb + 1, "横座屈長(Lb)がスパン長を超えて"},
        {"a span over 50 m", WithCell(ColSpan, "51"), 2, ColSpan + 1, "最大値を超えて"},
        {"an effective ratio of 0", WithCell(ColRatioZx, "0"), 2, ColRatioZx + 1, "有効率"},
        {"a long member name", WithCell(ColName, "ABCDEFGHIJKLMNOPQRS"), 2, ColName + 1, "18 文字まで"},
        {"a flag that is no flag", WithCell(ColNoCalc, "はい"), 2, ColNoCalc + 1, "1 (する)"},
        {"properties with a rolled section", WithCell(ColIo, "100"), 2, ColIo + 1, "断面性能"},
        {"a load row with a beam's cell",
         head + Row(G1Row()) + Row({{ColSpan, "6"}, {ColLoadType, "集中荷重"}, {ColLoadValue, "1"}, {ColL1, "1"}}), 3,
         ColSpan + 1, "梁の欄を空けて"},
        {"a load row before any beam",
         head + Row({{ColLoadType, "集中荷重"}, {ColLoadValue, "1"}, {ColL1, "1"}}) + Row(G1Row()), 2, ColNumber + 1,
         "荷重の行があります"},
        {"twenty-one loads", loads21, 22, ColLoadType + 1, "20"},
        {"an unknown heading", "No.,荷重値(kg･kg/m2),スパン\r\n", 1, 3, "見出しは使えません"},
        {"no unit heading", "No.,部材名\r\n1,G1\r\n", 1, 0, "入力単位"},
        {"a quote never closed", head + "1,\"G1\r\n", 2, 0, "閉じられていません"},
        {"member conditions without their ends", WithCell(ColFixity, "0.5"), 2, ColEnds + 1, "端部条件を入力"},
        {"a fixity above 1", WithCells({{ColEnds, "固定－固定"}, {ColFixity, "1.5"}}), 2, ColFixity + 1, "固定度は0～100%"},
        {"one end moment alone", WithCells({{ColEnds, "固定－固定"}, {ColLongML, "-5"}}), 2, ColLongMR + 1, "左右とも"},
        {"a brace beyond the span", WithCells({{ColEnds, "ピン－ピン"}, {ColBraces, "3 8"}}), 2, ColBraces + 1,
         "スパンの内側"},
        {"braces not a list of numbers", WithCells({{ColEnds, "ピン－ピン"}, {ColBraces, "3,5"}}), 2, ColBraces + 1,
         "数値として読めない"},
        {"member conditions on a cantilever", WithCells({{ColEnds, "ピン－ピン"}, {ColSupport, "片持梁"}}), 2, ColEnds + 1,
         "片持梁には部材条件"},
        {"an unknown end condition", WithCells({{ColEnds, "ローラー"}}), 2, ColEnds + 1, "選べません"},
        {"a moment heading of the other unit",
         Headings(ConventionalUnits).replace(Headings(ConventionalUnits).find("長期端部M左(t･m)"), std::string("長期端部M左(t･m)").size(),
                                             "長期端部M左(kN･m)"),
         1, ColLongMR + 1, "単位がほかの見出しの単位と違います"},
        {"a BH without its five sizes", WithCell(ColKind, "ＢＨ") + "", 2, ColSection + 1, "BH-HxBxtwxtfxr"},
    };
    for (const BadCase& c : cases) {
        const BeamCsvRead read = ReadBeamCsv(c.text, Context());
        // Ends the whole test if a bad table is accepted, because the lines below read its first
        // fault.
        ASSERT_FALSE(read.ok()) << c.what;
        EXPECT_TRUE(read.beams.empty()) << c.what;
        const BeamCsvFault& f = read.faults[0];
        EXPECT_EQ(f.line, c.line) << c.what;
        EXPECT_EQ(f.column, c.column) << c.what;
        // Only a part of the reason is compared, so its wording may change around that part. The
        // English reason just has to be present.
        EXPECT_NE(f.reason.find(c.reason), std::string::npos) << c.what << ": " << f.reason;
        EXPECT_FALSE(f.reasonEn.empty()) << c.what;
    }
}

TEST(BeamCsv, EveryRefusedRowIsListedAndNoBeamOfTheFileIsAdded) {
    std::map<int, std::string> good2 = G1Row(), bad3 = G1Row(), bad4 = G1Row();
    good2[ColNumber] = "2";
    bad3[ColNumber] = "3", bad3[ColSpan] = "abc";
    bad4[ColNumber] = "4", bad4[ColGrade] = "";
    const BeamCsvRead read =
        ReadBeamCsv(Headings(ConventionalUnits) + Row(G1Row()) + Row(good2) + Row(bad3) + Row(bad4), Context());
    EXPECT_TRUE(read.beams.empty());
    ASSERT_EQ(read.faults.size(), 2u);
    EXPECT_EQ(BeamCsvFaultText(read.faults[0], true),
              "line 4, column 11 (ｽﾊﾟﾝ長(m)): not a plain number (use \".\" as the decimal point and no \",\" between digits)");
    EXPECT_EQ(BeamCsvFaultText(read.faults[1], false), "5行目 10列 (鋼種): 鋼種を入力してください。");
}

TEST(BeamCsv, ColumnsMayComeInAnyOrderAndBeLeftOut) {
    // A short table in CP932: the headings it has, in its own order.
    const std::string text = Utf8ToCp932(
        "荷重値(kg･kg/m2),No.,ｽﾊﾟﾝ長(m),鋼種,断面,断面種別,荷重種別,L1(m)\r\n"
        "1000,1,6,SS400,H-300x150x6.5x9x13,細幅,集中荷重,3\r\n");
    // Columns left out behave like empty cells: without an Lb column the buckling length follows
    // the 6 m span. The load is matched by its heading although it comes first, and 1000 kg
    // becomes 1 t.
    const BeamCsvRead read = ReadBeamCsv(text, Context());
    ASSERT_TRUE(read.ok()) << BeamCsvFaultText(read.faults[0], true);
    EXPECT_EQ(read.encoding, CsvBytesEncoding::Cp932);
    ASSERT_EQ(read.beams.size(), 1u);
    const BeamRecord& b = read.beams[0].beam;
    EXPECT_EQ(b.H, 300);
    EXPECT_EQ(b.tw, 6.5f);
    EXPECT_EQ(b.LoadValue[0], 1.0f);
    EXPECT_EQ(b.LoadLengths[0][0], 3.0f);
    EXPECT_EQ(b.BucklingLength, 6.0f);
}

TEST(BeamCsv, FiftyOneBeamsAreRefused) {
    std::string text = Headings(ConventionalUnits);
    for (int n = 1; n <= 51; ++n) {
        std::map<int, std::string> row = G1Row();
        row[ColNumber] = std::to_string(n);
        text += Row(row);
    }
    const BeamCsvRead read = ReadBeamCsv(text, Context());
    ASSERT_EQ(read.faults.size(), 1u);
    EXPECT_EQ(read.faults[0].line, 52);
    EXPECT_TRUE(read.beams.empty());
}

TEST(BeamCsv, AppendingGoesThroughTheSessionAsOneStep) {
    ProjectSession s;
    // The session's unit is set first because a table is accepted only in that unit. The SI table
    // is refused with a message naming its unit, and the project stays empty, so the second append
    // starts from nothing.
    s.TakeInputUnit(ConventionalUnits);
    const BeamCsvRead si = ReadBeamCsv(Headings(SiUnits) + Row(G1Row()), Context());
    const CommandResult refused = s.AppendBeams(si);
    EXPECT_EQ(refused.outcome, Outcome::StoreFault);
    EXPECT_NE(refused.message.find("ＳＩ (N)"), std::string::npos);
    EXPECT_EQ(s.BeamCount(), 0);

    // An empty project shows the first beam added, bound to it and unedited.
    const BeamCsvRead kg = ReadBeamCsv(Headings(ConventionalUnits) + Row(G1Row()), Context());
    const CommandResult added = s.AppendBeams(kg);
    ASSERT_TRUE(added.ok());
    EXPECT_TRUE(added.changes.shownBeam);
    EXPECT_EQ(s.BeamCount(), 1);
    EXPECT_TRUE(s.ShowsStoredBeam());
    EXPECT_FALSE(s.InputEdited());
    EXPECT_TRUE(s.Modified());
    // A single undo takes the whole append back, and the count returns to 0.
    ASSERT_TRUE(s.Undo().ok());
    EXPECT_EQ(s.BeamCount(), 0);
}

}  // namespace
}  // namespace zolk
