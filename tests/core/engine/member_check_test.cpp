// Member conditions: end moments of fixed ends, the cases with seismic end
// moments, the checked positions, C and fb of unbraced segments, deflection
// and the bracing rule. Expected values are textbook closed forms, statics
// worked in the test and numerical integration of M/EI.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/allowable_stresses.h"
#include "engine/beam_section.h"
#include "engine/calclib/hs_buckling_constants.h"
#include "engine/calclib/vf_cmqgir.h"
#include "engine/calclib/vf_hsprps.h"
#include "engine/check_beam.h"
#include "engine/check_strength.h"
#include "engine/member_check.h"
#include "engine/moment_gradient.h"
#include "engine/simple_beam.h"
#include "engine_test_util.h"

namespace zolk {
namespace {

constexpr double pi = std::numbers::pi;

MemberConditions Ends(MemberEnds e, double fixity = 1.0) {
    MemberConditions m;
    m.Ends = e;
    m.Fixity = fixity;
    return m;
}

BeamRecord Rolled(float span, const char* grade = "SS400") {
    BeamRecord b = test::PlainBeam(span);
    b.SectionKind = KindNarrow;
    b.H = 400;
    b.B = 200;
    b.tw = 8;
    b.tf = 13;
    b.r = 13;
    b.GradeName = grade;
    ApplySectionProperties(b);
    return b;
}

struct Checked {
    MemberCheck member;
    CheckResults res;
    BeamJudgementRow row;
    AllowableSet allowables;
};

Checked Check(const BeamRecord& beam, const MemberConditions& m, const CheckOptions& options = {}) {
    Project project;
    project.Settings.BeamCount = 1;
    project.Beam(1) = beam;
    Checked c;
    BeamJudgementTable table{};
    c.member = CheckBeamWithMember(project, 1, test::TestDefaults(), {}, options, m, c.res, table);
    c.row = table[0];
    c.allowables = project.Beam(1).Allowables;
    return c;
}

const MemberPosition* Find(const MemberCaseCheck& c, const std::string& where) {
    for (const MemberPosition& p : c.Positions)
        if (p.Where == where) return &p;
    return nullptr;
}

// Fixed-end and propped-end moments of the tables of every textbook.
TEST(MemberCheck, EndMomentsOfFixedEndsAreTheTextbookOnes) {
    const double L = 6, w = 2, P = 3, a = 2, b = 4;
    BeamRecord uniform = test::PlainBeam(6);
    test::AddLoad(uniform, UniformLoad, w, 0, 6);
    BeamRecord point = test::PlainBeam(6);
    test::AddLoad(point, PointLoad, P, a);
    BeamRecord rising = test::PlainBeam(6);  // 0 at the left end, w at the right
    test::AddLoad(rising, TriangleRisingRight, w, 0, 6);
    struct Case {
        const char* name;
        const BeamRecord* beam;
        MemberConditions member;
        double ML, MR;
    };
    const Case cases[] = {
        {"uniform fixed-fixed", &uniform, Ends(MemberEnds::FixedFixed), -w * L * L / 12, -w * L * L / 12},
        {"uniform fixed-pin", &uniform, Ends(MemberEnds::FixedPin), -w * L * L / 8, 0},
        {"uniform pin-fixed", &uniform, Ends(MemberEnds::PinFixed), 0, -w * L * L / 8},
        {"uniform fixity 60 %", &uniform, Ends(MemberEnds::FixedFixed, 0.6), -0.6 * w * L * L / 12,
         -0.6 * w * L * L / 12},
        {"uniform pin-pin", &uniform, Ends(MemberEnds::PinPin), 0, 0},
        {"point fixed-fixed", &point, Ends(MemberEnds::FixedFixed), -P * a * b * b / (L * L), -P * a * a * b / (L * L)},
        {"point fixed-pin", &point, Ends(MemberEnds::FixedPin), -P * a * b * (L + b) / (2 * L * L), 0},
        {"point pin-fixed", &point, Ends(MemberEnds::PinFixed), 0, -P * a * b * (L + a) / (2 * L * L)},
        {"triangle fixed-fixed", &rising, Ends(MemberEnds::FixedFixed), -w * L * L / 30, -w * L * L / 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto e = LongEndMomentsOf(AnalyseBeam(*c.beam, {}), c.member, {});
        EXPECT_NEAR(e[0], c.ML, 1e-9);
        EXPECT_NEAR(e[1], c.MR, 1e-9);
    }
    // Typed moments replace the computed ones, in the unit of the loads.
    MemberConditions typed = Ends(MemberEnds::FixedFixed, 0.5);
    typed.LongEndMoments = std::array<double, 2>{-98.0665, -49.03325};
    const auto e = LongEndMomentsOf(AnalyseBeam(uniform, {}), typed, SetUnitFactors(SiUnits, SiUnits));
    EXPECT_NEAR(e[0], -10, 1e-5);
    EXPECT_NEAR(e[1], -5, 1e-5);
}

// A fixed-fixed beam under a uniform load: ends -wL²/12, mid-span +wL²/24,
// δ = wL⁴/384EI at mid-span; the shear wL/2 at the ends.
TEST(MemberCheck, FixedFixedUniformLoad) {
    const double L = 6, w = 2;
    BeamRecord beam = test::PlainBeam(6);
    test::AddLoad(beam, UniformLoad, w, 0, 6);
    const Checked c = Check(beam, Ends(MemberEnds::FixedFixed));
    ASSERT_EQ(c.member.Cases.size(), 1u);
    const MemberCaseCheck& k = c.member.Cases[0];
    EXPECT_EQ(std::string(MemberCaseName(k.Case)), "long");
    ASSERT_EQ(k.Positions.size(), 3u);
    EXPECT_EQ(k.Positions[0].Where, "left");
    EXPECT_EQ(k.Positions[1].Where, "span");
    EXPECT_EQ(k.Positions[2].Where, "right");
    EXPECT_NEAR(k.Positions[0].M, -w * L * L / 12, 1e-9);
    EXPECT_NEAR(k.Positions[1].x, 3, 1e-9);
    EXPECT_NEAR(k.Positions[1].M, w * L * L / 24, 1e-9);
    EXPECT_NEAR(k.Positions[2].M, -w * L * L / 12, 1e-9);
    EXPECT_NEAR(k.Positions[0].Sigma, 100 * -w * L * L / 12 / 1170, 1e-9);
    EXPECT_NEAR(std::fabs(k.Qmax), w * L / 2, 1e-9);
    EXPECT_NEAR(k.Tau, w * L / 2 / 29.92, 1e-9);
    const double EI = 2100.0 * 23500 / 1e6;  // t·m2
    EXPECT_NEAR(c.member.Delta.x, 3, 1e-6);
    EXPECT_NEAR(c.member.Delta.Value, w * L * L * L * L / (384 * EI), 1e-9);
    EXPECT_NEAR(c.member.Delta.SpanRatio, 600 / (w * L * L * L * L / (384 * EI)), 1e-3);
    // No braces: the beam's own Lb and C = 1, the plain check's fb.
    for (const MemberPosition& p : k.Positions) {
        EXPECT_EQ(p.Lb, 6.0);
        EXPECT_EQ(p.C, 1.0);
        EXPECT_EQ(p.Fb, c.allowables.Fb);
    }
}

// Deflection and moments with typed end moments under a trapezoid and a point
// load, against M by statics and δ by integrating -M/EI twice along the beam.
TEST(MemberCheck, DeflectionWithEndMomentsAgreesWithIntegration) {
    const double L = 7, ML = -4.2, MR = -1.3, P = 2.5, a = 4.6;
    const double w = 1.8, l1 = 0.5, l2 = 1.5, l3 = 2.0, l4 = 1.5;
    BeamRecord beam = test::PlainBeam(7);
    test::AddLoad(beam, TrapezoidLoad, w, l1, l2, l3, l4);
    test::AddLoad(beam, PointLoad, P, a);
    MemberConditions typed;
    typed.LongEndMoments = std::array<double, 2>{ML, MR};
    const Checked c = Check(beam, typed);

    auto q = [&](double x) { return test::Intensity(TrapezoidLoad, w, l1, l2, l3, l4, x); };
    const std::vector<double> breaks{l1, l1 + l2, l1 + l2 + l3, l1 + l2 + l3 + l4, a};
    const double W = test::Integrate(q, 0, L, 20000, breaks);
    const double RR = (test::Integrate([&](double x) { return q(x) * x; }, 0, L, 20000, breaks) + P * a) / L;
    const double RL = W + P - RR;
    auto M = [&](double x) {
        const double loads = test::Integrate([&](double s) { return q(s) * (x - s); }, 0, x, 4000, breaks);
        return RL * x - loads - (x > a ? P * (x - a) : 0) + ML * (1 - x / L) + MR * x / L;
    };
    // phi'' = -M, phi(0) = phi(L) = 0, by the trapezoid rule on a fine grid.
    const int n = 7000;
    const double h = L / n;
    std::vector<double> m(n + 1), slope(n + 1, 0), phi(n + 1, 0);
    for (int i = 0; i <= n; ++i) m[i] = M(i * h);
    for (int i = 1; i <= n; ++i) slope[i] = slope[i - 1] - (m[i - 1] + m[i]) * h / 2;
    for (int i = 1; i <= n; ++i) phi[i] = phi[i - 1] + (slope[i - 1] + slope[i]) * h / 2;
    double best = 0, xBest = 0;
    for (int i = 0; i <= n; ++i) {
        const double v = phi[i] - phi[n] * i / n;  // the rigid rotation that makes phi(L) = 0
        if (std::fabs(v) > std::fabs(best)) best = v, xBest = i * h;
    }
    const double EI = 2100.0 * 23500 / 1e6;
    EXPECT_NEAR(c.member.Delta.Value, best / EI, 1e-5 * std::fabs(best / EI));
    EXPECT_NEAR(c.member.Delta.x, xBest, 0.01);

    const MemberCaseCheck& k = c.member.Cases[0];
    EXPECT_NEAR(Find(k, "left")->M, ML, 1e-9);
    EXPECT_NEAR(Find(k, "right")->M, MR, 1e-9);
    const MemberPosition* span = Find(k, "span");
    ASSERT_NE(span, nullptr);
    double mMax = -1e9;
    for (int i = 0; i <= n; ++i) mMax = std::max(mMax, m[i]);
    EXPECT_NEAR(span->M, mMax, 1e-4);
    EXPECT_NEAR(span->M, M(span->x), 1e-6);
    EXPECT_NEAR(std::fabs(k.Qmax), std::max(std::fabs(RL + (MR - ML) / L), std::fabs(RR - (MR - ML) / L)), 1e-6);
}

// C = 1.75 + 1.05 (M2/M1) + 0.3 (M2/M1)², M2/M1 = -M_small/M_large, at most 2.3.
TEST(MemberCheck, MomentGradientFactorAtItsLimits) {
    struct Case {
        double Ma, Mb;
        bool inside;
        double ratio, C, pLambda;
    };
    const Case cases[] = {
        {5, 5, false, -1, 1.0, 0.3},        // uniform moment, single curvature
        {-5, -5, false, -1, 1.0, 0.3},
        {5, 0, false, 0, 1.75, 0.6},        // one end zero
        {0, -3, false, 0, 1.75, 0.6},
        {5, -5, false, 1, 2.3, 0.9},        // reverse curvature: 3.1, capped
        {-4, 2, false, 0.5, 2.3, 0.75},     // 1.75 + 0.525 + 0.075 = 2.35, capped
        {4, 2, false, -0.5, 1.3, 0.45},     // 1.75 - 0.525 + 0.075
        {2, 4, false, -0.5, 1.3, 0.45},
        {4, 2, true, -1, 1.0, 0.3},         // the largest moment inside the length
        {0, 0, false, -1, 1.0, 0.3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.Ma) + " " + std::to_string(k.Mb));
        const MomentGradient g = MomentGradientOf(k.Ma, k.Mb, k.inside);
        if (!k.inside && (k.Ma != 0 || k.Mb != 0)) EXPECT_NEAR(g.Ratio, k.ratio, 1e-12);
        EXPECT_NEAR(g.C, k.C, 1e-12);
        EXPECT_NEAR(g.PLambda, k.pLambda, 1e-12);
    }
}

// The classic rule with C: fb1 = (1 - 0.4 (lb/i)² / (C Λ²)) ft, fb2 = 900 Af/(lb h),
// the larger, at most ft; Λ = sqrt(π² E / (0.6 F)).
TEST(MemberCheck, ClassicFbWithMomentGradient) {
    const BeamRecord beam = Rolled(12);
    const double F = 2.4, ft = F / 1.5, E = 2100, i = beam.iy, h = 40, Af = 20 * 1.3;
    const double Lambda2 = pi * pi * E / (0.6 * F);
    for (double lb : {2.0, 6.0, 9.0}) {
        for (double C : {1.0, 1.75, 2.3}) {
            SCOPED_TRACE("lb " + std::to_string(lb) + " C " + std::to_string(C));
            const double lam = lb * 100 / i;
            const double fb1 = (1 - 0.4 * lam * lam / (C * Lambda2)) * ft;
            const double fb2 = 900 * Af / (lb * 100 * h);
            const double expected = std::min(ft, std::max(fb1, fb2));
            EXPECT_NEAR(ClassicFbOf(beam, lb, C), expected, 2e-6);
        }
    }
    // lb = Lb and C = 1 is the plain allowable, to the bit.
    EXPECT_EQ(ClassicFbOf(beam, beam.BucklingLength, 1.0), AllowableStresses(beam).Fb);
}

// The 2005 rule with C: Me times C and p_lambda_b = 0.6 + 0.3 (M2/M1).
TEST(MemberCheck, Fb2005WithMomentGradient) {
    const BeamRecord beam = Rolled(12);
    const calclib::HsBucklingConstants k = calclib::HsBucklingConstantsOf(SectionInputOf(beam));
    const double F = 2.4, E = 2100, G = 810, My = F * beam.Zx, e = 1 / std::sqrt(0.6);
    struct Case {
        double lb, C, p;
    };
    for (const Case& c : {Case{6, 1.75, 0.6}, Case{6, 1.0, 0.3}, Case{3, 2.3, 0.9}, Case{10, 1.3, 0.45}}) {
        SCOPED_TRACE("lb " + std::to_string(c.lb) + " C " + std::to_string(c.C));
        const double l = c.lb * 100;
        const double Me =
            c.C * std::sqrt(pi * pi * pi * pi * E * k.Iy * E * k.Iw / std::pow(l, 4) + pi * pi * E * k.Iy * G * k.J / (l * l));
        const double lam = std::sqrt(My / Me);
        const double nu = 1.5 + 2.0 / 3.0 * (lam / e) * (lam / e);
        const double fb = lam <= c.p ? F / nu
                          : lam <= e  ? (1 - 0.4 * (lam - c.p) / (e - c.p)) * F / nu
                                      : F / (2.17 * lam * lam);
        const LateralBuckling2005 r = Fb2005Of(beam, F, c.lb, c.C, c.p);
        EXPECT_NEAR(r.LambdaB, lam, 1e-4 * lam);
        EXPECT_NEAR(r.Fb, fb, 1e-4 * fb);
    }
}

// A girder with seismic end moments: three cases; M by statics, short-term
// allowables 1.5 times the long-term ones, shear from the end moments too.
TEST(MemberCheck, SeismicCasesOfAGirder) {
    const double L = 8, w = 3;
    BeamRecord beam = Rolled(8);
    beam.IgnoreSelfWeight = 1;
    test::AddLoad(beam, UniformLoad, w, 0, 8);
    MemberConditions m = Ends(MemberEnds::FixedFixed);
    m.SeismicEndMoments = std::array<double, 2>{-20, 20};
    const Checked c = Check(beam, m);
    ASSERT_EQ(c.member.Cases.size(), 3u);
    const double Mf = -w * L * L / 12;
    EXPECT_NEAR(c.member.LongEndMoments[0], Mf, 1e-9);
    ASSERT_TRUE(c.member.SeismicEndMoments);
    struct Expect {
        const char* name;
        double ML, MR;
    };
    const Expect expect[] = {{"long", Mf, Mf}, {"seismic+", Mf - 20, Mf + 20}, {"seismic-", Mf + 20, Mf - 20}};
    for (int i = 0; i < 3; ++i) {
        const MemberCaseCheck& k = c.member.Cases[i];
        SCOPED_TRACE(expect[i].name);
        EXPECT_EQ(std::string(MemberCaseName(k.Case)), expect[i].name);
        const double ML = expect[i].ML, MR = expect[i].MR;
        // M = w x (L - x)/2 + ML (1 - x/L) + MR x/L; largest where w (L/2 - x) + (MR - ML)/L = 0.
        const double xs = L / 2 + (MR - ML) / (w * L);
        const double Ms = w * xs * (L - xs) / 2 + ML * (1 - xs / L) + MR * xs / L;
        EXPECT_NEAR(Find(k, "left")->M, ML, 1e-9);
        EXPECT_NEAR(Find(k, "right")->M, MR, 1e-9);
        ASSERT_NE(Find(k, "span"), nullptr);
        EXPECT_NEAR(Find(k, "span")->x, xs, 1e-9);
        EXPECT_NEAR(Find(k, "span")->M, Ms, 1e-9);
        const double Q = std::max(std::fabs(w * L / 2 + (MR - ML) / L), std::fabs(-w * L / 2 + (MR - ML) / L));
        EXPECT_NEAR(std::fabs(k.Qmax), Q, 1e-9);
        const double factor = i == 0 ? 1.0 : 1.5;
        EXPECT_FLOAT_EQ(static_cast<float>(k.Fs), static_cast<float>(c.allowables.Fs * factor));
        for (const MemberPosition& p : k.Positions)
            EXPECT_FLOAT_EQ(static_cast<float>(p.Fb), static_cast<float>(c.allowables.Fb * factor));
    }
    // The member is judged over every case: the results carry the governing one.
    double worst = 0;
    for (const MemberCaseCheck& k : c.member.Cases)
        for (const MemberPosition& p : k.Positions) worst = std::max(worst, p.SigmaRatio);
    EXPECT_NEAR(std::fabs(c.res.Sigma) / c.res.FbCheck, worst, 1e-5);
}

// Braces split the span; each segment has lb = its length and C from its end
// moments, and every segment is judged at its own largest |M|.
TEST(MemberCheck, BracedSegments) {
    const double L = 9, w = 2;
    BeamRecord beam = Rolled(9);
    test::AddLoad(beam, UniformLoad, w, 0, 9);
    MemberConditions m = Ends(MemberEnds::FixedFixed);
    m.Braces = {3, 6};
    const Checked c = Check(beam, m);
    const MemberCaseCheck& k = c.member.Cases[0];
    // M = w x (L - x)/2 - wL²/12: -13.5 at the ends, 4.5 at the braces, 6.75 at mid-span.
    const double Mend = -w * L * L / 12, Mbrace = w * 3 * 6 / 2 + Mend;
    EXPECT_NEAR(Mbrace, 4.5, 1e-12);
    // End segments: largest |M| at the fixed end, M2/M1 = 4.5/13.5 (reverse curvature).
    const double r = 4.5 / 13.5, Cend = std::min(2.3, 1.75 + 1.05 * r + 0.3 * r * r);
    const MemberPosition* left = Find(k, "left");
    EXPECT_NEAR(left->Lb, 3, 1e-12);
    EXPECT_NEAR(left->C, Cend, 1e-9);
    EXPECT_FLOAT_EQ(static_cast<float>(left->Fb), ClassicFbOf(beam, 3, Cend));
    // The middle segment holds the largest sagging moment inside: C = 1.
    const MemberPosition* span = Find(k, "span");
    EXPECT_NEAR(span->x, 4.5, 1e-9);
    EXPECT_NEAR(span->Lb, 3, 1e-12);
    EXPECT_EQ(span->C, 1.0);
    EXPECT_EQ(k.Positions.size(), 3u);  // every segment holds one of the three

    // Pin-pin with braces at 2 and 7: the first segment's largest |M| is at its
    // brace, judged there with the smaller fb of the two segments that meet.
    MemberConditions pin;
    pin.Braces = {2, 7};
    const Checked p = Check(beam, pin);
    const MemberCaseCheck& pk = p.member.Cases[0];
    std::vector<double> segmentsAt;
    for (const MemberPosition& q : pk.Positions)
        if (q.Where == "segment") segmentsAt.push_back(q.x);
    ASSERT_EQ(segmentsAt.size(), 2u);
    EXPECT_NEAR(segmentsAt[0], 2, 1e-9);
    EXPECT_NEAR(segmentsAt[1], 7, 1e-9);
    const MemberPosition* at2 = nullptr;
    for (const MemberPosition& q : pk.Positions)
        if (q.Where == "segment" && std::fabs(q.x - 2) < 1e-9) at2 = &q;
    EXPECT_NEAR(at2->M, w * 2 * 7 / 2, 1e-9);
    // Segment 2..7 (lb 5, largest inside: C = 1) is weaker than 0..2 (lb 2, C 1.75).
    EXPECT_NEAR(at2->Lb, 5, 1e-12);
    EXPECT_FLOAT_EQ(static_cast<float>(at2->Fb), ClassicFbOf(beam, 5, 1.0));
    EXPECT_NEAR(Find(pk, "span")->M, w * L * L / 8, 1e-9);
}

// A beam that fails as a simple beam passes with fixed ends: the verdict is
// the member's, in the flags every list reads.
TEST(MemberCheck, VerdictIsTheMembers) {
    // Lb 2 m (braced by the slab): fb = ft; wL²/8 = 25 t·m fails, wL²/12 = 16.7 passes.
    BeamRecord beam = Rolled(10);
    beam.BucklingLength = 2;
    test::AddLoad(beam, UniformLoad, 2, 0, 10);
    Project plain;
    plain.Beam(1) = beam;
    CheckResults res;
    BeamJudgementTable table{};
    CheckBeam(plain, 1, test::TestDefaults(), {}, res, table);
    ASSERT_EQ(table[0].DesignNG, 1);

    const Checked fixed = Check(beam, Ends(MemberEnds::FixedFixed));
    EXPECT_TRUE(fixed.member.OK);
    EXPECT_EQ(fixed.row.DesignNG, 0);
    EXPECT_EQ(fixed.row.BendingNG, 0);
    EXPECT_NEAR(fixed.res.M, -2.0 * 100 / 12, 1e-4);

    // Seismic moments large enough to fail the short-term case.
    MemberConditions quake = Ends(MemberEnds::FixedFixed);
    quake.SeismicEndMoments = std::array<double, 2>{-60, 60};
    const Checked q = Check(beam, quake);
    EXPECT_FALSE(q.member.OK);
    EXPECT_TRUE(q.member.Cases[0].OK);
    EXPECT_FALSE(q.member.Cases[1].OK);
    EXPECT_EQ(q.row.DesignNG, 1);
    EXPECT_EQ(q.row.BendingNG, 1);
}

// Loads that are short-term already: the long case at 1.5 times; with seismic
// moments the conditions are refused and the beam NG.
TEST(MemberCheck, ShortTermLoads) {
    BeamRecord beam = Rolled(6);
    beam.ShortTerm = 1;
    test::AddLoad(beam, UniformLoad, 1, 0, 6);
    const Checked c = Check(beam, Ends(MemberEnds::FixedFixed));
    EXPECT_FLOAT_EQ(static_cast<float>(c.member.Cases[0].Positions[0].Fb), static_cast<float>(c.allowables.Fb * 1.5));
    EXPECT_TRUE(c.member.OK);
    MemberConditions quake = Ends(MemberEnds::FixedFixed);
    quake.SeismicEndMoments = std::array<double, 2>{-1, 1};
    const Checked q = Check(beam, quake);
    ASSERT_EQ(q.member.Faults.size(), 1u);
    EXPECT_EQ(q.member.Faults[0].field, "SeismicEndMoments");
    EXPECT_EQ(q.row.DesignNG, 1);
}

TEST(MemberCheck, FaultsOfTheConditionsNameTheField) {
    BeamRecord beam = Rolled(6);
    struct Case {
        MemberConditions m;
        int16_t support;
        const char* field;
    };
    MemberConditions fix = Ends(MemberEnds::FixedFixed, 1.2);
    MemberConditions out;
    out.Braces = {0};
    MemberConditions atEnd;
    atEnd.Braces = {2, 6};
    MemberConditions unsorted;
    unsorted.Braces = {3, 2};
    MemberConditions nan;
    nan.LongEndMoments = std::array<double, 2>{std::nan(""), 0};
    const Case cases[] = {{fix, SimpleSupport, "Fixity"},       {out, SimpleSupport, "Braces"},
                          {atEnd, SimpleSupport, "Braces"},     {unsorted, SimpleSupport, "Braces"},
                          {nan, SimpleSupport, "LongEndMoments"}, {MemberConditions{}, CantileverSupport, "Member"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        beam.SupportType = c.support;
        const auto faults = MemberConditionFaults(beam, c.m);
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].field, c.field);
    }
    // A fixity other than 1 with pin-pin ends is ignored, with a note.
    beam.SupportType = SimpleSupport;
    MemberConditions pinned = Ends(MemberEnds::PinPin, 0.5);
    const Checked c = Check(beam, pinned);
    EXPECT_TRUE(c.member.Faults.empty());
    ASSERT_EQ(c.member.Notes.size(), 1u);
    EXPECT_EQ(c.member.Notes[0].field, "Fixity");
}

// λy = L/iy ≤ 170 + 20n (400 N) or 130 + 20n (490 N), iy = sqrt(Iy/A) of the
// whole section (4.56 cm for H-400x200x8x13x13 by the tables, Iy = 1740 cm4 over
// A = 83.37 cm2, not the 5.29 of lateral buckling);
// near the ends min(250 Af/h, 65 iy) or min(200 Af/h, 50 iy).
TEST(MemberCheck, BracingRuleAtItsBoundaries) {
    calclib::HsprpsOutput s;
    calclib::VF_HSPRPS(SectionInputOf(Rolled(6)), s);
    const double iy = s.iyo;
    EXPECT_NEAR(iy, std::sqrt(1740 / 83.37), 0.01);
    struct Case {
        const char* grade;
        double lambda;
        int required;
    };
    const Case cases[] = {{"SS400", 169.99, 0}, {"SS400", 170.01, 1}, {"SN400B", 189.99, 1}, {"SN400B", 190.01, 2},
                          {"SM490A", 129.99, 0}, {"SM490A", 130.01, 1}, {"SN490B", 249.99, 6}, {"SN490B", 250.01, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grade) + " " + std::to_string(c.lambda));
        BeamRecord beam = Rolled(static_cast<float>(c.lambda * iy / 100), c.grade);
        const BracingCheck b = BracingRule(beam, {});
        ASSERT_TRUE(b.Applies);
        EXPECT_NEAR(b.LambdaY, c.lambda, 2e-3);
        EXPECT_EQ(b.EvenRequired, c.required);
        EXPECT_EQ(b.EvenOK, c.required == 0);
    }
    BeamRecord beam = Rolled(12);
    const BracingCheck b400 = BracingRule(beam, {1.6, 6, 10.4});
    EXPECT_NEAR(b400.EndLbMax, std::min(250 * 26.0 / 40, 65 * iy) / 100, 1e-6);  // 1.625 m
    EXPECT_TRUE(b400.EndOK);
    EXPECT_TRUE(b400.OK);
    EXPECT_FALSE(BracingRule(beam, {1.7, 6, 10.4}).EndOK);
    // Evenly: L/iy = 264: 5 braces, no gap wider than L/6.
    const BracingCheck even = BracingRule(beam, {2, 4, 6, 8, 10});
    EXPECT_EQ(even.EvenRequired, 5);
    EXPECT_TRUE(even.EvenOK);
    EXPECT_FALSE(BracingRule(beam, {2, 4, 6, 8, 10.5}).EvenOK);
    beam.GradeName = "SM490A";
    EXPECT_NEAR(BracingRule(beam, {}).EndLbMax, std::min(200 * 26.0 / 40, 50 * iy) / 100, 1e-6);  // 1.30 m
    // Outside both classes, or without plate sizes, the rule does not apply.
    beam.GradeName = "SS540";
    EXPECT_FALSE(BracingRule(beam, {}).Applies);
    EXPECT_TRUE(BracingRule(beam, {}).OK);
    EXPECT_FALSE(BracingRule(test::PlainBeam(6), {}).Applies);

