/*
 * Exercises the search for bad input data in a beam record and its effect on the judgement of the
 * beam. The tests start from a beam, usually one that passes, change a few of its fields and ask
 * BeamDataFaults for the list of faults, with code, load number and text in two languages. Many
 * then run the full check through the Judged helper, to see that a fault turns the beam NG or that
 * harmless data leaves it OK. The last test covers the other way to NG: sound data whose computed
 * results are not finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/beam_data_faults.h"
#include "engine/beam_section.h"
#include "engine/check_beam.h"
#include "engine_test_util.h"

namespace zolk {
namespace {

// The fault texts tell +Inf, -Inf and NaN apart, so the cases use Inf with both signs as well as
// NaN.
constexpr float Inf = std::numeric_limits<float>::infinity();
const float NaN = std::nanf("");

// A beam that is OK: 6 m, a uniform load of 2 t/m and a point load.
BeamRecord GoodBeam() {
    // The tests rely on the order of these loads: slot 0 is the uniform load, reported as load 1,
    // and slot 1 the point load, reported as load 2. The uniform load is value 1.0 times height
    // 2.0, which gives the 2 t/m. Swapping or adding loads here would change the load numbers and
    // texts expected below.
    BeamRecord b = test::PlainBeam(6);
    test::AddLoad(b, UniformLoad, 1.0f, 0, 6, 0, 0, 2.0f);
    test::AddLoad(b, PointLoad, 0.5f, 3);
    return b;
}

// Runs the whole check on a project that holds just this beam and returns its judgement row. The
// beam is copied into the project, so whatever the check does to its record does not reach the
// caller's. Pass results to get the computed values as well; with null they are dropped.
BeamJudgementRow Judged(const BeamRecord& beam, CheckResults* results = nullptr) {
    Project project;
    project.Settings.BeamCount = 1;
    // Beams are numbered from 1 while the rows of the table start at 0, so beam 1 is judged in
    // table[0].
    project.Beam(1) = beam;
    CheckResults r;
    BeamJudgementTable table{};
    CheckBeam(project, 1, test::TestDefaults(), UnitFactors{}, r, table);
    if (results) *results = r;
    return table[0];
}

// The baseline for the tests that spoil this beam: if it had a fault or were NG by itself, an NG
// after spoiling it would prove nothing.
TEST(BeamDataFaults, AGoodBeamHasNoneAndIsOk) {
    EXPECT_TRUE(BeamDataFaults(GoodBeam()).empty());
    EXPECT_FALSE(HasBeamDataFaults(GoodBeam()));
    EXPECT_EQ(Judged(GoodBeam()).DesignNG, 0);
}

// Each fault names itself in both languages, and makes the beam NG although
// its numbers would pass.
TEST(BeamDataFaults, EachFaultIsNamedAndMakesTheBeamNg) {
    // Each row must cause exactly one fault. Where a row sets several fields, the extra ones make
    // the bad value count or keep the rest valid: the short-term ratio is read only with
    // OwnDeflLimits and ShortTerm set, and the 4 m span takes MomentPos and BucklingLength down
    // with it, so that only the load from 3 to 3 + 2 = 5 m is wrong. The load field counts from 1,
    // as in the texts, and is 0 for a fault that belongs to the beam and not to a load.
    struct Case {
        const char* name;
        std::function<void(BeamRecord&)> spoil;
        BeamFaultCode code;
        int load;
        const char* japanese;
        const char* english;
    } cases[] = {
        {"a load type beyond 6 carrying a heavy load", [](BeamRecord& b) { b.LoadType[0] = 7, b.LoadValue[0] = 50; },
         BeamFaultCode::LoadType, 1, "荷重タイプが不正です (荷重 1)", "load 1: type 7 is not a load type"},
        {"load type 0", [](BeamRecord& b) { b.LoadType[1] = 0; }, BeamFaultCode::LoadType, 2,
         "荷重タイプが不正です (荷重 2)", "load 2: type 0 is not a load type"},
        {"load value NaN", [](BeamRecord& b) { b.LoadValue[1] = NaN; }, BeamFaultCode::LoadValue, 2,
         "荷重値の数値が不正です (荷重 2)", "load 2: the load value is not a finite number (NaN)"},
        {"load length -Inf", [](BeamRecord& b) { b.LoadLengths[0][1] = -Inf; }, BeamFaultCode::LoadLength, 1,
         "荷重の長さＬ2の数値が不正です (荷重 1)", "load 1: the length L2 is not a finite number (-Inf)"},
        {"load height +Inf", [](BeamRecord& b) { b.LoadHeight[0] = Inf; }, BeamFaultCode::LoadHeight, 1,
         "荷重の高さＨの数値が不正です (荷重 1)", "load 1: the height H is not a finite number (+Inf)"},
        {"section kind 6", [](BeamRecord& b) { b.SectionKind = 6; }, BeamFaultCode::SectionKind, 0,
         "断面の種類が不正です (6)", "section kind 6 is outside 0 to 5"},
        {"section kind -1", [](BeamRecord& b) { b.SectionKind = -1; }, BeamFaultCode::SectionKind, 0,
         "断面の種類が不正です (-1)", "section kind -1 is outside 0 to 5"},
        {"support type 2", [](BeamRecord& b) { b.SupportType = 2; }, BeamFaultCode::SupportType, 0,
         "支持条件が不正です (2)", "support type 2 is neither 0 (simple beam) nor 1 (cantilever)"},
        {"support type -1", [](BeamRecord& b) { b.SupportType = -1; }, BeamFaultCode::SupportType, 0,
         "支持条件が不正です (-1)", "support type -1 is neither 0 (simple beam) nor 1 (cantilever)"},
        {"own long-term L/0", [](BeamRecord& b) { b.OwnDeflLimits = 1, b.DeflLimitLong = 5, b.SpanRatioLong = 0; },
         BeamFaultCode::OwnSpanRatio, 0, "長期変形角 L / の判定値が 0 以下です (L/0)",
         "own long-term span/deflection limit L/0 is not positive"},
        {"own short-term L/-300",
         [](BeamRecord& b) { b.OwnDeflLimits = 1, b.ShortTerm = 1, b.DeflLimitShort = 5, b.SpanRatioShort = -300; },
         BeamFaultCode::OwnSpanRatio, 0, "短期変形角 L / の判定値が 0 以下です (L/-300)",
         "own short-term span/deflection limit L/-300 is not positive"},
        {"F +Inf on a typed-in section", [](BeamRecord& b) { b.F = Inf; }, BeamFaultCode::NotFinite, 0,
         "Ｆ値の数値が不正です (+Inf)", "F is not a finite number (+Inf)"},
        {"E +Inf", [](BeamRecord& b) { b.Material.E = Inf; }, BeamFaultCode::NotFinite, 0,
         "ヤング係数Ｅの数値が不正です (+Inf)", "Material.E is not a finite number (+Inf)"},
        {"Ix +Inf", [](BeamRecord& b) { b.Ix = INFINITY; }, BeamFaultCode::NotFinite, 0,
         "断面二次モーメントIxの数値が不正です (+Inf)", "Ix is not a finite number (+Inf)"},
        {"Zx +Inf", [](BeamRecord& b) { b.Zx = INFINITY; }, BeamFaultCode::NotFinite, 0,
         "断面係数Zxの数値が不正です (+Inf)", "Zx is not a finite number (+Inf)"},
        {"span NaN", [](BeamRecord& b) { b.Span = NaN; }, BeamFaultCode::NotFinite, 0,
         "スパン長の数値が不正です (NaN)", "Span is not a finite number (NaN)"},
        {"load count -1", [](BeamRecord& b) { b.LoadCount = -1; }, BeamFaultCode::LoadCount, 0,
         "荷重数が不正です (-1)", "load count -1 is outside 0 to 20"},
        // Files bring what the window refuses: the check would judge them OK.
        {"point load beyond the span", [](BeamRecord& b) { b.LoadLengths[1][0] = 6.5f; },
         BeamFaultCode::LoadOutsideSpan, 2, "荷重がスパン長を超えています (荷重 2, a = 6.5 m, スパン 6 m)",
         "load 2: the point load at 6.5 m is beyond the span of 6 m"},
        {"point load before the left support", [](BeamRecord& b) { b.LoadLengths[1][0] = -0.5f; },
         BeamFaultCode::LoadOutsideSpan, 2, "荷重が支点の外にあります (荷重 2, a = -0.5 m)",
         "load 2: the point load at -0.5 m is before the left support"},
        {"uniform load over 3 to 5 m on a 4 m span",
         [](BeamRecord& b) { b.Span = 4, b.MomentPos = 2, b.BucklingLength = 4, b.LoadLengths[0] = {3, 2, 0, 0}; },
         BeamFaultCode::LoadOutsideSpan, 1, "荷重がスパン長を超えています (荷重 1, 3～5 m, スパン 4 m)",
         "load 1: the load runs from 3 m to 5 m, beyond the span of 4 m"},
        {"trapezoid ending beyond the span",
         [](BeamRecord& b) { b.LoadType[0] = TrapezoidLoad, b.LoadLengths[0] = {1, 2, 2, 1.5f}; },
         BeamFaultCode::LoadOutsideSpan, 1, "荷重がスパン長を超えています (荷重 1, 1～6.5 m, スパン 6 m)",
         "load 1: the load runs from 1 m to 6.5 m, beyond the span of 6 m"},
        {"distributed load starting before the support", [](BeamRecord& b) { b.LoadLengths[0] = {-1, 3, 0, 0}; },
         BeamFaultCode::LoadOutsideSpan, 1, "荷重が支点の外から始まっています (荷重 1, Ｌ1 = -1 m)",
         "load 1: the load starts at -1 m, before the left support"},
        {"a part length below 0", [](BeamRecord& b) { b.LoadLengths[0] = {1, -2, 0, 0}; },
         BeamFaultCode::LoadLengthNegative, 1, "荷重の長さＬ2が負の値です (荷重 1, -2 m)",
         "load 1: the length L2 -2 m is below 0"},
        {"Lb below 0", [](BeamRecord& b) { b.BucklingLength = -1; }, BeamFaultCode::BucklingLength, 0,
         "横座屈長 Lb が負の値です (-1 m)", "BucklingLength -1 m is below 0"},
        {"moment position beyond the span", [](BeamRecord& b) { b.MomentPos = 7; },
         BeamFaultCode::MomentPosOutsideSpan, 0, "曲げＭ算定位置 7 m がスパン (6 m) の外にあります",
         "MomentPos 7 m is beyond the span of 6 m"},
        {"moment position before the support", [](BeamRecord& b) { b.MomentPos = -0.25f; },
         BeamFaultCode::MomentPosOutsideSpan, 0, "曲げＭ算定位置 -0.25 m がスパン (6 m) の始点より前にあります",
         "MomentPos -0.25 m is before the left support"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh beam for every case, so that no fault carries over into the next one.
        BeamRecord beam = GoodBeam();
        c.spoil(beam);
        const std::vector<BeamDataFault> faults = BeamDataFaults(beam);
        // Asserted, not just expected, because the lines below read faults[0]. The exact count
        // also shows that one bad value does not set off further faults.
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].code, c.code);
        EXPECT_EQ(faults[0].load, c.load);
        EXPECT_EQ(faults[0].japanese, c.japanese);
        EXPECT_EQ(faults[0].english, c.english);
        // The yes-or-no query has to agree with the list.
        EXPECT_TRUE(HasBeamDataFaults(beam));
        EXPECT_EQ(Judged(beam).DesignNG, 1);
    }
}

// The ends of the span hold a margin of 1e-5 of the span for the rounding of
// typed sums, never an absolute one: at 16 m a float step is 1.9e-6 m.
TEST(BeamDataFaults, LoadsAtTheEndsOfTheSpanWithinRounding) {
    // The load ends at start + length. The margin is 1.6e-4 m on the 16 m span, so an excess of
    // 1.5e-4 m passes and 2e-4 m does not. On the 2 m span it is only 2e-5 m: 1e-4 m past the end
    // is a fault, while 1e-5 m before the support is not.
    struct Case {
        float span, start, length;
        bool fault;
    } cases[] = {
        {16, 10, std::nextafter(6.0f, 7.0f), false},  // one float step past 16 m
        {16, 10, 6.00015f, false},                     // 0.15 mm: under 1e-5 of 16 m
        {16, 10, 6.0002f, true},                       // 0.2 mm past
        {2, 0, 2.0001f, true},                         // 0.1 mm past is 5e-5 of 2 m
        {2, -1e-5f, 2, false},                         // starts 0.01 mm before the support
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        BeamRecord b = test::PlainBeam(c.span);
        test::AddLoad(b, UniformLoad, 1.0f, c.start, c.length);
        EXPECT_EQ(HasBeamDataFaults(b), c.fault);
        // The use of at(0) makes an empty list throw, which fails the test, where an index would
        // read past the end.
        if (c.fault) EXPECT_EQ(BeamDataFaults(b).at(0).code, BeamFaultCode::LoadOutsideSpan);
    }
    // A cantilever's loads are held to its length the same way.
    BeamRecord cantilever = test::PlainBeam(3);
    cantilever.SupportType = CantileverSupport;
    test::AddLoad(cantilever, PointLoad, 1.0f, 3.5f);
    // The point load at 3.5 m lies 0.5 m beyond the free end of the 3 m cantilever.
    EXPECT_EQ(Judged(cantilever).DesignNG, 1);
}

// A rolled or built-up section with a plate size of 0 or below (or one too small
// to be a size in cm) is a fault, not a typed-in section: its stored
// properties would pass on fb = ft and a width-thickness ratio below 0.
TEST(BeamDataFaults, PlateSizesOfASectionOfPlatesMustBeAboveZero) {
    // The texts are null for H = 1e-40, where only the start of the English text is compared. That
    // value is above 0, so a plain comparison with 0 would let it through. The last row has r = -1
    // because a radius of 0 is allowed.
    struct Case {
        int16_t kind;
        std::function<void(BeamRecord&)> spoil;
        const char* japanese;
        const char* english;
    } cases[] = {
        {KindNarrow, [](BeamRecord& b) { b.H = 0; }, "梁せいＨが 0 以下です (0)", "H = 0 is not a plate size above 0"},
        {KindMedium, [](BeamRecord& b) { b.H = -400; }, "梁せいＨが 0 以下です (-400)",
         "H = -400 is not a plate size above 0"},
        {KindWide, [](BeamRecord& b) { b.H = 1e-40f; }, nullptr, nullptr},
        {KindConstantOuter, [](BeamRecord& b) { b.B = 0; }, "フランジ幅Ｂが 0 以下です (0)",
         "B = 0 is not a plate size above 0"},
        {KindBuiltUp, [](BeamRecord& b) { b.tw = -8; }, "ウェブ厚twが 0 以下です (-8)",
         "tw = -8 is not a plate size above 0"},
        {KindBuiltUp, [](BeamRecord& b) { b.tf = 0; }, "フランジ厚tfが 0 以下です (0)",
         "tf = 0 is not a plate size above 0"},
        {KindNarrow, [](BeamRecord& b) { b.r = -1; }, "フィレット半径rが 0 未満です (-1)", "r = -1 is below 0"},
    };
    for (const Case& c : cases) {
        // The row without a text needs a label of its own, as its english is null.
        SCOPED_TRACE(c.english ? c.english : "H = 1e-40");
        BeamRecord beam = GoodBeam();
        beam.SectionKind = c.kind;
        beam.H = 400, beam.B = 200, beam.tw = 8, beam.tf = 13, beam.r = c.kind == KindBuiltUp ? 0 : 13;
        // The properties are worked out from the good sizes before one of them is spoiled. The
        // beam therefore keeps the stored properties of a sound section, and the fault has to be
        // found from the size itself.
        ApplySectionProperties(beam);
        // The section must be free of faults and OK before it is spoiled, or the NG at the end
        // could have another cause.
        ASSERT_TRUE(BeamDataFaults(beam).empty());
        ASSERT_EQ(Judged(beam).DesignNG, 0);
        c.spoil(beam);
        const std::vector<BeamDataFault> faults = BeamDataFaults(beam);
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].code, BeamFaultCode::PlateSize);
        EXPECT_EQ(faults[0].load, 0);
        if (c.japanese) {
            EXPECT_EQ(faults[0].japanese, c.japanese);
        }
        if (c.english) {
            EXPECT_EQ(faults[0].english, c.english);
        } else {
            EXPECT_EQ(faults[0].english.substr(0, 4), "H = ") << "the tiny H is named";
        }
        EXPECT_EQ(Judged(beam).DesignNG, 1);
    }
}

// Sizes of 0 belong to a typed-in section, and a rolled shape without fillets is sound.
TEST(BeamDataFaults, ZeroSizesOfATypedInSectionAreNoFault) {
    BeamRecord typed = GoodBeam();
    typed.H = typed.B = typed.tw = typed.tf = typed.r = 0;
    EXPECT_TRUE(BeamDataFaults(typed).empty());
    // The same H = -400 is a fault for KindMedium in the test above; here the section kind alone
    // makes the difference.
    typed.H = -400;
    EXPECT_TRUE(BeamDataFaults(typed).empty()) << "the sizes of a typed-in section are not read";

    BeamRecord rolled = GoodBeam();
    rolled.SectionKind = KindNarrow;
    rolled.H = 400, rolled.B = 200, rolled.tw = 8, rolled.tf = 13, rolled.r = 0;
    EXPECT_TRUE(BeamDataFaults(rolled).empty());
}

// What the check does not read is no fault: slots beyond the load count, the
// height of a point load, the limits of the other load duration, the self
// weight when it is ignored; an own deflection limit of 0 cm is strict, not wrong.
TEST(BeamDataFaults, WhatTheCheckDoesNotReadIsNoFault) {
    // The beam has two loads, so slots 2, 3 and 19 lie beyond its load count and may hold
    // anything.
    BeamRecord beam = GoodBeam();
    beam.LoadType[2] = 9;
    beam.LoadValue[3] = NaN;
    beam.LoadLengths[19] = {Inf, Inf, Inf, Inf};
    beam.LoadHeight[1] = NaN;  // load 2 is a point load
    beam.SelfWeight = NaN;     // ignored
    beam.SpanRatioShort = 0;   // long-term beam
    EXPECT_TRUE(BeamDataFaults(beam).empty());
    EXPECT_EQ(Judged(beam).DesignNG, 0);

    // With its own limits switched on, the beam needs a long-term ratio above 0, hence the 300.
    // SpanRatioShort is still 0 from above and remains no fault, since the beam is long-term.
    beam.OwnDeflLimits = 1;
    beam.DeflLimitLong = 0;
    beam.SpanRatioLong = 300;
    EXPECT_TRUE(BeamDataFaults(beam).empty());
    EXPECT_EQ(Judged(beam).DeflectionNG, 1) << "0 cm lets no deflection pass";
}

// The fields are spoiled in another order than the one expected, so the list cannot simply follow
// the order of the assignments. Load 2 reports both its type and its value: the first fault does
// not hide the second. The NaN span adds no faults about loads or the moment position lying
// outside it.
TEST(BeamDataFaults, EveryFaultIsListedInFieldOrder) {
    BeamRecord beam = GoodBeam();
    beam.LoadType[1] = 8;
    beam.LoadValue[1] = Inf;
    beam.SupportType = 3;
    beam.Span = NaN;
    std::vector<std::string> english;
    for (const BeamDataFault& f : BeamDataFaults(beam)) english.push_back(f.english);
    EXPECT_EQ(english, (std::vector<std::string>{"Span is not a finite number (NaN)",
                                                  "support type 3 is neither 0 (simple beam) nor 1 (cantilever)",
                                                  "load 2: type 8 is not a load type",
                                                  "load 2: the load value is not a finite number (+Inf)"}));
}

// Finite data whose results overflow: no data fault, still never OK.
TEST(BeamDataFaults, AResultThatIsNotFiniteMakesTheBeamNg) {
    // The inputs are all finite. 3e38 still fits a float, whose largest value is about 3.4e38, but
    // times the load height of 2 it is 6e38. In the last row the loads are tiny and Zx is just
    // above 0: a moment of 2e-30 · 6² / 8 = 9e-30 divided by 1e-320 is about 9e290, far outside
    // the range of a float. The point load of 0 there is no fault either.
    struct Case {
        const char* name;
        std::function<void(BeamRecord&)> spoil;
    } cases[] = {
        {"IxPercent 3e38", [](BeamRecord& b) { b.IxPercent = 3e38f; }},
        {"load 3e38 t/m", [](BeamRecord& b) { b.LoadValue[0] = 3e38f; }},
        {"Zx 1e-320", [](BeamRecord& b) { b.Zx = 1e-320, b.LoadValue[0] = 1e-30f, b.LoadValue[1] = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamRecord beam = GoodBeam();
        c.spoil(beam);
        CheckResults r;
        const BeamJudgementRow row = Judged(beam, &r);
        // The empty list shows that the NG below comes from the results and not from a data fault.
        EXPECT_TRUE(BeamDataFaults(beam).empty());
        EXPECT_FALSE(CheckResultsFinite(r));
        EXPECT_EQ(row.DesignNG, 1);
    }
    // The counterpart: the good beam gives finite results, so CheckResultsFinite does not simply
    // refuse everything.
    CheckResults r;
    Judged(GoodBeam(), &r);
    EXPECT_TRUE(CheckResultsFinite(r));
}

}  // namespace
}  // namespace zolk
