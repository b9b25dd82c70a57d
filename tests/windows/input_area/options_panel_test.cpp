// Member name, span and Lb, support type, moment position, effective ratios,
// own deflection limits, flags, message options, units and the tab strips.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QtTest>

#include "main_window/ui_setup.h"
#include "draft/input_check.h"
#include "input_area/input_binder.h"
#include "input_area/load_input.h"
#include "input_area/options_panel.h"
#include "input_area_fixture.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;
using test::AreaFixture;

class OptionsPanelTest : public QObject {
    Q_OBJECT

    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

private slots:
    void resetState() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        for (int i = 0; i < 3; ++i) QVERIFY(f.box(QStringLiteral("Text7_%1").arg(i))->text().isEmpty());
        QCOMPARE(f.box("Text9_0")->text(), QStringLiteral("100"));
        QCOMPARE(f.box("Text9_2")->text(), QStringLiteral("80"));
        QCOMPARE(f.box("Text12_0")->text(), QStringLiteral("2.0"));
        QCOMPARE(f.box("Text12_1")->text(), QStringLiteral("2.5"));
        QCOMPARE(f.box("Text12_2")->text(), QStringLiteral("300"));
        QCOMPARE(f.box("Text12_3")->text(), QStringLiteral("250"));
        for (int i = 0; i < 4; ++i) QVERIFY(!f.box(QStringLiteral("Text12_%1").arg(i))->isEnabled());
        QVERIFY(f.get<QRadioButton>("Option5_0")->isChecked());
        QVERIFY(f.get<QRadioButton>("Option6_2")->isChecked());
        QVERIFY(!f.box("Text8")->isEnabled());
        QVERIFY(f.get<QRadioButton>("Option7_0")->isChecked());
        QVERIFY(f.get<QRadioButton>("Option4_0")->isChecked());
        QCOMPARE(f.ctx.state.project.Settings.ReportHeading, std::string("構造計算書"));
        QCOMPARE(f.ctx.state.project.Settings.PageNumbering, int16_t(2));

