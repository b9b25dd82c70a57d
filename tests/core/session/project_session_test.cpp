// The session as the one owner of the program's state: what each command
// changes (one table), the refusals, the trial beam, reading and saving.
#include "session/project_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include <functional>

#include "storage/project_file.h"
#include "storage/sample_project.h"
#include "storage/test_files.h"
#include "support/test_beams.h"

namespace zolk {
namespace {

using testing::ReadBytes;
using testing::SampleProject;
using testing::TempFolder;
using testing::WriteBytes;

// A session with three beams G1, B1, D1, beam 2 shown and nothing marked.
ProjectSession ThreeBeams() {
    ProjectSession s;
    test::UseGrades(s);
    for (const BeamDraft& in : {test::RolledInput("G1"), test::BuiltUpInput("B1"), test::DirectInput("D1")})
        EXPECT_TRUE(s.AddBeam(in).ok());
    EXPECT_TRUE(s.ShowBeam(2).ok());
    TempFolder dir;
    EXPECT_TRUE(s.SaveProject(dir.File("three.Tav")).ok());
    return s;
}

struct Marks {
    bool modified;
    bool edited;
    InputBinding binding;
    int current;
    int count;
};

Marks MarksOf(const ProjectSession& s) {
    return {s.Modified(), s.InputEdited(), s.Binding(), s.CurrentBeam(), s.BeamCount()};
}

// Command -> what changes: the marks, the binding, the beam shown, and what the
// window is told to refresh.
TEST(ProjectSessionCommands, WhatEachCommandChanges) {
    struct Row {
        const char* command;
        std::function<Changes(ProjectSession&)> run;
        bool editFirst;  // the user edited the input before the command
        Marks after;
        Changes told;
    };
    const auto changes = [](bool clear, bool shown, bool list, bool modified, bool title, bool commands) {
        Changes c;
        c.clearInput = clear;
        c.shownBeam = shown;
        c.list = list;
        c.modified = modified;
        c.title = title;
        c.commands = commands;
        return c;
    };
    using B = InputBinding;
    const std::vector<Row> rows = {
        {"edit", [](ProjectSession& s) { return s.NoteInputEdit(); }, false,
         {true, true, B::StoredBeam, 2, 3}, changes(false, false, false, true, true, false)},
        {"project change", [](ProjectSession& s) { return s.NoteProjectChange(); }, false,
         {true, false, B::StoredBeam, 2, 3}, changes(false, false, false, true, true, false)},
        {"add", [](ProjectSession& s) { return s.AddBeam(test::RolledInput("G9")).changes; }, true,
         {true, false, B::StoredBeam, 4, 4}, changes(true, true, true, false, false, true)},
        {"delete", [](ProjectSession& s) { return s.DeleteBeam().changes; }, true,
         {true, false, B::StoredBeam, 2, 2}, changes(true, true, true, false, false, true)},
        // Edits dropped leave the project as saved: the mark goes with them.
        {"clear", [](ProjectSession& s) { return s.ClearInput().changes; }, true,
         {false, false, B::Detached, 2, 3}, changes(true, false, false, true, true, false)},
        {"store", [](ProjectSession& s) { return s.StoreInput(test::RolledInput("G2")).changes; }, true,
         {true, false, B::StoredBeam, 2, 3}, changes(false, false, true, false, false, false)},
        {"drop", [](ProjectSession& s) { return s.DropInput(); }, true,
         {false, false, B::StoredBeam, 2, 3}, changes(false, false, false, true, true, false)},
        {"show", [](ProjectSession& s) { return s.ShowBeam(3).changes; }, false,
         {false, false, B::StoredBeam, 3, 3}, changes(false, true, true, false, false, true)},
        {"move up", [](ProjectSession& s) { return s.MoveBeam(-1).changes; }, false,
         {true, false, B::StoredBeam, 1, 3}, changes(false, true, true, true, true, true)},
        {"move down", [](ProjectSession& s) { return s.MoveBeam(+1).changes; }, false,
         {true, false, B::StoredBeam, 3, 3}, changes(false, true, true, true, true, true)},
        {"no calc", [](ProjectSession& s) { return s.SetNoCalc(true); }, false,
         {true, false, B::StoredBeam, 2, 3}, changes(false, false, false, true, true, true)},
        {"new", [](ProjectSession& s) { return s.NewProject(); }, true,
         {false, false, B::Blank, 1, 0}, changes(false, false, true, true, true, true)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        ProjectSession s = ThreeBeams();
        ASSERT_FALSE(s.Modified());
        if (row.editFirst) s.NoteInputEdit();
        const Changes told = row.run(s);
        const Marks m = MarksOf(s);
        EXPECT_EQ(m.modified, row.after.modified);
        EXPECT_EQ(m.edited, row.after.edited);
        EXPECT_EQ(m.binding, row.after.binding);
        EXPECT_EQ(m.current, row.after.current);
        EXPECT_EQ(m.count, row.after.count);
        EXPECT_EQ(told.clearInput, row.told.clearInput);
        EXPECT_EQ(told.shownBeam, row.told.shownBeam);
        EXPECT_EQ(told.list, row.told.list);
        EXPECT_EQ(told.modified, row.told.modified);
        EXPECT_EQ(told.title, row.told.title);
        EXPECT_EQ(told.commands, row.told.commands);
    }
}

// What undo and redo bring back: the beams, the beam shown, the binding.
struct BeamsState {
    Project project;
    int current;
    InputBinding binding;
    bool operator==(const BeamsState&) const = default;
};

BeamsState BeamsOf(const ProjectSession& s) { return {s.Project(), s.CurrentBeam(), s.Binding()}; }

// Each beam command undone gives the state before it, clean again at the saved
// point; redone, the state after it, modified.
TEST(ProjectSessionCommands, UndoAndRedoOfEachBeamCommand) {
    struct Row {
        const char* command;
        std::function<bool(ProjectSession&)> run;
        bool editFirst;
        int shown;  // the beam shown before the command
    };
    const std::vector<Row> rows = {
        {"add", [](ProjectSession& s) { return s.AddBeam(test::RolledInput("G9")).ok(); }, true, 2},
        {"delete", [](ProjectSession& s) { return s.DeleteBeam().ok(); }, false, 2},
        {"delete the last", [](ProjectSession& s) { return s.DeleteBeam().ok(); }, false, 3},
        {"change", [](ProjectSession& s) { return s.StoreInput(test::DirectInput("B2")).ok(); }, true, 2},
        {"move up", [](ProjectSession& s) { return s.MoveBeam(-1).ok(); }, false, 2},
        {"move down", [](ProjectSession& s) { return s.MoveBeam(+1).ok(); }, false, 2},
        {"move the first down", [](ProjectSession& s) { return s.MoveBeam(+1).ok(); }, false, 1},
        {"no calc", [](ProjectSession& s) { return s.SetNoCalc(true).any(); }, false, 2},
        {"clear", [](ProjectSession& s) { return s.ClearInput().ok(); }, true, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        ProjectSession s = ThreeBeams();
        // Steps before the save are kept: undo goes back past the saved point too.
        ASSERT_TRUE(s.CanUndo());
        ASSERT_TRUE(s.ShowBeam(row.shown).ok());
        if (row.editFirst) s.NoteInputEdit();
        const BeamsState before = BeamsOf(s);
        ASSERT_TRUE(row.run(s));
        const BeamsState after = BeamsOf(s);
        ASSERT_FALSE(before == after) << "the command changed nothing";
        EXPECT_FALSE(s.CanRedo());

        CommandResult r = s.Undo();
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(BeamsOf(s), before);
        EXPECT_FALSE(s.Modified()) << "back at the saved point";
        EXPECT_FALSE(s.InputEdited());
        EXPECT_TRUE(r.changes.clearInput && r.changes.list && r.changes.title && r.changes.commands);
        EXPECT_TRUE(r.changes.shownBeam) << "the beam shown before is shown again";
        EXPECT_TRUE(s.CanRedo());

        r = s.Redo();
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(BeamsOf(s), after);
        EXPECT_EQ(s.Modified(), row.command != std::string("clear")) << "a clear changes no beam";
        EXPECT_FALSE(s.CanRedo());

        // Undone, then a new command: the step undone cannot come back.
        ASSERT_TRUE(s.Undo().ok());
        ASSERT_TRUE(s.SetNoCalc(true).any() || s.SetNoCalc(false).any());
        EXPECT_FALSE(s.CanRedo());
    }
}

TEST(ProjectSessionCommands, TheSavedPointAndWhatUndoLeavesAlone) {
    TempFolder dir;
    ProjectSession s = ThreeBeams();
    ASSERT_TRUE(s.MoveBeam(-1).ok());
    ASSERT_TRUE(s.SaveProject(dir.File("moved.Tav")).ok());
    ASSERT_TRUE(s.Undo().ok());
    EXPECT_TRUE(s.Modified()) << "the file holds the moved beams";
    ASSERT_TRUE(s.Redo().ok());
    EXPECT_FALSE(s.Modified()) << "redone back to the saved point";

    // A change the steps do not hold stays, and keeps the mark.
    ASSERT_TRUE(s.DeleteBeam().ok());
    ReportSettings heading = s.ReportSettingsOfProject();
    heading.heading = "new heading";
    EXPECT_TRUE(s.SetReportSettings(heading).modified == false) << "marked already";
    EXPECT_FALSE(s.CanRedo()) << "no step of its own";
    ASSERT_TRUE(s.Undo().ok());
    EXPECT_EQ(s.BeamCount(), 3);
    EXPECT_EQ(s.Project().Settings.ReportHeading, "new heading");
    EXPECT_TRUE(s.Modified()) << "the heading differs from the file";

    // Nothing to undo or redo: refused, nothing changes.
    ProjectSession fresh;
    EXPECT_EQ(fresh.Undo().outcome, Outcome::Nothing);
    EXPECT_EQ(fresh.Redo().outcome, Outcome::Nothing);

    // A new project or a read starts without steps.
    s.NewProject();
    EXPECT_FALSE(s.CanUndo() || s.CanRedo());
    ASSERT_TRUE(s.ReadProject(dir.File("moved.Tav")).ok());
    EXPECT_FALSE(s.CanUndo() || s.CanRedo());
    EXPECT_EQ(s.Project().Beam(1).MemberName, "B1");
}

// Dropping the input's edits takes the mark away only when nothing else
// changed since the save.
TEST(ProjectSessionCommands, DroppedEditsKeepTheMarkOfEarlierChanges) {
    ProjectSession s = ThreeBeams();
    ASSERT_TRUE(s.StoreInput(test::RolledInput("G2")).ok());
    s.NoteInputEdit();
    s.DropInput();
    EXPECT_TRUE(s.Modified()) << "the stored change is not saved yet";
    s.MarkClean();
    s.NoteProjectChange();  // a unit or a report setting
    s.NoteInputEdit();
    EXPECT_FALSE(s.ShowBeam(1).changes.modified);
    EXPECT_TRUE(s.Modified());
    s.MarkClean();
    s.NoteInputEdit();
    const Changes shown = s.ShowBeam(2).changes;
    EXPECT_TRUE(shown.modified && shown.title);
    EXPECT_FALSE(s.Modified());
}

TEST(ProjectSessionCommands, UndoKeepsTheLastHundredSteps) {
    ProjectSession s = ThreeBeams();
    for (int n = 0; n < 150; ++n) ASSERT_TRUE(s.SetNoCalc(n % 2 == 0).any());
    int undone = 0;
    while (s.Undo().ok()) ++undone;
    EXPECT_EQ(undone, static_cast<int>(ProjectSession::MaxUndoSteps));
    EXPECT_TRUE(s.Modified()) << "the saved point fell off the list";
    while (s.Redo().ok()) {
    }
    EXPECT_EQ(s.Project().Beam(2).NoCalc, 0) << "150 ticks: off again";
    EXPECT_TRUE(s.Modified());
}

TEST(ProjectSessionCommands, RefusalsChangeNothingStored) {
    ProjectSession s = ThreeBeams();
    const Project before = s.Project();

    BeamDraft bad = test::RolledInput("X");
    bad.Span = "60";  // a span over 50 m
    s.NoteInputEdit();
    CommandResult r = s.StoreInput(bad);
    EXPECT_EQ(r.outcome, Outcome::InputFault);
    EXPECT_EQ(r.inputFault.kind, DraftFaultKind::SpanOverMaximum);
    EXPECT_EQ(r.inputFault.field, DraftField::Span);
    EXPECT_EQ(r.inputFault.Message(), "スパン長が最大値を超えています。 (Max: 50m)");
    EXPECT_TRUE(s.InputEdited()) << "the edits stay marked";

    BeamDraft beyond = test::RolledInput("X");
    beyond.Loads = {LoadListLine(UniformLoad, 500, 3.0f, 5.0f, 4.0f, 0, 0)};
    r = s.StoreInput(beyond);
    EXPECT_EQ(r.outcome, Outcome::StoreFault);
    EXPECT_FALSE(r.message.empty());

    r = s.AddBeam(bad);
    EXPECT_EQ(r.outcome, Outcome::InputFault);
    EXPECT_EQ(s.Binding(), InputBinding::Detached) << "an input refused as a new beam belongs to no beam";

    BeamDraft nameless = test::RolledInput("");
    EXPECT_EQ(s.AddBeam(nameless).outcome, Outcome::NameMissing);
    EXPECT_EQ(s.Project(), before);
    EXPECT_TRUE(s.AddBeam(nameless, true).ok());
    EXPECT_EQ(s.BeamCount(), 4);
}

TEST(ProjectSessionCommands, AFullProjectTakesNoBeam) {
    ProjectSession s;
    test::UseGrades(s);
    for (int n = 0; n < MaxBeams; ++n) ASSERT_TRUE(s.AddBeam(test::RolledInput("G")).ok());
    EXPECT_EQ(s.AddBeam(test::RolledInput("G")).outcome, Outcome::Full);
    EXPECT_EQ(s.BeamCount(), MaxBeams);
}

// The one enabling rule: with no beam stored nothing can be changed, moved or
// deleted; detached input changes no beam.
TEST(ProjectSessionCommands, EnabledCommandsFollowTheState) {
    ProjectSession empty;
    EnabledCommands e = empty.Enabled(false);
    EXPECT_FALSE(e.change);
    EXPECT_FALSE(e.listCommands);
    EXPECT_FALSE(e.save);
    EXPECT_TRUE(e.check) << "a beam is checked before it is added";

    ProjectSession s = ThreeBeams();
    e = s.Enabled(false);
    EXPECT_TRUE(e.change && e.listCommands && e.save && e.report && e.check);
    e = s.Enabled(true);
    EXPECT_FALSE(e.report || e.change || e.check) << "a load half edited goes into no beam";
    s.ClearInput();
    EXPECT_FALSE(s.Enabled(false).change);
}

// 個 別ﾁｪｯｸ tries the input in a copy: the stored beams never change.
TEST(ProjectSessionCommands, TrialBeamLeavesTheProjectAlone) {
    ProjectSession empty;
    test::UseGrades(empty);
    TrialBeam trial;
    ASSERT_TRUE(empty.TryInput(test::BuiltUpInput("T1"), trial).ok());
    EXPECT_EQ(trial.number, 1);
    EXPECT_FALSE(trial.stored);
    EXPECT_EQ(trial.project.Beam(1).SectionName, "BH-600x250x12x22x0");
    EXPECT_EQ(empty.Project().Beam(1).MemberName, "") << "slot 1 is not written";
    EXPECT_EQ(empty.BeamCount(), 0);

    ProjectSession s = ThreeBeams();
    const Project before = s.Project();
    ASSERT_TRUE(s.TryInput(test::RolledInput("B1"), trial).ok());
    EXPECT_TRUE(trial.stored) << "an unedited beam is checked as stored";
    EXPECT_EQ(trial.number, 2);
    s.NoteInputEdit();
    ASSERT_TRUE(s.TryInput(test::RolledInput("B1x"), trial).ok());
    EXPECT_FALSE(trial.stored);
    EXPECT_EQ(trial.project.Beam(2).MemberName, "B1x");
    EXPECT_EQ(s.Project(), before);
    EXPECT_TRUE(s.InputEdited());

    BeamDraft bad = test::RolledInput("X");
    bad.Span = "";
    EXPECT_EQ(s.TryInput(bad, trial).outcome, Outcome::InputFault);
}

// An Lb left empty stays "not given": after a change of the span the beam's Lb
// is the new span, not the span it was added with.
TEST(ProjectSessionCommands, AnEmptyLbFollowsTheSpan) {
    ProjectSession s;
    test::UseGrades(s);
    BeamDraft typed = test::RolledInput("G1");
    typed.Lb = "";
    ASSERT_TRUE(s.AddBeam(typed).ok());
    EXPECT_EQ(s.Project().Beam(1).BucklingLength, 7.2f);
    BeamDraft shown = ShowBeam(s.State(), 1).input;
    EXPECT_EQ(shown.Lb, "");
    shown.Span = "7.5";
    s.NoteInputEdit();
    ASSERT_TRUE(s.StoreInput(shown).ok());
    EXPECT_EQ(s.Project().Beam(1).BucklingLength, 7.5f);

    // An Lb of its own is shown and kept.
    typed.Lb = "3.6";
    ASSERT_TRUE(s.AddBeam(typed).ok());
    shown = ShowBeam(s.State(), 2).input;
    EXPECT_EQ(shown.Lb, "3.6");
    shown.Span = "7.5";
    s.NoteInputEdit();
    ASSERT_TRUE(s.StoreInput(shown).ok());
    EXPECT_EQ(s.Project().Beam(2).BucklingLength, 3.6f);
}

// A typed Lb stays what was typed, even when it equals the span; a beam of an
// older program (no extension) has its Lb given.
TEST(ProjectSessionCommands, ATypedLbEqualToTheSpanStaysTyped) {
    ProjectSession s;
    test::UseGrades(s);
    BeamDraft typed = test::RolledInput("G1");
    typed.Lb = "7.2";
    ASSERT_TRUE(s.AddBeam(typed).ok());
    EXPECT_TRUE(s.Project().AuxOf(1).Extension.LbGiven);
    BeamDraft shown = ShowBeam(s.State(), 1).input;
    EXPECT_EQ(shown.Lb, "7.2");
    shown.Span = "7.5";
    s.NoteInputEdit();
    ASSERT_TRUE(s.StoreInput(shown).ok());
    EXPECT_EQ(s.Project().Beam(1).BucklingLength, 7.2f);

    typed.Lb = "";
    ASSERT_TRUE(s.AddBeam(typed).ok());
    EXPECT_FALSE(s.Project().AuxOf(2).Extension.LbGiven);

    // As an older program left it: Lb equal to the span, no extension.
    test::EditProject(s, [](Project& p) { p.AuxOf(2).Extension = BeamExtension{}; });
    EXPECT_EQ(ShowBeam(s.State(), 2).input.Lb, "7.2");
}

// 最大モーメント位置: stored as a given place where |M| is largest, so an older
// program checks the same place; rewritten whenever the beam is stored.
TEST(ProjectSessionCommands, MomentAtLargestStoresItsPlace) {
    ProjectSession s;
    test::UseGrades(s);
    BeamDraft in = test::RolledInput("G1");
    in.MomentPosMode = MomentAtLargest;
    // 5 t at 2.0 m of 7.2 m: Q changes sign at the load even with the self weight.
    in.Loads = {LoadListLine(PointLoad, 5000, 0, 2.0f, 0, 0, 0)};
    ASSERT_TRUE(s.AddBeam(in).ok());
    const BeamRecord& b = s.Project().Beam(1);
    EXPECT_TRUE(s.Project().AuxOf(1).Extension.MomentAtMax);
    EXPECT_EQ(b.MomentPosMode, 1);
    EXPECT_EQ(b.MomentPos, 2.0f);
    BeamDraft shown = ShowBeam(s.State(), 1).input;
    EXPECT_EQ(shown.MomentPosMode, MomentAtLargest);

    shown.Loads = {LoadListLine(PointLoad, 5000, 0, 3.0f, 0, 0, 0)};
    s.NoteInputEdit();
    ASSERT_TRUE(s.StoreInput(shown).ok());
    EXPECT_EQ(s.Project().Beam(1).MomentPos, 3.0f);

    // Back to mid-span: the extension says so and the place is the middle again.
    shown = ShowBeam(s.State(), 1).input;
    shown.MomentPosMode = 0;
    s.NoteInputEdit();
    ASSERT_TRUE(s.StoreInput(shown).ok());
    EXPECT_FALSE(s.Project().AuxOf(1).Extension.MomentAtMax);
    EXPECT_EQ(s.Project().Beam(1).MomentPosMode, 0);
    EXPECT_EQ(s.Project().Beam(1).MomentPos, 3.6f);
}

// The check options belong to the project: 計算条件 gives them to every beam and
// to new beams; a read project has its beams' (an older one: all off); a project
// without beams takes the settings file's choice.
TEST(ProjectSessionCommands, CheckOptionsBelongToTheProject) {
    ProjectSession s;
    test::UseGrades(s);
    CheckOptions thick;
    thick.thickPlateF = true;
    s.TakeIniCheckOptions(thick);
    s.NewProject();
    EXPECT_TRUE(s.ProjectCheckOptions().thickPlateF);
    ASSERT_TRUE(s.AddBeam(test::RolledInput("G1")).ok());
    EXPECT_TRUE(s.Project().AuxOf(1).Extension.CheckOptions.ThickPlateF);

    CheckOptions rule2005;
    rule2005.fbRule = FbRule::Aij2005;
    ASSERT_TRUE(s.AddBeam(test::RolledInput("G2")).ok());
    s.SetProjectCheckOptions(rule2005);
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(s.Project().AuxOf(n).Extension.CheckOptions, (BeamCheckOptions{true, false, false})) << n;
        EXPECT_FALSE(s.BeamHasOwnCheckOptions(n));
    }
    EXPECT_TRUE(s.Modified());
    EXPECT_EQ(CheckOptionsCaption(s.ProjectCheckOptions()), "［計算条件: 横座屈2005年版規準式］");
    EXPECT_EQ(CheckOptionsCaption(CheckOptions{}), "");
    // Undone, the beams and the project's options go back together.
    s.Undo();
    EXPECT_TRUE(s.ProjectCheckOptions().thickPlateF);
    EXPECT_TRUE(s.ProjectCheckOptions().fbRule == FbRule::Classic);

    // A beam edited elsewhere keeps its own and is told apart.
    test::EditProject(s, [](Project& p) { p.AuxOf(2).Extension.CheckOptions = {}; });
    EXPECT_TRUE(s.BeamHasOwnCheckOptions(2));
    EXPECT_FALSE(s.CheckOfBeam(2).results.Basis.Stated);

    // Read back: the project's options are its beams'; without beams the settings file's.
    TempFolder dir;
    Project saved = s.Project();
    saved.AuxOf(1).Extension.CheckOptions = {false, false, true};
    ASSERT_TRUE(WriteProjectFile(dir.File("p.Tav"), saved).ok);
    ASSERT_TRUE(s.ReadProject(dir.File("p.Tav")).ok());
    EXPECT_TRUE(s.ProjectCheckOptions().siCodeF && !s.ProjectCheckOptions().thickPlateF);
    saved.Settings.BeamCount = 0;
    ASSERT_TRUE(WriteProjectFile(dir.File("none.Tav"), saved).ok);
    ASSERT_TRUE(s.ReadProject(dir.File("none.Tav")).ok());
    EXPECT_TRUE(!s.ProjectCheckOptions().siCodeF && s.ProjectCheckOptions().thickPlateF);
}

TEST(ProjectSessionFiles, SaveThenReadSetsUnitsAndClearsMarks) {
    TempFolder dir;
    ProjectSession s;
    Project sample = SampleProject();  // UnitMode 2
    sample.Header = {};
    test::SetProject(s, sample);
    s.NoteInputEdit();
    CommandResult r = s.SaveProject(dir.File("a.Tav"));
    ASSERT_TRUE(r.ok()) << r.file.message;
    EXPECT_EQ(s.Project().Header.ProductText, "ZOLK-Tav");
    EXPECT_EQ(s.Project().Header.VersionText, "Ver.2.0.2");
    EXPECT_FALSE(s.Modified());
    EXPECT_FALSE(s.InputEdited());
    EXPECT_EQ(s.FileName(), dir.File("a.Tav"));
    EXPECT_EQ(s.DisplayName(), "a.Tav");
    const Project saved = s.Project();

    ProjectSession other;
    other.TakeInputUnit(0);
    other.SetOutputUnit(1, false);
    other.SetDataFolder("/kept");
    other.NoteInputEdit();
    r = other.ReadProject(dir.File("a.Tav"));
    ASSERT_TRUE(r.ok()) << r.file.message;
    EXPECT_EQ(other.Project(), saved);
    EXPECT_EQ(other.InputUnit(), 1);
    EXPECT_EQ(other.OutputUnit(), 0);
    EXPECT_FALSE(other.Modified());
    EXPECT_FALSE(other.InputEdited());
    EXPECT_EQ(other.Binding(), InputBinding::StoredBeam);
    EXPECT_EQ(other.CurrentBeam(), 1);
    EXPECT_TRUE(r.changes.shownBeam);
    EXPECT_EQ(other.DataFolder(), "/kept") << "the data folder is the windows' business";
}

// Opening a project removes the hidden copy a save killed at the wrong moment
// left beside it (its writer holds no lock on it), never one that a running
// save in another window holds, nor another file's.
TEST(ProjectSessionFiles, ReadingRemovesTheCopiesAKilledSaveLeft) {
    TempFolder dir;
    ProjectSession s;
    test::SetProject(s, SampleProject());
    ASSERT_TRUE(s.SaveProject(dir.File("p.Tav")).ok());
    WriteBytes(dir.File(".p.Tav.Ab12cd"), std::string(1000, 'x'));
    WriteBytes(dir.File(".p.Tav.held00"), "held");
    WriteBytes(dir.File(".q.Tav.Ab12cd"), "other");
    const int held = ::open(dir.File(".p.Tav.held00").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);  // as a save under way in another window
    ProjectSession other;
    ASSERT_TRUE(other.ReadProject(dir.File("p.Tav")).ok());
    ::close(held);
    EXPECT_FALSE(std::filesystem::exists(dir.File(".p.Tav.Ab12cd")));
    EXPECT_EQ(ReadBytes(dir.File(".p.Tav.held00")), "held");
    EXPECT_EQ(ReadBytes(dir.File(".q.Tav.Ab12cd")), "other");
}

TEST(ProjectSessionFiles, FailedReadOrSaveKeepsProjectMarksAndFile) {
    TempFolder dir;
    ProjectSession s;
    test::SetProject(s, SampleProject());
    s.NoteInputEdit();
    s.TakeInputUnit(0);
    s.SetOutputUnit(1, false);
    const Project before = s.Project();

    WriteBytes(dir.File("foreign.Tav"), "not a project");
    for (const char* name : {"missing.Tav", "foreign.Tav"}) {
        SCOPED_TRACE(name);
        CommandResult r = s.ReadProject(dir.File(name));
        EXPECT_EQ(r.outcome, Outcome::FileFault);
        EXPECT_FALSE(r.file.message.empty());
        EXPECT_EQ(s.Project(), before);
        EXPECT_TRUE(s.Modified());
        EXPECT_TRUE(s.InputEdited());
        EXPECT_EQ(s.InputUnit(), 0);
        EXPECT_EQ(s.OutputUnit(), 1);
        EXPECT_EQ(s.FileName(), NewProjectName);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing.Tav"))) << "reading creates nothing";

    test::EditProject(s, [](Project& p) { p.Settings.BeamCount = 60; });  // cannot be saved
    EXPECT_EQ(s.SaveProject(dir.File("foreign.Tav")).outcome, Outcome::FileFault);
    EXPECT_TRUE(s.Modified()) << "quitting still warns";
    EXPECT_EQ(s.FileName(), NewProjectName);
    EXPECT_EQ(ReadBytes(dir.File("foreign.Tav")), "not a project");
}

// Edits left out of a save (input that belongs to no beam) stay marked after it.
TEST(ProjectSessionFiles, InputLeftOutOfASaveStaysMarked) {
    TempFolder dir;
    ProjectSession s = ThreeBeams();
    s.ClearInput();
    s.NoteInputEdit();
    s.KeepInputMarked();
    ASSERT_TRUE(s.SaveProject(dir.File("b.Tav")).ok());
    EXPECT_TRUE(s.Modified());
    EXPECT_TRUE(s.InputEdited());
    ASSERT_TRUE(s.SaveProject(dir.File("b.Tav")).ok());
    EXPECT_FALSE(s.Modified()) << "only the save it was asked for";
}

// 梁削除 moves the records up; the freed last slot keeps its beam record but no
// extension, so a beam the original adds there (it writes only TableType into
// the auxiliary record) takes over no member conditions.
TEST(ProjectSessionCommands, DeleteClearsTheExtensionOfTheFreedSlot) {
    ProjectSession s = ThreeBeams();
    MemberConditions m;
    m.Ends = MemberEnds::FixedFixed;
    test::EditProject(s, [&](Project& p) {
        p.AuxOf(3).Extension.Member = m;
        p.AuxOf(3).Extension.MomentAtMax = true;
    });
    ASSERT_TRUE(s.ShowBeam(1).ok());
    ASSERT_TRUE(s.DeleteBeam().ok());
    EXPECT_EQ(s.BeamCount(), 2);
    ASSERT_TRUE(s.Project().AuxOf(2).Extension.Member);
    EXPECT_EQ(*s.Project().AuxOf(2).Extension.Member, m);
    EXPECT_EQ(s.Project().AuxOf(3).Extension, BeamExtension{});
    EXPECT_EQ(s.Project().Beam(3).MemberName, "D1");
}

// Converting the loads on a change of the input unit keeps what every beam
// means: its load values and typed end moments scale by g, E and G stay, and
// each figure of the check is the one before within float rounding. The change
// is one step to undo; without conversion the values are read in the new unit.
TEST(ProjectSessionCommands, InputUnitChangeConvertsTheLoadsAsOneStep) {
    ProjectSession s;
    test::UseGrades(s);
    BeamDraft framed = test::RolledInput("G1");
    MemberConditions m;
    m.Ends = MemberEnds::FixedFixed;
    m.LongEndMoments = std::array<double, 2>{-2.5, -1.25};
    framed.Member = m;
    for (const BeamDraft& in : {framed, test::BuiltUpInput("B1"), test::DirectInput("D1")})
        ASSERT_TRUE(s.AddBeam(in).ok());
    ASSERT_TRUE(s.ShowBeam(1).ok());
    const Project before = s.Project();
    std::vector<CheckResults> checked;
    for (int n = 1; n <= 3; ++n) checked.push_back(CheckProjectBeam(s.Project(), n, s.CheckSettingInUse()).results);
    ASSERT_TRUE(checked[0].MemberJudged);

    const Changes c = s.SetInputUnit(SiUnits, true);
    EXPECT_TRUE(c.inputUnit && c.shownBeam && c.commands);
    EXPECT_EQ(s.InputUnit(), SiUnits);
    EXPECT_EQ(s.Project().Settings.UnitMode, 2);
    EXPECT_FLOAT_EQ(s.Project().Beam(2).LoadValue[0], before.Beam(2).LoadValue[0] * 9.80665f);
    const auto& moments = *s.Project().AuxOf(1).Extension.Member->LongEndMoments;
    EXPECT_NEAR(moments[0], -2.5 * 9.80665, 1e-12);
    EXPECT_NEAR(moments[1], -1.25 * 9.80665, 1e-12);
    auto relative = [](double a, double b) { return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b)); };
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(s.Project().Beam(n).Material, before.Beam(n).Material) << n;
        const CheckResults now = CheckProjectBeam(s.Project(), n, s.CheckSettingInUse()).results;
        const CheckResults& was = checked[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(now.MemberJudged, was.MemberJudged) << n;
        for (auto f : {&CheckResults::M, &CheckResults::QL, &CheckResults::QR, &CheckResults::Delta,
                       &CheckResults::Sigma, &CheckResults::Tau, &CheckResults::QTau})
            EXPECT_TRUE(relative(now.*f, was.*f)) << n << ": " << now.*f << " vs " << was.*f;
    }
    // Saved and read again, the member conditions are still the beam's own.
    TempFolder dir;
    ASSERT_TRUE(s.SaveProject(dir.File("si.Tav")).ok());
    ProjectSession read;
    ASSERT_TRUE(read.ReadProject(dir.File("si.Tav")).ok());
    EXPECT_TRUE(read.Project().AuxOf(1).Extension.Member.has_value());
    EXPECT_EQ(read.InputUnit(), SiUnits);

    ASSERT_TRUE(s.Undo().ok());
    EXPECT_EQ(s.Project().Beams, before.Beams);
    EXPECT_EQ(s.Project().Aux, before.Aux);
    EXPECT_EQ(s.InputUnit(), ConventionalUnits);
    EXPECT_EQ(s.Project().Settings.UnitMode, 0);
    ASSERT_TRUE(s.Redo().ok());
    EXPECT_EQ(s.InputUnit(), SiUnits);

    // Read as typed: the values stay, the unit is the new one.
    const float typed = s.Project().Beam(2).LoadValue[0];
    s.SetInputUnit(ConventionalUnits, false);
    EXPECT_EQ(s.Project().Beam(2).LoadValue[0], typed);
    EXPECT_EQ(s.InputUnit(), ConventionalUnits);
    EXPECT_FALSE(s.SetInputUnit(ConventionalUnits, true).any()) << "the unit in use changes nothing";
}

}  // namespace
}  // namespace zolk

