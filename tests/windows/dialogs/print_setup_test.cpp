// The print settings dialog: filling, the option rule, the question, the
// start number's rounding and what a confirmed change does to the project.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include "session/project_session.h"
#include "support/session_setup.h"
#include "shared/qt_text.h"
#include "main_window/ui_setup.h"
#include "dialogs/print_setup.h"
#include "draft/input_check.h"
#include "ui_support/dialog_fixture.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;

namespace {
// Compared as the whole list of shown texts, so a second message next to the question would also
// fail those tests.
const QString Question = QStringLiteral("設定項目を有効にしますか？");
}

// Each test builds the dialog on the fixture's session, drives it through widgets looked up by
// object name, and then reads the project back from that session. Command1_0 confirms and
// Command1_1 cancels; Option1_0 stands for PageNumbering 1 and Option1_1 for 2. Where a message
// may appear, a ScriptedAnswers object is set up before the click that raises it and also records
// what was asked.
class PrintSetupTest : public test::DialogTest<ui::PrintSetup> {
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test.
    void initTestCase() { ui::SetUpApplication(*qApp); }

    // Qt Test runs this before each test and before each data row, so no row sees what an earlier
    // one stored. Tests that expect Modified() to be false without calling MarkClean rely on this
    // edit leaving the session unmodified.
    void init() {
        ResetSession();
        test::EditProject(session_, [](Project& p) {
            p.Settings.ReportHeading = "梁断面算定結果";
            p.Settings.PageNumbering = 2;
            p.Settings.FirstPageNumber = 5;
        });
    }

    void opensWithTheProjectSettings() {
        test::ScriptedAnswers answers;
        ui::PrintSetup d(nullptr, session_);
        QCOMPARE(box(d, "Text1")->text(), QStringLiteral("梁断面算定結果"));
        QVERIFY(option(d, "Option1_1")->isChecked());
        QCOMPARE(box(d, "Text2")->text(), QStringLiteral("5"));
        QCOMPARE(box(d, "Text1")->maxLength(), 30);
        QCOMPARE(box(d, "Text2")->maxLength(), 2);
        // alignment() also carries the vertical flag, so it is masked out before the comparison.
        QCOMPARE(box(d, "Text2")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(d.windowTitle(), QStringLiteral("ZOLK-Tav /鉄骨梁断面算定"));
        // The buddy link is what lets a shortcut in the label move the focus to the number box.
        QCOMPARE(d.controls().get<QLabel>("Label2")->buddy(), box(d, "Text2"));
        QVERIFY(d.controls().widget("Frame2")->font().bold());
        QVERIFY(!d.controls().widget("Frame1")->font().bold());
        // Filling the boxes must not raise a message by itself.
        QVERIFY(answers.asked.empty());
    }

    void centredOnTheScreen() {
        ui::PrintSetup d(nullptr, session_);
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The dialog is never shown here, so its position must already be set by the constructor.
        // Centres are whole pixels, and an even width or height has no exact middle one, hence the
        // small tolerance.
        QVERIFY((d.geometry().center() - screenCentre).manhattanLength() <= 2);
    }

    void optionRule() {
        ui::PrintSetup d(nullptr, session_);
        QLineEdit* first = box(d, "Text2");
        option(d, "Option1_0")->setChecked(true);
        QVERIFY(!first->isEnabled());
        QVERIFY(!d.controls().widget("Label2")->isEnabled());
        // The greyed box takes the dialog's button colour as its background. The Disabled group is
        // read because the box is disabled at this point; further down the Active group is read
        // for the enabled one.
        QCOMPARE(first->palette().color(QPalette::Disabled, QPalette::Base), d.palette().color(QPalette::Button));
        option(d, "Option1_1")->setChecked(true);
        QVERIFY(first->isEnabled());
        QVERIFY(d.controls().widget("Label2")->isEnabled());
        QCOMPARE(first->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));

        // A second dialog on a project with PageNumbering 1 shows that the rule also holds right
        // after filling, without a click on an option.
        test::EditProject(session_, [](Project& p) { p.Settings.PageNumbering = 1; });
        ui::PrintSetup unnumbered(nullptr, session_);
        QVERIFY(unnumbered.controls().get<QRadioButton>("Option1_0")->isChecked());
        QVERIFY(!unnumbered.controls().widget("Text2")->isEnabled());
    }

