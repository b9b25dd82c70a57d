// A load typed into the load boxes but never added (荷重追加 not pressed): the
// beam commands ask first, in the real main window, instead of storing or
// checking the beam without it.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "main_window/beam_list_controller.h"
#include "main_window/ui_setup.h"
#include "shell_fixture.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;

namespace names = zolk::ui::names;

namespace {

enum Answer { AddIt = 0, DropIt = 1, CancelIt = 2 };
enum Command { AddBeam, Check, Switch, Change };

struct Window {
    test::Shell shell;
    int checks = 0;
    int checkedLoads = -1;  // loads of the beam the check window saw

    Window() {
        shell.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(shell.form.get()));
        shell.form->beams().commands().openCheckView = [this](const TrialBeam& trial) {
            ++checks;
            const BeamRecord& b = trial.stored ? shell.state().project.Beam(trial.number) : trial.project.Beam(trial.number);
            checkedLoads = b.LoadCount;
        };
    }
    template <class T>
    T* get(const char* name) {
        T* control = shell.form->controls().get<T>(QString::fromLatin1(name));
        if (!control) qFatal("no control %s", name);
        return control;
    }
    void Type(const char* name, const QString& text) {
        auto* box = get<QLineEdit>(name);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }
    void Click(const char* name) {
        QWidget* w = shell.form->controls().widget(QString::fromLatin1(name));
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
    }
    void Press(const char* name) { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    void ClickBeam(int row) {
        QListWidget* list = shell.form->beamList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    // A rolled beam of span 7.2 in the input area, no load yet.
    void TypeBeam(const QString& name) {
        Type(names::MemberNameBox, name);
        Type(names::SpanBox, "7.2");
        Click(names::KindOptions[1]);
        auto* combo1 = get<QComboBox>(names::DesignationCombo);
        if (combo1->currentIndex() < 0) combo1->setCurrentIndex(0);
    }
    // A uniform load over the whole span, typed; `add`: 荷重追加 pressed.
    void TypeUniformLoad(bool add) {
        Click(names::LoadTypeOptions[3]);
        Type(names::LoadBox(4, 0), "500");
        Type(names::LoadBox(4, 1), "0");
        Type(names::LoadBox(4, 2), "7.2");
        Type(names::LoadBox(4, 3), "3");
        if (add) Press(names::LoadCommands[0]);
    }
    void TypePointLoad() {
        Click(names::LoadTypeOptions[0]);
        Type(names::LoadBox(1, 0), "3000");
        Type(names::LoadBox(1, 1), "2.5");
    }
    int beams() { return shell.state().project.Settings.BeamCount; }
    int loadsOf(int n) { return shell.state().project.Beam(n).LoadCount; }
    int listed() { return get<QListWidget>(names::LoadList)->count(); }
};

}  // namespace

class TypedLoadTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }

    // Each command meets a typed load; the answer decides what it stores or checks.
    // A click on a line of the load list would show it over a load typed and
    // not added: the same question first.
    void clickOnALoadLineAsksAboutATypedLoad_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("追加する") << int(AddIt);
        QTest::newRow("破棄する") << int(DropIt);
        QTest::newRow("キャンセル") << int(CancelIt);
    }
    void clickOnALoadLineAsksAboutATypedLoad() {
        QFETCH(int, answer);
        test::ScriptedAnswers answers;
        Window w;
        w.TypeBeam("G1");
        w.TypeUniformLoad(true);
        w.TypeUniformLoad(true);
        QCOMPARE(w.listed(), 2);
        w.Click(names::LoadTypeOptions[0]);
        w.Type(names::LoadBox(1, 0), "20000");
        w.Type(names::LoadBox(1, 1), "3.0");
        auto* list = w.get<QListWidget>(names::LoadList);
        const QString second = list->item(1)->text();
        answers.answer(answer);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCoreApplication::processEvents();
        QCOMPARE(answers.asked.size(), std::size_t(1));
        QCOMPARE(answers.lastText(), ui::UnlistedLoadQuestion());
        QCOMPARE(answers.asked.back().escapeResult, int(CancelIt));
        if (answer == CancelIt) {
            // Nothing moves: the typed load stays, no line is taken.
            QCOMPARE(w.get<QLineEdit>(names::LoadBox(1, 0))->text(), QStringLiteral("20000"));
            QCOMPARE(w.get<QLineEdit>(names::LoadBox(1, 1))->text(), QStringLiteral("3.0"));
            QCOMPARE(list->currentRow(), -1);
            QVERIFY(list->selectedItems().isEmpty());
            QCOMPARE(w.listed(), 2);
            return;
        }
        QCOMPARE(w.listed(), answer == AddIt ? 3 : 2);
        if (answer == AddIt) QCOMPARE(list->item(2)->text(), QStringLiteral("1  20000.0         3.0000"));
        // The clicked line is shown.
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(list->item(1)->text(), second);
        QCOMPARE(w.get<QLineEdit>(names::LoadBox(4, 0))->text().toDouble(), 500.0);
        QVERIFY(answers.allAnswered());
    }

    void commandsAskAboutATypedLoad_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("answer");
        for (auto [command, name] : {std::pair{AddBeam, "梁追加"}, {Check, "個 別ﾁｪｯｸ"}, {Switch, "beam switch"},
                                     {Change, "変  更"}}) {
            for (auto [answer, caption] : {std::pair{AddIt, "追加する"}, {DropIt, "破棄する"}, {CancelIt, "キャンセル"}}) {
                QTest::addRow("%s %s", name, caption) << int(command) << int(answer);
            }
        }
    }
    void commandsAskAboutATypedLoad() {
        QFETCH(int, command);
        QFETCH(int, answer);
        test::ScriptedAnswers answers;
        Window w;
        // Beams G1 and G2, each with one listed load; G2 is shown.
        if (command != AddBeam) {
            for (const char* name : {"G1", "G2"}) {
                if (w.beams() > 0) w.Press(names::ClearInputButton);
                w.TypeBeam(QString::fromLatin1(name));
                w.TypeUniformLoad(true);
                w.Press(names::AddBeamButton);
            }
            QCOMPARE(w.beams(), 2);
            QCOMPARE(w.loadsOf(2), int16_t(1));
            QVERIFY2(answers.asked.empty(), qPrintable(answers.texts().join(" | ")));
        }

        const char* firstBox = names::LoadBox(1, 0);
        if (command == AddBeam) {
            w.TypeBeam("G1");
            w.TypeUniformLoad(false);
            firstBox = names::LoadBox(4, 0);
        } else {
            w.TypePointLoad();
        }
        const int listedBefore = w.listed();
        const QString typed = w.get<QLineEdit>(firstBox)->text();
        answers.answer(answer);
        // 変  更 of the load added asks its own question, after ours.
        const bool changeAsks = command == Change && answer == AddIt;
        if (changeAsks) answers.answer(ui::ResultOk);
        // A new load being typed leaves 変  更 and 個 別ﾁｪｯｸ free (only the edit
        // of a listed load locks them): the commands ask before they drop it.
        if (command == Change || command == Check) {
            QVERIFY(w.get<QPushButton>(names::ChangeButton)->isEnabled());
            QVERIFY(w.get<QPushButton>(names::CheckButton)->isEnabled());
        }
        switch (command) {
        case Change: w.shell.form->beams().commands().RunBeamCommand(ui::BeamCommand::Change); break;
        case AddBeam: w.Press(names::AddBeamButton); break;
        case Check: w.shell.form->beams().commands().RunBeamCommand(ui::BeamCommand::Check); break;
        case Switch: w.ClickBeam(0); break;
        }
        QVERIFY2(!answers.asked.empty(), "nothing was asked");

        // One question, with our buttons, and nothing else asked.
        QCOMPARE(answers.texts().front(), ui::UnlistedLoadQuestion());
        QCOMPARE(answers.texts().size(), changeAsks ? 2 : 1);
        QCOMPARE(answers.asked.front().kind, ui::MessageRequest::Choice);
        QCOMPARE(answers.asked.front().buttons, (QStringList{"追加する", "破棄する", "キャンセル"}));
        QVERIFY(answers.allAnswered());

        // The boxes: emptied by both 追加する and 破棄する, kept by the cancel.
        QCOMPARE(w.get<QLineEdit>(firstBox)->text(), answer == CancelIt ? typed : QString());
        const int added = answer == AddIt ? 1 : 0;
        switch (command) {
        case AddBeam:
            QCOMPARE(w.beams(), answer == CancelIt ? 0 : 1);
            if (answer != CancelIt) QCOMPARE(int(w.loadsOf(1)), added);
            QCOMPARE(w.listed(), listedBefore + added);
            break;
        case Check:
            QCOMPARE(w.checks, answer == CancelIt ? 0 : 1);
            if (answer != CancelIt) QCOMPARE(w.checkedLoads, 1 + added);
            QCOMPARE(int(w.loadsOf(2)), 1);  // the check never stores
            QCOMPARE(w.listed(), listedBefore + added);
            break;
        case Change:
            QCOMPARE(int(w.loadsOf(2)), 1 + added);
            QCOMPARE(w.listed(), listedBefore + added);
            break;
        case Switch:
            // G2 keeps the added load; the cancel stays on G2 with its list.
            QCOMPARE(int(w.loadsOf(2)), 1 + added);
            QCOMPARE(w.get<QLineEdit>(names::MemberNameBox)->text(),
                     answer == CancelIt ? QStringLiteral("G2") : QStringLiteral("G1"));
            QCOMPARE(w.shell.form->beamList()->currentRow(), answer == CancelIt ? 1 : 0);
            if (answer == CancelIt) QCOMPARE(w.listed(), listedBefore);
            break;
        }
    }

    // A listed load shown again by a click on its line is no typed load.
    void aListedLoadShownAgainAsksNothing() {
        test::ScriptedAnswers answers;
        Window w;
        w.TypeBeam("G1");
        w.TypeUniformLoad(true);
        auto* list = w.get<QListWidget>(names::LoadList);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(w.get<QLineEdit>(names::LoadBox(4, 0))->text().isEmpty(), false);
        w.Press(names::AddBeamButton);
        QVERIFY2(answers.asked.empty(), qPrintable(answers.texts().join(" | ")));
        QCOMPARE(w.beams(), 1);
        QCOMPARE(int(w.loadsOf(1)), 1);
    }

    // 追加する runs 荷重追加 with its checks: a refused load stops the command.
    void aRefusedLoadStopsTheCommand() {
        test::ScriptedAnswers answers;
        Window w;
        w.TypeBeam("G1");
        w.Click(names::LoadTypeOptions[0]);
        w.Type(names::LoadBox(1, 0), "3000");  // no position a: refused as 荷重追加 refuses it
        w.get<QLineEdit>(names::LoadBox(1, 1))->setText("abc");
        answers.answer(AddIt);
        w.Press(names::AddBeamButton);
        QVERIFY2(!answers.asked.empty(), "nothing was asked");
        QCOMPARE(answers.asked.front().text, ui::UnlistedLoadQuestion());
        QVERIFY(answers.asked.size() >= 2);  // the load's own message after the question
        QCOMPARE(w.beams(), 0);
        QCOMPARE(w.listed(), 0);
    }
    // A save and a move store the shown beam's edits too: they ask first, and
    // the cancel stops them with the beam as stored.
    void saveAndMoveAskAboutATypedLoad() {
        test::ScriptedAnswers answers;
        Window w;
        w.TypeBeam("G1");
        w.Press(names::AddBeamButton);
        w.TypeBeam("G2");
        w.Press(names::AddBeamButton);
        QCOMPARE(w.beams(), 2);
        w.TypePointLoad();
        auto& commands = w.shell.form->beams().commands();

        answers.answer(CancelIt);
        commands.MoveBeam(-1);
        QCOMPARE(answers.texts().back(), ui::UnlistedLoadQuestion());
        QCOMPARE(w.shell.state().project.Beam(2).MemberName, std::string("G2"));
        QCOMPARE(int(w.loadsOf(2)), 0);

        answers.answer(CancelIt);
        QVERIFY(!commands.ApplyInputBeforeSave());
        QCOMPARE(answers.texts().back(), ui::UnlistedLoadQuestion());
        QCOMPARE(int(w.loadsOf(2)), 0);

        answers.answer(AddIt);
        QVERIFY(commands.ApplyInputBeforeSave());
        QCOMPARE(int(w.loadsOf(2)), 1);
        QVERIFY(answers.allAnswered());
    }
};

QTEST_MAIN(TypedLoadTest)
#include "typed_load_test.moc"
