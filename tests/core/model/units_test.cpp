/*
 * Pins how one stored mode number splits into separate input and output units, which material
 * constants follow from the input unit, and that a project has its full set of slots from the
 * start, reached by one-based number.
 */
#include <gtest/gtest.h>

#include "model/records.h"
#include "model/units.h"

using namespace zolk;

TEST(UnitMode, DecodesTheFourModesAndLeavesOthersAlone) {
    struct Case {
        int mode;
        int16_t input, output;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 0}, {3, 1, 1}, {4, 7, 7}, {-1, 7, 7}};
    for (const Case& c : cases) {
        // Both start at 7, so the expected 7s for modes 4 and -1 show that a mode outside 0 to 3
        // writes neither.
        int16_t input = 7, output = 7;
        DecodeUnitMode(c.mode, input, output);
        EXPECT_EQ(input, c.input) << c.mode;
        EXPECT_EQ(output, c.output) << c.mode;
        if (c.mode >= 0 && c.mode <= 3) {
            EXPECT_EQ(EncodeUnitMode(input, output), c.mode);
        }
    }
}

TEST(MaterialConstants, FollowTheInputUnit) {
    MaterialSet m;
    SetMaterialConstants(m, 0);
    EXPECT_EQ(m.E, 2100.0f);
    EXPECT_EQ(m.G, 810.0f);
    EXPECT_EQ(m.Poisson, 0.3f);
    EXPECT_EQ(m.Density, 7.85e-3f);

    SetMaterialConstants(m, 1);
    EXPECT_EQ(static_cast<double>(m.E), 2090.418212890625);
    // G = E / 2.6, with 2.6 the double nearest the single-precision 2.6.
    EXPECT_EQ(m.G, static_cast<float>(2090.418212890625 / 2.5999999046325684));
    EXPECT_NEAR(m.G, 804.0070, 5e-5);
    EXPECT_EQ(m.Poisson, 0.3f);
}

TEST(Project, AnEmptyProjectStillHasAllItsSlots) {
    Project p;
    EXPECT_EQ(p.Settings.BeamCount, 0);
    EXPECT_EQ(p.Beams.size(), 50u);
    EXPECT_EQ(p.Aux.size(), 50u);
    EXPECT_EQ(&p.Beam(1), &p.Beams[0]);
    // Beam numbers start at 1, so 51 is the first past the 50 slots.
    EXPECT_THROW(p.Beam(51), std::out_of_range);
}
