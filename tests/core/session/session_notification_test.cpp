// The session's one change notification and the settings commands: what a
// command tells, when, to whom; what the settings commands refuse and mark.
#include <gtest/gtest.h>

#include <vector>

#include "model/units.h"
#include "session/project_session.h"
#include "support/test_beams.h"

namespace zolk {
namespace {

struct Told {
    std::vector<Changes> all;
    ChangeSubscription subscription;
    explicit Told(ProjectSession& s) : subscription(s.Subscribe([this](const Changes& c) { all.push_back(c); })) {}
};

ProjectSession Ready() {
    ProjectSession s;
    test::UseGrades(s);
    return s;
}

// A command is told once, with what the commands it ran changed as well; a
// refused one that changed nothing is not told.
TEST(SessionNotification, OneToldChangePerCommand) {
    ProjectSession s = Ready();
    Told told(s);
    ASSERT_TRUE(s.AddBeam(test::RolledInput("G1")).ok());
    ASSERT_EQ(told.all.size(), 1u);
    const Changes& added = told.all[0];
    EXPECT_TRUE(added.shownBeam && added.list && added.modified && added.title && added.clearInput);

    EXPECT_EQ(s.MoveBeam(-1).outcome, Outcome::Nothing);  // one beam: nowhere to move
    EXPECT_EQ(told.all.size(), 1u);

    s.SetCommandState(0);
    ASSERT_EQ(told.all.size(), 2u);
    EXPECT_TRUE(told.all[1].commandState);
    EXPECT_FALSE(told.all[1].list || told.all[1].modified);
}

// A hold gathers one user action's commands into one change, told when the
// last hold ends; holds nest.
TEST(SessionNotification, AHoldTellsOnceWhenItEnds) {
    ProjectSession s = Ready();
    ASSERT_TRUE(s.AddBeam(test::RolledInput("G1")).ok());
    s.MarkClean();
    Told told(s);
    {
        const ChangeHold outer(s);
        {
            const ChangeHold inner(s);
            s.NoteInputEdit();
            BeamDraft edited = test::RolledInput("G1x");
            ASSERT_TRUE(s.StoreInput(edited).ok());
        }
        ASSERT_TRUE(s.ShowBeam(1).ok());
        EXPECT_TRUE(told.all.empty());
    }
    ASSERT_EQ(told.all.size(), 1u);
    EXPECT_TRUE(told.all[0].modified && told.all[0].list && told.all[0].shownBeam);
}

// A subscription ends with its handle; a copy of the session starts without
// subscribers, and an assigned one keeps its own.
TEST(SessionNotification, SubscriptionsBelongToTheirSession) {
    ProjectSession s = Ready();
    int first = 0, second = 0;
    ChangeSubscription a = s.Subscribe([&](const Changes&) { ++first; });
    {
        const ChangeSubscription b = s.Subscribe([&](const Changes&) { ++second; });
        s.NoteProjectChange();
    }
    s.MarkClean();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);

    ProjectSession copy = s;
    copy.NoteProjectChange();
    EXPECT_EQ(first, 2) << "the copy tells nobody";
    s = ProjectSession{};
    s.NoteProjectChange();
    EXPECT_EQ(first, 3) << "assigned, the session keeps its subscribers";

    a.Reset();
    s.MarkClean();
    EXPECT_EQ(first, 3);
}

// A subscriber that ends another's subscription while being told: the other is not told.
TEST(SessionNotification, ASubscriptionEndedWhileToldIsNotToldAnyMore) {
    ProjectSession s;
    int later = 0;
    ChangeSubscription second;
    const ChangeSubscription first = s.Subscribe([&](const Changes&) { second.Reset(); });
    second = s.Subscribe([&](const Changes&) { ++later; });
    s.NoteProjectChange();
    EXPECT_EQ(later, 0);
}

// Values outside their choices change nothing.
TEST(SessionSettings, RefuseValuesOutsideTheirChoices) {
    ProjectSession s;
    s.StartValues();
    const ProgramState before = s.State();
    s.TakeInputUnit(2);
    s.SetOutputUnit(-1, true);
    s.SetSectionKind(6);
    s.SetSectionKind(-1);
    s.SetJisTableType(2, "");
    s.SetCurrentLoadType(0);
    s.SetCurrentLoadType(7);
    s.SetMessageSuppression(2, true);
    EXPECT_EQ(s.InputUnit(), before.InputUnit);
    EXPECT_EQ(s.OutputUnit(), before.OutputUnit);
    EXPECT_EQ(s.SectionKind(), before.CurrentSectionKind);
    EXPECT_EQ(s.JisTableType(), before.JisTableType);
    EXPECT_EQ(s.CurrentLoadType(), before.CurrentLoadType);
    EXPECT_FALSE(s.MessageSuppression(0) || s.MessageSuppression(1) || s.MessageSuppression(2));
    EXPECT_FALSE(s.Modified());
}

// The output unit and the report settings are changes outside the steps: a
// change marks the project (unless the program fills it in), nothing to undo,
// and the unit mode the file keeps follows the units.
TEST(SessionSettings, OutputUnitAndReportSettingsMarkOutsideTheSteps) {
    const struct {
        int unit;
        bool byUser;
        bool marked;
        int16_t unitMode;  // input conventional: 0 + output
    } cases[] = {{0, true, false, 0}, {1, true, true, 1}, {1, false, false, 1}};
    for (const auto& c : cases) {
        ProjectSession s;
        s.SetOutputUnit(c.unit, c.byUser);
        EXPECT_EQ(s.Modified(), c.marked) << c.unit << c.byUser;
        EXPECT_EQ(s.Project().Settings.UnitMode, c.unitMode);
        EXPECT_FALSE(s.CanUndo());
    }

    ProjectSession s;
    ReportSettings r = s.ReportSettingsOfProject();
    EXPECT_FALSE(s.SetReportSettings(r).any()) << "the same settings: no change";
    r.heading = "梁断面算定書";
    r.pageNumbering = 2;
    r.firstPageNumber = 3;
    r.printCmqPage = true;
    EXPECT_TRUE(s.SetReportSettings(r).modified);
    EXPECT_EQ(s.ReportSettingsOfProject(), r);
    EXPECT_EQ(s.Project().Settings.ReportHeading, "梁断面算定書");
    EXPECT_TRUE(s.Project().Settings.PrintCmqPage);
    EXPECT_FALSE(s.CanUndo());
}

}  // namespace
}  // namespace zolk
