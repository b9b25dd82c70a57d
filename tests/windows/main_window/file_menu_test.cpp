// The File menu: reading, saving, new projects, the dialogs' settings, the
// questions and their No/Cancel paths, and failed reads and saves that change
// nothing.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QLineEdit>
#include <QtTest>
#include <sys/stat.h>
#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "main_window/file_commands.h"
#include "main_window/recent_files_menu.h"
#include "main_window/ui_setup.h"
#include "shell_fixture.h"
#include "storage/project_file.h"
#include "storage/project_io.h"
#include "storage/settings_file.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;
using test::Bytes;
using test::Shell;
using ui::U8;

namespace names = zolk::ui::names;

namespace {

// Drives the File menu of a real main window while a script answers its dialogs and questions. A
// test builds a Shell with its own folder, queues file names and answers in ScriptedAnswers,
// triggers an action, and then compares the window, the session state, the files on disk and the
// recorded requests. The queue must be filled before the trigger, because the action goes through
// its dialogs before it returns. The helpers below make unreadable project files and take
// snapshots for comparing before and after. Title is the fixed part of the window title, with the
// spaces that stand before the file name.
const QString Title = QStringLiteral("ZOLK-Tav /鉄骨梁断面算定   ");

// Copies the row texts in order, so a list taken before an action can be compared with the one
// after it.
QStringList ListItems(QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

// Reads the settings back from the disk, not from the session, so a check on the result shows that
// they were really written.
SettingsData ReadSettings(const Shell& shell) {
    SettingsData data;
    ReadSettingsFile(U8(shell.file("ZOLKTav.INI")), data);
    return data;
}

// A project file of this program that ends in the middle of its beams.
QString WriteDamaged(const Shell& shell) {
    const QByteArray whole = Bytes(QStringLiteral(ZOLK_SOURCE_DIR "/examples/office-floor.Tav"));
    const QString path = shell.file("damaged.Tav");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // The first half keeps the head of the file, so the read takes it for this program's data and
    // fails further on. That gives the "cannot read" message instead of the one for foreign files.
    f.write(whole.left(whole.size() / 2));
    return path;
}

// The name ends in .Tav like a real project, so only the content can tell that it is none.
QString WriteForeign(const Shell& shell) {
    const QString path = shell.file("notes.Tav");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("\x08\x00Ver.2.0.2\x08\x00OTHER-AP and more");
    return path;
}

}  // namespace

// A test that needs a window builds its own Shell, so no project, recent list or settings file
// carries over from one test to the next. Tests with a _data slot run once for each row.
class FileMenuTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests, since the application object it sets up is shared by them all.
    void initTestCase() { ui::SetUpApplication(*qApp); }

    // Before any project was read, the dialog starts in the user's documents
    // folder, or in his home without one; never in the program folder.
    void firstDialogStartsInTheUsersDocuments() {
        // Two rounds: a home with a Documents folder must give that folder, a bare home must give
        // the home itself.
        for (const bool withDocuments : {true, false}) {
            QTemporaryDir home;
            if (withDocuments) QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
            // Both variables belong to the whole process, so their values are kept for the tests
            // that follow.
            const QByteArray oldHome = qgetenv("HOME");
            const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
            qputenv("HOME", home.path().toLocal8Bit());
            // Without this variable the configuration folder falls back to .config below the
            // temporary home, so folder settings of the real user cannot decide the result.
            qunsetenv("XDG_CONFIG_HOME");
            Shell shell;
            test::ScriptedAnswers answers;
            answers.file(QString());
            shell.form->action("MenuFile_Read")->trigger();
            // Put back before the first check: a failing QCOMPARE leaves the function at once, and
            // later tests would then run with a home that has been deleted.
            qputenv("HOME", oldHome);
            // A null value means the variable was not set before. It then stays unset, which is
            // not the same as setting it to nothing.
            if (!oldConfig.isNull()) qputenv("XDG_CONFIG_HOME", oldConfig);
            QCOMPARE(answers.dialogs.size(), std::size_t(1));
            const QString folder = withDocuments ? home.path() + QStringLiteral("/Documents") : home.path();
            QCOMPARE(answers.dialogs.front().initialPath, folder + QStringLiteral("/新規データ"));
        }
    }

