// The 部材条件 dialog in the real main window: entered, stored with 変  更,
// shown again after switching beams, cleared by 入力ｴﾘｱ ｸﾘｱｰ, closed to a cantilever.
#include <QCheckBox>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "dialogs/member_conditions_dialog.h"
#include "input_area/input_area.h"
#include "shell_fixture.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;

namespace names = zolk::ui::names;

namespace {

// Drives the member conditions dialog with real mouse and key events on a shown main window and
// follows the values through three places: the dialog's fields, the conditions held by the input
// area, and the beam record in the project. Accepting the dialog fills only the input area, the
// change button copies that into the record, and undo, redo or picking a beam brings the input
// area back in line with the record. Window bundles the shell with the typing and clicking helpers
// the tests share. In each test the scripted answers are declared before the Window, so they
// outlive it.
struct Window {
    test::Shell shell;
    Window() {
        shell.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(shell.form.get()));
    }
    QWidget* widget(const char* name) { return shell.form->controls().widget(QLatin1String(name)); }
    // The click gives the box focus and Ctrl+A selects what it holds, so the typed text replaces
    // the old text instead of being added to it. An empty text sends no keys and leaves the old
    // content in place.
    void Type(const char* name, const QString& text) {
        auto* b = shell.form->controls().get<QLineEdit>(QLatin1String(name));
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(b, text);
    }
    void Press(const char* name) { QTest::mouseClick(widget(name), Qt::LeftButton); }
    // Clicks near the left edge at half height, where a radio button or check box has its
    // indicator. Press aims at the centre, which can miss when the widget is wider than its label.
    void Click(const char* name) {
        QWidget* w = widget(name);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
    }
    // A beam of span 6 with a point load, added with 梁追加.
    void AddBeam(const QString& name) {
        // Skipped for the first beam. For later ones it drops the conditions still held from the
        // beam before, so the new beam starts with none.
        if (shell.state().project.Settings.BeamCount > 0) Press(names::ClearInputButton);
        Type(names::MemberNameBox, name);
        Type(names::SpanBox, "6");
        Click(names::KindOptions[1]);
        auto* combo1 = shell.form->controls().get<QComboBox>(names::DesignationCombo);
        // Index -1 means nothing is selected. A selection that is already there is kept, so the
        // beam always goes in with whatever size the form offers first or has chosen.
        if (combo1->currentIndex() < 0) combo1->setCurrentIndex(0);
        Click(names::LoadTypeOptions[0]);
        Type(names::LoadBox(1, 0), "20000");
        Type(names::LoadBox(1, 1), "3");
        Press(names::LoadCommands[0]);
        Press(names::AddBeamButton);
    }
    ui::MemberConditionsDialog* OpenDialog() {
        // A dialog closed before is gone once its deferred delete has run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Press(names::MemberConditionsButton);
        // findChild gives the first match, so a closed dialog still awaiting deletion could be
        // returned in place of the new one. The click returns while the dialog is open, which lets
        // the test go on to fill it; null means none was opened.
        return shell.form->findChild<ui::MemberConditionsDialog*>();
    }
    // What the input area holds, which differs from the stored record between accepting the dialog
    // and pressing the change button.
    const std::optional<MemberConditions>& held() { return shell.form->inputArea()->member(); }
    void ShowBeam(int row) {
        auto* list = shell.form->controls().get<QListWidget>(names::BeamList);
        // Item rectangles are in viewport coordinates, so the click goes to the viewport and not
        // to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
};

class MemberInputWindowTest : public QObject {
    Q_OBJECT
private slots:
    void enteredStoredShownAgainAndCleared() {
        test::ScriptedAnswers answers;
        Window w;
        w.AddBeam(QStringLiteral("G1"));
        QCOMPARE(w.shell.state().project.Settings.BeamCount, 1);
        QVERIFY(!w.held());

        ui::MemberConditionsDialog* d = w.OpenDialog();
        QVERIFY(d);
        QCOMPARE(d->ends()->accessibleName(), QStringLiteral("端部条件"));
        QCOMPARE(d->moment(2)->accessibleName(), QStringLiteral("地震時端部M 左"));
        QCOMPARE(d->braces()->accessibleName(), QStringLiteral("横補剛位置(m)"));
        QVERIFY(d->findChild<QLabel*>() != nullptr);
        d->ends()->setCurrentIndex(1);
        // Fields 2 and 3 are the seismic pair and end up as elements 0 and 1 of SeismicEndMoments.
        // The first pair is left blank.
        QTest::keyClicks(d->moment(2), QStringLiteral("-3"));
        QTest::keyClicks(d->moment(3), QStringLiteral("0"));  // a pair is typed whole
        QTest::keyClicks(d->braces(), QStringLiteral("4, 2"));  // sorted when taken
        d->bracingInVerdict()->setChecked(true);
        // Return in a field accepts the dialog, so no button has to be clicked.
        QTest::keyClick(d->braces(), Qt::Key_Return);
        QVERIFY(w.held());
        QVERIFY(w.shell.form->windowTitle().contains(QLatin1Char('*')));
        QVERIFY2(!w.shell.state().project.AuxOf(1).Extension.Member, "nothing is stored before 変  更");

        w.Press(names::ChangeButton);  // 変  更
        const auto& stored = w.shell.state().project.AuxOf(1).Extension.Member;
        QVERIFY(stored);
        QCOMPARE(stored->Ends, MemberEnds::FixedFixed);
        QCOMPARE(stored->Braces, (std::vector<double>{2, 4}));
        QVERIFY(stored->SeismicEndMoments);
        QCOMPARE((*stored->SeismicEndMoments)[0], -3.0);
        QCOMPARE((*stored->SeismicEndMoments)[1], 0.0);
        // A blank pair is stored as no value at all, unlike the typed 0 above, which is stored as
        // 0.0.
        QVERIFY(!stored->LongEndMoments);
        QVERIFY(stored->BracingInVerdict);
        // Marked in the beam list, and said so to a screen reader.
        auto* list = w.shell.form->controls().get<QListWidget>(names::BeamList);
        // The mark may arrive after the command has returned, so the check is repeated while
        // events are processed.
        QTRY_VERIFY(list->item(0)->data(Qt::AccessibleDescriptionRole).toString().contains(QStringLiteral("部材条件あり")));
        QCOMPARE(list->item(0)->text(), QStringLiteral("G1"));  // the name itself stays as typed

        // 元に戻す takes the store back, input area included; やり直し brings both again.
        const MemberConditions kept = *stored;
        // The expected value was copied out beforehand because `stored` refers into the project
        // record, which undo and redo change.
        w.shell.form->action(QStringLiteral("MenuEdit_Undo"))->trigger();
        QVERIFY(!w.shell.state().project.AuxOf(1).Extension.Member);
        QVERIFY(!w.held());
        w.shell.form->action(QStringLiteral("MenuEdit_Redo"))->trigger();
        QCOMPARE(w.shell.state().project.AuxOf(1).Extension.Member, std::optional<MemberConditions>(kept));
        QCOMPARE(w.held(), std::optional<MemberConditions>(kept));

        // Another beam shows none; back on G1 the dialog shows them as stored.
        w.AddBeam(QStringLiteral("B2"));
        QCOMPARE(w.shell.state().project.Settings.BeamCount, 2);
        QVERIFY(!w.held());
        QTRY_VERIFY(!list->item(1)->data(Qt::AccessibleDescriptionRole).toString().contains(QStringLiteral("部材条件あり")));
        w.ShowBeam(0);
        QCOMPARE(w.held(), std::optional<MemberConditions>(kept));
        d = w.OpenDialog();
        QVERIFY(d);
        // The text is rebuilt from the stored values, so "4, 2" comes back sorted and without the
        // blank.
        QCOMPARE(d->braces()->text(), QStringLiteral("2,4"));
        QCOMPARE(d->moment(2)->text(), QStringLiteral("-3"));
        d->reject();

        w.Press(names::ClearInputButton);  // 入力ｴﾘｱ ｸﾘｱｰ
        QVERIFY(!w.held());
    }

