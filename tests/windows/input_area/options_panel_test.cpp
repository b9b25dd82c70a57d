// Member name, span and Lb, support type, moment position, effective ratios,
// own deflection limits, flags, message options, units and the tab strips.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QtTest>
#include <algorithm>

#include "main_window/ui_setup.h"
#include "draft/input_check.h"
#include "input_area/input_binder.h"
#include "input_area/load_input.h"
#include "input_area/options_panel.h"
#include "input_area_fixture.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;
using test::AreaFixture;

namespace names = zolk::ui::names;

// Drives the options part of the input area with mouse, keyboard and focus moves, then compares
// the boxes, the stored project and the messages that were asked. Each test builds its own
// ScriptedAnswers and AreaFixture, so boxes, flags and queued answers do not carry over between
// tests. Where a question needs a particular reply, the reply is queued before the step that
// raises it, and the recorded requests are compared afterwards. Tests of change tracking clear the
// flags just before the step of interest, because earlier set-up steps may have raised them.
class OptionsPanelTest : public QObject {
    Q_OBJECT

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

private slots:
    // Checks the state right after construction, then edits several groups of controls and resets,
    // so that the same defaults must come from ResetInputArea and not just from construction.
    void resetState() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        for (int i = 0; i < 3; ++i) QVERIFY(f.box(names::MemberBoxes[i])->text().isEmpty());
        QCOMPARE(f.box(names::RatioBoxes[0])->text(), QStringLiteral("100"));
        QCOMPARE(f.box(names::RatioBoxes[2])->text(), QStringLiteral("80"));
        QCOMPARE(f.box(names::LimitBoxes[0])->text(), QStringLiteral("2.0"));
        QCOMPARE(f.box(names::LimitBoxes[1])->text(), QStringLiteral("2.5"));
        QCOMPARE(f.box(names::LimitBoxes[2])->text(), QStringLiteral("300"));
        QCOMPARE(f.box(names::LimitBoxes[3])->text(), QStringLiteral("250"));
        // The limit boxes show their defaults while they are locked; they open when the own-limits
        // check is set.
        for (int i = 0; i < 4; ++i) QVERIFY(!f.box(names::LimitBoxes[i])->isEnabled());
        QVERIFY(f.get<QRadioButton>(names::SupportOptions[0])->isChecked());
        QVERIFY(f.get<QRadioButton>(names::MomentOptions[2])->isChecked());
        QVERIFY(!f.box(names::MomentPosBox)->isEnabled());
        QVERIFY(f.get<QRadioButton>(names::InputUnitOptions[0])->isChecked());
        QVERIFY(f.get<QRadioButton>(names::OutputUnitOptions[0])->isChecked());
        QCOMPARE(f.ctx.Project().Settings.ReportHeading, std::string("構造計算書"));
        QCOMPARE(f.ctx.Project().Settings.PageNumbering, int16_t(2));

