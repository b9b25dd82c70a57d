// Member conditions held by the input: stored with 変  更 and 梁追加, shown
// again, undone and redone, saved and read back, refused when the check could
// not use them.
#include <gtest/gtest.h>

#include "session/project_session.h"
#include "session/record_transfer.h"
#include "storage/test_files.h"
#include "support/test_beams.h"

namespace zolk {
namespace {

MemberConditions Girder() {
    MemberConditions m;
    m.Ends = MemberEnds::FixedPin;
    m.Fixity = 0.6;
    m.SeismicEndMoments = std::array<double, 2>{-4.5, 3.25};
    m.Braces = {2.4, 4.8};
    m.BracingInVerdict = true;
    return m;
}

std::optional<MemberConditions> Shown(const ProjectSession& s, int number) {
    return ShowBeam(s.State(), number).input.Member;
}

TEST(MemberInput, StoredShownUndoneRedoneSavedAndRead) {
    ProjectSession s;
    test::UseGrades(s);
    ASSERT_TRUE(s.AddBeam(test::RolledInput("G1")).ok());
    EXPECT_FALSE(Shown(s, 1));

    BeamDraft in = test::RolledInput("G1");
    in.Member = Girder();
    ASSERT_TRUE(s.StoreInput(in).ok());
    EXPECT_EQ(Shown(s, 1), Girder());

    // 梁追加 takes them with the rest of the input into the new beam.
    in.MemberName = "G2";
    ASSERT_TRUE(s.AddBeam(in).ok());
    EXPECT_EQ(Shown(s, 2), Girder());

    ASSERT_TRUE(s.Undo().ok());
    ASSERT_TRUE(s.Undo().ok());
    EXPECT_FALSE(Shown(s, 1));
    ASSERT_TRUE(s.Redo().ok());
    EXPECT_EQ(Shown(s, 1), Girder());

    testing::TempFolder dir;
    ASSERT_TRUE(s.SaveProject(dir.File("m.Tav")).ok());
    ProjectSession other;
    test::UseGrades(other);
    ASSERT_TRUE(other.ReadProject(dir.File("m.Tav")).ok());
    EXPECT_EQ(Shown(other, 1), Girder());

    // Storing the input without them makes the plain beam again.
    ASSERT_TRUE(other.ShowBeam(1).ok());
    BeamDraft plain = ShowBeam(other.State(), 1).input;
    plain.Member.reset();
    ASSERT_TRUE(other.StoreInput(plain).ok());
    EXPECT_FALSE(Shown(other, 1));
    EXPECT_EQ(other.Project().AuxOf(1).Extension.MemberBeam, 0u);
}

TEST(MemberInput, ConditionsTheCheckCannotUseAreRefusedAndNothingIsStored) {
    struct Case {
        const char* what;
        void (*spoil)(BeamDraft&);
        const char* message;
    };
    const Case cases[] = {
        {"brace beyond the 7.2 m span", [](BeamDraft& d) { d.Member->Braces = {2.0, 7.5}; },
         "横補剛位置はスパンの内側に入力してください"},
        {"braces out of order", [](BeamDraft& d) { d.Member->Braces = {4.0, 2.0}; }, "横補剛位置は昇順に入力してください"},
        {"fixity over 100 %", [](BeamDraft& d) { d.Member->Fixity = 1.2; }, "固定度は0～100%で入力してください"},
        {"seismic moments on a short-term beam", [](BeamDraft& d) { d.ShortTerm = true; },
         "短期荷重として計算する梁には地震時端部Mを設定できません"},
    };
    for (const Case& c : cases) {
        ProjectSession s;
        test::UseGrades(s);
        ASSERT_TRUE(s.AddBeam(test::RolledInput("G1")).ok());
        const Project before = s.Project();
        BeamDraft in = test::RolledInput("G1");
        in.Member = Girder();
        c.spoil(in);
        const CommandResult r = s.StoreInput(in);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << c.what << ": " << r.message;
        EXPECT_EQ(s.Project(), before) << c.what;
        EXPECT_FALSE(s.AddBeam(in).ok()) << c.what;
        EXPECT_EQ(s.BeamCount(), 1) << c.what;
    }
}

// The trial of edited input (what the results strip and the section search
// check) holds the conditions on screen, not the stored ones.
TEST(MemberInput, TheTrialOfEditedInputHoldsThem) {
    ProjectSession s;
    test::UseGrades(s);
    ASSERT_TRUE(s.AddBeam(test::RolledInput("G1")).ok());
    BeamDraft in = test::RolledInput("G1");
    in.Member = Girder();
    s.NoteInputEdit();
    TrialBeam trial;
    ASSERT_TRUE(s.TryInput(in, trial).ok());
    ASSERT_FALSE(trial.stored);
    EXPECT_EQ(trial.project.AuxOf(trial.number).Extension.Member, Girder());
    EXPECT_FALSE(s.Project().AuxOf(1).Extension.Member);
}

// A cantilever keeps them unused, for when it is a simple beam again.
TEST(MemberInput, ACantileverCarriesThemUnused) {
    ProjectSession s;
    test::UseGrades(s);
    BeamDraft in = test::RolledInput("C1");
    in.SupportType = CantileverSupport;
    in.Member = Girder();
    in.Member->Braces = {9.0};  // beyond the span: nothing is judged by it
    ASSERT_TRUE(s.AddBeam(in).ok());
    EXPECT_EQ(Shown(s, 1), in.Member);
}

}  // namespace
}  // namespace zolk
