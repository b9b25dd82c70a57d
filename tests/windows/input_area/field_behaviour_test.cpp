// The shared behaviour of the input boxes: got focus, Esc, change tracking,
// the lost-focus check with its focus return, and the cancelled click.
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "input_area/field_behaviour.h"
#include "session/project_session.h"
#include "model/program_state.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;
using namespace zolk::ui;

class FieldBehaviourTest : public QObject {
    Q_OBJECT

    struct Host {
        QWidget window;
        QLineEdit* a = new QLineEdit(&window);
        QLineEdit* b = new QLineEdit(&window);
        QLineEdit* c = new QLineEdit(&window);
        QPushButton* button = new QPushButton(QStringLiteral("変  更"), &window);
        int clicks = 0;
        Host() {
            auto* layout = new QVBoxLayout(&window);
            for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b),
                               static_cast<QWidget*>(c), static_cast<QWidget*>(button)}) {
                layout->addWidget(w);
            }
            QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
        }
    };

    // Box a refuses a value of 0 or less (when not blank).
    static FieldCheckResult PositiveCheck(const FocusMove& move) {
        const QString text = move.box->text().trimmed();
        if (text.isEmpty() || text.toDouble() > 0) return FieldCheckResult::Passed();
        return FieldCheckResult::Failed(QStringLiteral("有効率の数値に誤りがあります。"));
    }