    // Follows one successful read from the dialog request through the window and the session to
    // the settings file, then opens the dialog again to see where it starts.
    void readThroughTheDialog() {
        Shell shell;
        const QString path = shell.copyExample("office-floor.Tav");
        test::ScriptedAnswers answers;
        answers.file(path);
        shell.form->action("MenuFile_Read")->trigger();
        QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join("|")));
        QCOMPARE(answers.dialogs.size(), std::size_t(1));
        const ui::FileDialogRequest& request = answers.dialogs.front();
        QCOMPARE(request.mode, ui::FileDialogRequest::Open);
        QCOMPARE(request.title, QStringLiteral("『 ZOLK-Tav ﾃﾞｰﾀ読込み 』"));
        // No project is open yet, so the dialog proposes the name of a new one; only the end is
        // compared because the folder depends on the user.
        QVERIFY(request.initialPath.endsWith(QStringLiteral("/新規データ")));
        QCOMPARE(request.defaultSuffix, QStringLiteral("Tav"));
        // The suffix is listed in three spellings, as file patterns can be case sensitive.
        QVERIFY(request.filter.startsWith(QStringLiteral("ZOLK-Tav ﾃﾞｰﾀﾌｧｲﾙ(*.Tav *.TAV *.tav)")));
        QVERIFY(request.filter.endsWith(QStringLiteral(";;すべてのﾌｧｲﾙ(*.*)")));

        QCOMPARE(shell.form->windowTitle(), Title + "office-floor.Tav");
        QCOMPARE(shell.state().CurrentFile, U8(path));
        QCOMPARE(shell.state().DataFolder, U8(shell.dir.path()));
        // Filling the window with the beams must not count as a change by the user.
        QCOMPARE(shell.context.Modified(), false);
        const int count = shell.state().project.Settings.BeamCount;
        // Guards the comparison with the first three names below.
        QVERIFY(count >= 3);
        QStringList names = ListItems(shell.form->beamList());
        QCOMPARE(names.size(), count);
        QCOMPARE(names.mid(0, 3), (QStringList{"G1", "G2", "G3"}));
        QCOMPARE(shell.form->beamList()->currentRow(), 0);
        // The list counts rows from 0 and the counter shows beams from 1, so row 0 is shown as
        // "1/" and the number of beams.
        QCOMPARE(shell.form->controls().get<QLabel>(names::BeamCounter)->text(), QStringLiteral("1/%1").arg(count));
        // Saving and calculating become possible with a project open; newProject checks that the
        // overwrite command is switched off again.
        QVERIFY(shell.form->action(names::OverWriteItem)->isEnabled());
        QVERIFY(shell.form->action("MenuJob_Go")->isEnabled());
        // The recent files and the settings file follow.
        QCOMPARE(shell.form->recentFiles().entries(), std::vector<std::string>{U8(path)});
        QVERIFY(shell.form->findChild<QAction*>("MenuFile_UsedFile_0")->isVisible());
        const SettingsData settings = ReadSettings(shell);
        // The file on disk already holds the new entry, so the settings are written by the read
        // itself and not only when the window closes.
        QCOMPARE(settings.RecentFiles, std::vector<std::string>{U8(path)});
        QCOMPARE(settings.DataFolder, U8(shell.dir.path()));
        QCOMPARE(settings.CurrentFile, U8(path));

        // The next dialog starts in that folder with the project's name.
        answers.file(QString());
        // The null name queued before this cancels the dialog; only its starting path matters
        // here.
        shell.form->action("MenuFile_Read")->trigger();
        QCOMPARE(answers.dialogs.back().initialPath, shell.dir.path() + "/office-floor.Tav");
    }

    // A refused or failed read changes nothing: project, file, title, recent
    // list and flags stay; the message says why.
    void refusedReadsChangeNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("foreign") << "foreign";
        QTest::newRow("damaged") << "damaged";
        QTest::newRow("cancel") << "cancel";
    }
    // Reads a good project first, so there is something to lose, takes a snapshot of everything a
    // read touches, and then tries the bad read.
    void refusedReadsChangeNothing() {
        QFETCH(QString, kind);
        Shell shell;
        const QString first = shell.copyExample("workshop-conventional.Tav");
        test::ScriptedAnswers answers;
        answers.file(first);
        shell.form->action("MenuFile_Read")->trigger();
        // With changes pending the next read would first ask about them, and the number of
        // questions counted below would be wrong.
        shell.context.MarkClean();
        // A copy, not a reference: the comparison after the failed read needs the old values.
        const Project before = shell.state().project;
        const QString title = shell.form->windowTitle();
        const QStringList names = ListItems(shell.form->beamList());
        const QByteArray settings = Bytes(shell.file("ZOLKTav.INI"));

        // For "cancel" no branch sets the path, and a null name is how the script cancels a
        // dialog.
        QString path;
        if (kind == "foreign") path = WriteForeign(shell);
        if (kind == "damaged") path = WriteDamaged(shell);
        answers.file(path);
        // Forgets earlier questions, so that asked[0] is the first one raised by this read.
        answers.asked.clear();
        shell.form->action("MenuFile_Read")->trigger();

        QCOMPARE(shell.state().project, before);
        QCOMPARE(shell.state().CurrentFile, U8(first));
        QCOMPARE(shell.form->windowTitle(), title);
        QCOMPARE(ListItems(shell.form->beamList()), names);
        QCOMPARE(shell.form->recentFiles().entries(), std::vector<std::string>{U8(first)});
        // Comparing the bytes also catches a settings file rewritten with a different folder or
        // recent list.
        QCOMPARE(Bytes(shell.file("ZOLKTav.INI")), settings);
        if (kind == "cancel") {
            // The user who cancels knows it already, so no message may follow.
            QVERIFY(answers.asked.empty());
            return;
        }
        QCOMPARE(answers.asked.size(), std::size_t(1));
        QCOMPARE(answers.asked[0].title, QStringLiteral("確認ﾒｯｾｰｼﾞ"));
        QCOMPARE(answers.asked[0].style, int(ui::StyleOk));
        if (kind == "foreign") {
            // The foreign file is named by its file name alone, while the damaged one below is
            // named with its full path.
            QCOMPARE(answers.lastText(), QStringLiteral("このファイルは、[ ZOLK-Tav /鉄骨梁断面算定 ] のデータではありません。"
                                                        "\r\rファイル名: notes.Tav"));
        } else {
            // Only the start is compared; the reason that follows depends on where the read
            // failed.
            QVERIFY2(answers.lastText().startsWith(path + QStringLiteral(" を読み込めません。\r")),
                     qPrintable(answers.lastText()));
        }
    }

    // The question before a read, a recent file or a new project when the data
    // changed: No stops before anything happens.
    void changedDataQuestions_data() {
        // Each row pairs a menu or toolbar item with its question; %1 stands for the path of the
        // open project, filled in when the texts are compared.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("question");
        // The menu item, the toolbar button and the recent entry must ask in the same words, so
        // they share one text; the two ways to a new project share another.
        const QString read = QStringLiteral("データは変更されています。\r\r(%1)\r\rこのまま保存せず、読込みますか？");
        QTest::newRow("read") << "MenuFile_Read" << read;
        QTest::newRow("toolbar read") << "Toolbar1_3" << read;
        // Only one project has been read at this point, so this entry leads back to the file that
        // is already open.
        QTest::newRow("recent") << "MenuFile_UsedFile_1" << read;
        const QString fresh =
            QStringLiteral("現在、入力中のデータは、変更されています。\r\r(%1)\r\rこのまま、新規データを作成しますか？");
        QTest::newRow("new") << "MenuFile_New" << fresh;
        QTest::newRow("toolbar new") << "Toolbar1_2" << fresh;
    }
    void changedDataQuestions() {
        QFETCH(QString, item);
        QFETCH(QString, question);
        Shell shell;
        const QString path = shell.copyExample("office-floor.Tav");
        test::ScriptedAnswers answers;
        answers.file(path);
        shell.form->action("MenuFile_Read")->trigger();
        // Raises the changed flag without touching the data, so the project can still be compared
        // with the copy taken next.
        shell.context.NoteProjectChange();
        const Project before = shell.state().project;
        answers.dialogs.clear();
        answers.asked.clear();

        answers.answer(ui::ResultNo);
        QAction* action = shell.form->action(item);
        // An item that the form's own lookup does not find is searched for among its child actions
        // by object name.
        if (!action) action = shell.form->findChild<QAction*>(item);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(answers.texts(), QStringList{question.arg(path)});
        QCOMPARE(answers.asked[0].style, int(ui::StyleSaveDontSaveCancel));
        QCOMPARE(answers.asked[0].title, QStringLiteral("確認ﾒｯｾｰｼﾞ"));
        // The question comes before the file dialog: after No, no dialog may have been opened.
        QVERIFY(answers.dialogs.empty());
        QCOMPARE(shell.context.Modified(), true);
        QCOMPARE(shell.state().CurrentFile, U8(path));
        QCOMPARE(shell.state().project, before);

        // Yes goes on.
        answers.answer(ui::ResultYes).file(QString());
        // The null file name is there for the two read rows, which go on to a dialog. New and
        // recent open none and leave it unused, so allAnswered is not checked here.
        action->trigger();
        // What Yes leads to depends on the item: a new project gets the default name, a recent
        // file is read again, which clears the flag, and a read opens its dialog.
        if (item.contains("New") || item == "Toolbar1_2") {
            QCOMPARE(shell.state().CurrentFile, std::string("新規データ"));
            QCOMPARE(shell.context.Modified(), false);
        } else if (item.contains("UsedFile")) {
            QCOMPARE(shell.context.Modified(), false);  // read again
        } else {
            QCOMPARE(answers.dialogs.size(), std::size_t(1));
        }
    }

    // Starts from an open project with a cleared input area, so that whatever New fails to reset
    // would still show.
    void newProject() {
        Shell shell;
        test::ScriptedAnswers answers;
        answers.file(shell.copyExample("office-floor.Tav"));
        shell.form->action("MenuFile_Read")->trigger();
        shell.context.ClearInput();  // input that belongs to no beam
        shell.form->action("MenuFile_New")->trigger();
        QVERIFY(answers.asked.empty());  // nothing changed: no question
        QCOMPARE(shell.form->windowTitle(), Title + "新規データ");
        QCOMPARE(shell.state().CurrentFile, std::string("新規データ"));
        QCOMPARE(shell.form->beamList()->count(), 0);
        QCOMPARE(shell.state().project.Settings.BeamCount, int16_t(0));
        // Record 1 can be read although the count is 0, so a G1 left over from the old project
        // would be found here.
        QCOMPARE(shell.state().project.Beam(1).MemberName, std::string());
        // The unit comes from the defaults, not from the project that was open before.
        QCOMPARE(shell.state().project.Settings.UnitMode, shell.state().defaults.UnitModeDefault);
        // Beams count from 1, and the current beam is 1 even while the project has none.
        QCOMPARE(shell.state().CurrentBeam, int16_t(1));
        QCOMPARE(shell.context.Modified(), false);
        QCOMPARE(shell.context.InputEdited(), false);
        // ClearInput left the input area without a beam; a new project must bind it again, or what
        // is typed next would belong to nothing.
        QCOMPARE(shell.context.Binding() == InputBinding::Detached, false);
        QVERIFY(!shell.form->action(names::OverWriteItem)->isEnabled());
        QCOMPARE(shell.form->controls().get<QLabel>(names::BeamCounter)->text(), QString());
        // A new project never enters the recent list.
        QCOMPARE(shell.form->recentFiles().entries().size(), std::size_t(1));
    }

    // Saving under another name writes the same bytes as the file read.
    void saveAsWritesTheSameBytes() {
        Shell shell;
        const QString original = shell.copyExample("office-floor.Tav");
        test::ScriptedAnswers answers;
        answers.file(original);
        shell.form->action("MenuFile_Read")->trigger();
        // Sets the flag first, so that finding it cleared after the save proves something.
        shell.context.NoteProjectChange();
        QDir().mkpath(shell.file("other"));
        // Given without a suffix, so the file written must be "copy.Tav" and every name taken from
        // it must carry the suffix too.
        const QString copy = shell.file("other/copy");  // the suffix is added
        answers.file(copy);
        shell.form->action(names::SaveAsItem)->trigger();
        QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join("|")));
        const ui::FileDialogRequest& request = answers.dialogs.back();
        QCOMPARE(request.mode, ui::FileDialogRequest::Save);
        QCOMPARE(request.title, QStringLiteral("『 ZOLK-Tav ﾃﾞｰﾀ保存 』"));
        // The dialog proposes the open file under its present name and folder.
        QCOMPARE(request.initialPath, shell.dir.path() + "/office-floor.Tav");
        QCOMPARE(Bytes(copy + ".Tav"), Bytes(original));
        QCOMPARE(shell.state().CurrentFile, U8(copy + ".Tav"));
        // The data folder follows the save, as it follows a read.
        QCOMPARE(shell.state().DataFolder, U8(shell.file("other")));
        QCOMPARE(shell.context.Modified(), false);
        QCOMPARE(shell.form->windowTitle(), Title + "copy.Tav");
        // The newest file stands first, and the original stays in the list behind it.
        QCOMPARE(shell.form->recentFiles().entries(), (std::vector<std::string>{U8(copy + ".Tav"), U8(original)}));
        QCOMPARE(ReadSettings(shell).RecentFiles.size(), std::size_t(2));
    }

    void saveAsQuestionsAndCancel_data() {
        QTest::addColumn<bool>("cancelDialog");
        QTest::newRow("overwrite no") << false;
        QTest::newRow("dialog cancel") << true;
    }
    // Stops the save at either of its two exits, the dialog or the overwrite question, and checks
    // that the edited input is still waiting.
    void saveAsQuestionsAndCancel() {
        QFETCH(bool, cancelDialog);
        Shell shell;
        const QString path = shell.copyExample("office-floor.Tav");
        const QString other = shell.copyExample("workshop-conventional.Tav");
        test::ScriptedAnswers answers;
        answers.file(path);
        shell.form->action("MenuFile_Read")->trigger();
        // The shown beam edited: a save would store the edits first.
        shell.context.NoteInputEdit();
        answers.asked.clear();
        if (cancelDialog) {
            answers.file(QString());
        } else {
            // Chooses a file that exists, then answers No when asked whether to overwrite it.
            answers.file(other).answer(ui::ResultNo);
        }
        shell.form->action(names::SaveAsItem)->trigger();
        // Shows that the dialog, and in the first row the question as well, really came up;
        // without this a command that did nothing would pass.
        QVERIFY(answers.allAnswered());
        if (!cancelDialog) {
            QCOMPARE(answers.texts(),
                     QStringList{other + QStringLiteral("\r\rはすでに存在します。\r\r上書きしてもよろしいですか？")});
            QCOMPARE(answers.asked[0].style, int(ui::StyleYesNo));
        }
        // The other project is compared with the example it was copied from, so even a partly
        // written file would be noticed.
        QCOMPARE(Bytes(other), Bytes(QStringLiteral(ZOLK_SOURCE_DIR "/examples/workshop-conventional.Tav")));
        QCOMPARE(shell.state().CurrentFile, U8(path));
        QCOMPARE(shell.context.Modified(), true);
        QCOMPARE(shell.context.InputEdited(), true);  // nothing was applied
    }

    // 名前を付けて保存 onto the program's own files (by their name, another
    // spelling or a link; present or not yet) is refused with a message naming
    // the file, before the overwrite question: the settings write that follows
    // every save, or the window places at the end, would replace the project.
    void saveAsRefusesTheProgramsOwnFiles() {
        Shell shell;
        const QString path = shell.copyExample("office-floor.Tav");
        test::ScriptedAnswers answers;
        answers.file(path);
        shell.form->action("MenuFile_Read")->trigger();
        shell.context.NoteProjectChange();
        const QString ini = shell.file("ZOLKTav.INI");
        // The read has already written the settings file, so the link made next has a target.
        QVERIFY(QFile::exists(ini));
        QVERIFY(QFile::link(ini, shell.file("link.Tav")));
        const QString titleBefore = shell.form->windowTitle();
        // The settings file is reached by its plain name, by a path with "/./" in it and through a
        // link ending in .Tav. A comparison of plain path texts would miss the last two.
        const struct {
            QString chosen;
            QString what;
        } cases[] = {
            {ini, QStringLiteral("設定ファイル")},
            {shell.dir.path() + QStringLiteral("/./ZOLKTav.INI"), QStringLiteral("設定ファイル")},
            {shell.file("link.Tav"), QStringLiteral("設定ファイル")},
            {shell.file("ZOLKTav-window.ini"), QStringLiteral("ウィンドウの位置を記録するファイル")},
            {shell.file("ZolkTav.Def"), QStringLiteral("デフォルト値のファイル")},
        };
        for (const auto& c : cases) {
            // Taken again in each round, so a round is compared with the state just before it.
            const QByteArray iniBefore = Bytes(ini);
            answers.asked.clear();
            // The single OK belongs to the refusal. An overwrite question coming first would use
            // it up, and the compared texts would differ.
            answers.file(c.chosen).answer(ui::ResultOk);
            shell.form->action(names::SaveAsItem)->trigger();
            QVERIFY2(answers.allAnswered(), qPrintable(c.chosen));
            // The message repeats the path as it was chosen, not the file it leads to, so the user
            // recognises his own input.
            QCOMPARE(answers.texts(), QStringList{c.chosen + QStringLiteral("\r\rは、") + c.what +
                                                  QStringLiteral("です。\r\rデータをここに保存することはできません。"
                                                                 "別の名前を指定してください。")});
            QCOMPARE(Bytes(ini), iniBefore);
            QCOMPARE(shell.state().CurrentFile, U8(path));
            QCOMPARE(shell.context.Modified(), true);
            QCOMPARE(shell.form->windowTitle(), titleBefore);
        }
        // The window places may be written while the test runs; if the file exists, it must begin
        // like an INI section and not like a project.
        QVERIFY(!QFile::exists(shell.file("ZOLKTav-window.ini")) || Bytes(shell.file("ZOLKTav-window.ini")).startsWith("["));
        Project stillSettings;
        // The settings file must not read as a project, which it would if a save had gone through.
        QVERIFY(!ReadProjectFile(U8(ini), stillSettings).ok);

        // The session refuses it too, whoever asks.
        const CommandResult direct = shell.context.SaveProject(U8(shell.file("ZolkTav.Def")));
        QVERIFY(!direct.ok());
        // Called without the menu, so the check has to sit in the session as well. The fault sets
        // this refusal apart from a write that failed.
        QCOMPARE(direct.file.fault, FileFault::ProgramFile);
        QCOMPARE(shell.state().CurrentFile, U8(path));
    }

    // The title marks unsaved changes with "*" from the first edit until the save.
    void titleMarksUnsavedChanges() {
        Shell shell;
        test::ScriptedAnswers answers;
        answers.file(shell.copyExample("office-floor.Tav"));
        shell.form->action("MenuFile_Read")->trigger();
        QCOMPARE(shell.form->windowTitle(), Title + "office-floor.Tav");
        auto* name = shell.form->controls().get<QLineEdit>(names::MemberNameBox);
        name->setFocus();
        // One real key press in the name box must be enough; the beam has not been stored yet,
        // only its input edited.
        QTest::keyClicks(name, "x");
        QCOMPARE(shell.form->windowTitle(), Title + "office-floor.Tav*");
        // Answers the question whether to overwrite the open file.
        answers.answer(ui::ResultYes);
        shell.form->action(names::OverWriteItem)->trigger();
        QVERIFY(answers.allAnswered());
        // The star goes only because the save also stored the pending edit; an edit still open
        // would keep it.
        QCOMPARE(shell.form->windowTitle(), Title + "office-floor.Tav");
    }

    // Tries the same command twice, first refused from the menu and then accepted from the
    // toolbar, and reads the file back to see the change in it.
    void overWrite() {
        Shell shell;
        const QString path = shell.copyExample("office-floor.Tav");
        test::ScriptedAnswers answers;
        answers.file(path);
        shell.form->action("MenuFile_Read")->trigger();
        test::EditProject(shell.context, [](Project& p) { p.Beam(1).MemberName = "G1-changed"; });
        shell.context.NoteProjectChange();
        const QString question = QStringLiteral("入力データを上書き保存します｡\r\r( %1 )\r\rよろしいですか？").arg(path);
        const QByteArray before = Bytes(path);

        answers.answer(ui::ResultNo);
        shell.form->action(names::OverWriteItem)->trigger();
        QCOMPARE(answers.lastText(), question);
        // After No the file keeps its bytes and the data stays marked as changed.
        QCOMPARE(Bytes(path), before);
        QCOMPARE(shell.context.Modified(), true);

        answers.answer(ui::ResultYes);
        shell.form->action("Toolbar1_4")->trigger();
        QCOMPARE(answers.beeps, 0);
        QVERIFY(Bytes(path) != before);
        QCOMPARE(shell.context.Modified(), false);
        Project read;
        QVERIFY(ReadProjectFile(U8(path), read).ok);
        // Differing bytes alone could also be a damaged file; reading the new name back shows that
        // the project was stored.
        QCOMPARE(read.Beam(1).MemberName, std::string("G1-changed"));
        // The only dialog is the one that opened the project: a project with a file is saved
        // without asking for a name.
        QVERIFY(answers.dialogs.size() == 1);
    }

    // 上書き保存 over a file another program wrote since it was read asks
    // first, No (which keeps the other's file) being the default; the file
    // written here is not asked about again, nor one that is gone.
    void overWriteOfAFileChangedOnDiskAsks() {
        // Goes through four saves in a row: refused over the foreign change, accepted over it,
        // repeated, and repeated after the file was deleted. Each depends on what the one before
        // left on the disk.
        Shell shell;
        const QString path = shell.copyExample("office-floor.Tav");
        const QString other = QStringLiteral(ZOLK_SOURCE_DIR "/examples/workshop-conventional.Tav");
        test::ScriptedAnswers answers;
        answers.file(path);
        shell.form->action("MenuFile_Read")->trigger();
        test::EditProject(shell.context, [](Project& p) { p.Beam(1).MemberName = "G1-here"; });
        shell.context.NoteProjectChange();
        // Removed first, because QFile::copy does not overwrite an existing file.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(other, path));  // written by someone else
        const QByteArray theirs = Bytes(path);
        const QString changed = path + QStringLiteral("\r\rは読込み後に変更されています。上書きしますか？");

        answers.asked.clear();
        // Yes answers the usual overwrite question, No the second one about the file changed since
        // it was read.
        answers.answer(ui::ResultYes).answer(ui::ResultNo);
        shell.form->action(names::OverWriteItem)->trigger();
        QVERIFY(answers.allAnswered());
        QCOMPARE(answers.asked.size(), std::size_t(2));
        QCOMPARE(answers.asked[1].text, changed);
        // Pressing Enter without reading must keep the other program's work.
        QCOMPARE(answers.asked[1].defaultResult, int(ui::ResultNo));
        QCOMPARE(Bytes(path), theirs);
        QCOMPARE(shell.context.Modified(), true);

        answers.asked.clear();
        answers.answer(ui::ResultYes).answer(ui::ResultYes);
        shell.form->action(names::OverWriteItem)->trigger();
        QVERIFY(answers.allAnswered());
        QCOMPARE(answers.asked.size(), std::size_t(2));
        // Two times Yes goes through, and the file now holds this window's version.
        QCOMPARE(shell.context.Modified(), false);
        Project read;
        QVERIFY(ReadProjectFile(U8(path), read).ok);
        QCOMPARE(read.Beam(1).MemberName, std::string("G1-here"));

        // Saved here: the next 上書き保存 asks only its own question.
        shell.context.NoteProjectChange();
        answers.asked.clear();
        answers.answer(ui::ResultYes);
        shell.form->action(names::OverWriteItem)->trigger();
        QVERIFY(answers.allAnswered());
        // The save took note of the file it wrote itself; otherwise its own write would look like
        // a change from outside.
        QCOMPARE(answers.asked.size(), std::size_t(1));

        // Gone since: saving puts it back without the question.
        QVERIFY(QFile::remove(path));
        shell.context.NoteProjectChange();
        answers.asked.clear();
        answers.answer(ui::ResultYes);
        shell.form->action(names::OverWriteItem)->trigger();
        QVERIFY(answers.allAnswered());
        // With the file gone there is no other version to lose, so only the usual question
        // remains.
        QCOMPARE(answers.asked.size(), std::size_t(1));
        QVERIFY(QFile::exists(path));
    }

    // A new project has no file to write over, so the overwrite command must turn into a save with
    // a name dialog.
    void overWriteOfANewProjectAsksForAName() {
        Shell shell;
        // Gives the project one beam directly, since nothing is read here that would bring beams
        // along.
        test::EditProject(shell.context, [](Project& p) { p.Settings.BeamCount = 1; });
        shell.form->SetSaveCommandsEnabled(true);  // as when a beam is added
        test::EditProject(shell.context, [](Project& p) { p.Beam(1).MemberName = "B1"; });
        shell.context.NoteProjectChange();
        test::ScriptedAnswers answers;
        answers.file(shell.file("first.Tav"));
        shell.form->action(names::OverWriteItem)->trigger();
        QCOMPARE(answers.dialogs.size(), std::size_t(1));
        QCOMPARE(answers.dialogs[0].mode, ui::FileDialogRequest::Save);
        // Once a name was chosen there is nothing to ask: the chosen file does not exist yet.
        QVERIFY(answers.asked.empty());
        QVERIFY(QFile::exists(shell.file("first.Tav")));
        QCOMPARE(shell.form->windowTitle(), Title + "first.Tav");
    }

    // Going back to correct the input stops the save.
    void correctingTheInputStopsASave() {
        Shell shell;
        test::EditProject(shell.context, [](Project& p) { p.Settings.BeamCount = 1; });
        shell.form->SetSaveCommandsEnabled(true);  // as when a beam is added
        shell.context.NoteInputEdit();  // beam 1 edited into an empty input area
        test::ScriptedAnswers answers;
        // The edited input has to be stored in the project before it is saved; Cancel answers the
        // message this raises and goes back to the input.
        answers.file(shell.file("never.Tav")).answer(ui::ResultCancel);
        shell.form->action(names::SaveAsItem)->trigger();
        // Neither the file nor the new name may appear, although a name had been queued for the
        // dialog.
        QVERIFY(!QFile::exists(shell.file("never.Tav")));
        QCOMPARE(shell.state().CurrentFile, std::string("新規データ"));
    }

    // A failed save says so, keeps the old name and leaves the data marked as
    // changed, so that quitting still warns.
    void failedSaveKeepsModified() {
        Shell shell;
        test::EditProject(shell.context, [](Project& p) { p.Settings.BeamCount = 1; });
        shell.form->SetSaveCommandsEnabled(true);  // as when a beam is added
        shell.context.NoteProjectChange();
        test::ScriptedAnswers answers;
        // The folder is never made, so the write has to fail.
        const QString target = shell.file("missing-folder/x.Tav");
        answers.file(target);
        shell.form->action(names::SaveAsItem)->trigger();
        QCOMPARE(answers.asked.size(), std::size_t(1));
        QVERIFY2(answers.lastText().startsWith(target + QStringLiteral(" を保存できません。\r")),
                 qPrintable(answers.lastText()));
        // The reason names the missing folder, which tells the user more than the file name alone.
        QVERIFY(answers.lastText().contains(QStringLiteral("フォルダ ") + shell.file("missing-folder")));
        QCOMPARE(shell.state().CurrentFile, std::string("新規データ"));
        QCOMPARE(shell.context.Modified(), true);
        // The old name, still marked as changed.
        QCOMPARE(shell.form->windowTitle(), Title + "新規データ*");
        // A file that was never written must not be offered as a recent one.
        QVERIFY(shell.form->recentFiles().entries().empty());
        // Closing must still ask about the changes. Had the failed save cleared the flag, the
        // window would close and the work would be lost without a word.
        answers.answer(ui::ResultNo);
        shell.form->close();
        QVERIFY(answers.lastText().startsWith(QStringLiteral("データは変更されています。")));
    }

    // A folder without write permission: the save needs a temporary file there.
    void readOnlyFolderIsNamed() {
        // Root passes over the permission bits, so the save would succeed and the test would say
        // nothing.
        if (geteuid() == 0) QSKIP("root may write into any folder");
        Shell shell;
        const QString folder = shell.file("locked");
        QDir().mkpath(folder);
        // Reading and entering stay allowed, so the folder is found and only making a file in it
        // fails.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        test::EditProject(shell.context, [](Project& p) { p.Settings.BeamCount = 1; });
        shell.form->SetSaveCommandsEnabled(true);
        test::ScriptedAnswers answers;
        answers.file(folder + "/x.Tav");
        shell.form->action(names::SaveAsItem)->trigger();
        // Write permission comes back before the checks, since a failing check returns at once and
        // the folder could then not be cleared away.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(answers.lastText().contains(QStringLiteral("フォルダ ") + folder), qPrintable(answers.lastText()));
        QCOMPARE(shell.context.Modified(), true);
    }

    // The temporary file of the atomic save stays within the name limit.
    void longestFileNameSaves() {
        Shell shell;
        test::EditProject(shell.context, [](Project& p) { p.Settings.BeamCount = 1; });
        shell.form->SetSaveCommandsEnabled(true);  // as when a beam is added
        // 251 letters and the 4 of ".Tav" make 255, the usual limit for one file name on Linux. A
        // temporary name made by adding to this one would be too long.
        const QString name = QString(251, QLatin1Char('n')) + QStringLiteral(".Tav");
        QCOMPARE(name.size(), 255);
        test::ScriptedAnswers answers;
        answers.file(shell.file(name));
        shell.form->action(names::SaveAsItem)->trigger();
        QVERIFY2(answers.asked.empty(), qPrintable(answers.lastText()));
        QVERIFY(QFile::exists(shell.file(name)));
        // A third file here would be a temporary one left behind by the save.
        QCOMPARE(QDir(shell.dir.path()).entryList(QDir::Files).size(), 2);  // the project and the settings
    }

    void projectNamedAtStart_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("good") << "good";
        QTest::newRow("damaged") << "damaged";
        QTest::newRow("foreign") << "foreign";
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("fifo") << "fifo";
    }
    // Opens a project as when it is named on the command line, without a dialog. A path that
    // cannot be read must give one message and leave the window with a new project.
    void projectNamedAtStart() {
        QFETCH(QString, kind);
        Shell shell;
        // This path is not created, which is what the "missing" row needs; the other rows replace
        // it.
        QString path = shell.file("gone.Tav");
        if (kind == "good") path = shell.copyExample("office-floor.Tav");
        if (kind == "damaged") path = WriteDamaged(shell);
        if (kind == "foreign") path = WriteForeign(shell);
        if (kind == "folder") {
            path = shell.file("folder.Tav");
            QVERIFY(QDir().mkdir(path));
        }
        if (kind == "fifo") {
            path = shell.file("fifo.Tav");
            // Opening a FIFO for reading normally waits for a writer, and here none comes. The
            // program has to see what kind of file it is before reading, or the start would hang.
            QCOMPARE(mkfifo(path.toLocal8Bit().constData(), 0644), 0);
        }
        test::ScriptedAnswers answers;
        const bool opened = shell.form->fileCommands().OpenAtStart(path);
        QCOMPARE(opened, kind == "good");
        if (opened) {
            QVERIFY(answers.asked.empty());
            QCOMPARE(shell.form->windowTitle(), Title + "office-floor.Tav");
            QVERIFY(shell.form->beamList()->count() > 0);
        } else {
            QCOMPARE(answers.asked.size(), std::size_t(1));
            QCOMPARE(shell.form->windowTitle(), Title + "新規データ");
            QCOMPARE(shell.state().CurrentFile, std::string("新規データ"));
            // A path that failed at the start must not come back in the recent list.
            QVERIFY(shell.form->recentFiles().entries().empty());
        }
        if (kind == "missing") QVERIFY(answers.lastText().contains(QStringLiteral("を読み込めません。")));
        // A folder or a FIFO is said to be no file, not to be a file of another program.
        if (kind == "folder" || kind == "fifo")
            QCOMPARE(answers.lastText(), path + QStringLiteral(" を読み込めません。\rファイルではありません（フォルダなどです）。"));
    }

    // A project holding values that are not numbers names those beams once.
    void beamsWithValuesThatAreNotNumbersAreNamedOnOpening() {
        Shell shell;
        const QString path = shell.copyExample("office-floor.Tav");
        Project p;
        QVERIFY(ReadProjectFile(U8(path), p).ok);
        // The changes below need four beams and at least one load on beam 3; a smaller example
        // would leave them without effect.
        QVERIFY(p.Settings.BeamCount >= 4 && p.Beam(3).LoadCount >= 1);
        // One bad value of each kind, each in a different place: NaN in a span, plus infinity in a
        // load, minus infinity in a section value.
        p.Beam(2).Span = std::nanf("");
        p.Beam(3).LoadValue[0] = INFINITY;
        p.Beam(4).Ix = -INFINITY;
        QVERIFY(WriteProjectFile(U8(path), p).ok);
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultOk);
        // The project still opens; the message only points to the beams.
        QVERIFY(shell.form->fileCommands().OpenAtStart(path));
        QCOMPARE(answers.asked.size(), std::size_t(1));
        const QString text = answers.lastText();
        QVERIFY(text.startsWith(QStringLiteral("次の梁には、数値ではない値 (NaN, Inf) があります。")));
        // Blank lines divide the message into paragraphs, and the last of them holds one line for
        // each beam found: 2, 3 and 4 here.
        const QStringList lines = text.split(QStringLiteral("\r\r")).last().split(QLatin1Char('\r'));
        QCOMPARE(lines.size(), 3);
        // The blank after the number matters: without it "No.20" would match as well.
        QVERIFY(lines[0].startsWith(QStringLiteral("No.2 ")));
        QVERIFY(lines[1].startsWith(QStringLiteral("No.3 ")));
        QVERIFY(lines[2].startsWith(QStringLiteral("No.4 ")));
    }

    // 名前を付けて保存 over a file made read-only: refused with the reason, the
    // file keeps its bytes.
    void saveOverAReadOnlyFileIsRefused() {
        Shell shell;
        const QString source = shell.copyExample("office-floor.Tav");
        const QString target = shell.file("read-only.Tav");
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        // Takes away only the right to write, so the file can still be found and compared
        // afterwards.
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        test::ScriptedAnswers answers;
        QVERIFY(shell.form->fileCommands().OpenAtStart(source));
        answers.file(target).answer(ui::ResultYes).answer(ui::ResultOk);  // 上書きしますか → はい; the refusal
        shell.form->action(names::SaveAsItem)->trigger();
        QVERIFY(answers.allAnswered());
        QCOMPARE(answers.lastText(), target + QStringLiteral(" を保存できません。\r書き込みの許可がありません"
                                                             "（読み取り専用のファイルか、ほかのユーザーのファイルです）。"));
        // Replacing a file by renaming another over it needs permission for the folder only, so an
        // atomic save could get past a read-only file. The old bytes show that the file's own
        // permission was respected.
        QCOMPARE(test::Bytes(target), QByteArray("old"));
        QCOMPARE(shell.state().CurrentFile, U8(source));
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }

    // A name in CP932 bytes (a file from a Windows archive) opens as the command
    // line companion opens it.
    void projectNamedInCp932BytesAtStart() {
        Shell shell;
        // Copied under a plain name first, because the Qt file functions could not create the raw
        // name used next.
        const QString utf8 = shell.copyExample("office-floor.Tav", "x.Tav");
        // These two bytes are not valid UTF-8, so a QString could not carry them unchanged; the
        // name stays a std::string all the way.
        const std::string raw = U8(shell.dir.path()) + "/\x97\xc0.Tav";  // 梁.Tav in CP932
        QCOMPARE(::rename(utf8.toLocal8Bit().constData(), raw.c_str()), 0);
        test::ScriptedAnswers answers;
        QVERIFY(shell.form->fileCommands().OpenAtStart(raw));
        QVERIFY2(answers.asked.empty(), qPrintable(answers.texts().join("|")));
        // The session keeps the bytes as given, so a later save goes to the same file and not to a
        // converted name.
        QCOMPARE(shell.state().CurrentFile, raw);
        QVERIFY(shell.form->beamList()->count() > 0);
        ::unlink(raw.c_str());  // Qt cannot list the name to remove it
    }
};

// These tests show real widgets, so the main has to make a full application and needs a platform
// to run on.
QTEST_MAIN(FileMenuTest)
#include "file_menu_test.moc"
