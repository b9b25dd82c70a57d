// The recent-file entries of the File menu: built from the settings file at
// start, moved by reads and saves, a gone file refused and kept.
#include <QAction>
#include <QDir>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QtTest>

#include "main_window/file_commands.h"
#include "main_window/recent_files_menu.h"
#include "main_window/ui_setup.h"
#include "shell_fixture.h"
#include "storage/settings_file.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;
using test::Shell;
using ui::U8;

namespace {

QStringList Captions(ui::MainForm& form) {
    QStringList captions;
    for (int k = 1; QAction* a = form.recentFiles().entryAction(k); ++k) captions << a->text();
    return captions;
}

void WriteSettings(const Shell& shell, const std::vector<std::string>& recent, const std::string& folder = "") {
    SettingsData data;
    data.DataFolder = folder;
    data.CurrentFile = recent.empty() ? "新規データ" : recent.front();
    data.RecentFiles = recent;
    QVERIFY(WriteSettingsFile(U8(shell.file("ZOLKTav.INI")), data).ok);
}

}  // namespace

class RecentFilesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }

    // Read a project, quit, start again: the entry opens it.
    void entryOpensTheProjectAfterARestart() {
        Shell shell;
        const QString path = shell.copyExample("office-floor.Tav");
        {
            test::ScriptedAnswers answers;
            answers.file(path);
            shell.form->action("MenuFile_Read")->trigger();
        }
        shell.Restart();
        QCOMPARE(shell.state().CurrentFile, std::string("新規データ"));
        QCOMPARE(shell.state().DataFolder, U8(shell.dir.path()));
        QCOMPARE(Captions(*shell.form), QStringList{path});
        QVERIFY(shell.form->recentFiles().entryAction(0)->isVisible());
        // The entries sit between the printer item and the line above 終了.
        const QList<QAction*> items = shell.form->fileMenu()->actions();
        const int setup = items.indexOf(shell.form->action("MenuFile_Setup"));
        QCOMPARE(items.at(setup + 1)->objectName(), QStringLiteral("MenuFile_UsedFile_0"));
        QCOMPARE(items.at(setup + 2)->objectName(), QStringLiteral("MenuFile_UsedFile_1"));
        QCOMPARE(items.at(setup + 3)->objectName(), QStringLiteral("MenuFile_Sep2"));

        test::ScriptedAnswers answers;
        shell.form->recentFiles().entryAction(1)->trigger();
        QVERIFY(answers.asked.empty());
        QVERIFY(answers.dialogs.empty());
        QCOMPARE(shell.form->windowTitle(), QStringLiteral("ZOLK-Tav /鉄骨梁断面算定   office-floor.Tav"));
        QVERIFY(shell.form->beamList()->count() > 0);
    }

    // A file that is gone (perhaps on a drive not mounted now) is refused with a
    // message naming it and keeps its entry.
    void goneFileIsRefusedAndKept() {
        Shell shell;
        const QString kept = shell.copyExample("office-floor.Tav");
        const QString gone = shell.file("gone.Tav");
        WriteSettings(shell, {U8(gone), U8(kept)});
        shell.Restart();
        test::ScriptedAnswers answers;
        shell.form->recentFiles().entryAction(1)->trigger();
        QCOMPARE(answers.asked.size(), std::size_t(1));
        QVERIFY2(answers.lastText().startsWith(gone + QStringLiteral(" を読み込めません。")),
                 qPrintable(answers.lastText()));
        QCOMPARE(Captions(*shell.form), (QStringList{gone, kept}));
        QVERIFY(!QFile::exists(gone));  // not created either
        QCOMPARE(shell.state().CurrentFile, std::string("新規データ"));
    }

    void reopeningAnEntryMovesItToTheTop() {
        Shell shell;
        std::vector<std::string> paths;
        for (const char* name : {"a.Tav", "b.Tav", "c.Tav", "d.Tav"}) {
            paths.push_back(U8(shell.copyExample("office-floor.Tav", name)));
        }
        WriteSettings(shell, paths);
        shell.Restart();
        test::ScriptedAnswers answers;
        shell.form->recentFiles().entryAction(4)->trigger();
        QCOMPARE(shell.form->recentFiles().entries(),
                 (std::vector<std::string>{paths[3], paths[0], paths[1], paths[2]}));
        QCOMPARE(Captions(*shell.form).front(), ui::Q(paths[3]));
        SettingsData written;
        ReadSettingsFile(U8(shell.file("ZOLKTav.INI")), written);
        QCOMPARE(written.RecentFiles, shell.form->recentFiles().entries());
    }

    void handEditedListOfTwelve() {
        Shell shell;
        std::vector<std::string> paths;
        for (int i = 1; i <= 12; ++i) paths.push_back(U8(shell.file(QStringLiteral("p%1.Tav").arg(i))));
        WriteSettings(shell, paths);
        shell.Restart();
        QCOMPARE(Captions(*shell.form).size(), 12);
        QVERIFY(!shell.form->recentFiles().entryAction(13));
    }

    // A "&" in a path is shown as typed, not taken as an access key.
    void ampersandShownAsTyped() {
        Shell shell;
        const QString path = shell.copyExample("office-floor.Tav", "R&D.Tav");
        test::ScriptedAnswers answers;
        QVERIFY(shell.form->fileCommands().OpenAtStart(path));
        QAction* entry = shell.form->recentFiles().entryAction(1);
        QCOMPARE(entry->text(), QString(path).replace("&", "&&"));
        QCOMPARE(entry->data().toString(), path);
        shell.context.MarkClean();
        entry->trigger();
        QVERIFY(answers.asked.empty());
        QCOMPARE(shell.state().CurrentFile, U8(path));
    }

    // The list keeps names trimmed: an entry of a file saved under a name that
    // ends in a blank still opens that file.
    void nameWithATrailingBlankReopens() {
        Shell shell;
        const QString path = shell.copyExample("office-floor.Tav", "p.Tav ");
        const QString other = shell.copyExample("office-floor.Tav", "other.Tav");
        test::ScriptedAnswers answers;
        QVERIFY(shell.form->fileCommands().OpenAtStart(path));
        QVERIFY(shell.form->fileCommands().OpenAtStart(other));
        QAction* entry = shell.form->recentFiles().entryAction(2);
        QCOMPARE(entry->data().toString(), path.trimmed());
        shell.context.MarkClean();
        entry->trigger();
        QVERIFY(answers.asked.empty());
        QCOMPARE(shell.state().CurrentFile, U8(path));
    }

    // A file whose name the settings file cannot hold (a line break in a folder
    // name) stays in the menu for the run, and the user is told once that the
    // next start will not list it; one whose name is outside CP932 is kept.
    void aNameTheSettingsFileCannotHoldIsNamedOnce() {
        Shell shell;
        QVERIFY(QDir(shell.dir.path()).mkdir(QStringLiteral("設計\n2")));
        QVERIFY(QDir(shell.dir.path()).mkdir(QStringLiteral("設計😀")));
        const QString broken = shell.copyExample("office-floor.Tav", QStringLiteral("設計\n2/a.Tav"));
        const QString kept = shell.copyExample("office-floor.Tav", QStringLiteral("設計😀/a.Tav"));
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultOk);
        QVERIFY(shell.form->fileCommands().OpenAtStart(kept));
        QVERIFY(answers.asked.empty());
        QVERIFY(shell.form->fileCommands().OpenAtStart(broken));
        QCOMPARE(answers.asked.size(), size_t(1));
        QVERIFY(answers.asked[0].text.startsWith(QStringLiteral("次のファイルは、名前に設定ファイルへ保存できない文字があるため")));
        QVERIFY(answers.asked[0].text.contains(broken));
        QVERIFY(!answers.asked[0].text.contains(kept));
        QCOMPARE(Captions(*shell.form), (QStringList{broken, kept}));
        QVERIFY(shell.form->fileCommands().OpenAtStart(broken));
        QCOMPARE(answers.asked.size(), size_t(1));
        shell.Restart();
        QCOMPARE(Captions(*shell.form), QStringList{kept});
    }
};

QTEST_MAIN(RecentFilesTest)
#include "recent_files_test.moc"
