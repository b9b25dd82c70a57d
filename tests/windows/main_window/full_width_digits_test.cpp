// Full-width digits pasted or typed into a number box are the number they
// show, in the main window: no refusal, the ASCII text in the box and the record.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "shell_fixture.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;

namespace names = zolk::ui::names;

// Drives the real main window with mouse, keyboard and clipboard events, so full-width input
// passes through the same path as a user's. The single test first enters a span and then a point
// load, and checks after each that no question was asked. It ends with a span that has to be
// refused. The steps share one shell and one list of asked questions, so their order matters: the
// last check relies on that list still being empty.
class FullWidthDigitsTest : public QObject {
    Q_OBJECT

    static QLineEdit* Box(test::Shell& shell, const char* name) {
        auto* box = shell.form->controls().get<QLineEdit>(QLatin1String(name));
        if (!box) qFatal("no box %s", name);
        return box;
    }
    static void Paste(QLineEdit* box, const QString& text) {
        QTest::mouseClick(box, Qt::LeftButton);
        // Selecting everything makes the paste replace the old text; without it the last step
        // would insert into the 7.2 already in the span box.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(box, QKeySequence::Paste);
    }

private slots:
    void pastedAndTypedDigitsAreRead() {
        test::Shell shell;
        test::ScriptedAnswers answers;
        shell.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(shell.form.get()));

        QLineEdit* span = Box(shell, names::SpanBox);
        Paste(span, QStringLiteral("７．２"));
        QCOMPARE(span->text(), QStringLiteral("7.2"));
        // Leaving the box is part of the check, as a refusal may come only then and not while the
        // text goes in.
        QTest::keyClick(span, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QVERIFY2(answers.asked.empty(), qPrintable(answers.texts().join('|')));

        // A point load typed in full-width forms, minus included.
        QTest::mouseClick(shell.form->controls().get<QRadioButton>(names::LoadTypeOptions[0]), Qt::LeftButton);
        QLineEdit* value = Box(shell, names::LoadBox(1, 0));
        QTest::mouseClick(value, Qt::LeftButton);
        // These characters have no Qt key code, so each event carries its character as text under
        // Key_unknown. sendEvent delivers at once, so the box can be compared right after the
        // loop.
        for (const QChar c : QStringLiteral("－２００００")) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(value, &press);
        }
        QCOMPARE(value->text(), QStringLiteral("-20000"));
        Paste(Box(shell, names::LoadBox(1, 1)), QStringLiteral("３．５"));
        QTest::mouseClick(shell.form->controls().get<QPushButton>(names::LoadCommands[0]), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY2(answers.asked.empty(), qPrintable(answers.texts().join('|')));
        QListWidget* list = shell.form->controls().get<QListWidget>(names::LoadList);
        QCOMPARE(list->count(), 1);
        // The row shows the values reformatted, -20000 with one decimal and 3.5 with four, so it
        // is more than a copy of the typed text.
        QCOMPARE(list->item(0)->text(), QStringLiteral("1 -20000.0         3.5000"));

        // A full-width comma is still no decimal point: refused, naming the box.
        Paste(span, QStringLiteral("７，２"));
        QTest::keyClick(span, Qt::Key_Tab);
        // Polls, because the question may come after the key event has returned.
        QTRY_VERIFY(!answers.asked.empty());
        QVERIFY2(answers.lastText().contains(QStringLiteral("ｽﾊﾟﾝ長(m)")), qPrintable(answers.lastText()));
    }
};

QTEST_MAIN(FullWidthDigitsTest)
#include "full_width_digits_test.moc"