        // Reset after edits brings back the same state without marking anything.
        f.type(names::SpanBox, "6");
        click(f.get<QCheckBox>(names::OwnLimitsCheck));
        click(f.get<QRadioButton>(names::SupportOptions[1]));
        // Another kind changes which controls show, so the reset has to bring back the designation
        // list and hide the properties button as well as check the first option.
        click(f.get<QRadioButton>(names::KindOptions[4]));
        f.box(names::PlateBoxes[0])->setText("400");
        // The edits above raised the flags. With them cleared here, a flag found set after the
        // reset could come from nothing but the reset.
        f.clearFlags();
        f.area->ResetInputArea();
        QVERIFY(f.box(names::SpanBox)->text().isEmpty());
        QVERIFY(f.box(names::PlateBoxes[0])->text().isEmpty());
        QVERIFY(!f.get<QCheckBox>(names::OwnLimitsCheck)->isChecked());
        QVERIFY(f.get<QRadioButton>(names::SupportOptions[0])->isChecked());
        QVERIFY(f.get<QRadioButton>(names::KindOptions[0])->isChecked());
        QVERIFY(f.get(names::DesignationCombo)->isVisible());
        QVERIFY(!f.get(names::PropertiesButton)->isVisible());
        QCOMPARE(f.ctx.Modified(), false);
        QCOMPARE(f.ctx.InputEdited(), false);
    }

    // Each row gives both texts, the box that is left and the one message expected; an empty
    // message means the move must pass silently. The limit itself passes (50) while 50.5 does not,
    // and an empty box passes where "0" is refused.
    void spanAndLbWhenLeft_data() {
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("lb");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("message");
        const QString spanWrong = QStringLiteral("スパン長の数値に誤りがあります。");
        const QString over = QStringLiteral("スパン長が最大値を超えています。 (Max: 50m)");
        const QString lbWrong = QStringLiteral("座屈長の数値に誤りがあります。");
        const QString lbOver = QStringLiteral("座屈長がスパン長を超えています。");
        QTest::newRow("span 50") << "50" << "" << names::SpanBox << "";
        QTest::newRow("span 50.5") << "50.5" << "" << names::SpanBox << over;
        QTest::newRow("span 0") << "0" << "" << names::SpanBox << spanWrong;
        QTest::newRow("span empty") << "" << "" << names::SpanBox << "";
        QTest::newRow("span negative") << "-3" << "" << names::SpanBox << spanWrong;
        // The same pair is tried from both sides: Lb 7 against span 6 must be refused whichever of
        // the two boxes is left.
        QTest::newRow("Lb 7 over 6, leaving span") << "6" << "7" << names::SpanBox << lbOver;
        QTest::newRow("Lb 7 over 6, leaving Lb") << "6" << "7" << names::LbBox << lbOver;
        QTest::newRow("Lb empty") << "6" << "" << names::LbBox << "";
        QTest::newRow("Lb 0") << "6" << "0" << names::LbBox << lbWrong;
        // Lb 3 is left, but the message is about the span of 0, since leaving one box checks the
        // other too.
        QTest::newRow("fault of the other box") << "0" << "3" << names::LbBox << spanWrong;
    }
    void spanAndLbWhenLeft() {
        QFETCH(QString, span);
        QFETCH(QString, lb);
        QFETCH(QString, left);
        QFETCH(QString, message);
        test::ScriptedAnswers answers;
        AreaFixture f;
        f.box(names::SpanBox)->setText(span);
        f.box(names::LbBox)->setText(lb);
        f.box(left)->setFocus(Qt::MouseFocusReason);
        // The focus goes to a box outside the span and Lb pair. A move between the two is treated
        // more leniently, as the next test shows.
        f.leave(left, names::RatioBoxes[0]);
        // Comparing the whole list also proves that no second message followed the first.
        QCOMPARE(answers.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        // The focus goes back to the box that was left, also for the other box's fault.
        if (!message.isEmpty()) {
            QVERIFY(f.box(left)->hasFocus());
            // The faulty text is selected in full, so typing replaces it. The cursor at 0 shows
            // that the selection runs from the end to the start.
            QCOMPARE(f.box(left)->selectedText(), f.box(left)->text());
            QCOMPARE(f.box(left)->cursorPosition(), 0);
        }
    }

    // Between the span and Lb boxes a too-long Lb does not bounce; the span is announced.
    void movingBetweenSpanAndLbDoesNotBounce() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        // Starts at a value no span can have, so a signal that never arrives fails the comparison
        // with 6.
        float accepted = -1;
        connect(&f.area->options(), &ui::OptionsPanel::spanAccepted, this, [&](float span) { accepted = span; });
        // Lb is filled while the span is still empty; the 6 typed next is what makes the 7 too
        // long.
        f.box(names::LbBox)->setText("7");
        f.type(names::SpanBox, "6");
        f.leave(names::SpanBox, names::LbBox);
        QVERIFY(answers.asked.empty());
        QVERIFY(f.box(names::LbBox)->hasFocus());
        QCOMPARE(accepted, 6.0f);
        // Going back with Lb still 7 must be just as quiet, or the user could not get to the span
        // box to correct it.
        f.leave(names::LbBox, names::SpanBox);
        QVERIFY(answers.asked.empty());
    }

    // A span that is valid in itself is accepted even when loads lie beyond it: the user gets a
    // note, and the focus still moves on.
    void loadsBeyondTheSpanAreNamedWithoutBounce() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        // The panel asks this function for the note with the new span. A text is shown as a
        // message, an empty string means nothing to say: 4 gives the note, 6 does not.
        f.area->options().loadExtentsNote = [](float span) {
            return span < 5 ? QStringLiteral("荷重 No.2 がスパン長を超えています。") : QString();
        };
        f.type(names::SpanBox, "4");
        f.leave(names::SpanBox, names::RatioBoxes[0]);
        QCOMPARE(answers.texts(), QStringList{QStringLiteral("荷重 No.2 がスパン長を超えています。")});
        // Unlike a faulty span, the note does not pull the focus back.
        QVERIFY(f.box(names::RatioBoxes[0])->hasFocus());
        f.type(names::SpanBox, "6");
        f.leave(names::SpanBox, names::RatioBoxes[0]);
        // The count is still the one from the span of 4, so the span of 6 added no message.
        QCOMPARE(answers.asked.size(), size_t(1));
    }

    // A new span: the whole-span load and the end load are offered to follow it
    // in one question; いいえ leaves them, and a cantilever's tip load left behind is named.
    void loadsFollowTheNewSpan_data() {
        // The rows cross the support type with the answer. Each expects the three load lines after
        // the span has gone from 6 to 7.2, and the text of a second message if one is due.
        QTest::addColumn<bool>("cantilever");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("note");
        // A point load at 3 m is neither at the end of the 6 m span nor spread over it, so this
        // line stays the same in all four rows.
        const QString mid = "1  20000.0         3.0000";
        QTest::newRow("simple beam, yes")
            << false << int(ui::ResultYes)
            << QStringList{"4    500.0  3.0000 0.0000 7.2000", "1  20000.0         7.2000", mid} << QString();
        // On a simple beam a load left at 6 m is just a load inside the 7.2 m span, so no note
        // follows the refusal.
        QTest::newRow("simple beam, no")
            << false << int(ui::ResultNo)
            << QStringList{"4    500.0  3.0000 0.0000 6.0000", "1  20000.0         6.0000", mid} << QString();
        QTest::newRow("cantilever, yes")
            << true << int(ui::ResultYes)
            << QStringList{"4    500.0  3.0000 0.0000 7.2000", "1  20000.0         7.2000", mid} << QString();
        // On a cantilever the load that stood on the tip at 6 m is now 1.2 m short of it.
        // Answering no therefore brings a second message that names the load.
        QTest::newRow("cantilever, no: the tip load is named")
            << true << int(ui::ResultNo)
            << QStringList{"4    500.0  3.0000 0.0000 6.0000", "1  20000.0         6.0000", mid}
            << QStringLiteral("片持梁の先端から外れています。\r\r荷重データ No.2  [ 1  20000.0         6.0000 ]");
    }
    void loadsFollowTheNewSpan() {
        QFETCH(bool, cantilever);
        QFETCH(int, answer);
        QFETCH(QStringList, lines);
        QFETCH(QString, note);
        test::ScriptedAnswers answers;
        AreaFixture f;
        if (cantilever) click(f.get<QRadioButton>(names::SupportOptions[1]));
        // Sets the old span before the loads are listed; 6 is the length the question later
        // compares with 7.2.
        f.box(names::SpanBox)->setText("6");
        f.area->loads()->SetLoadLines(
            {"4    500.0  3.0000 0.0000 6.0000", "1  20000.0         6.0000", "1  20000.0         3.0000"});
        // Forgets anything asked during the set-up, so the counts below cover just the span
        // change.
        answers.asked.clear();
        // Answers are taken in the order they are queued: first the reply to the question, then OK
        // for the tip note if the row expects one.
        answers.answer(answer);
        if (!note.isEmpty()) answers.answer(ui::ResultOk);
        f.type(names::SpanBox, "7.2");
        f.leave(names::SpanBox, names::RatioBoxes[0]);
        QVERIFY(answers.unexpected.isEmpty());
        // One question covers both loads; the second request, where there is one, is the note.
        QCOMPARE(answers.asked.size(), note.isEmpty() ? size_t(1) : size_t(2));
        const ui::MessageRequest& question = answers.asked.front();
        QCOMPARE(question.style, int(ui::StyleYesNo));
        QVERIFY(question.text.contains(QStringLiteral("6m から 7.2m")));
        QVERIFY(question.text.contains(QStringLiteral("No.1  [ 4    500.0  3.0000 0.0000 6.0000 ]")));
        QVERIFY(question.text.contains(QStringLiteral("No.2  [ 1  20000.0         6.0000 ]")));
        // The third load does not follow the span, so it must not be offered.
        QVERIFY(!question.text.contains(QStringLiteral("No.3")));
        if (!note.isEmpty()) QVERIFY(answers.lastText().endsWith(note));
        QStringList shown;
        for (const std::string& line : f.area->loads()->listLines()) shown << QString::fromStdString(line);
        QCOMPARE(shown, lines);

        // Leaving the box again with the same span asks nothing more.
        const size_t asked = answers.asked.size();
        // The accepted span is already 7.2 here, whatever was answered. A refused offer must not
        // come back each time the box is left.
        f.type(names::SpanBox, "7.2");
        f.leave(names::SpanBox, names::RatioBoxes[0]);
        QCOMPARE(answers.asked.size(), asked);
    }

    // The rules differ between boxes that look alike, so rows sit on both sides of each limit. The
    // span is 6 in all rows, which makes 6 the last moment position that passes and 7 one beyond
    // it.
    void otherBoxesWhenLeft_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString ratio = QStringLiteral("有効率の数値に誤りがあります。");
        const QString limit = QStringLiteral("たわみ許容値の数値に誤りがあります。");
        QTest::newRow("xM beyond") << names::MomentPosBox << "7"
                                   << QStringLiteral("曲げモーメント算定位置がスパン長を超えています。");
        QTest::newRow("xM negative") << names::MomentPosBox << "-1"
                                     << QStringLiteral("曲げモーメント算定位置に誤りがあります。");
        QTest::newRow("xM at L") << names::MomentPosBox << "6" << "";
        QTest::newRow("xM empty") << names::MomentPosBox << "" << "";
        QTest::newRow("ratio 0") << names::RatioBoxes[1] << "0" << ratio;
        // A ratio above 100 passes; of the ratio texts tried here, just 0 is refused.
        QTest::newRow("ratio 150") << names::RatioBoxes[1] << "150" << "";
        QTest::newRow("ratio empty") << names::RatioBoxes[2] << "" << "";
        // Zero is accepted in the first pair of limit boxes but refused in the second pair, which
        // hold the L/ figures; there 300 passes and 0 does not.
        QTest::newRow("deflection 0") << names::LimitBoxes[0] << "0" << "";
        QTest::newRow("deflection negative") << names::LimitBoxes[1] << "-1" << limit;
        QTest::newRow("ratio limit 0") << names::LimitBoxes[2] << "0" << limit;
        QTest::newRow("ratio limit 300") << names::LimitBoxes[3] << "300" << "";
    }
    void otherBoxesWhenLeft() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        test::ScriptedAnswers answers;
        AreaFixture f;
        // The moment position is checked against the span, so a span has to be there first.
        f.box(names::SpanBox)->setText("6");
        // The limit boxes and the moment position box start out disabled and could not take the
        // focus. This check and the option after it open them.
        click(f.get<QCheckBox>(names::OwnLimitsCheck));
        f.get<QRadioButton>(names::MomentOptions[1])->click();
        // The box's page is brought to the front first, as the user would.
        if (std::ranges::find(names::LimitBoxes, box) != names::LimitBoxes.end()) f.area->options().TabChosen(1, 1);
        // The first argument picks the tab strip and the second the page, counted from 0: here the
        // moment page of the lower strip.
        if (box == names::MomentPosBox) f.area->options().TabChosen(2, 1);
        f.type(box, text);
        f.leave(box, names::MemberNameBox);
        QCOMPARE(answers.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (!message.isEmpty()) QVERIFY(f.box(box)->hasFocus());
    }

    // A box left with more than a number ("7,2" would be read as 7): refused
    // before the box's own rule, naming the box, the text kept and selected.
    void moreThanANumberWhenLeft_data() {
        // The third column is the box name that the message must contain; an empty name marks a
        // row that passes. The comma rows would otherwise be cut short at the comma.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("span") << names::SpanBox << "7,2" << "ｽﾊﾟﾝ長(m)";
        QTest::newRow("Lb") << names::LbBox << "3,5" << "Lb(m)";
        QTest::newRow("xM") << names::MomentPosBox << "3,0" << "曲げモーメント算定位置 任意位置(m)";
        QTest::newRow("ratio") << names::RatioBoxes[0] << "9,5" << "有効率 断面二次モーメント(Ix)";
        QTest::newRow("ratio limit") << names::LimitBoxes[2] << "3,0" << "たわみ許容値 長期変形角 L/";
        // Blanks after the number are not counted as extra text, so this row expects no message.
        QTest::newRow("blanks pass") << names::SpanBox << "6  " << "";
    }
    void moreThanANumberWhenLeft() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, name);
        test::ScriptedAnswers answers;
        AreaFixture f;
        f.box(names::SpanBox)->setText("6");
        click(f.get<QCheckBox>(names::OwnLimitsCheck));
        f.get<QRadioButton>(names::MomentOptions[1])->click();
        if (std::ranges::find(names::LimitBoxes, box) != names::LimitBoxes.end()) f.area->options().TabChosen(1, 1);
        if (box == names::MomentPosBox) f.area->options().TabChosen(2, 1);
        f.type(box, text);
        f.leave(box, names::MemberNameBox);
        if (name.isEmpty()) {
            QVERIFY(answers.asked.empty());
            return;
        }
        // The expected text is built with the program's own NumberTextMessage, so the test fixes
        // which name each box passes and not the wording around it.
        QCOMPARE(answers.texts(), QStringList{QString::fromStdString(NumberTextMessage(name.toStdString()))});
        QVERIFY(f.box(box)->hasFocus());
        // The text must stay as typed: putting back or trimming it would hide from the user what
        // was wrong.
        QCOMPARE(f.box(box)->text(), text);
        QCOMPARE(f.box(box)->selectedText(), text);
    }

    // A failed check cancels the command whose click moved the focus.
    void failedCheckCancelsTheClickedCommand() {
        // The button is pressed while the focus is still in the span box, so the click itself
        // triggers the check. The check must win: one message, no command run, and the focus back
        // in the box.
        test::ScriptedAnswers answers;
        AreaFixture f;
        // Made a child of the host, so the click moves the focus inside the same window and the
        // host deletes the button.
        auto* command = new QPushButton(QStringLiteral("変  更"), &f.host);
        command->setGeometry(600, 440, 80, 25);
        command->show();
        int runs = 0;
        connect(command, &QPushButton::clicked, [&] { ++runs; });
        // 60 is above the 50 m maximum, so leaving the box must fail.
        f.type(names::SpanBox, "60");
        QTest::mouseClick(command, Qt::LeftButton);
        // The check may finish after mouseClick returns, so this keeps the event loop running
        // until the fields are no longer busy. Reading the counter earlier could miss a late
        // click.
        QTRY_VERIFY(!f.area->fields().busy());
        QCOMPARE(runs, 0);
        QCOMPARE(answers.asked.size(), size_t(1));
        QVERIFY(f.box(names::SpanBox)->hasFocus());
        // Esc brings back the text from before the faulty edit.
        QTest::keyClick(f.box(names::SpanBox), Qt::Key_Escape);
        // The box was empty before 60 was typed, so empty is the text that comes back.
        QCOMPARE(f.box(names::SpanBox)->text(), QString());
    }

    // Switches to a cantilever and back with the free moment position chosen. A cantilever locks
    // the whole choice, but must not lose it: on return the same option is checked and its box is
    // open again.
    void supportTypeAndMomentPosition() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        QList<std::pair<int, bool>> changes;
        // Collects both arguments of each signal, so a missing, doubled or wrongly ordered change
        // shows up in the final comparison.
        connect(&f.area->options(), &ui::OptionsPanel::supportTypeChanged, this,
                [&](int type, bool redraw) { changes.append({type, redraw}); });
        f.clearFlags();
        click(f.get<QRadioButton>(names::MomentOptions[1]));
        QVERIFY(f.box(names::MomentPosBox)->isEnabled());
        // Choosing the option also moves the focus into its box, ready for typing.
        QVERIFY(f.box(names::MomentPosBox)->hasFocus());
        QCOMPARE(f.box(names::MomentPosBox)->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(f.ctx.InputEdited(), true);
        click(f.get<QRadioButton>(names::SupportOptions[1]));
        QVERIFY(!f.box(names::MomentPosBox)->isEnabled());
        // The locked box is painted gray as well as disabled, so the color has to follow each
        // change of state.
        QCOMPARE(f.box(names::MomentPosBox)->palette().color(QPalette::Base), QColor(192, 192, 192));
        // Asks whether the note would show if its page were shown, which holds even while another
        // tab is in front. isVisible would be false then.
        QVERIFY(f.get(names::CantileverNote)->isVisibleTo(f.get(names::MomentPage)));
        QVERIFY(!f.get(names::MomentOptions[0])->isEnabled());
        click(f.get<QRadioButton>(names::SupportOptions[0]));
        QVERIFY(f.get<QRadioButton>(names::MomentOptions[1])->isChecked());
        QVERIFY(f.box(names::MomentPosBox)->isEnabled());
        QVERIFY(!f.get(names::CantileverNote)->isVisibleTo(f.get(names::MomentPage)));
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE(changes, (QList<std::pair<int, bool>>{{1, true}, {0, true}}));
        QCOMPARE(f.area->options().supportType(), 0);
        // Mode 1 is the index of the checked option, unchanged by the trip through the cantilever.
        QCOMPARE(f.area->options().momentPositionMode(), 1);
        click(f.get<QRadioButton>(names::MomentOptions[0]));
        QVERIFY(!f.box(names::MomentPosBox)->isEnabled());
    }

    // The four boxes open and lock together with the check, and setting the check counts as an
    // input edit.
    void ownLimitsFollowCheck3() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        f.clearFlags();
        click(f.get<QCheckBox>(names::OwnLimitsCheck));
        for (int i = 0; i < 4; ++i) {
            QVERIFY(f.box(names::LimitBoxes[i])->isEnabled());
            QCOMPARE(f.box(names::LimitBoxes[i])->palette().color(QPalette::Base), QColor(Qt::white));
        }
        QCOMPARE(f.ctx.InputEdited(), true);
        click(f.get<QCheckBox>(names::OwnLimitsCheck));
        QVERIFY(!f.box(names::LimitBoxes[0])->isEnabled());
    }

    // What marks the input and the project, and what does not.
    void changeTracking() {
        // Two separate marks are tested: InputEdited for the beam being typed and Modified for the
        // project. A control may raise both, one or neither, so a new control needs its own row
        // here.
        test::ScriptedAnswers answers;
        AreaFixture f;
        struct Step {
            const char* control;
            bool dirty;
            bool modified;
        };
        // Each row names a control and the two marks expected after one click. The unit options
        // change the project but not the typed beam; the first flag and the message checks raise
        // neither mark here.
        const Step steps[] = {
            {names::FlagChecks[1], true, true},        {names::FlagChecks[2], true, true},
            {names::FlagChecks[0], false, false},      {names::MessageChecks[0], false, false},
            {names::MessageChecks[1], false, false},   {names::OutputUnitOptions[1], false, true},
            {names::InputUnitOptions[1], false, true}, {names::SupportOptions[1], true, true},
        };
        for (const Step& step : steps) {
            // Clears the marks of the previous row, while the clicked states themselves add up and
            // are read after the loop.
            f.clearFlags();
            click(f.get<QAbstractButton>(step.control));
            QCOMPARE(f.ctx.InputEdited() != 0, step.dirty);
            QCOMPARE(f.ctx.Modified() != 0, step.modified);
        }
        // Both message checks were clicked once by the table, so both settings are now 1 although
        // neither click raised a mark.
        QCOMPARE(f.ctx.MessageSuppression(0), int16_t(1));
        QCOMPARE(f.ctx.MessageSuppression(1), int16_t(1));
        // The table switched both the output and the input unit, which gives 3; switching the
        // input unit alone gives 2, as the unit switch test shows.
        QCOMPARE(f.ctx.Project().Settings.UnitMode, int16_t(3));
        f.clearFlags();
        // Looking at another tab changes nothing that is stored.
        f.get<QTabBar>(names::UpperTabs)->setCurrentIndex(1);
        QCOMPARE(f.ctx.Modified(), false);
        f.type(names::MemberNameBox, "G1");
        QCOMPARE(f.ctx.InputEdited(), true);
        // While the program fills the area nothing counts as an edit.
        f.clearFlags();
        {
        // The fill lasts as long as this object lives, so the braces matter: it has to cover both
        // changes below and end before later edits.
        const auto filling = f.area->fill().Hold();
        f.box(names::RatioBoxes[0])->setText("90");
        // The table left the cantilever chosen, so this click really changes the support type and
        // would raise the marks outside a fill.
        f.get<QRadioButton>(names::SupportOptions[0])->click();
        }
        QCOMPARE(f.ctx.Modified(), false);
    }

    // The no-calc flag is written straight into the stored beam rather than waiting for the beam
    // to be stored again. With no beam stored there is nowhere to put it.
    void noCalcGoesIntoTheShownBeamOnly() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        click(f.get<QCheckBox>(names::FlagChecks[0]));
        // The project holds no beams yet, so the click must not reach the unused first slot.
        QCOMPARE(f.ctx.Project().Beam(1).NoCalc, int16_t(0));
        test::EditProject(f.ctx, [](Project& p) { p.Settings.BeamCount = 1; });
        f.clearFlags();
        // The first click, made before there was a beam, left the check on. Two more clicks are
        // needed to end with it on again, this time with a beam to write to.
        click(f.get<QCheckBox>(names::FlagChecks[0]));  // off
        click(f.get<QCheckBox>(names::FlagChecks[0]));  // on
        QCOMPARE(f.ctx.Project().Beam(1).NoCalc, int16_t(1));
        QCOMPARE(f.ctx.Modified(), true);
        // The flag went directly to the project, so the typed input has nothing left to store.
        QCOMPARE(f.ctx.InputEdited(), false);
    }

    // With beams stored the switch asks; converting the loads is the default
    // and the switch is a step to undo.
    void inputUnitSwitchConvertsTheLoadsByDefault() {
        // Goes through the three replies on the same two beams: cancel, convert, then, after an
        // undo, switch without converting. Each part relies on the state that the part before it
        // leaves behind.
        test::ScriptedAnswers answers;
        AreaFixture f;
        QList<int> units;
        connect(&f.area->options(), &ui::OptionsPanel::inputUnitChanged, this, [&](int unit) { units << unit; });
        test::EditProject(f.ctx, [](Project& p) {
            p.Settings.BeamCount = 2;
            // Different values, 100 and 200, show that each beam is converted from its own load
            // and that beams other than the first are reached.
            for (int n = 1; n <= 2; ++n) {
                p.Beam(n).LoadCount = 1;
                p.Beam(n).LoadValue[0] = 100.0f * static_cast<float>(n);
            }
        });
        // For this kind of question the answer is the index of the button: 0 converts, 1 does not,
        // 2 cancels.
        answers.answer(2);  // キャンセル
        click(f.get<QRadioButton>(names::InputUnitOptions[1]));
        QCOMPARE(answers.asked.size(), std::size_t(1));
        const ui::MessageRequest& asked = answers.asked[0];
        QCOMPARE(asked.kind, ui::MessageRequest::Choice);
        QCOMPARE(asked.buttons, (QStringList{QStringLiteral("荷重を換算する"), QStringLiteral("換算しない"),
                                             QStringLiteral("キャンセル")}));
        QCOMPARE(asked.defaultResult, 0);
        // Escape must lead to cancel, because both other replies change the project.
        QCOMPARE(asked.escapeResult, 2);
        // The click had already moved the radio button, so cancelling has to move it back to match
        // the stored unit.
        QVERIFY(f.get<QRadioButton>(names::InputUnitOptions[0])->isChecked());
        QCOMPARE(f.ctx.InputUnit(), int16_t(0));
        QVERIFY(units.isEmpty());
        // A cancelled switch must not leave an empty step in the undo history.
        QVERIFY(!f.ctx.CanUndo());

        answers.answer(0);
        click(f.get<QRadioButton>(names::InputUnitOptions[1]));
        QCOMPARE(f.ctx.InputUnit(), int16_t(1));
        QCOMPARE(f.ctx.Project().Settings.UnitMode, int16_t(2));
        QCOMPARE(units, QList<int>{1});
        // The factor turns kilograms-force into newtons: 100 becomes 980.665 and, in the second
        // beam, 200 becomes 1961.33.
        QCOMPARE(f.ctx.Project().Beam(1).LoadValue[0], 100.0f * 9.80665f);
        QCOMPARE(f.ctx.Project().Beam(2).LoadValue[0], 200.0f * 9.80665f);
        QVERIFY(f.ctx.Modified());
        QVERIFY(f.ctx.CanUndo());
        // One undo brings back the unit and the loads together; undoing just one of them would
        // leave values read in the wrong unit.
        QVERIFY(f.ctx.Undo().ok());
        QCOMPARE(f.ctx.InputUnit(), int16_t(0));
        QCOMPARE(f.ctx.Project().Beam(2).LoadValue[0], 200.0f);

        // 換算しない reads the values in the new unit.
        answers.answer(1);
        click(f.get<QRadioButton>(names::InputUnitOptions[1]));
        QCOMPARE(f.ctx.InputUnit(), int16_t(1));
        // The number stays 200 while its unit changes, so the load itself is now a different one.
        QCOMPARE(f.ctx.Project().Beam(2).LoadValue[0], 200.0f);
        QVERIFY(answers.allAnswered());
    }

    // Tries both ways to a page, a click on a tab and a call to TabChosen, because each has to
    // keep the strip and its page in step.
    void tabStripsBringTheirPagesToTheFront() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        auto* bar1 = f.get<QTabBar>(names::UpperTabs);
        auto* bar2 = f.get<QTabBar>(names::LowerTabs);
        QCOMPARE(bar1->count(), 2);
        QCOMPARE(bar1->tabText(1), QStringLiteral("たわみ許容値"));
        QCOMPARE(bar2->tabText(1), QStringLiteral("曲げＭ算定位置"));
        QCOMPARE(bar2->tabText(2), QStringLiteral("確認ﾒｯｾｰｼﾞ"));
        // A tab strip places its own tabs, so the click point is taken from the tab's rectangle
        // instead of fixed figures.
        QTest::mouseClick(bar1, Qt::LeftButton, {}, bar1->tabRect(1).center());
        QCOMPARE(f.get<QStackedWidget>(names::UpperPages)->currentWidget(), f.get(names::LimitPage));
        QVERIFY(f.get(names::OwnLimitsCheck)->isVisible());
        QTest::mouseClick(bar2, Qt::LeftButton, {}, bar2->tabRect(2).center());
        QVERIFY(f.get(names::MessageChecks[0])->isVisible());
        // Bringing the message page to the front hides the first page of the same strip.
        QVERIFY(!f.get(names::FlagChecks[0])->isVisible());
        f.area->options().TabChosen(2, 1);
        // The call has to move the highlighted tab too, not just swap the page beneath it.
        QCOMPARE(bar2->currentIndex(), 1);
        QVERIFY(f.get(names::MomentOptions[1])->isVisible());
    }

    // The length limit applies to what the user adds, not to what is already in the box, so a
    // longer stored name is neither cut when shown nor blocked from being shortened.
    void memberNameRule() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        QLineEdit* name = f.box(names::MemberNameBox);
        name->setFocus(Qt::MouseFocusReason);
        // Twenty keys against a limit of 18: the last two are refused, one beep each.
        QTest::keyClicks(name, QStringLiteral("12345678901234567890"));
        QCOMPARE(name->text(), QStringLiteral("123456789012345678"));
        QCOMPARE(answers.beeps, 2);
        // A character CP932 cannot store is refused with a note; look-alikes take their CP932 form.
        name->clear();
        QTest::keyClicks(name, QStringLiteral("G1"));
        // Given as a code point because it lies outside the basic plane and takes two QChars,
        // which have to be refused together.
        name->insert(QString::fromUcs4(U"\U0001F600"));
        QCOMPARE(name->text(), QStringLiteral("G1"));
        QCOMPARE(answers.texts(), QStringList{QStringLiteral("この文字はデータファイルに保存できないため、入力できません。")});
        // The wave dash and the minus sign are replaced by their full-width look-alikes instead of
        // being refused.
        name->insert(QString::fromUtf8("〜−"));
        QCOMPARE(name->text(), QString::fromUtf8("G1～－"));
        // A longer name set by the program is shown whole and may be shortened.
        const QString stored = QStringLiteral("12345678901234567890AB");
        name->setText(stored);
        QCOMPARE(name->text(), stored);
        name->end(false);
        QTest::keyClick(name, Qt::Key_Backspace);
        // The result has 21 characters, still over 18, but the edit made the name shorter and is
        // therefore let through.
        QCOMPARE(name->text(), stored.left(21));
        // Replacing a character keeps the length; adding one is refused.
        name->setSelection(0, 1);
        QTest::keyClicks(name, QStringLiteral("Z"));
        // One selected character gives way to one new one, so the length stays at 21.
        QCOMPARE(name->text(), QLatin1Char('Z') + stored.mid(1, 20));
        // The cursor now stands after the Z with nothing selected, so Y would make 22 characters
        // and is refused.
        QTest::keyClicks(name, QStringLiteral("Y"));
        QCOMPARE(name->text(), QLatin1Char('Z') + stored.mid(1, 20));
        QCOMPARE(name->toolTip(), QStringLiteral("最大文字数： 18文字 (必ず半角)"));
    }

    // Pictures of every tab page (the first pages show in the section screenshots).
    void screenshotsOfTheTabPages() {
        // The application object is shared by the tests of this program, unlike the fixture, so
        // this setting stays in force for the tests that run after this one.
        ui::SetUpApplication(*qApp);
        test::ScriptedAnswers answers;
        AreaFixture f;
        // The path is relative to the working directory, and saving would fail without the folder.
        QDir().mkpath(QStringLiteral("screenshots"));
        click(f.get<QCheckBox>(names::OwnLimitsCheck));
        // The two strips are independent, so one picture can show the deflection page of the upper
        // strip and the moment page of the lower one.
        f.area->options().TabChosen(1, 1);
        f.area->options().TabChosen(2, 1);
        QVERIFY(f.host.grab().save(QStringLiteral("screenshots/options_tabs_deflection_moment.png")));
        click(f.get<QRadioButton>(names::SupportOptions[1]));
        f.area->options().TabChosen(2, 2);
        QVERIFY(f.host.grab().save(QStringLiteral("screenshots/options_tabs_messages_cantilever.png")));
        // Back to the moment page, now with a cantilever chosen, to picture the page with its
        // choices locked and the note showing.
        f.area->options().TabChosen(2, 1);
        QVERIFY(f.get(names::LowerTabStrip)->grab().save(QStringLiteral("screenshots/options_tab_moment_cantilever.png")));
    }

    // Tab walks the area as it lies on screen: name, span, Lb, then the support type.
    void tabOrderAsOnScreen() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        // Steps along the focus chain past widgets that Tab does not stop at. The chain is a ring,
        // so the walk ends at the latest at the starting widget if that one takes Tab focus
        // itself.
        const auto next = [](QWidget* w) {
            do w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            return w;
        };
        QCOMPARE(next(f.get(names::MemberNameBox)), f.get(names::SpanBox));
        QCOMPARE(next(f.get(names::SpanBox)), f.get(names::LbBox));
        QCOMPARE(next(f.get(names::LbBox)), f.get(names::SupportOptions[0]));
        // The kind button with index 5 comes directly before the one with index 0, so the Tab
        // order here does not follow the index order.
        QCOMPARE(next(f.get(names::KindOptions[5])), f.get(names::KindOptions[0]));
        // After the last message check, the next stop lies inside the load input frame, which is
        // where the load block begins in the order.
        QVERIFY(f.get(names::LoadInputFrame)->isAncestorOf(next(f.get(names::MessageChecks[1]))));
        // Typing a beam by keyboard alone: Tab from the name box reaches the span box.
        f.box(names::MemberNameBox)->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(f.box(names::MemberNameBox), "G1");
        QTest::keyClick(f.box(names::MemberNameBox), Qt::Key_Tab);
        QVERIFY(f.box(names::SpanBox)->hasFocus());
        QTest::keyClicks(f.box(names::SpanBox), "6");
        QTest::keyClick(f.box(names::SpanBox), Qt::Key_Tab);
        QVERIFY(f.box(names::LbBox)->hasFocus());
        QVERIFY(answers.asked.empty());
        // The unit frames come after the load block.
        QWidget* unit = f.get(names::InputUnitOptions[0]);
        bool loadBefore = false;
        // Walks backwards from the first unit option to the first load type option and notes
        // whether another widget of the two load frames lies between them. If the units came
        // straight after that option, none would be found.
        for (QWidget* p = unit; p != f.get(names::LoadTypeOptions[0]); p = p->previousInFocusChain()) {
            if (f.get(names::LoadInputFrame)->isAncestorOf(p) || f.get(names::LoadListFrame)->isAncestorOf(p)) {
                loadBefore = true;
                break;
            }
        }
        QVERIFY(loadBefore);
    }

    // The store-time check sees what the boxes' own checks see: a 60 m span
    // typed and stored by a menu (no focus move) is still refused.
    void storeTimeCheckRepeatsTheBoxRules() {
        // Nothing in this test moves the focus, so the boxes' own checks never get a chance to run
        // and the result comes from ValidateBeamInput alone.
        test::ScriptedAnswers answers;
        AreaFixture f;
        f.box(names::SpanBox)->setText("60");
        // Reads the boxes into a new draft at each call, so each comparison sees the texts as they
        // stand at that moment.
        const auto code = [&] {
            BeamDraft draft = f.area->binder().Read({});
            f.area->binder().ReadLoadBoxes(4, draft);
            return ValidateBeamInput(draft);
        };
        QCOMPARE(code(), int(MsgSpanOverMaximum));
        f.box(names::SpanBox)->setText("6");
        f.get<QRadioButton>(names::MomentOptions[1])->click();
        // With the span back at 6, a position of 7 m lies beyond it; the span had to be corrected
        // first because its fault would be reported instead.
        f.box(names::MomentPosBox)->setText("7");
        QCOMPARE(code(), int(MsgMomentPosBeyondSpan));
        // A cantilever has no choice of moment position, so the 7 still standing in the locked box
        // must not block storing.
        f.get<QRadioButton>(names::SupportOptions[1])->click();
        QVERIFY(code() != int(MsgMomentPosBeyondSpan));
        f.box(names::RatioBoxes[1])->setText("");
        // An empty ratio may be left without a message, as the tests above show, but it cannot be
        // stored. This is where the two sets of rules differ.
        QCOMPARE(code(), int(MsgEffectiveRatio));
    }

    // Texts are compared exactly, down to punctuation: the first two tooltips differ by nothing
    // but the final full stop.
    void captionsTooltipsAndNames() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        QCOMPARE(f.get(names::MomentOptions[0])->toolTip(),
                 QStringLiteral("設計用曲げモーメントの算定位置を指定してください."));
        QCOMPARE(f.get(names::MomentOptions[1])->toolTip(),
                 QStringLiteral("設計用曲げモーメントの算定位置を指定してください"));
        QCOMPARE(f.get(names::SpanBox)->toolTip(), QStringLiteral("最大スパン長： 50(m)"));
        QCOMPARE(f.get(names::LbBox)->toolTip(), QStringLiteral("指定がない場合: Lb = スパン長"));
        QCOMPARE(f.get(names::OutputUnitOptions[0])->toolTip(),
                 QStringLiteral("出力時の単位を [ｋｇ，ｔ ] で行います"));
        QCOMPARE(f.get(names::OutputUnitOptions[1])->toolTip(), QStringLiteral("出力時の単位を [Ｎ，ｋＮ] で行います"));
        QCOMPARE(f.get(names::FlagChecks[1])->toolTip(),
                 QStringLiteral("入力荷重を短期荷重として検討します(許容応力度は、長期の 1.5倍)"));
        QCOMPARE(f.get<QLabel>(names::CantileverNote)->text(), QStringLiteral("片持梁では指定できません"));
        // The buddy link lets the label's shortcut key, if it has one, put the focus in the span
        // box.
        QCOMPARE(f.get<QLabel>(names::SpanLabel)->buddy(), f.get(names::SpanBox));
        QCOMPARE(f.box(names::RatioBoxes[0])->accessibleName(), QStringLiteral("断面二次モーメント(Ix)"));
        // Six characters leave room for a figure such as "12.345"; ratios and limits get three,
        // enough for "300".
        QCOMPARE(f.box(names::SpanBox)->maxLength(), 6);
        QCOMPARE(f.box(names::RatioBoxes[1])->maxLength(), 3);
        QCOMPARE(f.box(names::LimitBoxes[3])->maxLength(), 3);
        // With the input method off, digits typed on a Japanese keyboard go straight into the box
        // without a conversion step.
        QVERIFY(!f.box(names::SpanBox)->testAttribute(Qt::WA_InputMethodEnabled));
        // The mask drops the vertical part of the alignment, which would otherwise make the
        // comparison fail.
        QCOMPARE(f.box(names::SpanBox)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
};

QTEST_MAIN(OptionsPanelTest)
#include "options_panel_test.moc"
