// The beam list and the beam commands on a snapshot input area: switch, add,
// delete, clear, move, change, report and check, and the save step.
#include <QTemporaryDir>
#include <QtTest>

#include "main_window/beam_commands.h"
#include "beam_fixtures.h"
#include "shared/tav_msgbox.h"
#include "shared/message_service.h"
#include "storage/project_file.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;
using ui::ResultCancel;
using ui::ResultNo;
using ui::ResultOk;
using ui::ResultYes;

// The answers of the question about input that belongs to no beam.
enum DetachedAnswer { AddIt = 0, Discard = 1, Cancel = 2 };

// Each test drives ui::BeamCommands against a real ProjectSession and a FakeBeamView, with no real
// window. The fake's screen draft stands for what the user typed, and a local
// test::ScriptedAnswers supplies the replies to message boxes and records what was asked. A test
// then compares three things: the records stored in the session, what the view was told to show,
// and the session's marks (edited, modified, binding). The helpers Add, AddThree and Edit set up
// the state; the callbacks installed in init() record which windows would have opened.
class BeamCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProjectSession> context;
    std::unique_ptr<test::FakeBeamView> view;
    std::unique_ptr<ui::BeamCommands> commands;
    // Raised by the openReport callback, so a test can tell that the report command went through
    // without a report window existing.
    int reports = 0;
    int checks = 0;
    // A copy of the record, taken inside the callback, because the trial is handed over only by
    // reference for the length of the call.
    BeamRecord checked;  // the beam the check window saw
    int diagrams = 0;
    BeamRecord drawn;  // the beam the diagram window saw

    // A reference to the session's live state. A test that compares before and after therefore
    // copies the record or the whole Project first; a kept reference would compare the state with
    // itself.
    const ProgramState& state() const { return context->State(); }
    // Beam numbers here count from 1, as CurrentBeam does, while SwitchToBeam, view->selected and
    // view->list count from 0. SwitchToBeam(2) thus shows beam(3) and leaves CurrentBeam at 3.
    const BeamRecord& beam(int n) const { return state().project.Beam(n); }
    int count() { return state().project.Settings.BeamCount; }

    // Types a beam into the area and adds it.
    void Add(const BeamDraft& input) {
        // Writing to the screen draft alone tells the session nothing, so the edit is noted by
        // hand before the add. A QVERIFY that fails in a helper returns from the helper only; the
        // calling test is marked failed but runs on.
        view->screen = input;
        context->NoteInputEdit();
        QVERIFY(commands->AddBeam());
    }
    // Three beams: rolled G1, built-up B1, typed-in D1; beam 3 is shown.
    void AddThree() {
        // The order fixes the numbers the tests rely on. Afterwards the input is unedited but the
        // project is modified, so a test that watches the modified mark calls MarkClean() first.
        Add(test::RolledInput("G1"));
        Add(test::BuiltUpInput("B1"));
        Add(test::DirectInput("D1"));
    }
    // The user edits the shown beam.
    void Edit(const std::function<void(BeamDraft&)>& change) {
        // Changes the draft in place and then sets both marks, the input's and the project's.
        // Without them the commands would take the area as unedited and skip their questions.
        change(view->screen);
        context->NoteInputEdit();
        context->NoteProjectChange();
    }