    void tabOrder() {
        ui::PrintSetup d(nullptr, session_);
        // Keyboard focus needs a shown window; without it focusWidget() could be null and the loop
        // would dereference it.
        show(d);
        box(d, "Text1")->setFocus(Qt::TabFocusReason);
        QStringList seen{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        // Option1_0 is missing because Tab stops only at the checked button of an exclusive group,
        // here Option1_1 from PageNumbering 2. With PageNumbering 1, Text2 would be disabled and
        // skipped as well.
        QCOMPARE(seen, (QStringList{"Text1", "Option1_1", "Text2", "Check1", "Command1_0", "Command1_1"}));
    }

    // "CMQ一覧を印刷する": off for a project that never had it, stored on Yes
    // only, a change marks the project; a new project starts without it.
    void cmqListSwitch_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("ticked");
        // The value also picks the button: 0 clicks Command1_1, anything else is scripted as the
        // reply and Command1_0 is clicked.
        QTest::addColumn<int>("answer");  // 0: ｷｬﾝｾﾙ, no question
        QTest::addColumn<bool>("expected");
        QTest::addColumn<bool>("modified");
        QTest::newRow("ticked, yes") << false << true << int(ui::ResultYes) << true << true;
        QTest::newRow("ticked, no") << false << true << int(ui::ResultNo) << false << false;
        QTest::newRow("ticked, cancel") << false << true << 0 << false << false;
        QTest::newRow("cleared, yes") << true << false << int(ui::ResultYes) << false << true;
        // Yes without a difference: the switch stays on and the project stays unmodified, so
        // confirming alone does not count as a change.
        QTest::newRow("left on, yes") << true << true << int(ui::ResultYes) << true << false;
    }
    void cmqListSwitch() {
        QFETCH(bool, stored);
        QFETCH(bool, ticked);
        QFETCH(int, answer);
        QFETCH(bool, expected);
        QFETCH(bool, modified);
        ReportSettings settings = session_.ReportSettingsOfProject();
        settings.printCmqPage = stored;
        session_.SetReportSettings(settings);
        // Storing the starting value may itself mark the project, so the mark is cleared here;
        // Modified() below then reports only what the dialog did.
        session_.MarkClean();
        test::ScriptedAnswers answers;
        if (answer) answers.answer(answer);
        ui::PrintSetup d(nullptr, session_);
        auto* check = d.controls().get<QCheckBox>("Check1");
        QVERIFY(check);
        QCOMPARE(check->text(), QStringLiteral("CMQ一覧を印刷する"));
        QCOMPARE(QAccessible::queryAccessibleInterface(check)->text(QAccessible::Name),
                 QStringLiteral("CMQ一覧を印刷する"));
        QVERIFY(!check->font().bold());
        QCOMPARE(check->isChecked(), stored);
        check->setChecked(ticked);
        click(d, answer ? "Command1_0" : "Command1_1");
        QCOMPARE(session_.Project().Settings.PrintCmqPage, expected);
        QCOMPARE(session_.Modified(), modified);

        // In the rows that end with the switch on, this shows that the value is not carried over
        // into a new project.
        session_.NewProject();
        QVERIFY(!session_.Project().Settings.PrintCmqPage);
        ui::PrintSetup fresh(nullptr, session_);
        QVERIFY(!fresh.controls().get<QCheckBox>("Check1")->isChecked());
    }