    void aValueThatIsNoNumberKeepsTheDialogOpen() {
        test::ScriptedAnswers answers;
        Window w;
        w.AddBeam(QStringLiteral("G1"));
        ui::MemberConditionsDialog* d = w.OpenDialog();
        QVERIFY(d);
        d->fixity()->setText(QStringLiteral("150"));
        // 150 is above the limit of 100, so accept() shows the message, leaves the dialog open and
        // passes nothing to the input area.
        d->accept();
        QVERIFY(d->isVisible());
        QCOMPARE(answers.lastText(), QStringLiteral("固定度は0～100%で入力してください"));
        QVERIFY(!w.held());
        d->reject();
    }

    void closedToACantileverWithTheReason() {
        test::ScriptedAnswers answers;
        Window w;
        w.AddBeam(QStringLiteral("C1"));
        QVERIFY(w.widget(names::MemberConditionsButton)->isEnabled());
        w.Click(names::SupportOptions[1]);
        QVERIFY(!w.widget(names::MemberConditionsButton)->isEnabled());
        QCOMPARE(w.widget(names::MemberConditionsButton)->toolTip(),
                 QStringLiteral("片持梁には部材条件を設定できません"));
        // Going back to the first support type must enable the button again, so the block lasts
        // only as long as the cantilever is chosen.
        w.Click(names::SupportOptions[0]);
        QVERIFY(w.widget(names::MemberConditionsButton)->isEnabled());
    }
};

}  // namespace

QTEST_MAIN(MemberInputWindowTest)
#include "member_input_window_test.moc"