private slots:
    // Qt Test runs this before each test function and before each data row, so no beam, mark or
    // counter carries over from one case to the next.
    void init() {
        context = std::make_unique<ProjectSession>();
        test::UseGrades(*context);
        view = std::make_unique<test::FakeBeamView>();
        commands = std::make_unique<ui::BeamCommands>(*context, *view, nullptr);
        reports = checks = 0;
        commands->openReport = [this] { ++reports; };
        // A trial names its beam in one of two places: with stored set, the number refers to the
        // session's own project; otherwise the tried input lives in the trial's separate project
        // under that number. Reading the wrong one would give the old beam in place of the typed
        // one.
        commands->openCheckView = [this](const TrialBeam& trial) {
            ++checks;
            checked = trial.stored ? beam(trial.number) : trial.project.Beam(trial.number);
        };
        diagrams = 0;
        // Resolves the beam the same way as the check callback but keeps its own counter and
        // record, so a test can show that one command did not open the other's window.
        commands->openDiagramView = [this](const TrialBeam& trial) {
            ++diagrams;
            drawn = trial.stored ? beam(trial.number) : trial.project.Beam(trial.number);
        };
    }

    // Covers the full state after adds: list, selection, counter, area and marks have to agree on
    // the last beam added.
    void addingShowsTheNewBeamAndEndsAttached() {
        test::ScriptedAnswers answers;
        AddThree();
        QCOMPARE(count(), 3);
        QCOMPARE(state().CurrentBeam, int16_t(3));
        QCOMPARE(view->list, (std::vector<std::string>{"G1", "B1", "D1"}));
        // Index 2 in the list is beam 3.
        QCOMPARE(view->selected, 2);
        QCOMPARE(view->counter, QStringLiteral("3/3"));
        QCOMPARE(view->screen.MemberName, std::string("D1"));
        QCOMPARE(view->commandState, 1);
        QVERIFY(view->beamCommandsEnabled);
        QCOMPARE(context->Binding() == InputBinding::Detached, false);
        QCOMPARE(context->InputEdited(), false);
        QCOMPARE(context->Modified(), true);
        // The built-up section's name is composed from its plate sizes when the beam is stored;
        // its first number, 600, is the text the area shows in Plates[0].
        QCOMPARE(beam(2).SectionName, std::string("BH-600x250x12x22x0"));
        QVERIFY(answers.unexpected.isEmpty());
    }

    void fiftyFirstBeamIsRefused() {
        test::ScriptedAnswers answers;
        // Raises only the count to the limit in place of adding that many beams; the slots stay as
        // they were, which is enough for the refusal.
        test::EditProject(*context, [](Project& p) { p.Settings.BeamCount = MaxBeams; });
        view->screen = test::RolledInput("X");
        context->NoteInputEdit();
        QVERIFY(!commands->AddBeam());
        QCOMPARE(answers.lastText(), QStringLiteral("これ以上、梁を追加できません。(最大 50 本)"));
        // The count must not move past MaxBeams, since the next beam would have no slot.
        QCOMPARE(count(), MaxBeams);
        QCOMPARE(context->InputEdited(), true);  // the edits stay edits
        QCOMPARE(view->screen.MemberName, std::string("X"));
    }

    // A name of two blanks counts as empty. No refuses the add and leaves the typed input marked,
    // so the second AddBeam() works on the same draft without retyping.
    void emptyNameAsksAndNoKeepsTheEdits() {
        test::ScriptedAnswers answers;
        view->screen = test::RolledInput("  ");
        context->NoteInputEdit();
        answers.answer(ResultNo);
        QVERIFY(!commands->AddBeam());
        QCOMPARE(answers.lastText(), QStringLiteral("部材名が入力されていません。\r\rこのまま追加してもよろしいですか？"));
        QCOMPARE(count(), 0);
        QCOMPARE(context->InputEdited(), true);
        // The area is not cleared on the way out either; a refused add must cost the user nothing.
        QCOMPARE(view->cleared, 0);
        answers.answer(ResultYes);
        QVERIFY(commands->AddBeam());
        QCOMPARE(count(), 1);
        QVERIFY(answers.unexpected.isEmpty());
    }

    // An empty span cannot become a beam. One message appears, and the input stays marked so that
    // later commands still know it is unstored.
    void refusedInputAddsNothing() {
        test::ScriptedAnswers answers;
        BeamDraft in = test::RolledInput();
        in.Span = "";
        view->screen = in;
        context->NoteInputEdit();
        QVERIFY(!commands->AddBeam());
        QCOMPARE(answers.asked.size(), std::size_t(1));
        QCOMPARE(count(), 0);
        QCOMPARE(context->InputEdited(), true);
    }

    // A load beyond the span never reaches a beam: the add stops with the
    // edits on screen, still marked.
    void addRefusesALoadBeyondTheSpan() {
        test::ScriptedAnswers answers;
        BeamDraft in = test::RolledInput();
        // The load sits at 9 while the fixture's span is 7.2, so it lies outside the beam.
        in.Loads.push_back(LoadListLine(PointLoad, 45000, 0, 9, 0, 0, 0));
        view->screen = in;
        context->NoteInputEdit();
        QVERIFY(!commands->AddBeam());
        QVERIFY(answers.lastText().startsWith(QStringLiteral("スパン長と荷重長さに矛盾があります。")));
        QCOMPARE(count(), 0);
        QCOMPARE(context->InputEdited(), true);
        // The fixture's one load plus the one pushed here: the refusal removes neither.
        QCOMPARE(view->screen.Loads.size(), std::size_t(2));
    }

    void switchWithoutEditsShowsTheOtherBeamAndWritesNothing() {
        test::ScriptedAnswers answers;
        AddThree();
        // A value the area shows rounded ("2.0") must not come back rounded.
        test::EditProject(*context, [](Project& p) { p.Beam(1).DeflLimitLong = 2.04f; });
        // The first switch loads beam 1 into the area and the second leaves it again. Leaving is
        // the moment a needless write-back would turn 2.04 into 2.0, and the comparison of whole
        // records would catch it.
        const BeamRecord before = beam(1);
        QVERIFY(commands->SwitchToBeam(0));
        QVERIFY(commands->SwitchToBeam(1));
        QVERIFY(beam(1) == before);
        QCOMPARE(state().CurrentBeam, int16_t(2));
        QCOMPARE(view->screen.MemberName, std::string("B1"));
        QCOMPARE(view->screen.Plates[0], std::string("600"));
        QVERIFY(answers.asked.empty());
    }

    // The four ways out of the question about edits on a stored beam. An empty storedName marks
    // the row in which the switch must not happen at all.
    void switchAwayFromEditsAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("suppressed");
        QTest::addColumn<QString>("storedName");
        QTest::newRow("yes applies") << int(ResultYes) << false << "G1x";
        QTest::newRow("no drops") << int(ResultNo) << false << "G1";
        QTest::newRow("cancel stays") << int(ResultCancel) << false << "";
        // The answer 0 in this row is a filler: with option 0 suppressed no question comes up, so
        // nothing is scripted.
        QTest::newRow("option 0 applies silently") << 0 << true << "G1x";
    }
    void switchAwayFromEditsAsks() {
        QFETCH(int, answer);
        QFETCH(bool, suppressed);
        QFETCH(QString, storedName);
        test::ScriptedAnswers answers;
        AddThree();
        commands->SwitchToBeam(0);
        // Set after the beams are in place, just before the edit, so it bears on this one switch.
        // Suppressed means the edits are stored as if Yes had been answered.
        context->SetMessageSuppression(0, suppressed);
        // Changes both the name and the loads, so that a store which took over only part of the
        // draft would show.
        Edit([](BeamDraft& in) {
            in.MemberName = "G1x";
            in.Loads.push_back("1 2000 1.5");
        });
        if (!suppressed) answers.answer(answer);
        if (storedName.isEmpty()) {
            // キャンセル: on the beam left, its edits on screen, the selection back.
            QVERIFY(!commands->SwitchToBeam(2));
            QCOMPARE(answers.asked.back().style, int(ui::StyleYesNoCancel));
            QCOMPARE(state().CurrentBeam, int16_t(1));
            QCOMPARE(view->screen.MemberName, std::string("G1x"));
            QCOMPARE(context->InputEdited(), true);
            // The click had already moved the list away, so the selection has to be set back to
            // index 0, beam 1.
            QCOMPARE(view->selected, 0);
            QCOMPARE(beam(1).MemberName, std::string("G1"));
            return;
        }
        QVERIFY(commands->SwitchToBeam(2));
        QCOMPARE(QString::fromStdString(beam(1).MemberName), storedName);
        // The fixture gives one load and the edit adds one: applied makes 2, dropped leaves 1.
        QCOMPARE(beam(1).LoadCount, int16_t(storedName == "G1x" ? 2 : 1));
        // The list entry follows the stored name, so after Yes it must read G1x although another
        // beam is now shown.
        QCOMPARE(QString::fromStdString(view->list[0]), storedName);
        if (!suppressed)
            QCOMPARE(answers.lastText(), QStringLiteral("[ G1 ] (Data No.1) は、変更されています。\r\r変更を有効にしますか？"));
        QCOMPARE(state().CurrentBeam, int16_t(3));
        QCOMPARE(view->screen.MemberName, std::string("D1"));
        QCOMPARE(context->InputEdited(), false);
        QCOMPARE(context->Binding() == InputBinding::Detached, false);
        QVERIFY(answers.unexpected.isEmpty());
    }

    // While the question about the edits is open, no beam is selected in the
    // list; afterwards the clicked beam is.
    void switchQuestionShowsNoSelection() {
        test::ScriptedAnswers answers;
        AddThree();
        commands->SwitchToBeam(0);
        Edit([](BeamDraft& in) { in.MemberName = "G1x"; });
        // A start value that is neither -1 nor a list index, so the later comparison fails if the
        // question never came up.
        int selectedWhileAsked = 99;
        // The setter hands back the answerer it replaces, here the one ScriptedAnswers works
        // through. The lambda holds a local by reference, which is why the old answerer is put
        // back before the results are compared.
        const ui::MessageAnswerer scripted = ui::SetMessageAnswerer([&](const ui::MessageRequest&) {
            selectedWhileAsked = view->selected;
            return int(ui::ResultNo);
        });
        QVERIFY(commands->SwitchToBeam(2));
        ui::SetMessageAnswerer(scripted);
        QCOMPARE(selectedWhileAsked, -1);
        QCOMPARE(view->selected, 2);
    }

    // A refused switch leaves the input area exactly as the user left it and
    // selects the current beam again; no load is appended twice.
    void refusedSwitchKeepsTheInput() {
        test::ScriptedAnswers answers;
        AddThree();
        commands->SwitchToBeam(0);
        // A span of 0 cannot be stored, and the extra load would reveal an attempt that had
        // already changed the draft or the record.
        Edit([](BeamDraft& in) {
            in.Span = "0";
            in.Loads.push_back("1 2000 1.5");
        });
        // Taken after the edit, so it holds exactly what the user typed, wrong span included.
        const BeamDraft typed = view->screen;
        const BeamRecord before = beam(1);
        QVERIFY(!commands->SwitchToBeam(1));
        QCOMPARE(answers.asked.size(), std::size_t(1));  // the refusal, no question
        QCOMPARE(view->screen.Loads, typed.Loads);
        QCOMPARE(view->screen.MemberName, typed.MemberName);
        QCOMPARE(view->screen.Span, typed.Span);
        QCOMPARE(view->screen.Lb, typed.Lb);
        QCOMPARE(view->selected, 0);
        QCOMPARE(state().CurrentBeam, int16_t(1));
        QCOMPARE(context->InputEdited(), true);
        QVERIFY(beam(1) == before);
        // Corrected, the same click goes through and stores the load once.
        view->screen.Span = "7.2";
        // The edited mark is still set from the first attempt, so correcting the draft directly is
        // enough; now the question about the edits does come and gets its Yes.
        answers.answer(ResultYes);
        QVERIFY(commands->SwitchToBeam(1));
        // One load from the fixture and one typed. A 3 here would mean that the refused attempt
        // had left its load behind.
        QCOMPARE(beam(1).LoadCount, int16_t(2));
    }

    // A load beyond the span or a BH that fails its check refuses the switch too.
    void storeFailureRefusesTheSwitch_data() {
        // Unlike a span of 0, both inputs get as far as the question about the edits and fail when
        // the answer Yes tries to store them.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("load beyond span") << 0 << "スパン長と荷重長さに矛盾があります。";
        QTest::newRow("tw >= B") << 1 << "ウェブ厚(tw)に矛盾があります。";
    }
    void storeFailureRefusesTheSwitch() {
        QFETCH(int, kind);
        QFETCH(QString, message);
        test::ScriptedAnswers answers;
        AddThree();
        commands->SwitchToBeam(1);
        const BeamRecord before = beam(2);
        // Kind 0 places a load at 9, past the span. Kind 1 narrows B from 250 to 12, the same as
        // the web thickness in BH-600x250x12x22x0, so equality already counts as a contradiction.
        Edit([kind](BeamDraft& in) {
            if (kind == 0) in.Loads.push_back("1 45000 9");
            else in.Plates[1] = "12";
        });
        answers.answer(ResultYes);
        QVERIFY(!commands->SwitchToBeam(0));
        QVERIFY2(answers.lastText().startsWith(message), qPrintable(answers.lastText()));
        // The whole record is compared: a failed store must not leave half of the input in beam 2.
        QVERIFY(beam(2) == before);
        QCOMPARE(state().CurrentBeam, int16_t(2));
        QCOMPARE(context->InputEdited(), true);
        QCOMPARE(view->selected, 1);
    }

    // After 入力ｴﾘｱ ｸﾘｱｰ the typed input belongs to no beam: a click asks before
    // it is dropped, and never writes it into the current beam.
    void detachedEditsAskBeforeTheyAreDropped() {
        test::ScriptedAnswers answers;
        AddThree();
        // The area is unedited here, so the clear asks nothing and needs no scripted answer.
        QVERIFY(commands->ClearInputArea());
        QCOMPARE(context->Binding() == InputBinding::Detached, true);
        Edit([](BeamDraft& in) { in = test::RolledInput("NEW"); });
        // Beam 3 is the beam shown before the clear, the one a mistaken store would overwrite.
        const BeamRecord before = beam(3);
        // This is the test's own Cancel, value 2, not ResultCancel: the answer to a Choice
        // question is the index of the button, as the button list checked below shows.
        answers.answer(Cancel);
        QVERIFY(!commands->SwitchToBeam(0));
        QCOMPARE(answers.asked.back().kind, ui::MessageRequest::Choice);
        QCOMPARE(answers.asked.back().buttons, (QStringList{"追加する", "破棄する", "キャンセル"}));
        QCOMPARE(answers.asked.back().escapeResult, int(Cancel));
        QCOMPARE(answers.lastText(), ui::DetachedInputQuestion());
        QCOMPARE(view->screen.MemberName, std::string("NEW"));
        // Cancelling must not attach the input to a beam, or the next store would replace that
        // beam.
        QCOMPARE(context->Binding() == InputBinding::Detached, true);
        answers.answer(Discard);
        QVERIFY(commands->SwitchToBeam(0));
        QVERIFY(beam(3) == before);
        QCOMPARE(view->screen.MemberName, std::string("G1"));
        QCOMPARE(context->Binding() == InputBinding::Detached, false);
        QCOMPARE(context->InputEdited(), false);
        QVERIFY(answers.unexpected.isEmpty());

        // 追加する: the input becomes a new beam, then the clicked one shows.
        QVERIFY(commands->ClearInputArea());
        Edit([](BeamDraft& in) { in = test::RolledInput("NEW2"); });
        answers.answer(AddIt);
        QVERIFY(commands->SwitchToBeam(1));
        // Three stored beams plus NEW2. The add makes beam 4 current for a moment, then the switch
        // goes on to the clicked one, so CurrentBeam ends at 2 and not 4.
        QCOMPARE(count(), 4);
        QCOMPARE(beam(4).MemberName, std::string("NEW2"));
        QCOMPARE(state().CurrentBeam, int16_t(2));
        QVERIFY(answers.unexpected.isEmpty());
    }

    // Before the project ends or is replaced, input of no beam is asked about:
    // added, dropped (the modified mark goes with it), or the caller stops.
    void unstoredInputIsSettledBeforeTheProjectEnds() {
        test::ScriptedAnswers answers;
        // The result tells the caller whether it may go on: true when there is nothing to settle
        // or it has been settled, false when the user cancelled.
        QVERIFY(commands->LeaveUnstoredInput());  // nothing typed: nothing asked
        QVERIFY(answers.asked.empty());
        // Typed before the first beam.
        Edit([](BeamDraft& in) { in = test::RolledInput("NEW2"); });
        // With no beam stored, the typed input counts as belonging to none, although
        // ClearInputArea() was never called.
        answers.answer(Cancel);
        QVERIFY(!commands->LeaveUnstoredInput());
        QCOMPARE(context->InputEdited(), true);
        answers.answer(AddIt);
        QVERIFY(commands->LeaveUnstoredInput());
        QCOMPARE(count(), 1);
        QCOMPARE(beam(1).MemberName, std::string("NEW2"));
        // The shown beam's own edits are the save question's.
        Edit([](BeamDraft& in) { in.MemberName = "NEW3"; });
        QVERIFY(commands->LeaveUnstoredInput());
        // Still the two questions from before, Cancel and AddIt: edits of an attached beam pass
        // through here without a third.
        QCOMPARE(answers.asked.size(), std::size_t(2));
        // Cleared and typed anew, then dropped: the project as saved is unmarked.
        context->MarkClean();
        // MarkClean() has also taken away the edited mark that NEW3 left, so this clear asks
        // nothing.
        QVERIFY(commands->ClearInputArea());
        Edit([](BeamDraft& in) { in = test::RolledInput("NEW4"); });
        context->MarkClean();
        // Sets the marks again from the input alone. The modified mark then stems only from the
        // unstored input, which is why discarding that input may remove it.
        context->NoteInputEdit();
        QVERIFY(context->Modified());
        answers.answer(Discard);
        QVERIFY(commands->LeaveUnstoredInput());
        QCOMPARE(count(), 1);
        QVERIFY(!context->Modified());
        QVERIFY(answers.allAnswered());
    }

    // Cancel keeps the text and its mark, OK empties the area, and a second clear on the emptied
    // area passes without a question; hence two questions for three calls.
    void clearAsksOnlyWhenEdited() {
        test::ScriptedAnswers answers;
        AddThree();
        Edit([](BeamDraft& in) { in.MemberName = "changed"; });
        answers.answer(ResultCancel);
        QVERIFY(!commands->ClearInputArea());
        QCOMPARE(view->screen.MemberName, std::string("changed"));
        QCOMPARE(context->InputEdited(), true);
        answers.answer(ResultOk);
        QVERIFY(commands->ClearInputArea());
        QCOMPARE(answers.lastText(), QStringLiteral("データ入力エリアをクリアーします。"));
        QVERIFY(view->screen.MemberName.empty());
        QVERIFY(view->screen.Loads.empty());
        QCOMPARE(view->screen.Grade, std::string("SS400"));  // kept
        QVERIFY(commands->ClearInputArea());                     // not edited: no question
        QCOMPARE(answers.asked.size(), std::size_t(2));
    }

    // Deleting beam 2 of 3 makes beam 3 beam 2 with its JIS table type and shows it.
    void deleteTheMiddleBeam() {
        test::ScriptedAnswers answers;
        AddThree();
        // Gives beam 3 a table type unlike the others, so the test can see whether the auxiliary
        // slot moved down together with the beam.
        test::EditProject(*context, [](Project& p) { p.AuxOf(3).TableType = 1; });
        commands->SwitchToBeam(1);
        // Removes the marks the adds left, so that the modified mark checked at the end can come
        // only from the delete.
        context->MarkClean();
        answers.answer(ResultOk);
        commands->DeleteBeam();
        QCOMPARE(answers.lastText(), QStringLiteral("[ B1 ] (Data No.2) を削除します。"));
        QCOMPARE(count(), 2);
        // The number stays 2 while the beam behind it changes: slot 2 now holds the former beam 3.
        QCOMPARE(state().CurrentBeam, int16_t(2));
        QCOMPARE(beam(2).MemberName, std::string("D1"));
        QCOMPARE(state().project.AuxOf(2).TableType, 1);
        QCOMPARE(view->screen.TableType, 1);
        QCOMPARE(view->screen.MemberName, std::string("D1"));
        QCOMPARE(view->list, (std::vector<std::string>{"G1", "D1"}));
        QCOMPARE(view->selected, 1);
        // The slot that fell free past the new count has no loads left, so a beam added there
        // later cannot inherit them.
        QCOMPARE(beam(3).LoadCount, int16_t(0));
        QCOMPARE(context->Modified(), true);
        QCOMPARE(context->Binding() == InputBinding::Detached, false);
    }

    void deleteCancelledKeepsAll() {
        test::ScriptedAnswers answers;
        AddThree();
        answers.answer(ResultCancel);
        commands->DeleteBeam();
        QCOMPARE(count(), 3);
        QCOMPARE(view->screen.MemberName, std::string("D1"));
    }

    // With the last beam gone, the list, selection, counter and commands must all return to their
    // empty state.
    void deletingTheOnlyBeamEmptiesTheList() {
        test::ScriptedAnswers answers;
        Add(test::RolledInput());
        answers.answer(ResultOk);
        commands->DeleteBeam();
        QCOMPARE(count(), 0);
        QVERIFY(view->list.empty());
        QCOMPARE(view->selected, -1);
        QVERIFY(view->counter.isEmpty());
        QVERIFY(!view->beamCommandsEnabled);
        QCOMPARE(view->commandState, 0);
        // CurrentBeam stays at 1 even with nothing stored, so it does not tell whether a beam
        // exists; the count does.
        QCOMPARE(state().CurrentBeam, int16_t(1));
        QCOMPARE(context->Binding() == InputBinding::Detached, false);
        commands->DeleteBeam();  // nothing left: no question
        QCOMPARE(answers.asked.size(), std::size_t(1));
    }

    // Slots taken again after a delete start empty.
    void addAfterDeleteBringsNoStaleLoads() {
        test::ScriptedAnswers answers;
        AddThree();
        answers.answer(ResultOk);
        commands->DeleteBeam();
        BeamDraft in = test::RolledInput("N");
        // The new beam has no loads of its own, so any load found in slot 3 could only come from
        // the deleted D1.
        in.Loads.clear();
        Add(in);
        QCOMPARE(beam(3).LoadCount, int16_t(0));
        QCOMPARE(beam(3).MemberName, std::string("N"));
    }

    // Beam 1 cannot go up and beam 3 cannot go down. The mark is cleared once at the start and
    // checked once at the end, which also proves that switching beams does not mark the project as
    // modified.
    void moveAtTheEndsDoesNothing() {
        test::ScriptedAnswers answers;
        AddThree();
        commands->SwitchToBeam(0);
        context->MarkClean();
        commands->MoveBeam(-1);
        QCOMPARE(beam(1).MemberName, std::string("G1"));
        commands->SwitchToBeam(2);
        commands->MoveBeam(+1);
        QCOMPARE(beam(3).MemberName, std::string("D1"));
        QCOMPARE(state().CurrentBeam, int16_t(3));
        QCOMPARE(context->Modified(), false);
    }

    // Moving takes the auxiliary slot along, marks the project changed and
    // stores pending edits into the moved beam.
    void moveUpCarriesTheBeamAndItsEdits() {
        test::ScriptedAnswers answers;
        AddThree();
        test::EditProject(*context, [](Project& p) { p.AuxOf(3).TableType = 1; });
        context->MarkClean();
        // The draft carries a TableType of its own and the move stores the draft, so it is set to
        // the same 1 as the stored slot; a 0 in the draft could replace it.
        Edit([](BeamDraft& in) {
            in.MemberName = "D1x";
            in.TableType = 1;
        });
        commands->MoveBeam(-1);
        QCOMPARE(beam(2).MemberName, std::string("D1x"));
        QCOMPARE(beam(3).MemberName, std::string("B1"));
        QCOMPARE(state().project.AuxOf(2).TableType, 1);
        // Beam B1 took its own value, 0, down to slot 3: the two auxiliary slots changed places,
        // neither was copied over the other.
        QCOMPARE(state().project.AuxOf(3).TableType, 0);
        QCOMPARE(state().CurrentBeam, int16_t(2));
        QCOMPARE(view->selected, 1);
        QCOMPARE(view->list, (std::vector<std::string>{"G1", "D1x", "B1"}));
        QCOMPARE(context->Modified(), true);
        // Moving stores the pending edits without asking, unlike switching, because the edited
        // beam stays the one shown.
        QVERIFY(answers.asked.empty());
        commands->MoveBeam(+1);
        QCOMPARE(beam(3).MemberName, std::string("D1x"));
    }

    // Cancel must leave the stored span at 7.2 and the input marked; OK stores the same draft,
    // which has to survive the first attempt unchanged.
    void changeAsksAndApplies() {
        test::ScriptedAnswers answers;
        AddThree();
        commands->SwitchToBeam(0);
        // The load's length of 6 equals the new span and is accepted; the limit is crossed only
        // beyond the span. An empty Lb does not stop the change either.
        Edit([](BeamDraft& in) {
            in.Span = "6.0";
            in.Lb = "";
            in.Loads = {"4 1000 3 0 6"};
        });
        answers.answer(ResultCancel);
        commands->RunBeamCommand(ui::BeamCommand::Change);
        QCOMPARE(beam(1).Span, 7.2f);
        QCOMPARE(context->InputEdited(), true);
        answers.answer(ResultOk);
        commands->RunBeamCommand(ui::BeamCommand::Change);
        QCOMPARE(answers.lastText(), QStringLiteral("[ G1 ] (Data No.1) を変更します。"));
        QCOMPARE(beam(1).Span, 6.0f);
        QCOMPARE(beam(1).LoadLengths[0][1], 6.0f);
        QCOMPARE(context->InputEdited(), false);
        // Typed as 6.0 and now shown as 6: after a change the area is filled again from the stored
        // beam.
        QCOMPARE(view->screen.Span, std::string("6"));
        // Without edits 変更 changes nothing and asks nothing.
        commands->RunBeamCommand(ui::BeamCommand::Change);
        QCOMPARE(answers.asked.size(), std::size_t(2));
    }

    void changeIsRefusedWhenALoadLeavesTheSpan() {
        test::ScriptedAnswers answers;
        AddThree();
        commands->SwitchToBeam(0);
        Edit([](BeamDraft& in) { in.Loads.push_back("1   45000.0         9.0000"); });
        commands->RunBeamCommand(ui::BeamCommand::Change);
        // The message quotes the load line as it stands in the list, spaces included, and counts
        // from 1: the fixture's load is No.1, the one pushed here No.2. Its 9 lies beyond the span
        // of 7.2.
        QCOMPARE(answers.lastText(),
                 QStringLiteral("スパン長と荷重長さに矛盾があります。\r\rデータを修正してください。\r\r"
                                "荷重データ No.2  [ 1   45000.0         9.0000 ]"));
        QCOMPARE(beam(1).LoadCount, int16_t(1));
        QCOMPARE(context->InputEdited(), true);
    }

    // CurrentBeam can be 1 while nothing is stored, so a change that trusted the number would
    // write into the unused slot 1. The untouched span there shows it did not.
    void changeNeedsABeam() {
        test::ScriptedAnswers answers;
        view->screen = test::RolledInput();
        context->NoteInputEdit();
        commands->RunBeamCommand(ui::BeamCommand::Change);
        QCOMPARE(count(), 0);
        QVERIFY(answers.asked.empty());
        QVERIFY(!state().project.Beam(1).Span);
    }

    // After 入力ｴﾘｱ ｸﾘｱｰ the input belongs to no beam: 変  更 is off, the list
    // selects nothing, and a 変  更 that still arrives replaces no beam.
    void changeAfterClearReplacesNoBeam() {
        test::ScriptedAnswers answers;
        AddThree();
        commands->SwitchToBeam(1);
        // A copy of the whole project, so a write to any beam or auxiliary slot would be noticed,
        // not just one to the current beam.
        const Project before = state().project;
        QVERIFY(view->changeEnabled);
        QVERIFY(commands->ClearInputArea());
        QVERIFY(!view->changeEnabled);
        QCOMPARE(view->selected, -1);
        Edit([](BeamDraft& in) { in = test::RolledInput("typed"); });
        commands->RunBeamCommand(ui::BeamCommand::Change);
        QVERIFY(state().project == before);
        QVERIFY(answers.asked.empty());
        // Showing a stored beam again makes 変  更 possible.
        answers.answer(Discard);
        QVERIFY(commands->SwitchToBeam(0));
        QVERIFY(view->changeEnabled);
        QCOMPARE(view->selected, 0);
    }

    // With no beam stored the check tries the input in slot 1: a beam is
    // checked before it is added, and nothing is stored.
    void checkWithNoBeamStoredTriesTheInput() {
        // Here the trial's beam is not in the session, so the callback reads it from the trial's
        // own project. The section name proves the input was converted fully, as an add would do.
        test::ScriptedAnswers answers;
        view->screen = test::BuiltUpInput("T1");
        context->NoteInputEdit();
        commands->RunBeamCommand(ui::BeamCommand::Check);
        QCOMPARE(checks, 1);
        QCOMPARE(checked.MemberName, std::string("T1"));
        QCOMPARE(checked.SectionName, std::string("BH-600x250x12x22x0"));
        QCOMPARE(count(), 0);
        QCOMPARE(beam(1).MemberName, std::string());
        QCOMPARE(context->InputEdited(), true);
        QVERIFY(answers.asked.empty());
        // An input the check refuses says why instead of opening nothing.
        view->screen.Span = "";
        // The input is still marked as edited from before, so clearing the span is enough to have
        // it tried again; the count of checks stays at 1.
        commands->RunBeamCommand(ui::BeamCommand::Check);
        QCOMPARE(checks, 1);
        QCOMPARE(answers.asked.size(), std::size_t(1));
    }

    // 個別ﾁｪｯｸ checks the changed input, then puts back the stored beam, its
    // auxiliary slot and the edited mark.
    void checkTriesTheInputAndPutsEverythingBack() {
        test::ScriptedAnswers answers;
        AddThree();
        commands->SwitchToBeam(0);
        const BeamRecord before = beam(1);
        // The auxiliary slot is kept and compared separately because it is not part of the beam
        // record; the edit changes its TableType for the trial.
        const BeamAuxRecord auxBefore = state().project.AuxOf(1);
        Edit([](BeamDraft& in) {
            in.Span = "6.0";
            in.Lb = "";
            in.Loads = {"4 1000 3 0 6"};
            in.TableType = 1;
        });
        commands->RunBeamCommand(ui::BeamCommand::Check);
        QCOMPARE(checks, 1);
        QCOMPARE(checked.Span, 6.0f);
        QVERIFY(beam(1) == before);
        QVERIFY(state().project.AuxOf(1) == auxBefore);
        QCOMPARE(context->InputEdited(), true);
        // Still the text as typed. A change would have rewritten it as 6, so this shows the area
        // was not filled again from a record.
        QCOMPARE(view->screen.Span, std::string("6.0"));
        QVERIFY(answers.asked.empty());
    }

    // 応力図 draws the changed input as 個別ﾁｪｯｸ checks it, and puts everything back.
    void diagramTriesTheInputAndPutsEverythingBack() {
        // Uses a load line beginning with 1, which arrives in the diagram's record as a point
        // load, so the drawn beam carries the typed loads and not the stored ones.
        test::ScriptedAnswers answers;
        AddThree();
        commands->SwitchToBeam(0);
        const BeamRecord before = beam(1);
        Edit([](BeamDraft& in) {
            in.Span = "6.0";
            in.Lb = "";
            in.Loads = {"1 2000 1.5"};
        });
        commands->RunBeamCommand(ui::BeamCommand::Diagrams);
        QCOMPARE(diagrams, 1);
        QCOMPARE(checks, 0);
        QCOMPARE(drawn.Span, 6.0f);
        QCOMPARE(drawn.LoadType[0], int16_t(PointLoad));
        QVERIFY(beam(1) == before);
        QCOMPARE(context->InputEdited(), true);
        QVERIFY(answers.asked.empty());
    }

    void reportOfAnUneditedBeamAsksNothing() {
        test::ScriptedAnswers answers;
        AddThree();
        // The adds leave the input unedited, so the command goes straight to the report.
        commands->RunBeamCommand(ui::BeamCommand::Report);
        QCOMPARE(reports, 1);
        QVERIFY(answers.asked.empty());
        QCOMPARE(answers.beeps, 0);
    }

    // The last column is the span of beam 1 afterwards: only a change turns 7.2 into 6.0. An add
    // leaves beam 1 alone and puts the input into a fourth beam.
    void reportCommitChoices_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("reportsOpened");
        QTest::addColumn<int>("beams");
        QTest::addColumn<float>("span1");
        QTest::newRow("cancel") << 0 << 0 << 3 << 7.2f;
        QTest::newRow("change") << 1 << 1 << 3 << 6.0f;
        QTest::newRow("add") << 2 << 1 << 4 << 7.2f;
    }
    void reportCommitChoices() {
        QFETCH(int, choice);
        QFETCH(int, reportsOpened);
        QFETCH(int, beams);
        QFETCH(float, span1);
        test::ScriptedAnswers answers;
        AddThree();
        commands->SwitchToBeam(0);
        Edit([](BeamDraft& in) {
            in.MemberName = "G1b";
            in.Span = "6.0";
            in.Lb = "";
            in.Loads = {"4 1000 3 0 6"};
        });
        answers.answer(choice);
        commands->RunBeamCommand(ui::BeamCommand::Report);
        QCOMPARE(answers.asked.size(), std::size_t(1));
        QCOMPARE(answers.asked[0].kind, ui::MessageRequest::BeamCommit);
        QVERIFY(answers.asked[0].changeEnabled);
        QCOMPARE(answers.asked[0].text,
                 QStringLiteral("[ G1 ] (Data No.1) は、変更されていますが [変更],[追加] 処理が行われていません。"));
        // One beep goes with the question; an unedited beam gives none.
        QCOMPARE(answers.beeps, 1);
        QCOMPARE(reports, reportsOpened);
        QCOMPARE(count(), beams);
        QCOMPARE(beam(1).Span, span1);
        if (choice == 2) {
            QCOMPARE(beam(4).MemberName, std::string("G1b"));
            QCOMPARE(state().CurrentBeam, int16_t(4));
            // A later 変更 of another changed beam still applies its input.
            commands->SwitchToBeam(1);
            Edit([](BeamDraft& in) { in.MemberName = "B1b"; });
            answers.answer(ResultOk);
            commands->RunBeamCommand(ui::BeamCommand::Change);
            QCOMPARE(beam(2).MemberName, std::string("B1b"));
        }
        // Cancelling leaves the input marked as unstored; both other choices store it and clear
        // the mark.
        QCOMPARE(context->InputEdited(), int16_t(choice == 0 ? 1 : 0));
    }

    // With the input detached, 変更して算定 cannot be chosen, and a failed add
    // ends the report command with the edits still on screen.
    void reportOfDetachedInput() {
        test::ScriptedAnswers answers;
        AddThree();
        commands->ClearInputArea();
        // A blank name makes the add ask its own question, so two answers are queued and used in
        // order: first add, then No to the empty name.
        Edit([](BeamDraft& in) { in = test::RolledInput(" "); });
        answers.answer(ui::CommitAdd).answer(ResultNo);
        commands->RunBeamCommand(ui::BeamCommand::Report);
        QVERIFY(!answers.asked[0].changeEnabled);
        QCOMPARE(reports, 0);
        QCOMPARE(count(), 3);
        QCOMPARE(context->InputEdited(), true);
        QCOMPARE(context->Binding() == InputBinding::Detached, true);
        // A change answer the window could not give changes nothing either.
        answers.answer(ui::CommitChange);
        commands->RunBeamCommand(ui::BeamCommand::Report);
        QCOMPARE(reports, 0);
        // D1 was the beam shown before the clear, hence the one a wrongly accepted change would
        // have replaced.
        QCOMPARE(beam(3).MemberName, std::string("D1"));
    }

    // With no beam stored and nothing typed there is nothing to report, so the command ends with a
    // beep.
    void reportWithoutBeamsBeeps() {
        test::ScriptedAnswers answers;
        commands->RunBeamCommand(ui::BeamCommand::Report);
        QCOMPARE(reports, 0);
        QCOMPARE(answers.beeps, 1);
    }

    // A save applies the input only when it is edited, attached and valid.
    void saveAppliesValidEdits() {
        // Valid edits of the shown beam are stored without a question, unlike on a switch, and the
        // list takes over the new name.
        test::ScriptedAnswers answers;
        AddThree();
        commands->SwitchToBeam(0);
        Edit([](BeamDraft& in) { in.MemberName = "G1s"; });
        QVERIFY(commands->ApplyInputBeforeSave());
        QCOMPARE(beam(1).MemberName, std::string("G1s"));
        QCOMPARE(context->InputEdited(), false);
        QCOMPARE(view->list[0], std::string("G1s"));
        QVERIFY(answers.asked.empty());
    }

    void saveOfInvalidEditsAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goOn");
        QTest::newRow("save without the input") << int(ResultOk) << true;
        QTest::newRow("go back and correct") << int(ResultCancel) << false;
    }
    void saveOfInvalidEditsAsks() {
        QFETCH(int, answer);
        QFETCH(bool, goOn);
        test::ScriptedAnswers answers;
        AddThree();
        commands->SwitchToBeam(1);
        const BeamRecord before = beam(2);
        // The plate value 10 is below the web thickness of 12, so the beam fails its check. The
        // new name goes along to show that no part of the input is stored.
        Edit([](BeamDraft& in) {
            in.MemberName = "bad";
            in.Plates[1] = "10";  // tw >= B
        });
        answers.answer(answer);
        // True lets the caller save the project without this input; false sends the user back to
        // correct it. Neither result stores or discards the draft.
        QCOMPARE(commands->ApplyInputBeforeSave(), goOn);
        // The save clears the marks; the edits left out stay marked for the close question.
        QTemporaryDir dir;
        QVERIFY(context->SaveProject(dir.filePath("saved.Tav").toStdString()).ok());
        // After OK the edits were knowingly left out of the file, so the mark must survive the
        // save. After Cancel no such exception is set up: the save made here anyway clears the
        // mark as usual, and false is expected.
        QCOMPARE(context->InputEdited(), goOn);
        QVERIFY(answers.lastText().contains(QStringLiteral("ウェブ厚(tw)に矛盾があります。")));
        QCOMPARE(answers.asked.back().style, int(ui::StyleOkCancel));
        QVERIFY(beam(2) == before);
        QCOMPARE(view->screen.MemberName, std::string("bad"));
    }

    // 入力ｴﾘｱ ｸﾘｱｰ then 上書き保存 never writes an empty beam over the current one.
    void saveAfterClearKeepsTheStoredBeams() {
        test::ScriptedAnswers answers;
        AddThree();
        const Project before = state().project;
        commands->ClearInputArea();
        // Called twice on detached input, first with the area empty and then with a name typed.
        // Both times it reports that the save may go on and stores nothing.
        QVERIFY(commands->ApplyInputBeforeSave());
        Edit([](BeamDraft& in) { in.MemberName = "typed"; });
        QVERIFY(commands->ApplyInputBeforeSave());
        QVERIFY(state().project == before);
        QTemporaryDir dir;
        QVERIFY(context->SaveProject(dir.filePath("saved.Tav").toStdString()).ok());
        // Both marks outlive the save because the typed input is in no beam and so not in the
        // file; leaving the project must still be able to ask about it.
        QCOMPARE(context->InputEdited(), true);
        QCOMPARE(context->Modified(), true);
        QVERIFY(answers.asked.empty());
    }

    void readingShowsBeamOneWithoutStoring() {
        test::ScriptedAnswers answers;
        AddThree();
        commands->SwitchToBeam(2);
        Project read = state().project;
        // Makes the file differ from the project in memory, so the checks can tell a real read
        // from a view that merely showed the old beam 1.
        read.Beam(1).MemberName = "R1";
        QTemporaryDir dir;
        const std::string path = dir.filePath("read.Tav").toStdString();
        QVERIFY(WriteProjectFile(path, read));
        // Puts unstored edits on screen before the read. The comparison with the file's project
        // shows that they were not written into a beam on the way.
        view->screen = test::RolledInput("on screen");
        context->NoteInputEdit();
        // The window shows what the session tells it, without being handed the changes.
        QVERIFY(context->ReadProject(path).ok());
        QVERIFY(state().project == read);
        QCOMPARE(state().CurrentBeam, int16_t(1));
        QCOMPARE(view->screen.MemberName, std::string("R1"));
        QCOMPARE(view->selected, 0);
        QCOMPARE(view->commandState, 1);
        QCOMPARE(context->Binding() == InputBinding::Detached, false);
    }

    void readingNoBeamsClearsTheFlags() {
        test::ScriptedAnswers answers;
        // Works on the session directly, without the commands, so the view can reach its empty
        // state only through what the session tells it.
        context->ClearInput();
        context->NewProject();
        QCOMPARE(context->Binding() == InputBinding::Detached, false);
        QCOMPARE(view->commandState, 0);
        QVERIFY(!view->beamCommandsEnabled);
        QVERIFY(view->list.empty());
    }

    // Uses a session of its own without view or commands. Names, load counts and table types are
    // set from the beam number, so each slot shows where its content came from.
    void removeBeamSlotMovesBothSlots() {
        Project p;
        for (int n = 1; n <= 3; ++n) {
            p.Beam(n).MemberName = std::to_string(n);
            p.Beam(n).LoadCount = 2;
            p.AuxOf(n).TableType = n;
        }
        p.Settings.BeamCount = 3;
        ProjectSession s;
        test::SetProject(s, p);
        // ShowBeam counts from 1, so beam 1 is deleted. Beams 2 and 3 move to slots 1 and 2, and
        // their auxiliary values move with them: AuxOf(2) becomes 3.
        QVERIFY(s.ShowBeam(1).ok());
        QVERIFY(s.DeleteBeam().ok());
        p = s.Project();
        QCOMPARE(p.Beam(1).MemberName, std::string("2"));
        QCOMPARE(p.AuxOf(2).TableType, 3);
        // The slot past the count keeps its old name, so a name found in a slot does not prove
        // that a beam is there; BeamCount sets the limit.
        QCOMPARE(p.Beam(3).MemberName, std::string("3"));  // kept, without loads
        QCOMPARE(p.Beam(3).LoadCount, int16_t(0));
    }
};

QTEST_MAIN(BeamCommandsTest)
#include "beam_commands_test.moc"