    // Part of the verdict only when asked.
    BeamRecord light = Rolled(12);
    test::AddLoad(light, UniformLoad, 0.1f, 0, 12);
    MemberConditions m;
    EXPECT_TRUE(Check(light, m).member.OK);
    m.BracingInVerdict = true;
    const Checked c = Check(light, m);
    EXPECT_FALSE(c.member.Bracing.OK);
    EXPECT_FALSE(c.member.OK);
    EXPECT_EQ(c.row.DesignNG, 1);
}

// The fixed-end moments of the load-effect routine (the CMQ of frame analysis)
// agree with those from rotation compatibility.
TEST(MemberCheck, FixedEndMomentsAgreeWithTheLoadEffectRoutine) {
    BeamRecord beam = test::PlainBeam(7.5f);
    beam.IgnoreSelfWeight = 0;
    beam.SelfWeight = 0.066;
    test::AddLoad(beam, PointLoad, 3, 1.2f);
    test::AddLoad(beam, TrapezoidLoad, 1.5f, 0.5f, 1, 3, 2);
    test::AddLoad(beam, SymmetricTriangle, 2, 2, 4);
    test::AddLoad(beam, TriangleRisingLeft, 1, 4, 3.5f);
    const auto e = FixedEndMoments(AnalyseBeam(beam, {}));
    double CL = 0, CR = 0;
    for (int i = 0; i <= beam.LoadCount; ++i) {
        calclib::CmqgirInput in;
        in.L = beam.Span;
        if (i < beam.LoadCount) {
            const auto& len = beam.LoadLengths[i];
            ASSERT_TRUE(SimpleBeamLoadShape(beam.LoadType[i], len, in.X1, in.X2));
            in.Start = len[0];
            in.LoadedLength = len[1] + len[2] + len[3];
            in.Value = beam.LoadValue[i];
            in.Width = in.Width2 = beam.LoadHeight[i];
            in.LoadType = beam.LoadType[i];
        } else {
            in.Start = 0, in.LoadedLength = beam.Span, in.X2 = beam.Span, in.Value = 0.066f;
            in.Width = in.Width2 = 1, in.LoadType = UniformLoad;
        }
        calclib::CmqgirOutput out;
        calclib::VF_CMQGIR(in, out);
        CL += out.CL;
        CR += out.CR;
    }
    EXPECT_NEAR(e[0], -CL, 1e-5 * std::fabs(CL));
    EXPECT_NEAR(e[1], -CR, 1e-5 * std::fabs(CR));
}