private slots:
    void gotFocusTrimsAndPlacesCaret_data() {
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<int>("caret");
        QTest::newRow("end") << false << 3;
        QTest::newRow("start") << true << 0;
    }
    void gotFocusTrimsAndPlacesCaret() {
        QFETCH(bool, atStart);
        QFETCH(int, caret);
        test::ScriptedAnswers answers;
        InputFill fill;
        Host host;
        FieldBehaviour behaviour(fill);
        behaviour.addField(host.b, {.caretAtStart = atStart});
        host.a->setFocus();
        host.b->setText(QStringLiteral("  6.0  "));
        QTest::keyClick(host.a, Qt::Key_Tab);
        QVERIFY(host.b->hasFocus());
        QCOMPARE(host.b->text(), QStringLiteral("6.0"));
        QCOMPARE(host.b->cursorPosition(), caret);
        QVERIFY(!host.b->hasSelectedText());
        QCOMPARE(behaviour.savedText(), QStringLiteral("6.0"));
    }

    void escapeRestoresSavedTextSelected() {
        test::ScriptedAnswers answers;
        InputFill fill;
        Host host;
        FieldBehaviour behaviour(fill);
        behaviour.addField(host.b);
        host.b->setText(QStringLiteral("12"));
        host.a->setFocus();
        QTest::keyClick(host.a, Qt::Key_Tab);
        QTest::keyClicks(host.b, QStringLiteral("34"));
        QCOMPARE(host.b->text(), QStringLiteral("1234"));
        QTest::keyClick(host.b, Qt::Key_Escape);
        QCOMPARE(host.b->text(), QStringLiteral("12"));
        QCOMPARE(host.b->selectedText(), QStringLiteral("12"));
        QCOMPARE(host.b->cursorPosition(), 0);
    }

    // A message shown while one box is left (a note after its check passed) takes
    // the window's activation; the focus then lands in the next box only when the
    // window is active again. Esc there must bring back that box's own text, not
    // the text of the box that was left.
    void escapeAfterFocusArrivedWithTheWindow() {
        test::ScriptedAnswers answers;
        InputFill fill;
        Host host;
        FieldBehaviour behaviour(fill);
        behaviour.addField(host.a);
        behaviour.addField(host.b, {.caretAtStart = true});
        host.a->setText(QStringLiteral("7.2"));
        host.b->setText(QStringLiteral("3.6"));
        host.c->setFocus();
        QTest::keyClick(host.c, Qt::Key_Backtab);
        QTest::keyClick(host.c, Qt::Key_Backtab);
        QVERIFY(host.a->hasFocus());
        QCOMPARE(behaviour.savedText(), QStringLiteral("7.2"));
        host.b->setFocus(Qt::ActiveWindowFocusReason);
        QTest::keyClicks(host.b, QStringLiteral("8"));
        QTest::keyClick(host.b, Qt::Key_Escape);
        QCOMPARE(host.b->text(), QStringLiteral("3.6"));
        QCOMPARE(host.a->text(), QStringLiteral("7.2"));
        // Back in the box whose text is saved (a message box closed over it), the
        // saved text stays that of before the edit.
        host.a->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(host.a, QStringLiteral("5"));
        host.c->setFocus(Qt::ActiveWindowFocusReason);
        host.a->setFocus(Qt::ActiveWindowFocusReason);
        QTest::keyClick(host.a, Qt::Key_Escape);
        QCOMPARE(host.a->text(), QStringLiteral("7.2"));
    }

    void changeTrackingFollowsTheFill() {
        InputFill fill;
        ProjectSession session;
        Host host;
        FieldBehaviour behaviour(fill, [&] { session.NoteInputEdit(); });
        behaviour.addField(host.a);
        behaviour.addField(host.c, {.trackChanges = false});
        {
            const auto filling = fill.Hold();
            host.a->setText("1");
            QCOMPARE(session.Modified(), false);
            host.c->setText("1");
        }
        host.c->setText("2");
        QCOMPARE(session.InputEdited(), false);
        host.a->setText("2");
        QCOMPARE(session.Modified(), true);
        QCOMPARE(session.InputEdited(), true);
    }

    // Tab out of a faulty box: the focus comes back, then one message, then the
    // whole text is selected; Esc afterwards restores the text from before the edit.
    void failedCheckReturnsFocusThenShowsMessage() {
        test::ScriptedAnswers answers;
        InputFill fill;
        Host host;
        FieldBehaviour behaviour(fill);
        bool focusBackWhenShown = false;
        connect(&behaviour, &FieldBehaviour::checkFailed, this,
                [&](QLineEdit* box, const QString&) { focusBackWhenShown = box->hasFocus(); });
        behaviour.addField(host.b, {}, PositiveCheck);
        behaviour.addField(host.c, {}, PositiveCheck);
        host.b->setText(QStringLiteral("80"));
        host.a->setFocus();
        QTest::keyClick(host.a, Qt::Key_Tab);
        host.b->selectAll();
        QTest::keyClicks(host.b, QStringLiteral("-5"));
        QTest::keyClick(host.b, Qt::Key_Tab);
        QTRY_VERIFY(!behaviour.busy());
        QCOMPARE(answers.texts(), QStringList{QStringLiteral("有効率の数値に誤りがあります。")});
        QCOMPARE(answers.asked[0].title, QStringLiteral("確認ﾒｯｾｰｼﾞ"));
        QVERIFY(focusBackWhenShown);
        QVERIFY(host.b->hasFocus());
        QCOMPARE(host.b->text(), QStringLiteral("-5"));
        QCOMPARE(host.b->selectedText(), QStringLiteral("-5"));
        QTest::keyClick(host.b, Qt::Key_Escape);
        QCOMPARE(host.b->text(), QStringLiteral("80"));
    }

    // A blank box passes, a window deactivation is no move of the focus.
    void noCheckWithoutARealMove() {
        test::ScriptedAnswers answers;
        InputFill fill;
        Host host;
        FieldBehaviour behaviour(fill);
        behaviour.addField(host.b, {}, PositiveCheck);
        host.b->setFocus();
        QTest::keyClick(host.b, Qt::Key_Tab);
        host.b->setText("0");
        host.b->setFocus();
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(host.b, &out);
        QTest::qWait(20);
        QVERIFY(answers.asked.empty());
    }

    // The click that moved the focus out of the faulty box is cancelled.
    void clickThatLeftAFaultyBoxIsCancelled() {
        test::ScriptedAnswers answers;
        InputFill fill;
        Host host;
        FieldBehaviour behaviour(fill);
        behaviour.addField(host.b, {}, PositiveCheck);
        host.b->setFocus();
        host.b->setText("0");
        QTest::mouseClick(host.button, Qt::LeftButton);
        QTRY_VERIFY(!behaviour.busy());
        QCOMPARE(host.clicks, 0);
        QCOMPARE(answers.asked.size(), size_t(1));
        QVERIFY(host.b->hasFocus());
        // Once corrected, the same click goes through.
        host.b->setText("5");
        QTest::qWait(300);
        QTest::mouseClick(host.button, Qt::LeftButton);
        QCOMPARE(host.clicks, 1);
        QCOMPARE(answers.asked.size(), size_t(1));
    }

    // The same for the shortcut of an option or check box, whose click comes a
    // moment after it took the focus. (A push button's shortcut leaves the focus
    // in the box: the command's own whole-input check stops it.)
    void shortcutThatLeftAFaultyBoxIsCancelled() {
        test::ScriptedAnswers answers;
        InputFill fill;
        Host host;
        host.button->setText(QStringLiteral("変更(&C)"));
        host.button->setCheckable(true);
        FieldBehaviour behaviour(fill);
        behaviour.addField(host.b, {}, PositiveCheck);
        host.b->setFocus();
        host.b->setText("0");
        QTest::keyClick(&host.window, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!behaviour.busy());
        QTest::qWait(300);
        QCOMPARE(host.clicks, 0);
        QVERIFY(!host.button->isChecked());
        QCOMPARE(answers.asked.size(), size_t(1));
        QVERIFY(host.b->hasFocus());
    }

    // A note leaves the focus where the user put it.
    void noteKeepsTheFocus() {
        test::ScriptedAnswers answers;
        InputFill fill;
        Host host;
        FieldBehaviour behaviour(fill);
        behaviour.addField(host.b, {}, [](const FocusMove&) { return FieldCheckResult::Note("note"); });
        host.b->setFocus();
        QTest::keyClick(host.b, Qt::Key_Tab);
        QTRY_VERIFY(!behaviour.busy());
        QVERIFY(host.c->hasFocus());
        QCOMPARE(answers.texts(), QStringList{"note"});
    }

    void tryReturnFocusFailsOnHiddenBox() {
        Host host;
        host.c->hide();
        QVERIFY(!FieldBehaviour::TryReturnFocus(host.c));
        QVERIFY(FieldBehaviour::TryReturnFocus(host.a));
        QVERIFY(!FieldBehaviour::TryReturnFocus(nullptr));
    }

    void showInputMessageUsesTheTable() {
        test::ScriptedAnswers answers;
        ShowInputMessage(102);
        ShowInputMessage(7777);
        QCOMPARE(answers.texts(), QStringList{QStringLiteral("横座屈長(Lb)がスパン長を超えています。")});
        QCOMPARE(answers.asked[0].style, int(StyleOk));
    }
};

QTEST_MAIN(FieldBehaviourTest)
#include "field_behaviour_test.moc"
