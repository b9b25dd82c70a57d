// The message service: results, titles, line breaks, the real box's buttons,
// and the three-way question of the report command.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "shared/message_service.h"
#include "shared/tav_msgbox.h"
#include "shared/window_helpers.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;

// While a ScriptedAnswers object lives, questions are answered from its script and recorded in
// asked, and no box opens. Tests of the real box therefore run without one and act on the box from
// a timer.
class MessageServiceTest : public QObject {
    Q_OBJECT
private slots:
    void styleOutsideRangeShowsNothing() {
        test::ScriptedAnswers answers;
        // The styles run from 0 to 5, so 6 and -1 lie just outside. The last argument comes back
        // unchanged as the result, here 42 and 5.
        QCOMPARE(ui::ShowMessage("x", static_cast<ui::MessageStyle>(6), ui::TitleHalf, 42), 42);
        QCOMPARE(ui::ShowMessage("x", static_cast<ui::MessageStyle>(-1), ui::TitleHalf, 5), 5);
        QVERIFY(answers.asked.empty());
    }

    void askYesNoIsTrueForYes() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultYes).answer(ui::ResultNo);
        QCOMPARE(ui::AskYesNo("a"), true);
        QCOMPARE(ui::AskYesNo("b"), false);
        QCOMPARE(answers.asked[0].title, QStringLiteral("確認メッセージ"));
        QCOMPARE(answers.asked[0].style, int(ui::StyleYesNo));
    }

    // A question whose Yes discards work: No is the default and Esc's answer.
    void questionThatDiscardsWorkDefaultsToNo() {
        QString defaultCaption;
        // The question blocks until it is answered, so the key press is arranged beforehand. The
        // timer fires inside the box's own event loop, when the box is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            if (box->defaultButton()) defaultCaption = box->defaultButton()->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(ui::AskKeepingWork("このまま保存せず、終了しますか？", ui::TitleFull), false);
        QCOMPARE(defaultCaption, QStringLiteral("いいえ(&N)"));
        // Created only after the real box has closed; an earlier one would have answered in its
        // place.
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultYes);
        QCOMPARE(ui::AskKeepingWork("q", ui::TitleHalf), true);
        QCOMPARE(answers.asked[0].style, int(ui::StyleYesNo));
        QCOMPARE(answers.asked[0].defaultResult, int(ui::ResultNo));
    }

    void lineBreaksOfBothKinds() {
        // Each \r counts as a line break just as each \n does, so a doubled one of either kind
        // gives an empty line.
        QCOMPARE(ui::MessageDisplayText("a\r\rb\n\nc"), QStringLiteral("a\n\nb\n\nc"));
    }

    // The real box: captions in Japanese, first button default, no icon, the
    // text shown as typed (a name like <b>G1</b> is not markup).
    void realBoxButtonsAndResult_data() {
        // clickIndex counts the captions from 0, and result is the number ShowMessage returns for
        // that button. In the row "ync", index 1 is いいえ(&N) and gives 7.
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("clickIndex");
        QTest::addColumn<int>("result");
        QTest::newRow("ok") << 0 << QStringList{"OK"} << 0 << 1;
        QTest::newRow("okcancel") << 1 << QStringList{"OK", "キャンセル"} << 1 << 2;
        QTest::newRow("abort") << 2 << QStringList{"中止(&A)", "再試行(&R)", "無視(&I)"} << 2 << 5;
        QTest::newRow("ync") << 3 << QStringList{"はい(&Y)", "いいえ(&N)", "キャンセル"} << 1 << 7;
        QTest::newRow("yesno") << 4 << QStringList{"はい(&Y)", "いいえ(&N)"} << 0 << 6;
        QTest::newRow("retry") << 5 << QStringList{"再試行(&R)", "キャンセル"} << 0 << 4;
    }
    void realBoxButtonsAndResult() {
        QFETCH(int, style);
        QFETCH(QStringList, captions);
        QFETCH(int, clickIndex);
        QFETCH(int, result);
        QStringList seen;
        QString shownText;
        bool defaultIsFirst = false;
        bool noIcon = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            const auto buttons = box->buttons();
            for (QAbstractButton* b : buttons) seen << b->text();
            defaultIsFirst = box->defaultButton() == buttons.value(0);
            noIcon = box->icon() == QMessageBox::NoIcon;
            // qt_msgbox_label is the object name QMessageBox gives its text label. If it is not
            // found, shownText stays empty and the comparison at the end fails.
            if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) shownText = label->text();
            // The click closes the box and lets ShowMessage return, so everything read from the
            // box has to be read before it.
            buttons.value(clickIndex)->click();
        });
        const int got = ui::ShowMessage("<b>G1</b>\rnext", static_cast<ui::MessageStyle>(style), ui::TitleHalf);
        QCOMPARE(got, result);
        QCOMPARE(seen, captions);
        QVERIFY(defaultIsFirst);
        QVERIFY(noIcon);
        QCOMPARE(shownText, QStringLiteral("<b>G1</b>\nnext"));
    }

    void beamCommitPromptText() {
        // An empty beam name still leaves the brackets, with two spaces between them; the data
        // number then tells which beam is meant.
        QCOMPARE(ui::BeamCommitPromptText("", 3),
                 QStringLiteral("[  ] (Data No.3) は、変更されていますが [変更],[追加] 処理が行われていません。"));
    }

    void tavMsgBoxChoices() {
        {
            ui::Tav_MsgBox box(nullptr, "p", false);
            box.show();
            QCOMPARE(box.windowTitle(), QStringLiteral("確認ﾒｯｾｰｼﾞ"));
            // The third constructor argument decides whether button 1 can be chosen. The number of
            // the clicked button becomes choice().
            QVERIFY(!box.button(1)->isEnabled());
            // None of the three may be the default button, or Enter would choose it.
            QVERIFY(!box.button(0)->isDefault() && !box.button(1)->isDefault() && !box.button(2)->isDefault());
            box.button(2)->click();
            QCOMPARE(box.choice(), int16_t(2));
        }
        {
            ui::Tav_MsgBox box(nullptr, "p", true);
            box.show();
            QVERIFY(box.button(1)->isEnabled());
            QTest::keyClick(&box, Qt::Key_Return);  // Enter chooses nothing
            QVERIFY(box.isVisible());
            QTest::keyClick(&box, Qt::Key_Escape);  // nor does Esc: there is no cancel key
            QVERIFY(box.isVisible());
            box.close();  // the close box counts as cancel
            QCOMPARE(box.choice(), int16_t(0));
        }
    }

    // The question opens in the middle of the screen, not over the main window.
    void tavMsgBoxCentredOnTheScreen() {
        QWidget owner;
        // The owner is small and near the corner, with its middle at about (160, 110). A box
        // centred over it would therefore be far from the middle of a usual screen.
        owner.setGeometry(10, 10, 300, 200);
        owner.show();
        ui::Tav_MsgBox box(&owner, "p", true);
        box.show();
        const QRect screen = box.screen()->geometry();
        // One pixel of tolerance covers the rounding of whole-number centres when a size is even.
        QVERIFY(qAbs(box.frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(box.frameGeometry().center().y() - screen.center().y()) <= 1);
        box.close();
    }

    void scriptedBeamCommitCannotChangeWhenDisabled() {
        test::ScriptedAnswers answers;
        answers.answer(1).answer(2);
        // The scripted 1 stands for the disabled button, so it is turned into 0, the cancel
        // choice, while 2 passes unchanged.
        QCOMPARE(ui::AskBeamCommit(nullptr, "p", false), int16_t(0));
        QCOMPARE(ui::AskBeamCommit(nullptr, "p", false), int16_t(2));
        QCOMPARE(answers.asked[0].kind, ui::MessageRequest::BeamCommit);
    }

    // The help (F1, 目次) and the new PDF open with the desktop's program; where
    // there is none the user learns which file to open instead of seeing nothing.
    void openingAFileSaysWhenNoProgramCanShowIt() {
        QTemporaryDir dir;
        const QString help = dir.filePath(QStringLiteral("ZOLKTav.html"));
        QFile file(help);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        test::ScriptedAnswers answers;
        // The file has to exist, because the results are told apart: 0 for opened, 1 for a file
        // not found and 2 for no program to show it.
        QCOMPARE(ui::OpenWithShell(nullptr, help), 0);
        QVERIFY(answers.asked.empty());
        QCOMPARE(answers.opened, QStringList{QFileInfo(help).absoluteFilePath()});

        answers.noOpener = true;
        QCOMPARE(ui::OpenWithShell(nullptr, help), 2);
        QCOMPARE(answers.asked.size(), std::size_t(1));
        QVERIFY(answers.lastText().startsWith(QFileInfo(help).absoluteFilePath() + "\r\r"));
        QVERIFY(answers.lastText().contains(QStringLiteral("を表示するプログラムが見つかりません。")));

        QCOMPARE(ui::OpenWithShell(nullptr, dir.filePath("none.html")), 1);
        QCOMPARE(answers.lastText(), dir.filePath("none.html") + QStringLiteral(" が見つかりません。"));

        // Through xdg-open, which finds no program for the file (exit code 3).
        QFile fake(dir.filePath("xdg-open"));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("#!/bin/sh\nexit 3\n");
        fake.close();
        fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        // Put in front of the old PATH so that this xdg-open is found before an installed one. The
        // old value is kept and set back at the end.
        qputenv("PATH", dir.path().toLocal8Bit() + ":" + path);
        // An empty hook takes away the scripted opener, so the file goes through xdg-open, while
        // messages are still answered by the script. The former hook is put back afterwards.
        auto hook = ui::SetOpenUrlHook({});
        const std::size_t before = answers.asked.size();
        // The result is 0 because xdg-open could be started. Its exit code arrives later, so the
        // message is waited for with QTRY_COMPARE and not checked at once.
        QCOMPARE(ui::OpenWithShell(nullptr, help), 0);
        QTRY_COMPARE(answers.asked.size(), before + 1);
        QVERIFY(answers.lastText().contains(QStringLiteral("を表示するプログラムが見つかりません。")));
        ui::SetOpenUrlHook(hook);
        qputenv("PATH", path);
    }
};

QTEST_MAIN(MessageServiceTest)
#include "message_service_test.moc"