// Beams the check cannot take are NG with member conditions too, never a crash;
// a cantilever keeps its own check whatever its extension holds.
TEST(MemberCheck, DegenerateBeamsAreNgAndCantileversKeepTheirCheck) {
    MemberConditions m = Ends(MemberEnds::FixedFixed);
    m.SeismicEndMoments = std::array<double, 2>{-5, 5};
    BeamRecord noSpan = Rolled(6);
    noSpan.Span = 0;
    BeamRecord noSection = test::PlainBeam(6);
    noSection.Zx = 0;
    noSection.Asx = 0;
    test::AddLoad(noSection, UniformLoad, 1, 0, 6);
    BeamRecord badLoad = Rolled(6);
    test::AddLoad(badLoad, 9, 1, 0, 6);
    for (const BeamRecord* b : {&noSpan, &noSection, &badLoad}) {
        const Checked c = Check(*b, m);
        EXPECT_FALSE(c.member.OK);
        EXPECT_EQ(c.row.DesignNG, 1);
    }
    BeamRecord cantilever = Rolled(3);
    cantilever.SupportType = CantileverSupport;
    test::AddLoad(cantilever, UniformLoad, 1, 0, 3);
    Project plain;
    plain.Beam(1) = cantilever;
    CheckResults expected;
    BeamJudgementTable table{};
    CheckBeam(plain, 1, test::TestDefaults(), {}, expected, table);
    const Checked c = Check(cantilever, m);
    EXPECT_FALSE(c.member.Applied);
    EXPECT_EQ(c.res.M, expected.M);
    EXPECT_EQ(c.res.Sigma, expected.Sigma);
    EXPECT_EQ(c.row, table[0]);
}

}  // namespace
}  // namespace zolk
