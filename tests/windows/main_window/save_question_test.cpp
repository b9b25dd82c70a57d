// The question before unsaved changes are lost (新規作成, ﾃﾞｰﾀ読込み, a dropped
// file, 終了):
// 保存 saves first and goes on only when the save succeeded, 保存しない goes on,
// キャンセル keeps everything; the project and the file on disk after each.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "main_window/file_commands.h"
#include "main_window/ui_setup.h"
#include "shell_fixture.h"
#include "storage/project_file.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;
using test::Shell;
using ui::U8;

namespace {

// Runs each command that would lose unsaved changes against each answer to the question, then
// compares the session, the window and the file on disk with what the table row expects. A row
// sets up a changed project with or without a file, queues the answers for every box and file
// dialog in advance, and only then triggers the command. Two further tests look at the question
// itself: the real message box, and the older Yes and No answers. Changed is the beam name that
// tells edited data from the example's.
const std::string Changed = "changed";

// Reads the file into a project of its own, so the result is what was written and not what the
// session holds. A file that cannot be read gives a text that differs from Changed, so the check
// for a saved file fails and shows why.
std::string FirstBeamNameOnDisk(const QString& path) {
    Project read;
    if (!ReadProjectFile(U8(path), read).ok) return "(unreadable)";
    return read.Beam(1).MemberName;
}

}  // namespace

class SaveQuestionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }

    void savedDroppedOrKept_data() {
        QTest::addColumn<QString>("command");  // new, read, drop (a file on the window), close
        QTest::addColumn<bool>("named");       // the project has a file already
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("failure");  // "", "read-only" (file), "no name" (dialog cancelled)
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("saved");
        // Four commands with six rows each give 24 cases, named like "read save refused".
        for (const char* name : {"new", "read", "drop", "close"}) {
            const QString command = QString::fromLatin1(name);
            const QString none;
            const auto row = [&](const char* what) -> QTestData& { return QTest::addRow("%s %s", name, what); };
            row("save") << command << true << int(ui::ResultSave) << none << true << true;
            row("dont save") << command << true << int(ui::ResultDontSave) << none << true << false;
            row("cancel") << command << true << int(ui::ResultCancel) << none << false << false;
            // A save that fails counts like a cancel: the command must stop, since going on would
            // lose the changes.
            row("save refused") << command << true << int(ui::ResultSave) << QStringLiteral("read-only") << false
                                << false;
            row("unnamed save") << command << false << int(ui::ResultSave) << none << true << true;
            row("unnamed save cancelled") << command << false << int(ui::ResultSave) << QStringLiteral("no name")
                                          << false << false;
        }
    }
    void savedDroppedOrKept() {
        QFETCH(QString, command);
        QFETCH(bool, named);
        QFETCH(int, answer);
        QFETCH(QString, failure);
        QFETCH(bool, goesOn);
        QFETCH(bool, saved);

        Shell shell;
        shell.form->show();
        const QString other = shell.copyExample("office-floor.Tav", "other.Tav");
        const QString unnamedTarget = shell.file("fresh.Tav");
        QString file;
        if (named) {
            file = shell.copyExample("office-floor.Tav");
            QVERIFY(shell.form->fileCommands().OpenAtStart(file));
            QVERIFY(FirstBeamNameOnDisk(file) != Changed);
        } else {
            test::EditProject(shell.context, [](Project& p) { p.Settings.BeamCount = 1; });
            // The beam was set directly in the project and not through a command of the form, so
            // saving is enabled by hand.
            shell.form->SetSaveCommandsEnabled(true);
            file = unnamedTarget;
        }
        // Taken before the edit and used for named projects only, to show byte for byte that a
        // file which was not saved has not been touched.
        const QByteArray before = test::Bytes(file);
        test::EditProject(shell.context, [&](Project& p) { p.Beam(1).MemberName = Changed; });
        // The edit above bypasses the form's commands, so it is reported here to make the project
        // count as changed.
        shell.context.NoteProjectChange();
        const std::string currentBefore = shell.state().CurrentFile;
        if (failure == "read-only") QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup));

        bool unloaded = false;
        connect(shell.form.get(), &ui::MainForm::unloaded, [&] { unloaded = true; });
        test::ScriptedAnswers answers;
        answers.answer(answer);
        // Files are queued in the order in which the dialogs open. For an unnamed project and
        // "read", the save dialog takes fresh.Tav first and the open dialog then takes other.Tav.
        // An empty name stands for a cancelled dialog.
        if (!named) answers.file(failure == "no name" ? QString() : unnamedTarget);
        if (failure == "read-only") answers.answer(ui::ResultOk);  // the refusal
        if (command == "read" && goesOn) answers.file(other);  // the open dialog
        if (command == "new") shell.form->action("MenuFile_New")->trigger();
        if (command == "read") shell.form->action("MenuFile_Read")->trigger();
        // The dropped path is handed over directly, so no open dialog appears and no file was
        // queued for one.
        if (command == "drop") shell.form->fileCommands().ReadDropped(other);
        if (command == "close") shell.form->close();

        // Must come before front(), which is undefined on an empty list.
        QVERIFY(!answers.asked.empty());
        const ui::MessageRequest& question = answers.asked.front();
        QCOMPARE(question.style, int(ui::StyleSaveDontSaveCancel));
        QCOMPARE(question.defaultResult, int(ui::ResultCancel));
        QVERIFY2(question.text.startsWith(command == "new" ? QStringLiteral("現在、入力中のデータは、変更されています。")
                                                           : QStringLiteral("データは変更されています。")),
                 qPrintable(question.text));
        QCOMPARE(question.title, command == "close" ? ui::TitleFull : ui::TitleHalf);
        if (failure == "read-only") {
            QVERIFY2(answers.lastText().contains(QStringLiteral(" を保存できません。")), qPrintable(answers.lastText()));
            // Made writable again because Windows does not delete read-only files.
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        }
        // This check and the next work together: every queued answer was used, and nothing was
        // asked that had no answer queued. A box too few or too many fails the row.
        QVERIFY2(answers.allAnswered(), qPrintable(answers.texts().join(" | ")));
        QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(" | ")));
        // No 上書き保存 question on top of 保存.
        for (const QString& text : answers.texts()) QVERIFY(!text.startsWith(QStringLiteral("入力データを上書き保存します")));

        // The file on disk.
        if (saved) {
            QCOMPARE(FirstBeamNameOnDisk(file), Changed);
        } else if (named) {
            QCOMPARE(test::Bytes(file), before);
        } else {
            QVERIFY(!QFile::exists(file));
        }
        // The project after the command.
        if (!goesOn) {
            QCOMPARE(shell.state().CurrentFile, currentBefore);
            QCOMPARE(shell.state().project.Beam(1).MemberName, Changed);
            QCOMPARE(shell.context.Modified(), true);
            QVERIFY(!unloaded);
            QVERIFY(shell.form->isVisible());
            // A named project saves to its own file, so no file dialog may have opened; an unnamed
            // one did open the save dialog that was cancelled.
            if (named) QCOMPARE(answers.dialogs.size(), std::size_t(0));
        } else if (command == "new") {
            QCOMPARE(shell.state().CurrentFile, std::string(NewProjectName));
            QCOMPARE(shell.context.Modified(), false);
            // The name left in beam 1 shows whether the project itself was replaced, and not just
            // its file name and changed mark.
            QVERIFY(shell.state().project.Beam(1).MemberName != Changed);
        } else if (command == "read" || command == "drop") {
            QCOMPARE(shell.state().CurrentFile, U8(other));
            QCOMPARE(shell.context.Modified(), false);
            QCOMPARE(shell.state().project.Beam(1).MemberName, FirstBeamNameOnDisk(other));
        } else {
            // Closing has no new project to compare, so the form's unloaded signal and its hidden
            // window are the evidence.
            QVERIFY(unloaded);
            QVERIFY(!shell.form->isVisible());
        }
    }

    // The real box: the program's own question text with three buttons, キャンセル the
    // default and Esc's answer.
    void realBoxDefaultsToCancel() {
        QStringList captions;
        QString defaultCaption;
        // Queued before the question is asked because AskSaveChanges blocks until the box closes.
        // The timer fires inside the box's own event loop, reads the buttons and presses Esc,
        // which lets the call return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            for (QAbstractButton* b : box->buttons()) captions << b->text();
            if (box->defaultButton()) defaultCaption = box->defaultButton()->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(ui::AskSaveChanges(QStringLiteral("このまま保存せず、終了しますか？"), ui::TitleFull),
                 ui::SaveChoice::Cancel);
        // The order of the buttons depends on the platform's style, so both lists are sorted and
        // only the captions are compared.
        captions.sort();
        QStringList expected{QStringLiteral("保存(&S)"), QStringLiteral("保存しない(&N)"), QStringLiteral("キャンセル")};
        expected.sort();
        QCOMPARE(captions, expected);
        QCOMPARE(defaultCaption, QStringLiteral("キャンセル"));
    }

    // Scripts written for the Yes/No question it replaced keep their meaning.
    void yesAndNoOfOldScripts() {
        test::ScriptedAnswers answers;
        // The answers are used in the order given. Yes agrees to go on without saving and so
        // becomes DontSave; No refuses that and becomes Cancel, so neither of them ever saves.
        answers.answer(ui::ResultYes).answer(ui::ResultNo);
        QCOMPARE(ui::AskSaveChanges("q", ui::TitleHalf), ui::SaveChoice::DontSave);
        QCOMPARE(ui::AskSaveChanges("q", ui::TitleHalf), ui::SaveChoice::Cancel);
    }
};

QTEST_MAIN(SaveQuestionTest)
#include "save_question_test.moc"
