/*
 * Tests the beam check both end to end and by its steps. Most CheckBeam tests go through the
 * helper Check, which runs one beam in a fresh project and hands back the results, the judgement
 * row and the stored allowables. The width-thickness, stress and judgement steps are also called
 * directly with hand-filled results, so that a value can sit exactly on its limit. Expected
 * figures come from closed formulas in t, m and cm, and sections are either typed in or computed
 * from plate sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/beam_section.h"
#include "engine/check_beam.h"
#include "engine/judge_beam.h"
#include "engine/stresses.h"
#include "engine/width_thickness.h"
#include "engine_test_util.h"

namespace zolk {
namespace {

struct Checked {
    CheckResults res;
    BeamJudgementRow row;
    AllowableSet allowables;
};

// The beam goes in as number 2 and its verdict is read from row 1, which pins that rows are
// counted from zero and beams from one. CheckBeam writes the allowables into the project's own
// record, so they are copied from there before the project goes out of scope. The caller's beam
// stays as it was, which lets tests subtract the reduced properties from the original ones.
Checked Check(const BeamRecord& beam, UnitFactors factors = {},
              const DefaultsRecord& defaults = test::TestDefaults()) {
    Project project;
    project.Settings.BeamCount = 2;
    project.Beam(2) = beam;
    Checked c;
    BeamJudgementTable table{};
    CheckBeam(project, 2, defaults, factors, c.res, table);
    c.row = table[1];
    c.allowables = project.Beam(2).Allowables;
    return c;
}

// ApplySectionProperties must run last: it derives the section properties from the kind and sizes
// set above it, replacing the typed-in ones of PlainBeam. Built-up sections are made here too,
// with r = 0.
BeamRecord RolledBeam(int16_t kind, float H, float B, float tw, float tf, float r, float F = 2.4f) {
    BeamRecord b = test::PlainBeam();
    b.SectionKind = kind;
    b.H = H;
    b.B = B;
    b.tw = tw;
    b.tf = tf;
    b.r = r;
    b.F = F;
    ApplySectionProperties(b);
    return b;
}

TEST(UnitFactors, FollowTheUnitModes) {
    const auto conv = SetUnitFactors(0, 0);
    EXPECT_EQ(conv.LoadUnitFactor, 1.0f);
    EXPECT_EQ(conv.OutputUnitFactor, 1.0f);
    // The first argument governs only the load factor, the second only the output factor.
    const auto mixed = SetUnitFactors(1, 0);
    EXPECT_EQ(mixed.LoadUnitFactor, 9.80665f);
    EXPECT_EQ(mixed.OutputUnitFactor, 1.0f);
    EXPECT_EQ(SetUnitFactors(0, 1).OutputUnitFactor, 9.80665f);
}

TEST(CheckBeam, SimpleBeamUnderUniformLoad) {
    BeamRecord beam = test::PlainBeam(6);
    test::AddLoad(beam, UniformLoad, 1.0f, 0, 6, 0, 0, 2.0f);  // 2 t/m
    const auto c = Check(beam);
    const double w = 2, L = 6;
    EXPECT_NEAR(c.res.M, w * L * L / 8, 1e-5);
    EXPECT_NEAR(c.res.QL, w * L / 2, 1e-5);
    EXPECT_NEAR(c.res.QR, w * L / 2, 1e-5);
    const double delta = 5 * w * std::pow(L, 4) / 384 * 1e6 / (2100.0 * 23500.0);
    EXPECT_NEAR(c.res.Delta, delta, delta * 1e-6);
    // The 100 turns the moment from t·m into t·cm: 900 / 1170 = 0.769 t/cm2.
    EXPECT_NEAR(c.res.Sigma, 100 * 9.0 / 1170, 1e-6);
    EXPECT_NEAR(c.res.Tau, 6.0 / 29.92, 1e-6);
    EXPECT_NEAR(c.res.SpanRatio, 600 / delta, 1e-2);
    EXPECT_EQ(c.row.DesignNG, 0);
}

TEST(CheckBeam, SelfWeightIsAddedUnlessIgnored) {
    BeamRecord beam = test::PlainBeam(6);
    beam.SelfWeight = 0.0654;
    // PlainBeam ignores self weight by default, so the stored weight has no effect yet.
    EXPECT_EQ(Check(beam).res.M, 0.0f);
    beam.IgnoreSelfWeight = 0;
    // Never divided by the load unit factor.
    EXPECT_NEAR(Check(beam, SetUnitFactors(1, 1)).res.M, 0.0654 * 36 / 8, 1e-6);
}

TEST(CheckBeam, SiPointLoadOf980665NewtonsActsAsOneTonne) {
    BeamRecord t = test::PlainBeam(5);
    test::AddLoad(t, PointLoad, 1.0f, 2.0f);
    BeamRecord kn = test::PlainBeam(5);
    test::AddLoad(kn, PointLoad, 9.80665f, 2.0f);
    const auto a = Check(t), b = Check(kn, SetUnitFactors(1, 1));
    // Exact equality holds because 9.80665f divided by the same float is exactly 1, so both beams
    // carry identical loads.
    EXPECT_EQ(a.res.M, b.res.M);
    EXPECT_EQ(a.res.QL, b.res.QL);
    // Without a given position the moment is the one at mid-span, not the peak: P·a·(L − x)/L =
    // 1·2·2.5/5 = 1.0, while under the load it would be 1.2.
    EXPECT_NEAR(a.res.M, 1.0 * 2 * 2.5 / 5, 1e-6);  // at mid-span, right of the load
}

TEST(CheckBeam, MomentAtTheGivenPosition) {
    BeamRecord beam = test::PlainBeam(5);
    test::AddLoad(beam, PointLoad, 1.0f, 2.0f);
    beam.MomentPosMode = 1;
    beam.MomentPos = 2.0f;
    EXPECT_NEAR(Check(beam).res.M, 1.0 * 2 * 3 / 5, 1e-6);  // Pab/L under the load
}

TEST(CheckBeam, NoLoadsGiveZerosAndTheLargeSpanRatio) {
    const auto c = Check(test::PlainBeam());
    EXPECT_EQ(c.res.M, 0.0f);
    EXPECT_EQ(c.res.QL, 0.0f);
    EXPECT_EQ(c.res.QR, 0.0f);
    EXPECT_EQ(c.res.Delta, 0.0f);
    // With no deflection there is nothing to divide the span by, so a fixed large ratio is
    // reported, which passes every span-ratio limit used here.
    EXPECT_EQ(c.res.SpanRatio, 1.0e7f);
    EXPECT_EQ(c.row, BeamJudgementRow{});
}

TEST(CheckBeam, TypedInSectionSkipsWidthThickness) {
    BeamRecord beam = test::PlainBeam();
    // With no plate sizes there are no ratios to form, so both are reported as 0 and neither can
    // fail.
    beam.H = beam.B = beam.tw = beam.tf = 0;
    const auto c = Check(beam);
    EXPECT_EQ(c.res.FlangeRatio, 0.0f);
    EXPECT_EQ(c.res.WebRatio, 0.0f);
    EXPECT_EQ(c.row.FlangeRatioNG, 0);
    EXPECT_EQ(c.row.WebRatioNG, 0);
    EXPECT_EQ(c.allowables.Fb, c.allowables.Ft);
    EXPECT_EQ(c.res.Ix, beam.Ix);
}

TEST(CheckBeam, ShortTermRaisesTheAllowablesByHalf) {
    BeamRecord beam = RolledBeam(KindNarrow, 400, 200, 8, 13, 13);
    beam.ShortTerm = 1;
    const auto c = Check(beam);
    EXPECT_FLOAT_EQ(c.res.FbCheck, 1.5f * c.allowables.Fb);
    // The long-term tension allowable is F / 1.5 = 1.6, and 1.5 times that is F again.
    EXPECT_FLOAT_EQ(c.res.FtCheck, 2.4f);
    EXPECT_FLOAT_EQ(c.res.FsCheck, 1.5f * c.allowables.Fs);
    EXPECT_LT(c.allowables.Fb, c.allowables.Ft);  // the stored values stay long-term
}

// The allowables of the check are the long-term ones as they are (factor 1.0),
// or 1.5 times them for a short-term check; SS400 (F = 2.4 t/cm2), a typed-in
// section (fb = ft). The uniform loads put the bending stress just inside or just
// past the allowable, so a factor only slightly off turns a verdict.
TEST(CheckBeam, LongTermAllowablesAreTheBaseValuesAndDecideTheVerdict) {
    struct Case {
        int16_t shortTerm;
        float w;  // t/m over the 6 m span: sigma = 100 (w 6^2 / 8) / 1170
        float ft, fs;
        int16_t bendingNG;
    };
    // The shear allowable is F / (1.5·√3) = 0.924 t/cm2, computed in double and then narrowed to
    // match the float results.
    const float fs = static_cast<float>(2.4 / (1.5 * std::sqrt(3.0)));
    const Case cases[] = {
        {0, 4.0f, 1.6f, fs, 0},         // sigma 1.538
        {0, 4.4f, 1.6f, fs, 1},         // sigma 1.692
        {1, 6.0f, 2.4f, 1.5f * fs, 0},  // sigma 2.308
        {1, 6.4f, 2.4f, 1.5f * fs, 1},  // sigma 2.462
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "short term " << c.shortTerm << ", w " << c.w);
        BeamRecord beam = test::PlainBeam(6);
        beam.ShortTerm = c.shortTerm;
        test::AddLoad(beam, UniformLoad, c.w, 0, 6);
        const auto r = Check(beam);
        EXPECT_FLOAT_EQ(r.res.FtCheck, c.ft);
        EXPECT_FLOAT_EQ(r.res.FbCheck, c.ft);
        EXPECT_FLOAT_EQ(r.res.FsCheck, c.fs);
        EXPECT_NEAR(r.res.Sigma, 100.0 * c.w * 36 / 8 / 1170, 1e-4);
        EXPECT_EQ(r.row.BendingNG, c.bendingNG);
        // Bending decides the design verdict in these cases: at w = 4.4 the shear stress is 13.2 /
        // 29.92 = 0.44, well below fs, and the deflection of about 1.5 cm is within the 2.0 cm
        // limit.
        EXPECT_EQ(r.row.DesignNG != 0, c.bendingNG != 0 || r.row.ShearNG || r.row.DeflectionNG);
    }
}

TEST(CheckBeam, EffectiveRatiosScaleTheProperties) {
    BeamRecord beam = test::PlainBeam();
    // Three different percentages, so that a ratio applied to the wrong property would show.
    beam.IxPercent = 80;
    beam.ZxPercent = 50;
    beam.AsxPercent = 25;
    const auto c = Check(beam);
    EXPECT_DOUBLE_EQ(c.res.IxEff, 23500 * 0.8);
    EXPECT_DOUBLE_EQ(c.res.ZxEff, 1170 * 0.5);
    EXPECT_DOUBLE_EQ(c.res.AsxEff, 29.92 * 0.25);
}

TEST(CheckBeam, SameResultsWhenCheckedTwice) {
    Project project;
    project.Beam(1) = RolledBeam(KindWide, 300, 300, 10, 15, 13);
    test::AddLoad(project.Beam(1), TrapezoidLoad, 0.5f, 0.5f, 1, 2, 1.5f, 3);
    CheckResults a, b;
    BeamJudgementTable table{};
    CheckBeam(project, 1, test::TestDefaults(), {}, a, table);
    // The row is copied because the second check writes to the same place in the table. That check
    // also starts from a record in which the first one has already stored allowables, and this
    // must not change any result.
    const auto rowA = table[0];
    CheckBeam(project, 1, test::TestDefaults(), {}, b, table);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(rowA, table[0]);
}

// Ratio limits with F = 4.0 are exactly 12 (flange) and 55 (web).
TEST(WidthThickness, RatioAtItsLimitIsOk) {
    struct Case {
        float H, B, tw, tf;
        int flangeNG, webNG;
    };
    // The flange ratio is half the width over tf, 120 / 10 = 12, and the web ratio is the clear
    // depth over tw, (570 − 20) / 10 = 55. Adding 2 mm gives 12.1 or 55.2, just past the limit. F
    // = 4.0 has the exact root 2, so the limits 24/√F and 110/√F carry no rounding.
    const Case cases[] = {
        {570, 240, 10, 10, 0, 0},
        {570, 242, 10, 10, 1, 0},
        {572, 240, 10, 10, 0, 1},
    };
    for (const auto& c : cases) {
        BeamRecord beam = RolledBeam(KindBuiltUp, c.H, c.B, c.tw, c.tf, 0, 4.0f);
        CheckResults res;
        BeamJudgementRow row;
        WidthThicknessCheck(beam, res, row);
        EXPECT_EQ(row.FlangeRatioNG, c.flangeNG) << c.B;
        EXPECT_EQ(row.WebRatioNG, c.webNG) << c.H;
    }
    BeamRecord beam = RolledBeam(KindBuiltUp, 570, 240, 10, 10, 0, 4.0f);
    CheckResults res;
    BeamJudgementRow row;
    WidthThicknessCheck(beam, res, row);
    EXPECT_EQ(res.FlangeRatio, 12.0f);
    EXPECT_EQ(res.WebRatio, 55.0f);
}

// F = 2.4: limits 15.49 and 71.00.
TEST(WidthThickness, LimitsOfF24) {
    struct Case {
        float H, B;
        int flangeNG, webNG;
    };
    // Half of 309.8 over 10 is 15.49, just under 24/√2.4 = 15.492, while 310 gives 15.5. For the
    // web, 710 / 10 = 71.0 lies under 110/√2.4 = 71.004, and 731 gives 71.1.
    const Case cases[] = {{730, 309.8f, 0, 0}, {730, 310, 1, 0}, {731, 309.8f, 0, 1}};
    for (const auto& c : cases) {
        BeamRecord beam = RolledBeam(KindBuiltUp, c.H, c.B, 10, 10, 0);
        CheckResults res;
        BeamJudgementRow row;
        WidthThicknessCheck(beam, res, row);
        EXPECT_EQ(row.FlangeRatioNG, c.flangeNG) << c.B;
        EXPECT_EQ(row.WebRatioNG, c.webNG) << c.H;
    }
}

TEST(WidthThickness, SlenderWebLosesItsMiddleStrip) {
    const BeamRecord beam = RolledBeam(KindNarrow, 600, 200, 6, 12, 13);
    const auto c = Check(beam);
    // The clear depth runs between the flanges without deducting the fillets: (600 − 24) / 6 = 96.
    EXPECT_FLOAT_EQ(c.res.WebRatio, 96.0f);
    EXPECT_EQ(c.row.WebRatioNG, 1);
    EXPECT_EQ(c.row.FlangeRatioNG, 0);
    // The web counts up to 71.004 · 0.6 = 42.6 cm of its 57.6 cm, so a strip of 15.0 cm by 0.6 cm
    // drops out: 9.00 cm2 of shear area. Lying at mid-depth, it takes away only its own inertia,
    // 0.6 · 15.0³ / 12 = 168.65.
    EXPECT_NEAR(beam.Asx - c.res.Asx, 9.00, 0.005);
    EXPECT_NEAR(beam.Ix - c.res.Ix, 168.65, 0.005);
    EXPECT_NEAR(beam.Zx - c.res.Zx, 22.49, 0.005);
    // The reported area stays the full one; the lost strip lowers the shear area and the bending
    // properties only.
    EXPECT_EQ(c.res.Ao, beam.A);
    EXPECT_DOUBLE_EQ(c.res.AsxEff, c.res.Asx);
}

// A wide thin flange counts only with Be = 2 tf 24 / sqrt(F); for plates without
// fillets the loss is the outer flange parts' own inertia plus their offset.
TEST(WidthThickness, SlenderFlangeCountsWithEffectiveWidth) {
    // The flange ratio is 200 / 10 = 20, past 15.49, while the web at 380 / 9 = 42.2 stays within
    // its limit, so only the flange reduction acts.
    const BeamRecord beam = RolledBeam(KindBuiltUp, 400, 400, 9, 10, 0);
    const auto c = Check(beam);
    EXPECT_EQ(c.row.FlangeRatioNG, 1);
    // About 30.98 cm of the 40 cm remain, so each flange loses 9.02 cm2 at an arm of 19.5 cm, and
    // Ix falls by about 6858 cm4.
    const double Be = 2 * 1.0 * 24 / std::sqrt(double(2.4f));  // cm
    const double lost = (40 - Be) * 1.0;                     // cm2 of both flange halves, one flange
    const double arm = (40 - 1.0) / 2;
    const double dIx = 2 * (lost * 1.0 * 1.0 / 12 + lost * arm * arm);
    EXPECT_NEAR(beam.Ix - c.res.Ix, dIx, dIx * 1e-5);
    EXPECT_NEAR(beam.Zx - c.res.Zx, dIx / 20, dIx / 20 * 1e-5);
    EXPECT_EQ(c.res.Asx, beam.Asx);
}

TEST(Judgement, ValueAtItsLimitIsOk) {
    const BeamRecord beam = test::PlainBeam(6);
    // The next float above 1. Multiplying it by 0.5 or 2 is exact, so each of the three limits is
    // exceeded by the smallest possible step, and a value equal to its limit must still pass.
    const float above = std::nextafter(1.0f, 2.0f);
    struct Case {
        float sigma, tau, delta, spanRatio;
        BeamJudgementRow expected;
    };
    // Each row lists bending, shear, deflection and span ratio, then the two width-thickness flags
    // and the design flag. The negative case shows that magnitudes are judged, so uplift is held
    // to the same limits.
    const Case cases[] = {
        {1.0f, 0.5f, 2.0f, 300, {0, 0, 0, 0, 0, 0, 0}},
        {-1.0f, -0.5f, -2.0f, -300, {0, 0, 0, 0, 0, 0, 0}},
        {above, 0.5f, 2.0f, 300, {1, 0, 0, 0, 0, 0, 1}},
        {1.0f, 0.5f * above, 2.0f, 300, {0, 1, 0, 0, 0, 0, 1}},
        {1.0f, 0.5f, 2.0f * above, 300, {0, 0, 1, 0, 0, 0, 1}},
        {1.0f, 0.5f, 2.0f, 299.99f, {0, 0, 0, 1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        CheckResults res;
        res.FbCheck = 1.0f;
        res.FsCheck = 0.5f;
        res.Sigma = c.sigma;
        res.Tau = c.tau;
        res.Delta = c.delta;
        res.SpanRatio = c.spanRatio;
        BeamJudgementRow row;
        // JudgeBeam leaves these two flags as it finds them, so they need a value before the rows
        // are compared.
        row.FlangeRatioNG = row.WebRatioNG = 0;
        JudgeBeam(beam, test::TestDefaults(), res, row);
        EXPECT_EQ(row, c.expected) << c.sigma << " " << c.tau << " " << c.delta << " " << c.spanRatio;
    }
}

TEST(Judgement, WidthThicknessFlagsStayOutOfTheDesignFlag) {
    CheckResults res;
    res.FbCheck = res.FsCheck = 1;
    // The span ratio must be set, since one below the limit of 300 would raise the design flag by
    // itself.
    res.SpanRatio = 1e7f;
    BeamJudgementRow row;
    row.FlangeRatioNG = row.WebRatioNG = 1;
    JudgeBeam(test::PlainBeam(), test::TestDefaults(), res, row);
    EXPECT_EQ(row.FlangeRatioNG, 1);
    EXPECT_EQ(row.WebRatioNG, 1);
    EXPECT_EQ(row.DesignNG, 0);
}

TEST(Judgement, LimitsBySupportDurationAndOwnChoice) {
    struct Case {
        int16_t support, shortTerm, own;
        float delta;
        int32_t ratio;
    };
    // Own limits override the support type, but the load duration still picks between the long and
    // short pair. Two cases share 3.0 cm and differ only in the ratio, 200 or 250, so both members
    // of a pair have to come from the same source.
    const Case cases[] = {
        {0, 0, 0, 2.0f, 300}, {0, 1, 0, 3.0f, 200}, {1, 0, 0, 2.5f, 250},
        {1, 1, 0, 3.5f, 170}, {0, 0, 1, 3.0f, 250}, {1, 1, 1, 4.0f, 150},
    };
    for (const auto& c : cases) {
        BeamRecord beam = test::PlainBeam();
        beam.SupportType = c.support;
        beam.ShortTerm = c.shortTerm;
        // The own limits are filled in below for every case, so the cases with own = 0 also show
        // that they are ignored unless chosen.
        beam.OwnDeflLimits = c.own;
        beam.DeflLimitLong = 3.0f;
        beam.SpanRatioLong = 250;
        beam.DeflLimitShort = 4.0f;
        beam.SpanRatioShort = 150;
        const auto l = DeflectionLimitsOf(beam, test::TestDefaults());
        EXPECT_EQ(l.Delta, c.delta);
        EXPECT_EQ(l.SpanRatio, c.ratio);
    }
}

// L = 6 m, δ = 2.5 cm, own limits 3.0 cm and L/250: deflection OK, L/δ = 240 NG.
TEST(Judgement, OwnLimitsDeflectionOkSpanRatioNg) {
    BeamRecord beam = test::PlainBeam(6);
    beam.OwnDeflLimits = 1;
    beam.DeflLimitLong = 3.0f;
    beam.SpanRatioLong = 250;
    CheckResults res;
    res.E = 2100;
    // Only the deflection matters here, but a zero property would turn the results into NaN, so
    // all of them get a harmless value.
    res.IxEff = res.ZxEff = res.AsxEff = 1;
    res.FbCheck = res.FsCheck = 1;
    ResultSums sums;
    sums.Delta = 2.5f;
    StressesAndRatios(beam, sums, res);
    EXPECT_FLOAT_EQ(res.SpanRatio, 240.0f);
    BeamJudgementRow row;
    JudgeBeam(beam, test::TestDefaults(), res, row);
    EXPECT_EQ(row.DeflectionNG, 0);
    EXPECT_EQ(row.SpanRatioNG, 1);
    EXPECT_EQ(row.DesignNG, 1);
}

TEST(Judgement, SpanRatioKeepsTheSignOfDelta) {
    BeamRecord beam = test::PlainBeam(6);
    CheckResults res;
    res.E = 2100;
    res.IxEff = res.ZxEff = res.AsxEff = 1;
    ResultSums sums;
    sums.Delta = -1.5f;
    StressesAndRatios(beam, sums, res);
    // 600 cm / −1.5 cm. The sign records uplift, and JudgeBeam compares the magnitude.
    EXPECT_FLOAT_EQ(res.SpanRatio, -400.0f);
}

// Beams whose numbers cannot give a result: never a crash, never OK.
TEST(CheckBeam, DegenerateBeamsAreNg) {
    struct Case {
        const char* what;
        // Spoils a single field of a sound beam, so each case shows which results depend on that
        // field: Zx only the stress, E and Ix only the deflection, the span all three.
        void (*spoil)(BeamRecord&);
        bool sigmaNaN, tauNaN, deltaNaN;
    };
    const Case cases[] = {
        {"zero Zx", [](BeamRecord& b) { b.Zx = 0; }, true, false, false},
        {"zero Asx", [](BeamRecord& b) { b.Asx = 0; }, false, true, false},
        {"zero Ix", [](BeamRecord& b) { b.Ix = 0; }, false, false, true},
        {"zero Ix ratio", [](BeamRecord& b) { b.IxPercent = 0; }, false, false, true},
        {"zero E", [](BeamRecord& b) { b.Material.E = 0; }, false, false, true},
        {"zero span", [](BeamRecord& b) { b.Span = 0; }, true, true, true},
        {"NaN Zx", [](BeamRecord& b) { b.Zx = std::numeric_limits<double>::quiet_NaN(); }, true,
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A zero divisor gives 0/0 without loads but an infinity with them. Both must end as NaN,
        // so the outcome cannot be left to plain division.
        for (bool withLoads : {false, true}) {
            BeamRecord beam = test::PlainBeam(6);
            if (withLoads) test::AddLoad(beam, UniformLoad, 1.0f, 0, 6);
            c.spoil(beam);
            const auto r = Check(beam);
            EXPECT_EQ(std::isnan(r.res.Sigma), c.sigmaNaN);
            EXPECT_EQ(std::isnan(r.res.Tau), c.tauNaN);
            EXPECT_EQ(std::isnan(r.res.Delta), c.deltaNaN);
            EXPECT_EQ(std::isnan(r.res.SpanRatio), c.deltaNaN);
            // A comparison with NaN is false, so a bare "stress > allowable" would pass such a
            // beam; the flag must be raised for NaN itself. The other flags have to stay 0, as the
            // loads are small.
            EXPECT_EQ(r.row.BendingNG, c.sigmaNaN);
            EXPECT_EQ(r.row.ShearNG, c.tauNaN);
            EXPECT_EQ(r.row.DeflectionNG, c.deltaNaN);
            EXPECT_EQ(r.row.DesignNG, 1);
        }
    }
    // A rolled section without a radius of gyration has no bending allowable.
    BeamRecord rolled = RolledBeam(KindNarrow, 400, 200, 8, 13, 13);
    // Cleared after the section was computed, since computing it would fill the value in again.
    // Here the allowable becomes NaN rather than the stress, and bending must fail all the same.
    rolled.iy = 0;
    const auto r = Check(rolled);
    EXPECT_TRUE(std::isnan(r.res.FbCheck));
    EXPECT_EQ(r.row.BendingNG, 1);
    EXPECT_EQ(r.row.DesignNG, 1);
}

// The check takes the radius of gyration the beam stores (a project saved by an
// older version keeps its own), never computing the section again.
TEST(CheckBeam, UsesTheStoredRadiusOfGyration) {
    BeamRecord fresh = RolledBeam(KindNarrow, 298, 149, 5.5, 8, 13);
    fresh.Span = fresh.BucklingLength = 4;  // fb from the slenderness, not from h/Af
    fresh.MomentPos = 2;
    BeamRecord stored = fresh;
    // A larger radius means a lower slenderness, 400 / 3.899 = 102.6 against 400 / 3.85 = 103.9,
    // and so a higher bending allowable.
    stored.iy = 3.899;  // an older routine's value
    const auto a = Check(fresh), b = Check(stored);
    EXPECT_NEAR(a.res.iy, 3.85, 0.005);
    EXPECT_EQ(b.res.iy, 3.899);
    EXPECT_LT(a.res.FbCheck, b.res.FbCheck);
}

TEST(CheckBeam, BeamOutsideTheTableIsLeftAlone) {
    Project project;
    CheckResults res;
    // A marker value: it survives only if CheckBeam returns before it resets or fills the results.
    // Numbers 0 and 51 test both ends of the range.
    res.M = 42;
    BeamJudgementTable table{};
    CheckBeam(project, 0, test::TestDefaults(), {}, res, table);
    CheckBeam(project, 51, test::TestDefaults(), {}, res, table);
    EXPECT_EQ(res.M, 42.0f);
}

}  // namespace
}  // namespace zolk
