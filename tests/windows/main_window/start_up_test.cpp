// Start-up: what the settings and defaults files give the first window, the
// start values, and the working folder left alone in tests.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include "main_window/file_commands.h"
#include "main_window/recent_files_menu.h"
#include "session/start_up.h"
#include "main_window/ui_setup.h"
#include "model/units.h"
#include "shell_fixture.h"
#include "storage/defaults_file.h"
#include "storage/settings_file.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;
using test::Shell;
using ui::U8;

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }

    void firstStartUsesBuiltInDefaults() {
        Shell shell;
        const ProgramState& s = shell.state();
        QCOMPARE(s.defaults, BuiltInDefaults());
        QCOMPARE(s.DataFolder, std::string());
        QVERIFY(shell.form->recentFiles().entries().empty());
        QCOMPARE(s.CurrentBeam, int16_t(1));
        QCOMPARE(s.CurrentLoadType, int16_t(1));
        QCOMPARE(s.project.Settings.BeamCount, int16_t(0));
        // New projects start in SI: unit mode 3, and beam 1 carries the SI material.
        QCOMPARE(s.InputUnit, int16_t(1));
        QCOMPARE(s.OutputUnit, int16_t(1));
        QCOMPARE(s.project.Settings.UnitMode, int16_t(3));
        QCOMPARE(s.project.Settings.ReportHeading, std::string("梁断面算定結果"));
        QCOMPARE(s.project.Beam(1).Material.E, SiYoungsModulus);
        QCOMPARE(s.IniPath, U8(shell.file("ZOLKTav.INI")));
        QCOMPARE(s.DefaultsPath, U8(shell.file("ZolkTav.Def")));
        // Nothing is written just by starting.
        QVERIFY(QDir(shell.dir.path()).entryList(QDir::Files).isEmpty());
    }

    void filesOfAnEarlierRun() {
        Shell shell;
        SettingsData settings;
        settings.DataFolder = "/data/projects";
        settings.CurrentFile = "/data/projects/last.Tav";
        settings.RecentFiles = {"/data/projects/last.Tav", "/data/old.Tav"};
        QVERIFY(WriteSettingsFile(U8(shell.file("ZOLKTav.INI")), settings).ok);
        DefaultsRecord defaults = BuiltInDefaults();
        defaults.SimpleRatioLong = 500;
        defaults.ReportHeadingDefault = "構造計算書";
        QVERIFY(WriteDefaultsFile(U8(shell.file("ZolkTav.Def")), defaults).ok);
        shell.Restart();
        const ProgramState& s = shell.state();
        QCOMPARE(s.DataFolder, std::string("/data/projects"));
        QCOMPARE(s.CurrentFile, std::string("新規データ"));  // the last file is not opened again
        QCOMPARE(shell.form->recentFiles().entries(), settings.RecentFiles);
        QCOMPARE(s.defaults.SimpleRatioLong, 500);
        QCOMPARE(s.project.Settings.ReportHeading, std::string("構造計算書"));
    }

    // A defaults file with values the program cannot use: those fields take
    // their built-in values, one note names them, and leaving writes the repair.
    void unusableDefaultsTakeBuiltInValuesWithANote() {
        Shell shell;
        DefaultsRecord defaults = BuiltInDefaults();
        defaults.SimpleDeflLong = 0;
        defaults.UnitModeDefault = 7;
        defaults.SimpleRatioShort = 400;
        QVERIFY(WriteDefaultsFile(U8(shell.file("ZolkTav.Def")), defaults).ok);
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultOk);
        shell.Restart();
        QCOMPARE(answers.asked.size(), size_t(1));
        QVERIFY(answers.asked[0].text.contains(QStringLiteral("単純梁 長期たわみ量")));
        QVERIFY(answers.asked[0].text.contains(QStringLiteral("入出力単位")));
        const ProgramState& s = shell.state();
        QCOMPARE(s.defaults.SimpleDeflLong, 2.0f);
        QCOMPARE(s.defaults.UnitModeDefault, int16_t(3));
        QCOMPARE(s.defaults.SimpleRatioShort, 400);  // a usable value stays
        QCOMPARE(s.project.Settings.UnitMode, int16_t(3));
        QVERIFY(shell.context.DefaultsChanged());
    }

    // A damaged settings file (random bytes, a huge count, a file too large, a
    // folder): one note names it and what was kept, the damaged one is kept as
    // "ZOLKTav.INI.damaged", and a sound file holds what could be read.
    void aDamagedSettingsFileIsSaidOnceKeptAsideAndRewritten() {
        std::string noise;
        for (int i = 0; i < 300; ++i) noise.push_back(static_cast<char>((i * 97 + 13) & 0xFF));
        const std::string hugeCount = "[DataDir]\r\n/d\r\n[DataName]\r\n/d/a.Tav\r\n[DataHistory]\r\n99999999\r\n/d/kept.Tav\r\n";
        const std::string tooLarge = "[DataDir]\r\n/d\r\n[DataName]\r\n\r\n[DataHistory]\r\n1\r\n/d/kept.Tav\r\n" +
                                     std::string(3 << 20, 'x');
        const struct {
            const char* what;
            std::string bytes;
            bool folder;
            std::vector<std::string> kept;
        } cases[] = {
            {"random bytes", noise, false, {}},
            {"a huge count", hugeCount, false, {"/d/kept.Tav"}},
            {"3 MB", tooLarge, false, {"/d/kept.Tav"}},  // its first megabyte is read
            {"a folder", "", true, {}},
        };
        for (const auto& c : cases) {
            Shell shell;
            const QString ini = shell.file("ZOLKTav.INI");
            QFile::remove(ini);
            if (c.folder) {
                QVERIFY(QDir().mkpath(ini));
            } else {
                QFile out(ini);
                QVERIFY(out.open(QIODevice::WriteOnly));
                out.write(c.bytes.data(), static_cast<qint64>(c.bytes.size()));
            }
            test::ScriptedAnswers answers;
            answers.answer(ui::ResultOk);
            shell.Restart();
            QVERIFY2(answers.allAnswered(), c.what);
            QVERIFY2(answers.asked.size() == 1, c.what);
            const QString note = answers.asked[0].text;
            QVERIFY2(note.startsWith(QStringLiteral("設定ファイルが壊れています。\r\r(") + ini + QStringLiteral(")")), c.what);
            QVERIFY2(note.contains(QStringLiteral("最近使ったファイル %1 件").arg(c.kept.size())), c.what);
            QVERIFY2(note.contains(ini + QStringLiteral(".damaged")), c.what);
            QCOMPARE(shell.form->recentFiles().entries(), c.kept);
            QVERIFY2(QFileInfo(ini + QStringLiteral(".damaged")).exists(), c.what);
            if (!c.folder) QCOMPARE(test::Bytes(ini + QStringLiteral(".damaged")).toStdString(), c.bytes);
            QVERIFY2(QFileInfo(ini).isFile(), c.what);
            QVERIFY2(!SettingsFileDamaged(U8(ini)), c.what);
            answers.asked.clear();
            shell.Restart();
            QVERIFY2(answers.asked.empty(), c.what);
            QCOMPARE(shell.form->recentFiles().entries(), c.kept);
        }
    }

    // A file that is no defaults record (another file, random bytes, one cut
    // short, numbers no box of the dialog holds): every field takes its built-in
    // value, one note names the file and its copy; the damaged file is kept as
    // "ZolkTav.Def.damaged" and a sound one with the built-in values written.
    void aFileThatIsNoDefaultsRecordGivesTheBuiltInValuesWithANote() {
        std::string noise;
        for (int i = 0; i < 84; ++i) noise.push_back(static_cast<char>((i * 73 + 41) & 0xFF));
        DefaultsRecord wide = BuiltInDefaults();
        wide.ZxPercentDefault = 300505400;
        const std::string project = std::string("\x0a\x00ZOLK-Tav Ver 1.00", 19) + std::string(200, '\x01');
        const std::pair<const char*, std::string> cases[] = {
            {"random bytes", noise}, {"a project file", project}, {"empty", ""}, {"cut short", std::string(40, '\0')}};
        for (const auto& [what, bytes] : cases) {
            Shell shell;
            const std::string path = U8(shell.file("ZolkTav.Def"));
            QFile out(QString::fromStdString(path));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes.data(), static_cast<qint64>(bytes.size()));
            out.close();
            test::ScriptedAnswers answers;
            answers.answer(ui::ResultOk);
            shell.Restart();
            QVERIFY2(answers.asked.size() == 1, what);
            QVERIFY2(answers.asked[0].text.contains(QString::fromStdString(path)), what);
            QVERIFY2(answers.asked[0].text.contains(QStringLiteral("すべての項目に、初期値を使用します。")), what);
            QVERIFY2(answers.asked[0].text.contains(QString::fromStdString(path + ".damaged")), what);
            QCOMPARE(shell.state().defaults, BuiltInDefaults());
            QVERIFY(!shell.context.DefaultsChanged());
            QFile in(QString::fromStdString(path + ".damaged"));
            QVERIFY(in.open(QIODevice::ReadOnly));
            QCOMPARE(in.readAll().toStdString(), bytes);
            DefaultsRecord rewritten;
            QVERIFY2(ReadDefaultsFile(path, rewritten).ok, what);
            QCOMPARE(rewritten, BuiltInDefaults());
            // Said once: the next start finds a sound file.
            answers.asked.clear();
            shell.Restart();
            QVERIFY2(answers.asked.empty(), what);
        }
        Shell shell;
        QVERIFY(WriteDefaultsFile(U8(shell.file("ZolkTav.Def")), wide).ok);
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultOk);
        shell.Restart();
        QCOMPARE(answers.asked.size(), size_t(1));
        QCOMPARE(shell.state().defaults.ZxPercentDefault, 100);
    }

    // Two copies of the program on the same settings and defaults files: the
    // recent files of both are kept, newest first, and each writes only the
    // defaults it changed.
    void twoRunningCopiesKeepEachOthersChanges() {
        Shell a;
        ProjectSession contextB;
        auto formB = std::make_unique<ui::MainForm>(contextB);
        formB->StartUp(StartupPaths::InFolder(U8(a.dir.path()), ZOLK_BIN_DIR));
        const QString p1 = a.copyExample("office-floor.Tav"), p2 = a.copyExample("workshop-conventional.Tav");
        QVERIFY(a.form->fileCommands().OpenAtStart(p1));
        QVERIFY(formB->fileCommands().OpenAtStart(p2));
        QCOMPARE(formB->recentFiles().entries(), (std::vector<std::string>{U8(p2), U8(p1)}));

        // Each sets one default as デフォルト値 does, the other's write in between.
        DefaultsRecord mine = a.context.Defaults();
        mine.IxPercentDefault = 80;
        QVERIFY(a.context.SetDefaults(mine, a.context.DefaultsPath()).ok);
        DefaultsRecord theirs = contextB.Defaults();
        theirs.ZxPercentDefault = 90;
        QVERIFY(contextB.SetDefaults(theirs, contextB.DefaultsPath()).ok);
        WriteDefaultsOnUnload(a.context);
        WriteDefaultsOnUnload(contextB);
        formB.reset();

        a.Restart();
        QCOMPARE(a.form->recentFiles().entries(), (std::vector<std::string>{U8(p2), U8(p1)}));
        QCOMPARE(a.state().defaults.IxPercentDefault, 80);
        QCOMPARE(a.state().defaults.ZxPercentDefault, 90);
    }

    void workingFolderOnlyMovesForTheProgram() {
        const QString before = QDir::currentPath();
        Shell shell;
        QCOMPARE(QDir::currentPath(), before);
        const StartupPaths installed = StartupPaths::ForProgram();
        QVERIFY(QString::fromStdString(installed.settingsPath).endsWith("/ZOLKTav.INI"));
        QVERIFY(QString::fromStdString(installed.defaultsPath).endsWith("/ZolkTav.Def"));
    }
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
