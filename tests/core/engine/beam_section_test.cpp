/*
 * Checks how ApplySectionProperties fills a beam record from its section kind and plate sizes. For
 * shapes given by sizes, the stored values must match a separate VF_HSPRPS call with the same
 * sizes, so the tests pin the choice of mode and the copying of fields, with one known area as an
 * anchor. For typed-in sections the main properties survive and only the derived ones are
 * replaced.
 */
#include <gtest/gtest.h>

#include "engine/beam_section.h"
#include "engine/calclib/vf_hsprps.h"
#include "engine_test_util.h"

namespace zolk {
namespace {

BeamRecord WithSizes(int16_t kind, float H, float B, float tw, float tf, float r) {
    BeamRecord b;
    b.SectionKind = kind;
    b.H = H;
    b.B = B;
    b.tw = tw;
    b.tf = tf;
    b.r = r;
    return b;
}

TEST(BeamSection, RolledAndBuiltUpComeFromTheSectionRoutine) {
    struct Case {
        int16_t kind;
        int32_t mode;
    };
    for (const auto& c : {Case{KindNarrow, calclib::RolledShape}, Case{KindConstantOuter, calclib::RolledShape},
                          Case{KindBuiltUp, calclib::BuiltUpShape}}) {
        BeamRecord b = WithSizes(c.kind, 400, 200, 8, 13, 13);
        ApplySectionProperties(b);
        calclib::HsprpsInput in{400, 200, 8, 13, 13};
        in.Mode = c.mode;
        calclib::HsprpsOutput out;
        calclib::VF_HSPRPS(in, out);
        EXPECT_EQ(b.Ix, out.Io);
        EXPECT_EQ(b.Zx, out.Zo);
        EXPECT_EQ(b.A, out.Ao);
        EXPECT_EQ(b.Asx, out.Aso);
        EXPECT_EQ(b.iy, out.ib);
        EXPECT_EQ(b.SectionConstant, out.SectionConstant);
        // The routine's Weight is in kg/m, the record's self weight in t/m.
        EXPECT_DOUBLE_EQ(b.SelfWeight, double(out.Weight) / 1000);
    }
    BeamRecord rolled = WithSizes(KindNarrow, 400, 200, 8, 13, 13);
    BeamRecord built = WithSizes(KindBuiltUp, 400, 200, 8, 13, 13);
    ApplySectionProperties(rolled);
    ApplySectionProperties(built);
    EXPECT_GT(rolled.A, built.A);  // the fillets
    // The plates give 2·20·1.3 + 37.4·0.8 = 81.92 cm2; the four fillets add (4 − π)·1.3² = 1.45,
    // which makes 83.37.
    EXPECT_NEAR(rolled.A, 83.37, 0.01);
    EXPECT_NEAR(rolled.SelfWeight, 0.0654, 0.00005);
}

// Typed-in properties stay; the self weight is that of steel of area A
// (7.85 t/m3), the same as a rolled shape of the same area gets.
TEST(BeamSection, TypedInPropertiesWeighTheirArea) {
    BeamRecord b = WithSizes(KindDirect, 0, 0, 0, 0, 0);
    b.Ix = 23500;
    b.Zx = 1170;
    b.Asx = 29.92;
    b.A = 83.37;
    // Nonzero on purpose: the zeros expected below then prove that the call clears both.
    b.iy = 5;
    b.SectionConstant = 8;
    ApplySectionProperties(b);
    EXPECT_EQ(b.Ix, 23500);
    EXPECT_EQ(b.Zx, 1170);
    EXPECT_EQ(b.Asx, 29.92);
    EXPECT_EQ(b.A, 83.37);
    EXPECT_EQ(b.iy, 0);
    EXPECT_EQ(b.SectionConstant, 0);
    // 1 cm2 over 1 m is 1e-4 m3, so 7.85 t/m3 becomes 7.85e-4 t/m per cm2.
    EXPECT_NEAR(b.SelfWeight, 83.37 * 7.85e-4, 1e-12);

    BeamRecord rolled = WithSizes(KindNarrow, 400, 200, 8, 13, 13);
    ApplySectionProperties(rolled);
    BeamRecord typed = WithSizes(KindDirect, 0, 0, 0, 0, 0);
    typed.A = rolled.A;
    ApplySectionProperties(typed);
    EXPECT_NEAR(typed.SelfWeight, rolled.SelfWeight, 1e-8);
}

TEST(BeamSection, ZeroSizesStoreZeros) {
    BeamRecord b = WithSizes(KindNarrow, 0, 0, 0, 0, 0);
    ApplySectionProperties(b);
    EXPECT_EQ(b.Ix, 0);
    EXPECT_EQ(b.iy, 0);
    EXPECT_EQ(b.SelfWeight, 0);
}

}  // namespace
}  // namespace zolk
