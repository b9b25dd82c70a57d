// 元に戻す in the menu always takes back the last beam command; Ctrl+Z in a
// text box takes back the box's typing while it has any, then the beam command.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "main_window/ui_setup.h"
#include "shell_fixture.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;

namespace names = zolk::ui::names;

class UndoKeysTest : public QObject {
    Q_OBJECT

    test::Shell* shell = nullptr;

    QLineEdit* Box(const char* name) { return shell->form->controls().get<QLineEdit>(QLatin1String(name)); }
    void Type(const char* name, const QString& text) {
        QLineEdit* box = Box(name);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }
    void AddBeam(const QString& name) {
        if (shell->context.BeamCount() > 0)
            QTest::mouseClick(shell->form->controls().get<QPushButton>(names::ClearInputButton), Qt::LeftButton);
        Type(names::MemberNameBox, name);
        Type(names::SpanBox, "6");
        auto* combo1 = shell->form->controls().get<QComboBox>(names::DesignationCombo);
        if (combo1->currentIndex() < 0) combo1->setCurrentIndex(0);
        QTest::mouseClick(shell->form->controls().get<QPushButton>(names::AddBeamButton), Qt::LeftButton);
    }

private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }

    void keysAndMenu() {
        test::Shell s;
        shell = &s;
        test::ScriptedAnswers answers;
        s.form->show();
        s.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.form.get()));
        AddBeam("G1");
        AddBeam("G2");
        QCOMPARE(s.context.BeamCount(), 2);
        QVERIFY2(answers.asked.empty(), qPrintable(answers.texts().join('|')));

        // The cursor in a box with nothing to take back: Ctrl+Z is the beam command's.
        QLineEdit* span = Box(names::SpanBox);
        span->setFocus();
        QVERIFY(!span->isUndoAvailable());
        QTest::keyClick(span, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(s.context.BeamCount(), 1);
        QTest::keyClick(span, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(s.context.BeamCount(), 2);

        // Typing first: Ctrl+Z takes back the typing, the next one the add,
        // asking about the edit (kept with いいえ, dropped with はい).
        QLineEdit* name = Box(names::MemberNameBox);
        name->setFocus();
        name->end(false);
        QTest::keyClicks(name, "x");
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(name->text(), QStringLiteral("G2"));
        QCOMPARE(s.context.BeamCount(), 2);
        QVERIFY(answers.asked.empty());
        answers.answer(ui::ResultYes);
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(s.context.BeamCount(), 1);

        // The menu item with typing in a box: the beam command, after the question.
        QTest::keyClick(name, Qt::Key_Y, Qt::ControlModifier);  // G2 back
        QCOMPARE(s.context.BeamCount(), 2);
        name->setFocus();
        name->end(false);
        QTest::keyClicks(name, "y");
        QVERIFY(name->isUndoAvailable());
        QVERIFY(s.form->action("MenuEdit_Undo")->isEnabled());
        answers.answer(ui::ResultYes);
        s.form->action("MenuEdit_Undo")->trigger();
        QCOMPARE(s.context.BeamCount(), 1);
        QVERIFY(answers.allAnswered());
        QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join('|')));
    }
};

QTEST_MAIN(UndoKeysTest)
#include "undo_keys_test.moc"