    // The start number: leading number, halves to even, read also when no
    // page numbers are printed; the heading trimmed.
    void storesOnYes_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("storedHeading");
        QTest::addColumn<int>("storedNumbering");
        QTest::addColumn<int>("storedStart");
        QTest::newRow("1.5 gives 2") << "見出し" << true << "1.5" << "見出し" << 2 << 2;
        // Tells the rounding rules apart: 1.5 gives 2 either way, but 2.5 would give 3 if halves
        // were rounded up.
        QTest::newRow("2.5 gives 2") << "見出し" << true << "2.5" << "見出し" << 2 << 2;
        QTest::newRow("-3 stays") << "見出し" << true << "-3" << "見出し" << 2 << -3;
        // An empty box counts as 0 and is not refused, even with numbering on.
        QTest::newRow("empty gives 0") << "見出し" << true << "" << "見出し" << 2 << 0;
        QTest::newRow("blank before the number") << "見出し" << true << " 4" << "見出し" << 2 << 4;
        QTest::newRow("read when not numbered") << "見出し" << false << "12" << "見出し" << 1 << 12;
        // The blanks include a full-width one, which must be trimmed too, leaving an empty
        // heading.
        QTest::newRow("blanks only") << "   　 " << true << "1" << "" << 2 << 1;
        // Only the ends are trimmed; the blank inside the heading stays.
        QTest::newRow("trimmed") << "  梁 G1  " << true << "1" << "梁 G1" << 2 << 1;
        // The wave dash and minus of input methods in the forms the file holds.
        QTest::newRow("look-alikes") << "G1〜G3 −1" << true << "1" << "G1～G3 －1" << 2 << 1;
    }
    void storesOnYes() {
        QFETCH(QString, heading);
        QFETCH(bool, numbered);
        QFETCH(QString, start);
        QFETCH(QString, storedHeading);
        QFETCH(int, storedNumbering);
        QFETCH(int, storedStart);
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultYes);
        ui::PrintSetup d(nullptr, session_);
        show(d);
        box(d, "Text1")->setText(heading);
        // setText also cuts at the maximum length, so under the limit of 2 the text "1.5" would
        // arrive as "1." and the rounding would not be tested.
        box(d, "Text2")->setMaxLength(8);  // "1.5" is wider than a typed entry can be
        box(d, "Text2")->setText(start);
        option(d, numbered ? "Option1_1" : "Option1_0")->setChecked(true);
        click(d, "Command1_0");
        QCOMPARE(answers.texts(), QStringList{Question});
        QCOMPARE(answers.asked[0].style, int(ui::StyleYesNo));
        QCOMPARE(answers.asked[0].title, QStringLiteral("確認ﾒｯｾｰｼﾞ"));
        const ProjectSettings& s = session_.Project().Settings;
        QCOMPARE(QString::fromStdString(s.ReportHeading), storedHeading);
        QCOMPARE(int(s.PageNumbering), storedNumbering);
        QCOMPARE(int(s.FirstPageNumber), storedStart);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Holds for each row because none of the stored headings equals the one set in init().
        QCOMPARE(session_.Modified(), true);
    }

    // "1," would read as 1: refused naming the box, nothing asked or stored,
    // the text kept; a greyed box is not read as typed and is not refused.
    void moreThanANumberIsRefused() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultOk);
        ui::PrintSetup d(nullptr, session_);
        show(d);
        // A copy, not a reference, which would follow the project and make the later comparison
        // meaningless.
        const ProjectSettings before = session_.Project().Settings;
        option(d, "Option1_1")->setChecked(true);
        box(d, "Text2")->setText("1,");
        click(d, "Command1_0");
        // One text in the list means the refusal came instead of the question, not before it.
        QCOMPARE(answers.texts(), QStringList{QString::fromStdString(NumberTextMessage("開始ページ No."))});
        QCOMPARE(box(d, "Text2")->text(), QStringLiteral("1,"));
        QVERIFY(session_.Project().Settings == before);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // Retried because the focus may return only after events have been processed. The cast
        // gives both sides the same type, which QCOMPARE needs.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box(d, "Text2")));
    }

    void notNumberedAndUntouchedKeepsTheStartNumber() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultYes);
        ui::PrintSetup d(nullptr, session_);
        // Text2 still holds the 5 from init() when it is greyed, and that number must survive
        // while PageNumbering goes from 2 to 1.
        option(d, "Option1_0")->setChecked(true);
        click(d, "Command1_0");
        QCOMPARE(session_.Project().Settings.FirstPageNumber, int16_t(5));
        QCOMPARE(session_.Project().Settings.PageNumbering, int16_t(1));
    }

    // Older files may hold a longer heading: shown whole and kept as it is.
    void longerStoredHeadingIsNotCut() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultYes);
        // 35 characters exceed the usual limit of 30, at which the box would cut the text on
        // filling; confirming would then store the shortened heading and mark the project.
        const std::string longHeading = ui::U8(QString(35, QChar(0x6881)));  // 35 × 梁
        test::EditProject(session_, [&](Project& p) { p.Settings.ReportHeading = longHeading; });
        ui::PrintSetup d(nullptr, session_);
        QCOMPARE(box(d, "Text1")->text().size(), 35);
        click(d, "Command1_0");
        QCOMPARE(session_.Project().Settings.ReportHeading, longHeading);
        QCOMPARE(session_.Modified(), false);
    }

    void unchangedSettingsLeaveTheProjectUnmodified() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultYes);
        ui::PrintSetup d(nullptr, session_);
        // Yes is answered and the dialog closes as accepted, yet equal settings must not mark the
        // project.
        click(d, "Command1_0");
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(session_.Modified(), false);
    }

    void answeringNoKeepsTheDialogOpen() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultNo);
        ui::PrintSetup d(nullptr, session_);
        show(d);
        box(d, "Text1")->setText("新しい見出し");
        box(d, "Text2")->setText("9");
        click(d, "Command1_0");
        QCOMPARE(answers.texts(), QStringList{Question});
        // No returns to the dialog with the typed texts in place, so the user can go on editing;
        // the project keeps its old heading.
        QVERIFY(d.isVisible());
        QCOMPARE(box(d, "Text1")->text(), QStringLiteral("新しい見出し"));
        QCOMPARE(box(d, "Text2")->text(), QStringLiteral("9"));
        QCOMPARE(session_.Project().Settings.ReportHeading, std::string("梁断面算定結果"));
        QCOMPARE(session_.Modified(), false);
    }

    void cancelChangesNothing() {
        test::ScriptedAnswers answers;
        ui::PrintSetup d(nullptr, session_);
        box(d, "Text1")->setText("新しい見出し");
        click(d, "Command1_1");
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // No answer is scripted because cancelling must not ask, even with an edited heading.
        QVERIFY(answers.asked.empty());
        QCOMPARE(session_.Project().Settings.ReportHeading, std::string("梁断面算定結果"));
    }

    void headingWithACharacterTheFileCannotHoldIsRefused() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultOk);
        ui::PrintSetup d(nullptr, session_);
        show(d);
        box(d, "Text1")->setText(QStringLiteral("梁🙂"));
        click(d, "Command1_0");
        // A single message again shows that the refusal replaces the question.
        QCOMPARE(answers.asked.size(), size_t(1));
        // Only the start is compared: the message must open with the name of the faulty box,
        // whatever wording follows.
        QVERIFY(answers.asked[0].text.startsWith(QStringLiteral("計算書の見出し")));
        QVERIFY(d.isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box(d, "Text1")));
        QCOMPARE(session_.Project().Settings.ReportHeading, std::string("梁断面算定結果"));
    }
};

// Supplies main() with the application object the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PrintSetupTest)
#include "print_setup_test.moc"
