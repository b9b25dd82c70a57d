/*
 * Checks cantilever shear, moment and deflection against independent answers: numerical
 * integration for distributed loads, closed forms for point loads and self weight.
 * AnalyzeCantilever adds up a beam's loads into ResultSums and reads E and IxEff from the results
 * record, so a direct caller must set both first; CheckBeam starts from an empty record. Distances
 * run from the fixed end, whose reaction is reported as QL.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/cantilever.h"
#include "engine/check_beam.h"
#include "engine/simple_beam.h"
#include "engine_test_util.h"

namespace zolk {
namespace {

// Every load shape on a cantilever against numerical integration of the load:
// Q = ∫q, M = ∫q·x and E·I·δ(free end) = ∫q·x²(3L − x)/6 from the fixed end.
TEST(Cantilever, EveryShapeAgreesWithNumericalIntegration) {
    struct Case {
        int16_t type;
        float L, value, l1, l2, l3, l4, height;
    };
    const Case cases[] = {
        {2, 4, 1.5f, 0.5f, 2.0f, 0, 0, 2.0f},
        {3, 4, 1.5f, 1.0f, 2.5f, 0, 0, 2.0f},
        {4, 4, 1.5f, 0.0f, 4.0f, 0, 0, 2.0f},
        {4, 4, 1.5f, 1.2f, 1.8f, 0, 0, 2.0f},
        {5, 5, 0.7f, 0.5f, 1.0f, 2.0f, 1.5f, 3.0f},
        {5, 5, 0.7f, 0.0f, 2.0f, 0.0f, 3.0f, 3.0f},
        {6, 3, 2.0f, 0.3f, 2.4f, 0, 0, 1.0f},
        {6, 3, 2.0f, 0.0f, 3.0f, 0, 0, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.l1);
        BeamRecord beam = test::PlainBeam(c.L);
        beam.SupportType = 1;
        test::AddLoad(beam, c.type, c.value, c.l1, c.l2, c.l3, c.l4, c.height);
        CheckResults res;
        // The deflection carries a factor 1e6 / (E·I) that turns t and m into cm. With E·I = 1e6
        // it becomes 1, so Delta compares directly with the integral.
        res.E = 1e6;  // deflection in cm = EIδ exactly
        res.IxEff = 1;
        ResultSums sums;
        AnalyzeCantilever(beam, UnitFactors{}, res, sums);

        // The line load is value times height: 1.5 · 2.0 = 3.0 in the first case.
        const double w = double(c.value) * c.height;
        auto q = [&](double x) { return test::Intensity(c.type, w, c.l1, c.l2, c.l3, c.l4, x); };
        const double Q = test::Integrate(q, 0, c.L, 200000);
        const double M = test::Integrate([&](double x) { return q(x) * x; }, 0, c.L, 200000);
        const double EId = test::Integrate(
            [&](double x) { return q(x) * x * x * (3 * c.L - x) / 6; }, 0, c.L, 200000);
        EXPECT_NEAR(sums.QL, Q, Q * 1e-5);
        EXPECT_NEAR(sums.M, M, M * 1e-5);
        EXPECT_NEAR(sums.Delta, EId, EId * 1e-5);
        EXPECT_EQ(sums.QR, 0.0f);
    }
}

TEST(Cantilever, PointLoads) {
    const float L = 3, P = 2;
    // The fixed end, a point between and the free end. At a = L = 3 the deflection term is 2·9·6/6
    // = 18, the familiar PL³/3.
    for (float a : {0.0f, 1.0f, 3.0f}) {
        const auto e = CantileverLoadEffects(PointLoad, L, a, 0, 0, 0, P, 0);
        EXPECT_FLOAT_EQ(e.Q, P);
        EXPECT_FLOAT_EQ(e.M, P * a);
        EXPECT_FLOAT_EQ(e.EIDelta, P * a * a * (3 * L - a) / 6);
    }
    // At the fixed end: shear only.
    const auto e = CantileverLoadEffects(PointLoad, L, 0, 0, 0, 0, P, 5);
    EXPECT_EQ(e.M, 0.0f);
    EXPECT_EQ(e.EIDelta, 0.0f);
    // A load type without a formula contributes nothing.
    EXPECT_EQ(CantileverLoadEffects(9, L, 1, 1, 0, 0, P, 1).Q, 0.0f);
}

TEST(Cantilever, SelfWeightAlone) {
    Project project;
    // The reference is bound to the record inside the project, so the changes below reach
    // CheckBeam.
    BeamRecord& beam = project.Beam(1) = test::PlainBeam(2.5f);
    beam.SupportType = 1;
    beam.IgnoreSelfWeight = 0;
    beam.SelfWeight = 0.0654;
    CheckResults res;
    BeamJudgementTable table{};
    CheckBeam(project, 1, test::TestDefaults(), UnitFactors{}, res, table);
    const double w = beam.SelfWeight, L = 2.5;
    EXPECT_NEAR(res.M, w * L * L / 2, 1e-6);
    EXPECT_NEAR(res.QL, w * L, 1e-6);
    EXPECT_EQ(res.QR, 0.0f);
    EXPECT_NEAR(res.Delta, w * std::pow(L, 4) / 8 * 1e6 / (2100.0 * 23500.0), 1e-7);
}

// A uniform load given by Ｌ2 alone covers the same length on either support.
TEST(Cantilever, UniformLoadByLengthTwoAlone) {
    BeamRecord beam = test::PlainBeam(6);
    // The line load 1.0 · 1.5 over 2 m makes 3.0 in all, centred 1 + 2/2 = 2 m from the fixed end,
    // hence the moment of 6.
    test::AddLoad(beam, UniformLoad, 1.0f, 1.0f, 2.0f, 0, 0, 1.5f);
    CheckResults res;
    res.E = 2100;
    res.IxEff = 23500;
    ResultSums simple, cant;
    AnalyzeSimpleBeam(beam, UnitFactors{}, res, simple);
    beam.SupportType = 1;
    AnalyzeCantilever(beam, UnitFactors{}, res, cant);
    EXPECT_NEAR(simple.QL + simple.QR, 3.0, 1e-6);
    EXPECT_NEAR(cant.QL, 3.0, 1e-6);
    EXPECT_NEAR(cant.M, 3.0 * 2.0, 1e-6);
}

}  // namespace
}  // namespace zolk