namespace zolk {
namespace {

// "CMQ一覧を印刷する": a change of the project outside the steps, saved with it
// and read back; a new project starts without it.
TEST(ProjectSessionCommands, TheCmqListSwitchIsAProjectSettingOutsideTheSteps) {
    TempFolder dir;
    ProjectSession s = ThreeBeams();
    EXPECT_FALSE(s.Project().Settings.PrintCmqPage);
    ReportSettings settings = s.ReportSettingsOfProject();
    EXPECT_FALSE(settings.printCmqPage);
    EXPECT_FALSE(s.SetReportSettings(settings).any());
    EXPECT_FALSE(s.Modified());

    settings.printCmqPage = true;
    const Changes on = s.SetReportSettings(settings);
    EXPECT_TRUE(on.modified && on.title);
    EXPECT_TRUE(s.Project().Settings.PrintCmqPage);
    EXPECT_TRUE(s.Modified());
    // Undoing a beam step leaves the switch as it is, and the mark with it.
    ASSERT_TRUE(s.Undo().ok());
    EXPECT_EQ(s.BeamCount(), 2);
    EXPECT_TRUE(s.Project().Settings.PrintCmqPage);
    ASSERT_TRUE(s.Redo().ok());
    EXPECT_TRUE(s.Modified());

    ASSERT_TRUE(s.SaveProject(dir.File("cmq.Tav")).ok());
    EXPECT_FALSE(s.Modified());
    ProjectSession other;
    ASSERT_TRUE(other.ReadProject(dir.File("cmq.Tav")).ok());
    EXPECT_TRUE(other.Project().Settings.PrintCmqPage);
    EXPECT_FALSE(other.Modified());

    other.NewProject();
    EXPECT_FALSE(other.Project().Settings.PrintCmqPage);
}

}  // namespace
}  // namespace zolk
