/*
 * Checks the load-effect routine VF_CMQGIR, which turns one load on a span into M at a chosen
 * position, the end reactions, EIδ at mid-span and the end terms CL and CR. The tests with
 * hand-picked loads go through Effects, which converts a stored load's four lengths into the
 * routine's inputs, and compare the outputs with closed forms or numerical integration. The last
 * test fills the input itself with pseudo-random loads and compares two entry points with each
 * other, so it shows that they agree, not that either is right.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/calclib/vf_cmqgir.h"
#include "engine_test_util.h"

namespace zolk {
namespace {

using calclib::CmqgirInput;
using calclib::CmqgirOutput;

// Maps a stored load onto the routine's inputs the way the simple-beam analysis does.
CmqgirOutput Effects(int16_t type, float L, float value, float l1, float l2, float l3, float l4,
                     float height, float xM) {
    CmqgirInput in;
    in.L = L;
    in.Start = l1;
    in.LoadedLength = l2 + l3 + l4;
    // X1 is the rising length and X2 the flat one; what remains of LoadedLength falls. A trapezoid
    // of 2, 3 and 2.5 m has 7.5 m loaded, X1 = 2, X2 = 3 and so 2.5 m falling. Types 1 and 3 set
    // neither.
    switch (type) {
        case 2: in.X1 = l2; break;
        case 4: in.X2 = l2; break;
        case 5: in.X1 = l2; in.X2 = l3; break;
        case 6: in.X1 = l2 / 2; break;
        default: break;
    }
    in.Value = value;
    in.Width = in.Width2 = height;
    in.LoadType = type;
    in.MomentPos = xM;
    CmqgirOutput out;
    calclib::VF_CMQGIR(in, out);
    return out;
}

void ExpectRelNear(double actual, double expected, double rel, const char* what) {
    // The absolute 1e-6 keeps the tolerance above zero where the expected value is 0, as for the
    // far reaction of a point load on a support.
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-6) << what;
}

// Textbook results of whole-span loads: w = 2 t/m2 over a width of 1.5 m.
TEST(LoadEffects, WholeSpanLoadsMatchTextbookFormulas) {
    // w is value times width, 2 × 1.5 = 3 t/m, so the uniform load must give M = 3·8²/8 = 24 and
    // reactions of 12.
    const double L = 8, w = 3;
    struct Case {
        int16_t type;
        double M, RL, RR, EId, CL, CR;  // M at mid-span
    };
    const Case cases[] = {
        {4, w * L * L / 8, w * L / 2, w * L / 2, 5 * w * std::pow(L, 4) / 384, w * L * L / 12,
         w * L * L / 12},
        {2, w * L * L / 16, w * L / 6, w * L / 3, 5 * w * std::pow(L, 4) / 768, w * L * L / 30,
         w * L * L / 20},
        {3, w * L * L / 16, w * L / 3, w * L / 6, 5 * w * std::pow(L, 4) / 768, w * L * L / 20,
         w * L * L / 30},
        {6, w * L * L / 12, w * L / 4, w * L / 4, w * std::pow(L, 4) / 120, 5 * w * L * L / 96,
         5 * w * L * L / 96},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto e = Effects(c.type, L, 2, 0, L, 0, 0, 1.5, L / 2);
        ExpectRelNear(e.M, c.M, 1e-6, "M");
        ExpectRelNear(e.QL, c.RL, 1e-6, "QL");
        ExpectRelNear(e.QR, c.RR, 1e-6, "QR");
        ExpectRelNear(e.EIDelta, c.EId, 1e-6, "EIδ");
        ExpectRelNear(e.CL, c.CL, 1e-6, "CL");
        ExpectRelNear(e.CR, c.CR, 1e-6, "CR");
        ExpectRelNear(e.ShearTerm, c.M, 1e-6, "shear term");
    }
    // A trapezoid with no flat part and equal sides is the symmetric triangle.
    const auto t = Effects(5, L, 2, 0, L / 2, 0, L / 2, 1.5, L / 2);
    ExpectRelNear(t.EIDelta, w * std::pow(L, 4) / 120, 1e-6, "trapezoid as triangle");
}

TEST(LoadEffects, PointLoadAnywhere) {
    const double L = 7, P = 2.5;
    for (double a : {0.0, 1.0, 2.75, 3.5, 5.2, 7.0}) {
        for (double xM : {1.5, 3.5, 6.0}) {
            SCOPED_TRACE(testing::Message() << "a " << a << " xM " << xM);
            const double b = L - a;
            // The width is 0 here, yet the full P is expected: a point load is not multiplied by
            // it.
            const auto e = Effects(1, L, P, a, 0, 0, 0, 0, xM);
            ExpectRelNear(e.QL, P * b / L, 1e-6, "QL");
            ExpectRelNear(e.QR, P * a / L, 1e-6, "QR");
            const double M = xM <= a ? P * b * xM / L : P * a * (L - xM) / L;
            ExpectRelNear(e.M, M, 1e-6, "M");
            // The formula holds for a load no further than L/2 from its nearer support, so a = 5.2
            // is mirrored to u = 1.8. It is the mid-span value and must not change with xM.
            const double u = std::min(a, b);
            ExpectRelNear(e.EIDelta, P * u * (3 * L * L - 4 * u * u) / 48, 1e-6, "EIδ");
            ExpectRelNear(e.CL, P * a * b * b / (L * L), 1e-6, "CL");
            ExpectRelNear(e.CR, P * a * a * b / (L * L), 1e-6, "CR");
        }
    }
    // Pab/L under the load.
    ExpectRelNear(Effects(1, L, P, 2, 0, 0, 0, 0, 2).M, P * 2 * 5 / L, 1e-6, "Pab/L");
}

// Partial loads of every shape against numerical integration of the load.
TEST(LoadEffects, PartialLoadsAgreeWithNumericalIntegration) {
    struct Case {
        int16_t type;
        float L, value, l1, l2, l3, l4, height, xM;
    };
    const Case cases[] = {
        {2, 6, 1.2f, 1.0f, 3.0f, 0, 0, 2.0f, 3.0f},     // rising, across mid-span
        {3, 6, 1.2f, 0.5f, 2.0f, 0, 0, 2.0f, 4.0f},     // falling, left half only
        {4, 9, 0.8f, 5.0f, 3.5f, 0, 0, 1.5f, 2.0f},     // flat, right half only
        {4, 9, 0.8f, 2.0f, 3.0f, 1.5f, 0, 1.5f, 4.5f},  // flat Ｌ2 then falling Ｌ3 (simple-beam reading)
        {5, 10, 0.5f, 1.0f, 2.0f, 3.0f, 2.5f, 3.0f, 5.0f},
        {5, 10, 0.5f, 0.0f, 0.0f, 4.0f, 6.0f, 3.0f, 7.5f},  // no rising part
        {6, 5, 2.0f, 1.0f, 3.0f, 0, 0, 1.0f, 2.5f},
        {6, 5, 2.0f, 0.2f, 1.6f, 0, 0, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.l1);
        const double w = double(c.value) * c.height;
        // Type 4 here reads as the routine does: flat over Ｌ2, falling over the rest.
        auto q = [&](double x) {
            if (c.type == 4) {
                const double t = x - c.l1, rest = c.l3 + c.l4;
                if (t < 0) return 0.0;
                if (t <= c.l2) return w;
                // Not reached when rest is 0: beyond the flat part the condition is then false, so
                // nothing is divided by zero. With w = 1.2, flat 3 m and falling 1.5 m, t = 3.75
                // gives 0.6.
                if (t <= c.l2 + rest) return w * (1 - (t - c.l2) / rest);
                return 0.0;
            }
            return test::Intensity(c.type, w, c.l1, c.l2, c.l3, c.l4, x);
        };
        const double e1 = c.l1 + c.l2, e2 = e1 + c.l3, e3 = e2 + c.l4;
        // The breaks are the kinks and jumps of the load, with l1 + l2/2 for the peak of the
        // symmetric triangle.
        const auto ref = test::SimpleReference(q, c.L, c.xM, {c.l1, c.l1 + c.l2 / 2, e1, e2, e3});
        const auto e = Effects(c.type, c.L, c.value, c.l1, c.l2, c.l3, c.l4, c.height, c.xM);
        ExpectRelNear(e.QL, ref.RL, 2e-5, "QL");
        ExpectRelNear(e.QR, ref.RR, 2e-5, "QR");
        ExpectRelNear(e.M, ref.M, 2e-5, "M");
        ExpectRelNear(e.EIDelta, ref.EIDelta, 2e-4, "EIδ");
    }
}

TEST(LoadEffects, NothingForUnknownTypesOrNoSpan) {
    for (int16_t type : {0, 7, -1}) {
        const auto e = Effects(type, 6, 1, 0, 6, 0, 0, 1, 3);
        EXPECT_EQ(e.M, 0);
        EXPECT_EQ(e.QL, 0);
        EXPECT_EQ(e.EIDelta, 0);
    }
    // With L = 0 a division by the span would give NaN or infinity, so the routine has to return
    // before it or avoid it.
    const auto e = Effects(4, 0, 1, 0, 0, 0, 0, 1, 0);
    EXPECT_EQ(e.QL, 0);
    EXPECT_FALSE(std::isnan(e.M));
}

}  // namespace
}  // namespace zolk

namespace zolk {
namespace {

// The check's own entry gives every output it has with the very bits of the
// whole routine, over loads of every type, inside, across and beyond the span.
TEST(LoadEffects, CheckOutputsAreTheBitsOfTheWholeRoutine) {
    // A fixed seed repeats the same loads on every run, so a reported case number can be
    // reproduced.
    uint32_t seed = 12345;
    auto next = [&seed](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, giving a fraction from 0 to just under 1.
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        calclib::CmqgirInput in;
        // The draws below must stay in this order, as later ranges use earlier fields. Every 97th
        // span is zero, and as 97 and 8 share no factor, the zero spans meet each load type in
        // turn.
        in.L = i % 97 == 0 ? 0.0f : next(0.5f, 20);
        in.LoadType = static_cast<int16_t>(i % 8);
        in.Start = next(-2, in.L + 2);
        in.LoadedLength = next(0, in.L * 1.5f);
        in.X1 = next(0, in.LoadedLength);
        in.X2 = next(0, in.LoadedLength - in.X1);
        in.Value = next(-3, 10);
        in.Width = in.Width2 = next(0, 4);
        in.MomentPos = next(0, in.L);
        calclib::CmqgirOutput whole, check;
        calclib::VF_CMQGIR(in, whole);
        calclib::VF_CMQGIR_CheckOutputs(in, check);
        // Comparing bits also tells -0 from 0 and lets identical NaNs match, which == would not.
        // CL, CR and the shear term are not compared.
        for (auto [a, b] : {std::pair{whole.M, check.M}, {whole.QL, check.QL}, {whole.QR, check.QR},
                            {whole.EIDelta, check.EIDelta}})
            ASSERT_EQ(std::bit_cast<uint32_t>(a), std::bit_cast<uint32_t>(b)) << "case " << i;
        compared += whole.M != 0;
    }
    // Guards against agreement on zeros alone. Types 0 and 7 take 5000 of the 20000 cases and give
    // no moment, so at most 15000 can count.
    EXPECT_GT(compared, 10000);
}

}  // namespace
}  // namespace zolk