        // Reset after edits brings back the same state without marking anything.
        f.type("Text7_1", "6");
        click(f.get<QCheckBox>("Check3"));
        click(f.get<QRadioButton>("Option5_1"));
        click(f.get<QRadioButton>("Option1_4"));
        f.box("Text11_0")->setText("400");
        f.clearFlags();
        f.area->ResetInputArea();
        QVERIFY(f.box("Text7_1")->text().isEmpty());
        QVERIFY(f.box("Text11_0")->text().isEmpty());
        QVERIFY(!f.get<QCheckBox>("Check3")->isChecked());
        QVERIFY(f.get<QRadioButton>("Option5_0")->isChecked());
        QVERIFY(f.get<QRadioButton>("Option1_0")->isChecked());
        QVERIFY(f.get("Combo1")->isVisible());
        QVERIFY(!f.get("Command3")->isVisible());
        QCOMPARE(f.ctx.Modified(), false);
        QCOMPARE(f.ctx.InputEdited(), false);
    }

    void spanAndLbWhenLeft_data() {
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("lb");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("message");
        const QString spanWrong = QStringLiteral("スパン長の数値に誤りがあります。");
        const QString over = QStringLiteral("スパン長が最大値を超えています。 (Max: 50m)");
        const QString lbWrong = QStringLiteral("座屈長の数値に誤りがあります。");
        const QString lbOver = QStringLiteral("座屈長がスパン長を超えています。");
        QTest::newRow("span 50") << "50" << "" << "Text7_1" << "";
        QTest::newRow("span 50.5") << "50.5" << "" << "Text7_1" << over;
        QTest::newRow("span 0") << "0" << "" << "Text7_1" << spanWrong;
        QTest::newRow("span empty") << "" << "" << "Text7_1" << "";
        QTest::newRow("span negative") << "-3" << "" << "Text7_1" << spanWrong;
        QTest::newRow("Lb 7 over 6, leaving span") << "6" << "7" << "Text7_1" << lbOver;
        QTest::newRow("Lb 7 over 6, leaving Lb") << "6" << "7" << "Text7_2" << lbOver;
        QTest::newRow("Lb empty") << "6" << "" << "Text7_2" << "";
        QTest::newRow("Lb 0") << "6" << "0" << "Text7_2" << lbWrong;
        QTest::newRow("fault of the other box") << "0" << "3" << "Text7_2" << spanWrong;
    }
    void spanAndLbWhenLeft() {
        QFETCH(QString, span);
        QFETCH(QString, lb);
        QFETCH(QString, left);
        QFETCH(QString, message);
        test::ScriptedAnswers answers;
        AreaFixture f;
        f.box("Text7_1")->setText(span);
        f.box("Text7_2")->setText(lb);
        f.box(left)->setFocus(Qt::MouseFocusReason);
        f.leave(left, "Text9_0");
        QCOMPARE(answers.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        // The focus goes back to the box that was left, also for the other box's fault.
        if (!message.isEmpty()) {
            QVERIFY(f.box(left)->hasFocus());
            QCOMPARE(f.box(left)->selectedText(), f.box(left)->text());
            QCOMPARE(f.box(left)->cursorPosition(), 0);
        }
    }

    // Between the span and Lb boxes a too-long Lb does not bounce; the span is announced.
    void movingBetweenSpanAndLbDoesNotBounce() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        float accepted = -1;
        connect(&f.area->options(), &ui::OptionsPanel::spanAccepted, this, [&](float span) { accepted = span; });
        f.box("Text7_2")->setText("7");
        f.type("Text7_1", "6");
        f.leave("Text7_1", "Text7_2");
        QVERIFY(answers.asked.empty());
        QVERIFY(f.box("Text7_2")->hasFocus());
        QCOMPARE(accepted, 6.0f);
        f.leave("Text7_2", "Text7_1");
        QVERIFY(answers.asked.empty());
    }

    void loadsBeyondTheSpanAreNamedWithoutBounce() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        f.area->options().loadExtentsNote = [](float span) {
            return span < 5 ? QStringLiteral("荷重 No.2 がスパン長を超えています。") : QString();
        };
        f.type("Text7_1", "4");
        f.leave("Text7_1", "Text9_0");
        QCOMPARE(answers.texts(), QStringList{QStringLiteral("荷重 No.2 がスパン長を超えています。")});
        QVERIFY(f.box("Text9_0")->hasFocus());
        f.type("Text7_1", "6");
        f.leave("Text7_1", "Text9_0");
        QCOMPARE(answers.asked.size(), size_t(1));
    }

    // A new span: the whole-span load and the end load are offered to follow it
    // in one question; いいえ leaves them, and a cantilever's tip load left behind is named.
    void loadsFollowTheNewSpan_data() {
        QTest::addColumn<bool>("cantilever");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("note");
        const QString mid = "1  20000.0         3.0000";
        QTest::newRow("simple beam, yes")
            << false << int(ui::ResultYes)
            << QStringList{"4    500.0  3.0000 0.0000 7.2000", "1  20000.0         7.2000", mid} << QString();
        QTest::newRow("simple beam, no")
            << false << int(ui::ResultNo)
            << QStringList{"4    500.0  3.0000 0.0000 6.0000", "1  20000.0         6.0000", mid} << QString();
        QTest::newRow("cantilever, yes")
            << true << int(ui::ResultYes)
            << QStringList{"4    500.0  3.0000 0.0000 7.2000", "1  20000.0         7.2000", mid} << QString();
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
        if (cantilever) click(f.get<QRadioButton>("Option5_1"));
        f.box("Text7_1")->setText("6");
        f.area->loads()->SetLoadLines(
            {"4    500.0  3.0000 0.0000 6.0000", "1  20000.0         6.0000", "1  20000.0         3.0000"});
        answers.asked.clear();
        answers.answer(answer);
        if (!note.isEmpty()) answers.answer(ui::ResultOk);
        f.type("Text7_1", "7.2");
        f.leave("Text7_1", "Text9_0");
        QVERIFY(answers.unexpected.isEmpty());
        QCOMPARE(answers.asked.size(), note.isEmpty() ? size_t(1) : size_t(2));
        const ui::MessageRequest& question = answers.asked.front();
        QCOMPARE(question.style, int(ui::StyleYesNo));
        QVERIFY(question.text.contains(QStringLiteral("6m から 7.2m")));
        QVERIFY(question.text.contains(QStringLiteral("No.1  [ 4    500.0  3.0000 0.0000 6.0000 ]")));
        QVERIFY(question.text.contains(QStringLiteral("No.2  [ 1  20000.0         6.0000 ]")));
        QVERIFY(!question.text.contains(QStringLiteral("No.3")));
        if (!note.isEmpty()) QVERIFY(answers.lastText().endsWith(note));
        QStringList shown;
        for (const std::string& line : f.area->loads()->listLines()) shown << QString::fromStdString(line);
        QCOMPARE(shown, lines);

        // Leaving the box again with the same span asks nothing more.
        const size_t asked = answers.asked.size();
        f.type("Text7_1", "7.2");
        f.leave("Text7_1", "Text9_0");
        QCOMPARE(answers.asked.size(), asked);
    }

    void otherBoxesWhenLeft_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString ratio = QStringLiteral("有効率の数値に誤りがあります。");
        const QString limit = QStringLiteral("たわみ許容値の数値に誤りがあります。");
        QTest::newRow("xM beyond") << "Text8" << "7" << QStringLiteral("曲げモーメント算定位置がスパン長を超えています。");
        QTest::newRow("xM negative") << "Text8" << "-1" << QStringLiteral("曲げモーメント算定位置に誤りがあります。");
        QTest::newRow("xM at L") << "Text8" << "6" << "";
        QTest::newRow("xM empty") << "Text8" << "" << "";
        QTest::newRow("ratio 0") << "Text9_1" << "0" << ratio;
        QTest::newRow("ratio 150") << "Text9_1" << "150" << "";
        QTest::newRow("ratio empty") << "Text9_2" << "" << "";
        QTest::newRow("deflection 0") << "Text12_0" << "0" << "";
        QTest::newRow("deflection negative") << "Text12_1" << "-1" << limit;
        QTest::newRow("ratio limit 0") << "Text12_2" << "0" << limit;
        QTest::newRow("ratio limit 300") << "Text12_3" << "300" << "";
    }
    void otherBoxesWhenLeft() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        test::ScriptedAnswers answers;
        AreaFixture f;
        f.box("Text7_1")->setText("6");
        click(f.get<QCheckBox>("Check3"));
        f.get<QRadioButton>("Option6_1")->click();
        // The box's page is brought to the front first, as the user would.
        if (box.startsWith("Text12")) f.area->options().TabChosen(1, 1);
        if (box == "Text8") f.area->options().TabChosen(2, 1);
        f.type(box, text);
        f.leave(box, "Text7_0");
        QCOMPARE(answers.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (!message.isEmpty()) QVERIFY(f.box(box)->hasFocus());
    }

    // A box left with more than a number ("7,2" would be read as 7): refused
    // before the box's own rule, naming the box, the text kept and selected.
    void moreThanANumberWhenLeft_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("span") << "Text7_1" << "7,2" << "ｽﾊﾟﾝ長(m)";
        QTest::newRow("Lb") << "Text7_2" << "3,5" << "Lb(m)";
        QTest::newRow("xM") << "Text8" << "3,0" << "曲げモーメント算定位置 任意位置(m)";
        QTest::newRow("ratio") << "Text9_0" << "9,5" << "有効率 断面二次モーメント(Ix)";
        QTest::newRow("ratio limit") << "Text12_2" << "3,0" << "たわみ許容値 長期変形角 L/";
        QTest::newRow("blanks pass") << "Text7_1" << "6  " << "";
    }
    void moreThanANumberWhenLeft() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, name);
        test::ScriptedAnswers answers;
        AreaFixture f;
        f.box("Text7_1")->setText("6");
        click(f.get<QCheckBox>("Check3"));
        f.get<QRadioButton>("Option6_1")->click();
        if (box.startsWith("Text12")) f.area->options().TabChosen(1, 1);
        if (box == "Text8") f.area->options().TabChosen(2, 1);
        f.type(box, text);
        f.leave(box, "Text7_0");
        if (name.isEmpty()) {
            QVERIFY(answers.asked.empty());
            return;
        }
        QCOMPARE(answers.texts(), QStringList{QString::fromStdString(NumberTextMessage(name.toStdString()))});
        QVERIFY(f.box(box)->hasFocus());
        QCOMPARE(f.box(box)->text(), text);
        QCOMPARE(f.box(box)->selectedText(), text);
    }

    // A failed check cancels the command whose click moved the focus.
    void failedCheckCancelsTheClickedCommand() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        auto* command = new QPushButton(QStringLiteral("変  更"), &f.host);
        command->setGeometry(600, 440, 80, 25);
        command->show();
        int runs = 0;
        connect(command, &QPushButton::clicked, [&] { ++runs; });
        f.type("Text7_1", "60");
        QTest::mouseClick(command, Qt::LeftButton);
        QTRY_VERIFY(!f.area->fields().busy());
        QCOMPARE(runs, 0);
        QCOMPARE(answers.asked.size(), size_t(1));
        QVERIFY(f.box("Text7_1")->hasFocus());
        // Esc brings back the text from before the faulty edit.
        QTest::keyClick(f.box("Text7_1"), Qt::Key_Escape);
        QCOMPARE(f.box("Text7_1")->text(), QString());
    }

    void supportTypeAndMomentPosition() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        QList<std::pair<int, bool>> changes;
        connect(&f.area->options(), &ui::OptionsPanel::supportTypeChanged, this,
                [&](int type, bool redraw) { changes.append({type, redraw}); });
        f.clearFlags();
        click(f.get<QRadioButton>("Option6_1"));
        QVERIFY(f.box("Text8")->isEnabled());
        QVERIFY(f.box("Text8")->hasFocus());
        QCOMPARE(f.box("Text8")->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(f.ctx.InputEdited(), true);
        click(f.get<QRadioButton>("Option5_1"));
        QVERIFY(!f.box("Text8")->isEnabled());
        QCOMPARE(f.box("Text8")->palette().color(QPalette::Base), QColor(192, 192, 192));
        QVERIFY(f.get("Label16")->isVisibleTo(f.get("Picture3_1")));
        QVERIFY(!f.get("Option6_0")->isEnabled());
        click(f.get<QRadioButton>("Option5_0"));
        QVERIFY(f.get<QRadioButton>("Option6_1")->isChecked());
        QVERIFY(f.box("Text8")->isEnabled());
        QVERIFY(!f.get("Label16")->isVisibleTo(f.get("Picture3_1")));
        QCOMPARE(changes, (QList<std::pair<int, bool>>{{1, true}, {0, true}}));
        QCOMPARE(f.area->options().supportType(), 0);
        QCOMPARE(f.area->options().momentPositionMode(), 1);
        click(f.get<QRadioButton>("Option6_0"));
        QVERIFY(!f.box("Text8")->isEnabled());
    }

    void ownLimitsFollowCheck3() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        f.clearFlags();
        click(f.get<QCheckBox>("Check3"));
        for (int i = 0; i < 4; ++i) {
            QVERIFY(f.box(QStringLiteral("Text12_%1").arg(i))->isEnabled());
            QCOMPARE(f.box(QStringLiteral("Text12_%1").arg(i))->palette().color(QPalette::Base), QColor(Qt::white));
        }
        QCOMPARE(f.ctx.InputEdited(), true);
        click(f.get<QCheckBox>("Check3"));
        QVERIFY(!f.box("Text12_0")->isEnabled());
    }

    // What marks the input and the project, and what does not.
    void changeTracking() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        struct Step {
            const char* control;
            bool dirty;
            bool modified;
        };
        const Step steps[] = {
            {"Check1_1", true, true},  {"Check1_2", true, true},   {"Check1_0", false, false},
            {"Check2_0", false, false}, {"Check2_1", false, false}, {"Option4_1", false, true},
            {"Option7_1", false, true}, {"Option5_1", true, true},
        };
        for (const Step& step : steps) {
            f.clearFlags();
            click(f.get<QAbstractButton>(step.control));
            QCOMPARE(f.ctx.InputEdited() != 0, step.dirty);
            QCOMPARE(f.ctx.Modified() != 0, step.modified);
        }
        QCOMPARE(f.ctx.state.MessageSuppression[0], int16_t(1));
        QCOMPARE(f.ctx.state.MessageSuppression[1], int16_t(1));
        QCOMPARE(f.ctx.state.project.Settings.UnitMode, int16_t(3));
        f.clearFlags();
        f.get<QTabBar>("TabStrip1_Tabs")->setCurrentIndex(1);
        QCOMPARE(f.ctx.Modified(), false);
        f.type("Text7_0", "G1");
        QCOMPARE(f.ctx.InputEdited(), true);
        // While the program fills the area nothing counts as an edit.
        f.clearFlags();
        {
        const auto filling = f.area->fill().Hold();
        f.box("Text9_0")->setText("90");
        f.get<QRadioButton>("Option5_0")->click();
        }
        QCOMPARE(f.ctx.Modified(), false);
    }

    void noCalcGoesIntoTheShownBeamOnly() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        click(f.get<QCheckBox>("Check1_0"));
        QCOMPARE(f.ctx.state.project.Beam(1).NoCalc, int16_t(0));
        f.ctx.state.project.Settings.BeamCount = 1;
        f.clearFlags();
        click(f.get<QCheckBox>("Check1_0"));  // off
        click(f.get<QCheckBox>("Check1_0"));  // on
        QCOMPARE(f.ctx.state.project.Beam(1).NoCalc, int16_t(1));
        QCOMPARE(f.ctx.Modified(), true);
        QCOMPARE(f.ctx.InputEdited(), false);
    }

    // With beams stored the switch asks; converting the loads is the default
    // and the switch is a step to undo.
    void inputUnitSwitchConvertsTheLoadsByDefault() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        QList<int> units;
        connect(&f.area->options(), &ui::OptionsPanel::inputUnitChanged, this, [&](int unit) { units << unit; });
        f.ctx.state.project.Settings.BeamCount = 2;
        for (int n = 1; n <= 2; ++n) {
            f.ctx.state.project.Beam(n).LoadCount = 1;
            f.ctx.state.project.Beam(n).LoadValue[0] = 100.0f * static_cast<float>(n);
        }
        answers.answer(2);  // キャンセル
        click(f.get<QRadioButton>("Option7_1"));
        QCOMPARE(answers.asked.size(), std::size_t(1));
        const ui::MessageRequest& asked = answers.asked[0];
        QCOMPARE(asked.kind, ui::MessageRequest::Choice);
        QCOMPARE(asked.buttons, (QStringList{QStringLiteral("荷重を換算する"), QStringLiteral("換算しない"),
                                             QStringLiteral("キャンセル")}));
        QCOMPARE(asked.defaultResult, 0);
        QCOMPARE(asked.escapeResult, 2);
        QVERIFY(f.get<QRadioButton>("Option7_0")->isChecked());
        QCOMPARE(f.ctx.state.InputUnit, int16_t(0));
        QVERIFY(units.isEmpty());
        QVERIFY(!f.ctx.CanUndo());

        answers.answer(0);
        click(f.get<QRadioButton>("Option7_1"));
        QCOMPARE(f.ctx.state.InputUnit, int16_t(1));
        QCOMPARE(f.ctx.state.project.Settings.UnitMode, int16_t(2));
        QCOMPARE(units, QList<int>{1});
        QCOMPARE(f.ctx.state.project.Beam(1).LoadValue[0], 100.0f * 9.80665f);
        QCOMPARE(f.ctx.state.project.Beam(2).LoadValue[0], 200.0f * 9.80665f);
        QVERIFY(f.ctx.Modified());
        QVERIFY(f.ctx.CanUndo());
        QVERIFY(f.ctx.Undo().ok());
        QCOMPARE(f.ctx.state.InputUnit, int16_t(0));
        QCOMPARE(f.ctx.state.project.Beam(2).LoadValue[0], 200.0f);

        // 換算しない reads the values in the new unit.
        answers.answer(1);
        click(f.get<QRadioButton>("Option7_1"));
        QCOMPARE(f.ctx.state.InputUnit, int16_t(1));
        QCOMPARE(f.ctx.state.project.Beam(2).LoadValue[0], 200.0f);
        QVERIFY(answers.allAnswered());
    }

    void tabStripsBringTheirPagesToTheFront() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        auto* bar1 = f.get<QTabBar>("TabStrip1_Tabs");
        auto* bar2 = f.get<QTabBar>("TabStrip2_Tabs");
        QCOMPARE(bar1->count(), 2);
        QCOMPARE(bar1->tabText(1), QStringLiteral("たわみ許容値"));
        QCOMPARE(bar2->tabText(1), QStringLiteral("曲げＭ算定位置"));
        QCOMPARE(bar2->tabText(2), QStringLiteral("確認ﾒｯｾｰｼﾞ"));
        QTest::mouseClick(bar1, Qt::LeftButton, {}, bar1->tabRect(1).center());
        QCOMPARE(f.get<QStackedWidget>("TabStrip1_Pages")->currentWidget(), f.get("Picture1_1"));
        QVERIFY(f.get("Check3")->isVisible());
        QTest::mouseClick(bar2, Qt::LeftButton, {}, bar2->tabRect(2).center());
        QVERIFY(f.get("Check2_0")->isVisible());
        QVERIFY(!f.get("Check1_0")->isVisible());
        f.area->options().TabChosen(2, 1);
        QCOMPARE(bar2->currentIndex(), 1);
        QVERIFY(f.get("Option6_1")->isVisible());
    }

    void memberNameRule() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        QLineEdit* name = f.box("Text7_0");
        name->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(name, QStringLiteral("12345678901234567890"));
        QCOMPARE(name->text(), QStringLiteral("123456789012345678"));
        QCOMPARE(answers.beeps, 2);
        // A character CP932 cannot store is refused with a note; look-alikes take their CP932 form.
        name->clear();
        QTest::keyClicks(name, QStringLiteral("G1"));
        name->insert(QString::fromUcs4(U"\U0001F600"));
        QCOMPARE(name->text(), QStringLiteral("G1"));
        QCOMPARE(answers.texts(), QStringList{QStringLiteral("この文字はデータファイルに保存できないため、入力できません。")});
        name->insert(QString::fromUtf8("〜−"));
        QCOMPARE(name->text(), QString::fromUtf8("G1～－"));
        // A longer name set by the program is shown whole and may be shortened.
        const QString stored = QStringLiteral("12345678901234567890AB");
        name->setText(stored);
        QCOMPARE(name->text(), stored);
        name->end(false);
        QTest::keyClick(name, Qt::Key_Backspace);
        QCOMPARE(name->text(), stored.left(21));
        // Replacing a character keeps the length; adding one is refused.
        name->setSelection(0, 1);
        QTest::keyClicks(name, QStringLiteral("Z"));
        QCOMPARE(name->text(), QLatin1Char('Z') + stored.mid(1, 20));
        QTest::keyClicks(name, QStringLiteral("Y"));
        QCOMPARE(name->text(), QLatin1Char('Z') + stored.mid(1, 20));
        QCOMPARE(name->toolTip(), QStringLiteral("最大文字数： 18文字 (必ず半角)"));
    }

    // Pictures of every tab page (the first pages show in the section screenshots).
    void screenshotsOfTheTabPages() {
        ui::SetUpApplication(*qApp);
        test::ScriptedAnswers answers;
        AreaFixture f;
        QDir().mkpath(QStringLiteral("screenshots"));
        click(f.get<QCheckBox>("Check3"));
        f.area->options().TabChosen(1, 1);
        f.area->options().TabChosen(2, 1);
        QVERIFY(f.host.grab().save(QStringLiteral("screenshots/options_tabs_deflection_moment.png")));
        click(f.get<QRadioButton>("Option5_1"));
        f.area->options().TabChosen(2, 2);
        QVERIFY(f.host.grab().save(QStringLiteral("screenshots/options_tabs_messages_cantilever.png")));
        f.area->options().TabChosen(2, 1);
        QVERIFY(f.get("TabStrip2")->grab().save(QStringLiteral("screenshots/options_tab_moment_cantilever.png")));
    }

    // Tab walks the area as it lies on screen: name, span, Lb, then the support type.
    void tabOrderAsOnScreen() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        const auto next = [](QWidget* w) {
            do w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            return w;
        };
        QCOMPARE(next(f.get("Text7_0")), f.get("Text7_1"));
        QCOMPARE(next(f.get("Text7_1")), f.get("Text7_2"));
        QCOMPARE(next(f.get("Text7_2")), f.get("Option5_0"));
        QCOMPARE(next(f.get("Option1_5")), f.get("Option1_0"));
        QVERIFY(f.get("Frame5")->isAncestorOf(next(f.get("Check2_1"))));
        // Typing a beam by keyboard alone: Tab from the name box reaches the span box.
        f.box("Text7_0")->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(f.box("Text7_0"), "G1");
        QTest::keyClick(f.box("Text7_0"), Qt::Key_Tab);
        QVERIFY(f.box("Text7_1")->hasFocus());
        QTest::keyClicks(f.box("Text7_1"), "6");
        QTest::keyClick(f.box("Text7_1"), Qt::Key_Tab);
        QVERIFY(f.box("Text7_2")->hasFocus());
        QVERIFY(answers.asked.empty());
        // The unit frames come after the load block.
        QWidget* unit = f.get("Option7_0");
        bool loadBefore = false;
        for (QWidget* p = unit; p != f.get("Option2_0"); p = p->previousInFocusChain()) {
            if (f.get("Frame5")->isAncestorOf(p) || f.get("Frame6")->isAncestorOf(p)) {
                loadBefore = true;
                break;
            }
        }
        QVERIFY(loadBefore);
    }

    // The store-time check sees what the boxes' own checks see: a 60 m span
    // typed and stored by a menu (no focus move) is still refused.
    void storeTimeCheckRepeatsTheBoxRules() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        f.box("Text7_1")->setText("60");
        const auto code = [&] {
            BeamDraft draft = f.area->binder().Read({});
            f.area->binder().ReadLoadBoxes(4, draft);
            return ValidateBeamInput(draft);
        };
        QCOMPARE(code(), int(MsgSpanOverMaximum));
        f.box("Text7_1")->setText("6");
        f.get<QRadioButton>("Option6_1")->click();
        f.box("Text8")->setText("7");
        QCOMPARE(code(), int(MsgMomentPosBeyondSpan));
        f.get<QRadioButton>("Option5_1")->click();
        QVERIFY(code() != int(MsgMomentPosBeyondSpan));
        f.box("Text9_1")->setText("");
        QCOMPARE(code(), int(MsgEffectiveRatio));
    }

    void captionsTooltipsAndNames() {
        test::ScriptedAnswers answers;
        AreaFixture f;
        QCOMPARE(f.get("Option6_0")->toolTip(), QStringLiteral("設計用曲げモーメントの算定位置を指定してください."));
        QCOMPARE(f.get("Option6_1")->toolTip(), QStringLiteral("設計用曲げモーメントの算定位置を指定してください"));
        QCOMPARE(f.get("Text7_1")->toolTip(), QStringLiteral("最大スパン長： 50(m)"));
        QCOMPARE(f.get("Text7_2")->toolTip(), QStringLiteral("指定がない場合: Lb = スパン長"));
        QCOMPARE(f.get("Option4_0")->toolTip(), QStringLiteral("出力時の単位を [ｋｇ，ｔ ] で行います"));
        QCOMPARE(f.get("Option4_1")->toolTip(), QStringLiteral("出力時の単位を [Ｎ，ｋＮ] で行います"));
        QCOMPARE(f.get("Check1_1")->toolTip(), QStringLiteral("入力荷重を短期荷重として検討します(許容応力度は、長期の 1.5倍)"));
        QCOMPARE(f.get<QLabel>("Label16")->text(), QStringLiteral("片持梁では指定できません"));
        QCOMPARE(f.get<QLabel>("Label2_0")->buddy(), f.get("Text7_1"));
        QCOMPARE(f.box("Text9_0")->accessibleName(), QStringLiteral("断面二次モーメント(Ix)"));
        QCOMPARE(f.box("Text7_1")->maxLength(), 6);
        QCOMPARE(f.box("Text9_1")->maxLength(), 3);
        QCOMPARE(f.box("Text12_3")->maxLength(), 3);
        QVERIFY(!f.box("Text7_1")->testAttribute(Qt::WA_InputMethodEnabled));
        QCOMPARE(f.box("Text7_1")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
};

QTEST_MAIN(OptionsPanelTest)
#include "options_panel_test.moc"
