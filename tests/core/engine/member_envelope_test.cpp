// The envelope of a member's cases: at each point the largest and smallest M
// and Q of the long-term and seismic cases, both sides of a point load, the
// governing values with their cases, δ the long-term one. Expected values by
// statics worked here.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "engine/check_beam.h"
#include "engine/member_check.h"
#include "engine/member_diagram.h"
#include "engine_test_util.h"

namespace zolk {
namespace {

// 6 m, pin-pin, 5 t at 4 m, seismic end moments -3 / +3 t·m:
// RL = P b / L, M0 = RL x - P <x - a>, the seismic line ±S (2x/L - 1),
// whose shear is ±2S/L.
constexpr double L = 6, P = 5, a = 4, S = 3;

struct Envelope {
    MemberEnvelope env;
    CheckResults results;
    MemberCheck member;
};

Envelope Make() {
    BeamRecord beam = test::PlainBeam(static_cast<float>(L));
    test::AddLoad(beam, PointLoad, static_cast<float>(P), static_cast<float>(a));
    MemberConditions m;
    m.SeismicEndMoments = std::array<double, 2>{-S, S};
    Project project;
    project.Settings.BeamCount = 1;
    project.Beam(1) = beam;
    Envelope e;
    BeamJudgementTable table{};
    e.member = CheckBeamWithMember(project, 1, test::TestDefaults(), {}, {}, m, e.results, table);
    e.env = MemberCaseEnvelope(project.Beam(1), {}, e.results, e.member);
    return e;
}

double M0(double x) { return P * (L - a) / L * x - (x > a ? P * (x - a) : 0); }

TEST(MemberEnvelope, EveryPointHoldsTheLargestAndSmallestOfTheCases) {
    const Envelope e = Make();
    const BeamDiagramData& up = e.env.upper;
    const BeamDiagramData& lo = e.env.lower;
    ASSERT_TRUE(up.valid && lo.valid);
    ASSERT_EQ(up.points.size(), lo.points.size());
    const double RL = P * (L - a) / L, dQ = 2 * S / L;
    int atLoad = 0;
    for (std::size_t i = 0; i < up.points.size(); ++i) {
        const double x = up.points[i].x;
        ASSERT_EQ(lo.points[i].x, x);
        const double s = S * std::fabs(2 * x / L - 1);
        EXPECT_NEAR(up.points[i].M, M0(x) + s, 1e-9) << x;
        EXPECT_NEAR(lo.points[i].M, M0(x) - s, 1e-9) << x;
        EXPECT_EQ(up.points[i].delta, lo.points[i].delta);
        if (x == a) {
            // Left of the load, then right of it.
            const double q = atLoad++ == 0 ? RL : RL - P;
            EXPECT_NEAR(up.points[i].Q, q + dQ, 1e-9);
            EXPECT_NEAR(lo.points[i].Q, q - dQ, 1e-9);
        } else if (x > 0 && x < L) {
            const double q = x < a ? RL : RL - P;
            EXPECT_NEAR(up.points[i].Q, q + dQ, 1e-9) << x;
            EXPECT_NEAR(lo.points[i].Q, q - dQ, 1e-9) << x;
        }
    }
    EXPECT_EQ(atLoad, 2);
}

TEST(MemberEnvelope, GoverningValuesNameTheirCases) {
    const Envelope e = Make();
    const MemberEnvelope& env = e.env;
    // Largest M: under the load in the positive case, M0(a) + S (2a/L - 1).
    EXPECT_NEAR(env.upper.maxM.value, M0(a) + S * (2 * a / L - 1), 1e-9);
    EXPECT_EQ(env.upper.maxM.x, a);
    EXPECT_EQ(env.upper.maxM.ofCase, "長期＋地震(正)");
    // Smallest: -S at the left end in the positive case (ML = -S), at the
    // right end in the negative one; the left one comes first.
    EXPECT_NEAR(env.lower.maxM.value, -S, 1e-9);
    EXPECT_EQ(env.lower.maxM.x, 0);
    EXPECT_EQ(env.lower.maxM.ofCase, "長期＋地震(正)");
    // Shear: RL + 2S/L at the left end; RL - P - 2S/L right of the load.
    EXPECT_NEAR(env.upper.maxQ.value, P * (L - a) / L + 2 * S / L, 1e-9);
    EXPECT_EQ(env.upper.maxQ.ofCase, "長期＋地震(正)");
    EXPECT_NEAR(env.lower.maxQ.value, P * (L - a) / L - P - 2 * S / L, 1e-9);
    EXPECT_EQ(env.lower.maxQ.ofCase, "長期＋地震(負)");
    // The checked places of every case, once each: the ends, and the load
    // (the largest sagging moment of all three cases).
    const std::vector<double> checked{0, a, L};
    EXPECT_EQ(env.upper.checkedPlaces, checked);
    EXPECT_EQ(env.upper.caseCaption, "包絡線");
}

// δ of the envelope is the long-term one: pin-pin without long-term end
// moments, the simple beam's P b x (L² - b² - x²) / (6 L EI) left of the load.
TEST(MemberEnvelope, DeflectionIsTheLongTermOne) {
    const Envelope e = Make();
    const double EI = e.results.E * e.results.IxEff;  // t·cm²
    ASSERT_GT(EI, 0);
    const double b = L - a, x = L / 2;
    const double want = P * b * x * (L * L - b * b - x * x) / (6 * L) * 1e6 / EI;
    bool seen = false;
    for (const DiagramPoint& p : e.env.upper.points)
        if (std::fabs(p.x - x) < 1e-12) {
            EXPECT_NEAR(p.delta, want, 1e-9 * want);
            seen = true;
        }
    EXPECT_TRUE(seen);
    EXPECT_EQ(e.env.upper.maxDelta.ofCase, "長期");
}

// A member checked long-term only has the one case; its envelope is that case.
TEST(MemberEnvelope, CasesOfAMember) {
    MemberCheck check;
    EXPECT_EQ(MemberCasesOf(check), std::vector<MemberCase>{MemberCase::Long});
    check.SeismicEndMoments = std::array<double, 2>{1, 1};
    EXPECT_EQ(MemberCasesOf(check),
              (std::vector<MemberCase>{MemberCase::Long, MemberCase::SeismicPlus, MemberCase::SeismicMinus}));
    EXPECT_EQ(MemberCaseCaption(MemberCase::SeismicMinus), "長期＋地震(負)");
}

// The picture draws a fixed end as a wall: the diagram carries the end conditions.
TEST(MemberEnvelope, FixedEndsOfTheDiagram) {
    Envelope e = Make();
    EXPECT_EQ(e.env.upper.ends, MemberEnds::PinPin);
    for (auto [ends, left, right] : {std::tuple{MemberEnds::PinPin, false, false},
                                     std::tuple{MemberEnds::FixedFixed, true, true},
                                     std::tuple{MemberEnds::FixedPin, true, false},
                                     std::tuple{MemberEnds::PinFixed, false, true}}) {
        e.member.Ends = ends;
        const BeamDiagramData d = MemberCaseDiagrams(test::PlainBeam(static_cast<float>(L)), {}, e.results, e.member,
                                                     MemberCase::Long);
        EXPECT_EQ(EndFixed(d.ends, 0), left);
        EXPECT_EQ(EndFixed(d.ends, 1), right);
        const MemberEnvelope env = MemberCaseEnvelope(test::PlainBeam(static_cast<float>(L)), {}, e.results, e.member);
        EXPECT_EQ(env.upper.ends, ends);
        EXPECT_EQ(env.lower.ends, ends);
    }
}

}  // namespace
}  // namespace zolk
