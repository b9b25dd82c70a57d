/*
 * Compares the long-term allowable stresses with values worked out by hand, mainly the bending
 * stress reduced for lateral buckling. RolledBeam supplies a section subject to that reduction,
 * while the plain beam from the test helpers stands for a typed-in section, which is not reduced.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/allowable_stresses.h"
#include "engine_test_util.h"

namespace zolk {
namespace {

// Units are mixed: Lb is in metres, iy in centimetres, and H, B and tf in millimetres.
BeamRecord RolledBeam(float F, float Lb, double iy, float H, float B, float tf) {
    BeamRecord b = test::PlainBeam();
    b.SectionKind = KindNarrow;
    b.F = F;
    b.BucklingLength = Lb;
    b.iy = iy;
    b.H = H;
    b.B = B;
    b.tf = tf;
    b.tw = 8;
    return b;
}

TEST(AllowableStresses, LongTermValuesOfF24) {
    const auto s = AllowableStresses(RolledBeam(2.4f, 0.01f, 5.29, 400, 200, 13));
    EXPECT_FLOAT_EQ(s.Ft, 1.6f);
    EXPECT_NEAR(s.Fs, 0.9238, 5e-5);
    // fb2 is 900 x 20 x 1.3 / (1 x 40) = 585 here, so the cap at ft decides.
    EXPECT_FLOAT_EQ(s.Fb, s.Ft);  // a very short Lb: no buckling
}

// With λ equal to Λ = 119.97 the buckling formula gives 0.6 ft; a narrow, thin
// flange keeps fb2 far below, so fb1 is what we see.
TEST(AllowableStresses, SlendernessLimitOfF24) {
    const double iy = 5.0;
    const float Lb = static_cast<float>(119.97 * iy / 100);
    const auto s = AllowableStresses(RolledBeam(2.4f, Lb, iy, 400, 100, 5));
    EXPECT_NEAR(s.Fb, 0.6 * 1.6, 2e-4);
}

TEST(AllowableStresses, LargerOfTheTwoFormulasCappedAtFt) {
    struct Case {
        float Lb, H, B, tf;
        double iy;
        float expected;
    };
    const double ft = 1.6;
    auto fb1 = [&](double Lb, double iy) {
        const double lam = Lb * 100 / iy, Lam = 119.97;
        return (1 - 0.4 * lam * lam / (Lam * Lam)) * ft;
    };
    auto fb2 = [](double Lb, double H, double B, double tf) {
        return 900 * (B / 10) * (tf / 10) / (Lb * 100 * H / 10);
    };
    // In the first two rows λ = 150, so fb1 is about 0.60; fb2 is 0.225 in the first and 1.2 in
    // the second, which swaps the governing formula. In the third, fb2 = 1.575 stays just under
    // the cap of 1.6.
    const Case cases[] = {
        {6.0f, 400, 100, 6, 4.0, float(fb1(6.0, 4.0))},            // fb1 governs
        {9.0f, 400, 300, 16, 6.0, float(fb2(9.0, 400, 300, 16))},  // fb2 governs
        {8.0f, 600, 300, 28, 1.0, float(fb2(8.0, 600, 300, 28))},  // fb1 negative
        {2.0f, 200, 200, 12, 5.0, 1.6f},                            // both above ft
    };
    for (const auto& c : cases) {
        const auto s = AllowableStresses(RolledBeam(2.4f, c.Lb, c.iy, c.H, c.B, c.tf));
        EXPECT_NEAR(s.Fb, c.expected, 2e-4) << "Lb " << c.Lb;
        EXPECT_LE(s.Fb, s.Ft);
    }
}

TEST(AllowableStresses, TypedInSectionsDoNotBuckle) {
    BeamRecord b = test::PlainBeam();
    b.F = 3.3f;
    const auto s = AllowableStresses(b);
    EXPECT_FLOAT_EQ(s.Ft, 2.2f);
    EXPECT_EQ(s.Fb, s.Ft);
}

TEST(AllowableStresses, NoRadiusOfGyrationGivesNoBendingAllowable) {
    const auto s = AllowableStresses(RolledBeam(2.4f, 6, 0.0, 400, 200, 13));
    // NaN compares false with any number, so code using Fb has to test for it explicitly.
    EXPECT_TRUE(std::isnan(s.Fb));
    EXPECT_FLOAT_EQ(s.Ft, 1.6f);
}

}  // namespace
}  // namespace zolk
