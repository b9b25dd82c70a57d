// The checks the session keeps for the windows: they read the stored beams,
// follow every change of what gives a result, and write nothing but the
// allowables the check window and the report hand back.
#include <gtest/gtest.h>

#include "session/project_session.h"
#include "support/test_beams.h"

namespace zolk {
namespace {

ProjectSession OneBeam() {
    ProjectSession s;
    test::UseGrades(s);
    EXPECT_TRUE(s.AddBeam(test::RolledInput("G1")).ok());
    s.MarkClean();
    return s;
}

TEST(SessionChecks, ReadTheStoredBeamWithoutChangingIt) {
    ProjectSession s = OneBeam();
    const Project before = s.Project();
    const BeamCheck& c = s.CheckOfBeam(1);
    EXPECT_GT(c.results.M, 0.0f);
    EXPECT_EQ(s.Project(), before);
    EXPECT_FALSE(s.Modified());
}

// The typed load: 500 kg/m2 over a 3 m width on the 7.2 m span, wL²/8 in t·m.
const double LoadMoment = 0.5 * 3 * 7.2 * 7.2 / 8;

TEST(SessionChecks, FollowTheBeamTheUnitsTheDefaultsAndTheOptions) {
    ProjectSession s = OneBeam();
    const float m = s.CheckOfBeam(1).results.M;
    const double selfWeight = m - LoadMoment;  // never divided by the load unit factor
    EXPECT_GT(selfWeight, 0);
    // As SI input the same number is 500 N/m2.
    s.TakeInputUnit(SiUnits);
    EXPECT_NEAR(s.CheckOfBeam(1).results.M, LoadMoment / 9.80665 + selfWeight, 1e-4);
    s.TakeInputUnit(ConventionalUnits);
    EXPECT_EQ(s.CheckOfBeam(1).results.M, m);

    test::EditProject(s, [](Project& p) { p.Beam(1).LoadValue[0] *= 2; });
    EXPECT_NEAR(s.CheckOfBeam(1).results.M, m + LoadMoment, 1e-4);
    test::EditProject(s, [](Project& p) { p.Beam(1).LoadValue[0] /= 2; });

    const int16_t ok = s.CheckOfBeam(1).row.SpanRatioNG;
    EXPECT_EQ(ok, 0);
    DefaultsRecord stiff = s.Defaults();
    stiff.SimpleRatioLong = 1000000;  // no beam is that stiff
    s.TakeDefaults(stiff);
    EXPECT_EQ(s.CheckOfBeam(1).row.SpanRatioNG, 1);
    stiff.SimpleRatioLong = 300;
    s.TakeDefaults(stiff);

    const float fb = s.CheckOfBeam(1).results.FbCheck;
    // The options are the project's: 計算条件 gives them to every beam.
    CheckOptions rule2005;
    rule2005.fbRule = FbRule::Aij2005;
    s.SetProjectCheckOptions(rule2005);
    EXPECT_TRUE(s.CheckOfBeam(1).results.Basis.Fb2005);
    s.SetProjectCheckOptions(CheckOptions{});
    EXPECT_EQ(s.CheckOfBeam(1).results.FbCheck, fb);
}

TEST(SessionChecks, ATrialIsCheckedApartFromTheStoredBeam) {
    ProjectSession s = OneBeam();
    ASSERT_TRUE(s.ShowBeam(1).ok());
    s.NoteInputEdit();
    BeamDraft heavier = test::RolledInput("G1");
    heavier.Loads = {LoadListLine(UniformLoad, 1000, 3.0f, 0, 7.2f, 0, 0)};
    TrialBeam trial;
    ASSERT_TRUE(s.TryInput(heavier, trial).ok());
    const float stored = s.CheckOfBeam(1).results.M;
    EXPECT_NEAR(s.CheckOfTrial(trial).results.M, stored + LoadMoment, 1e-4);
    EXPECT_EQ(s.CheckOfBeam(1).results.M, stored);
}

TEST(SessionChecks, KeptAllowablesChangeOnlyTheAllowables) {
    ProjectSession s = OneBeam();
    const BeamCheck c = s.CheckOfBeam(1);
    BeamRecord expected = s.Project().Beam(1);
    expected.Allowables = c.allowables;
    s.KeepCheckedAllowables(1, c.allowables);
    EXPECT_EQ(s.Project().Beam(1), expected);
    EXPECT_FALSE(s.Modified());
    s.KeepCheckedAllowables(2, c.allowables);  // no such beam: nothing
    EXPECT_EQ(s.Project().Beam(2), BeamRecord{});
}

// The allowables a beam holds are not read by its check: changing them alone
// runs no check again, and what changes besides them still does.
TEST(SessionChecks, AllowablesAloneRunNoCheckAgain) {
    ProjectSession s = OneBeam();
    const float m = s.CheckOfBeam(1).results.M;
    const std::uint64_t first = s.CheckStampOfBeam(1);
    ASSERT_NE(first, 0u);
    for (const AllowableSet& held : {AllowableSet{1.6f, 1.5f, 0.9f}, AllowableSet{2.0f, 2.0f, 1.0f}, AllowableSet{}}) {
        s.KeepCheckedAllowables(1, held);
        EXPECT_EQ(s.CheckOfBeam(1).results.M, m);
        EXPECT_EQ(s.CheckStampOfBeam(1), first);
    }
    s.KeepCheckedAllowables(1, AllowableSet{1.6f, 1.5f, 0.9f});
    test::EditProject(s, [](Project& p) { p.Beam(1).LoadValue[0] *= 2; });
    EXPECT_NEAR(s.CheckOfBeam(1).results.M, m + LoadMoment, 1e-4);
    EXPECT_NE(s.CheckStampOfBeam(1), first);
}

}  // namespace
}  // namespace zolk
