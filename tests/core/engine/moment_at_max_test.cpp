// Judging bending where |M| is largest (a beam's MomentAtMax), against statics
// by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/beam_diagrams.h"
#include "engine/check_beam.h"
#include "engine_test_util.h"

namespace zolk {
namespace {

struct Judged {
    CheckResults res;
    BeamJudgementRow row;
};

Judged Check(const BeamRecord& beam, bool atMax) {
    Project project;
    project.Settings.BeamCount = 1;
    project.Beam(1) = beam;
    project.AuxOf(1).Extension.MomentAtMax = atMax;
    Judged j;
    BeamJudgementTable table{};
    CheckBeam(project, 1, test::TestDefaults(), UnitFactors{}, j.res, table);
    j.row = table[0];
    return j;
}

TEST(MomentAtMax, TheCheckTakesMWhereItIsLargest) {
    struct Case {
        const char* name;
        BeamRecord beam;
        double x;  // where |M| is largest, by hand
        double M;  // t·m
    };
    // 8 m, 18 t at 2 m: M = P a b / L = 27 t·m at the load (mid-span has 18).
    BeamRecord offCentre = test::PlainBeam(8);
    test::AddLoad(offCentre, PointLoad, 18, 2);
    // 6 m, 1 t/m over 0..3 m: RL = 3 x 4.5 / 6 = 2.25 t, Q = 0 at x = 2.25, M = 2.25² / 2.
    BeamRecord halfLoaded = test::PlainBeam(6);
    test::AddLoad(halfLoaded, UniformLoad, 1, 0, 3);
    // A stale stored place changes nothing: the data as they are decide.
    BeamRecord stale = offCentre;
    stale.MomentPosMode = 1;
    stale.MomentPos = 7;
    const Case cases[] = {
        {"off-centre point load", offCentre, 2.0, 27.0},
        {"half-span uniform load", halfLoaded, 2.25, 2.53125},
        {"stale MomentPos", stale, 2.0, 27.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Judged j = Check(c.beam, true);
        EXPECT_TRUE(j.res.MomentAtMax);
        EXPECT_NEAR(j.res.MomentPos, c.x, 1e-6);
        EXPECT_NEAR(j.res.M, c.M, c.M * 1e-6);
        EXPECT_NEAR(j.res.Sigma, c.M * 100 / c.beam.Zx, c.M * 100 / c.beam.Zx * 1e-6);
        EXPECT_NEAR(LargestMomentPos(c.beam, UnitFactors{}), c.x, 1e-6);
        // The diagrams mark that place as the check's and see no larger moment.
        const BeamDiagramData d = BeamDiagrams(c.beam, UnitFactors{}, j.res, LargestValuesOnly);
        EXPECT_FLOAT_EQ(static_cast<float>(d.xM), j.res.MomentPos);
        EXPECT_FALSE(MaxMomentExceedsChecked(d));
    }
    // Judged at mid-span, the off-centre beam passes (σ/ft = 18e2/1170/1.6 = 0.96); at 2 m it fails (1.44).
    EXPECT_EQ(Check(offCentre, false).row.BendingNG, 0);
    EXPECT_EQ(Check(offCentre, true).row.BendingNG, 1);
    EXPECT_TRUE(MaxMomentExceedsChecked(
        BeamDiagrams(offCentre, UnitFactors{}, Check(offCentre, false).res, LargestValuesOnly)));
}

bool SameBits(const CheckResults& a, const CheckResults& b) {
    const float fa[] = {a.M, a.QL, a.QR, a.Delta, a.Sigma, a.Tau, a.SpanRatio, a.MomentPos};
    const float fb[] = {b.M, b.QL, b.QR, b.Delta, b.Sigma, b.Tau, b.SpanRatio, b.MomentPos};
    return std::memcmp(fa, fb, sizeof fa) == 0;
}

TEST(MomentAtMax, MidSpanAndCantileversKeepTheirResultsBitForBit) {
    struct Case {
        const char* name;
        BeamRecord beam;
    };
    BeamRecord uniform = test::PlainBeam(6);
    test::AddLoad(uniform, UniformLoad, 2, 0, 6);
    // Two equal loads: |M| is largest all along 2..4 m; mid-span is the nearest place.
    BeamRecord flat = test::PlainBeam(6);
    test::AddLoad(flat, PointLoad, 5, 2);
    test::AddLoad(flat, PointLoad, 5, 4);
    BeamRecord withSelfWeight = uniform;
    withSelfWeight.IgnoreSelfWeight = 0;
    withSelfWeight.SelfWeight = 0.066;
    BeamRecord cantilever = test::PlainBeam(3);
    cantilever.SupportType = CantileverSupport;
    test::AddLoad(cantilever, PointLoad, 2, 1);
    test::AddLoad(cantilever, UniformLoad, 1, 0, 3);
    const Case cases[] = {{"uniform", uniform}, {"flat stretch", flat}, {"self weight", withSelfWeight},
                          {"cantilever", cantilever}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Judged plain = Check(c.beam, false), atMax = Check(c.beam, true);
        EXPECT_TRUE(SameBits(plain.res, atMax.res));
        EXPECT_EQ(plain.row, atMax.row);
    }
    EXPECT_EQ(LargestMomentPos(uniform, UnitFactors{}), 3.0f);
    EXPECT_EQ(LargestMomentPos(flat, UnitFactors{}), 3.0f);
    EXPECT_FALSE(Check(cantilever, true).res.MomentAtMax);
    EXPECT_EQ(Check(cantilever, true).res.MomentPos, 0.0f);
}

}  // namespace
}  // namespace zolk
