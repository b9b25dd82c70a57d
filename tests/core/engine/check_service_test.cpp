// The check service: a beam of a project checked on a copy, in the units of
// its setting; one beam against many sections.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/check_service.h"
#include "engine_test_util.h"

namespace zolk {
namespace {

// Beam slots are numbered from 1, so the one beam goes into slot 1 and BeamCount is set to match.
Project OneBeamProject(const BeamRecord& beam) {
    Project p;
    p.Settings.BeamCount = 1;
    p.Beam(1) = beam;
    return p;
}

TEST(CheckService, ChecksACopyAndLeavesTheProjectAsItWas) {
    BeamRecord beam = test::PlainBeam(6);
    // The line load is value times height, 1.0 x 2.0, so M = 2 x 6^2 / 8 = 9 t·m and QL = 6 t.
    test::AddLoad(beam, UniformLoad, 1.0f, 0, 6, 0, 0, 2.0f);  // 2 t/m
    const Project before = OneBeamProject(beam);
    const Project project = before;
    const BeamCheck c = CheckProjectBeam(project, 1, MakeCheckSetting(test::TestDefaults(), 0, 0));
    EXPECT_EQ(project, before);
    EXPECT_EQ(c.number, 1);
    EXPECT_NEAR(c.results.M, 2.0 * 6 * 6 / 8, 1e-5);
    EXPECT_NEAR(c.results.QL, 2.0 * 6 / 2, 1e-5);
    // F = 2.4 t/cm2: ft = F/1.5, fs = F/(1.5·√3), long-term.
    EXPECT_NEAR(c.allowables.Ft, 2.4 / 1.5, 1e-6);
    EXPECT_NEAR(c.allowables.Fs, 2.4 / (1.5 * std::sqrt(3.0)), 1e-6);
    EXPECT_EQ(c.row.DesignNG, 0);
    EXPECT_TRUE(c.faults.empty());
}

TEST(CheckService, ReadsLoadsInTheInputUnitOfItsSetting) {
    BeamRecord beam = test::PlainBeam(5);
    // AddLoad stores height 0 for a point load, so the value alone is the load.
    test::AddLoad(beam, PointLoad, 9.80665f, 2.0f);  // 9.80665 kN = 1 t
    const Project project = OneBeamProject(beam);
    const BeamCheck si = CheckProjectBeam(project, 1, MakeCheckSetting(test::TestDefaults(), SiUnits, SiUnits));
    // M is taken at MomentPos, which PlainBeam puts at mid-span: the right reaction 1 x 2 / 5 =
    // 0.4 t times 2.5 m gives 1.0 t·m, not the peak of 1.2 t·m under the load.
    EXPECT_NEAR(si.results.M, 1.0 * 2 * 2.5 / 5, 1e-6);  // t·m at mid-span, right of the load
    const BeamCheck t = CheckProjectBeam(project, 1, CheckSettingForMode(test::TestDefaults(), 0));
    // In conventional units the same stored number counts as 9.80665 t, so the moment grows by
    // that factor.
    EXPECT_NEAR(t.results.M, 9.80665 * 2 * 2.5 / 5, 1e-4);
}

TEST(CheckService, ABeamOutsideTheSlotsGivesAnEmptyCheck) {
    const Project project = OneBeamProject(test::PlainBeam());
    // Valid numbers run from 1 to MaxBeams; these two lie just outside either end.
    for (int n : {0, MaxBeams + 1}) {
        const BeamCheck c = CheckProjectBeam(project, n, MakeCheckSetting(test::TestDefaults(), 0, 0));
        EXPECT_EQ(c.results.M, 0.0f);
        EXPECT_EQ(c.row, BeamJudgementRow{});
    }
}

TEST(CheckService, SettingsDifferInDefaultsUnitsAndOptions) {
    const CheckSetting base = MakeCheckSetting(test::TestDefaults(), 0, 0);
    EXPECT_EQ(base, MakeCheckSetting(test::TestDefaults(), 0, 0));
    CheckSetting other = base;
    other.defaults.SimpleRatioLong = 250;
    EXPECT_FALSE(other == base);
    // Starting again from base leaves one difference at a time, so each comparison tests a single
    // field.
    other = base;
    other.outputUnit = SiUnits;
    EXPECT_FALSE(other == base);
    other = base;
    other.options.fbRule = FbRule::Aij2005;
    EXPECT_FALSE(other == base);
}

TEST(BeamTrials, EachSectionGivesTheCheckOfTheBeamWithThatSection) {
    BeamRecord beam = test::PlainBeam(6);
    test::AddLoad(beam, UniformLoad, 1.0f, 0, 6, 0, 0, 2.0f);
    const CheckSetting setting = MakeCheckSetting(test::TestDefaults(), 0, 0);
    BeamTrials trials(beam, BeamExtension{}, setting);
    // M = 9 t·m: σ = 900 t·cm / Z.
    for (double Z : {1170.0, 400.0, 2000.0}) {
        // The section is typed in, so Zx can be changed alone, with no plate sizes to recompute it
        // from.
        trials.beam().Zx = Z;
        const BeamCheck& c = trials.Check();
        EXPECT_NEAR(c.results.Sigma, 900 / Z, 1e-6);
        // Only Z = 400 fails, with 900 / 400 = 2.25 against 1.6 t/cm2. Z = 2000 comes after it, so
        // a BendingNG mark left over from the failed trial would show.
        EXPECT_EQ(c.row.BendingNG, 900 / Z > c.results.FbCheck ? 1 : 0);
    }
    // Each check also writes the allowable stresses into the trial beam, so after the loop they
    // match those of the last result.
    EXPECT_EQ(trials.beam().Allowables, trials.last().allowables);
}

}  // namespace
}  // namespace zolk
