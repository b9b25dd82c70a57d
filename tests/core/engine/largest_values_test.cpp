#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/beam_maxima.h"
#include "engine/check_beam.h"
#include "engine_test_util.h"

namespace zolk {
namespace {

CheckResults Check(const BeamRecord& beam, UnitFactors factors = {}) {
    Project project;
    project.Settings.BeamCount = 1;
    project.Beam(1) = beam;
    CheckResults r;
    BeamJudgementTable table{};
    CheckBeam(project, 1, test::TestDefaults(), factors, r, table);
    return r;
}

// τ from the largest |Q| of the member, worked by hand from free bodies.
TEST(ShearCheck, LargestShearAlongTheMember) {
    const double g = 9.80665;
    const UnitFactors si = SetUnitFactors(SiUnits, ConventionalUnits);
    struct Case {
        std::string name;
        BeamRecord beam;
        UnitFactors factors;
        double reactions;  // the larger |reaction|, t
        double largest;    // the largest |Q| along the member, t
    };
    std::vector<Case> cases;
    {
        // +150 kN at 2.9 m, −150 kN at 3.1 m on 6 m: RL = 150·0.2/6 kN, between
        // the loads |Q| = 150 kN − RL.
        BeamRecord b = test::PlainBeam(6);
        test::AddLoad(b, PointLoad, 150, 2.9f);
        test::AddLoad(b, PointLoad, -150, 3.1f);
        cases.push_back({"simple, opposed point loads", b, si, 150 * 0.2 / 6 / g, (150 - 150 * 0.2 / 6) / g});
    }
    {
        // Cantilever 3 m, +200 kN at 0.5 m, −150 kN at the tip: 50 kN at the root, 150 kN beyond 0.5 m.
        BeamRecord b = test::PlainBeam(3);
        b.SupportType = CantileverSupport;
        test::AddLoad(b, PointLoad, 200, 0.5f);
        test::AddLoad(b, PointLoad, -150, 3.0f);
        cases.push_back({"cantilever, upward tip load", b, si, 50 / g, 150 / g});
    }
    {
        // 0.75 t/m over 2 m and −1.0 t at the fixed end: the support 0.5 t, the root section 1.5 t.
        BeamRecord b = test::PlainBeam(2);
        b.SupportType = CantileverSupport;
        test::AddLoad(b, UniformLoad, 0.75f, 0, 2);
        test::AddLoad(b, PointLoad, -1.0f, 0);
        cases.push_back({"cantilever, point load at the fixed end", b, {}, 0.5, 1.5});
    }
    {
        // Downward loads only: the largest |Q| is a reaction. 2 t at 1 m and
        // 1 t/m over 2..5 m on 6 m: RR = (2·1 + 3·3.5)/6.
        BeamRecord b = test::PlainBeam(6);
        test::AddLoad(b, PointLoad, 2, 1);
        test::AddLoad(b, UniformLoad, 1, 2, 3);
        const double RR = (2 * 1 + 3 * 3.5) / 6;
        cases.push_back({"simple, downward loads", b, {}, 5 - RR, 5 - RR});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckResults r = Check(c.beam, c.factors);
        EXPECT_NEAR(std::fmax(std::fabs(r.QL), std::fabs(r.QR)), c.reactions, 1e-5);
        EXPECT_NEAR(r.QTau, c.largest, 1e-5);
        EXPECT_NEAR(r.Tau, c.largest / 29.92, 1e-6);
        EXPECT_NEAR(std::fabs(r.Largest.Shear), c.largest, 1e-5);
        EXPECT_EQ(MaxShearExceedsReactions(r), c.largest > 1.005 * c.reactions);
    }
}

// With loads downward only, τ is the larger reaction over the shear area to
// the bit, as it always was.
TEST(ShearCheck, DownwardLoadsKeepTheReactionToTheBit) {
    BeamRecord simple = test::PlainBeam(7.3f);
    simple.IgnoreSelfWeight = 0;
    simple.SelfWeight = 0.0654;
    test::AddLoad(simple, PointLoad, 1.37f, 0.0f);
    test::AddLoad(simple, TrapezoidLoad, 0.91f, 0.3f, 1.1f, 2.7f, 0.9f, 2.25f);
    test::AddLoad(simple, TriangleRisingRight, 0.33f, 4.1f, 3.2f, 0, 0, 3.5f);
    test::AddLoad(simple, PointLoad, 2.11f, 7.3f);
    BeamRecord cantilever = simple;
    cantilever.SupportType = CantileverSupport;
    for (const BeamRecord& b : {simple, cantilever}) {
        const CheckResults r = Check(b, SetUnitFactors(SiUnits, SiUnits));
        const float reactions = std::fmax(std::fabs(r.QL), std::fabs(r.QR));
        EXPECT_EQ(r.QTau, reactions);
        EXPECT_EQ(r.Tau, static_cast<float>(reactions / 29.92));
        EXPECT_FALSE(MaxShearExceedsReactions(r));
    }
}

// An off-centre point load: the largest δ of a simple beam lies off mid-span,
// at √((L² − a²)/3) from the far support, P a (L² − a²)^1.5 / (9√3 L EI),
// against P a (3L² − 4a²) / (48 EI) at mid-span.
TEST(DeflectionNote, LargestDeflectionOffMidSpan) {
    const double L = 6, P = 3;
    struct Case {
        double a;
        bool note;
    };
    for (const Case c : {Case{1.5, true}, Case{2.9, false}}) {
        SCOPED_TRACE(c.a);
        BeamRecord b = test::PlainBeam(6);
        test::AddLoad(b, PointLoad, static_cast<float>(P), static_cast<float>(c.a));
        const CheckResults r = Check(b);
        const double EI = r.E * r.IxEff / 1e6;  // t·m2 from t/cm2·cm4
        const double a = static_cast<float>(c.a);
        const double mid = P * a * (3 * L * L - 4 * a * a) / (48 * EI);
        const double largest = P * a * std::pow(L * L - a * a, 1.5) / (9 * std::sqrt(3.0) * L * EI);
        EXPECT_NEAR(r.Delta, mid, 1e-5 * mid);
        EXPECT_NEAR(r.Largest.Delta, largest, 1e-7 * largest);
        EXPECT_NEAR(r.Largest.DeltaX, L - std::sqrt((L * L - a * a) / 3), 1e-6);
        EXPECT_EQ(MaxDeflectionExceedsChecked(r), c.note);
    }
}

TEST(DeflectionNote, CantileverJudgedAtTheFreeEnd) {
    // The tip is where a cantilever under downward loads deflects most.
    BeamRecord b = test::PlainBeam(3);
    b.SupportType = CantileverSupport;
    test::AddLoad(b, PointLoad, 1, 1.2f);
    const CheckResults r = Check(b);
    EXPECT_DOUBLE_EQ(r.Largest.DeltaX, 3.0);
    EXPECT_FALSE(MaxDeflectionExceedsChecked(r));
    // Hogging at the root reads positive, as the check's M does: 1 t × 1.2 m.
    EXPECT_NEAR(r.Largest.Moment, 1.2, 1e-6);
    EXPECT_DOUBLE_EQ(r.Largest.MomentX, 0.0);
    EXPECT_NEAR(r.M, 1.2, 1e-6);
}

}  // namespace
}  // namespace zolk
