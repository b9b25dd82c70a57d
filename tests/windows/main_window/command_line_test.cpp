// The options of the windows program, and the program itself answering
// --help and --version without a display.
#include <QProcess>
#include <QtTest>

#include "main_window/command_line.h"

using zolk::ui::ParseWindowCommandLine;
using zolk::ui::WindowCommandLine;

// Checks how the windows program answers its arguments, at two levels. The rows of parses_data go
// through ParseWindowCommandLine inside the test process, and WithoutQtOptions is called there
// too; the remaining tests start the built zolktav program and look at its exit code and output
// streams. Both levels expect the same codes: 0 for help and version, 2 for a refusal.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void parses_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("exit");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("portable");
        QTest::addColumn<QString>("textHas");
        QTest::newRow("nothing") << QStringList{} << false << 0 << "" << false << "";
        QTest::newRow("project") << QStringList{"a.Tav"} << false << 0 << "a.Tav" << false << "";
        QTest::newRow("portable") << QStringList{"--portable", "a.Tav"} << false << 0 << "a.Tav" << true << "";
        // After "--" a leading dash no longer makes an option, so "-odd-name.Tav" comes back as
        // the project.
        QTest::newRow("-- ends options") << QStringList{"--", "-odd-name.Tav"} << false << 0 << "-odd-name.Tav"
                                         << false << "";
        // Even the name of a known option is a project name after "--": exit stays false and the
        // program would go on to its window.
        QTest::newRow("-- then --version") << QStringList{"--", "--version"} << false << 0 << "--version" << false
                                           << "";
        QTest::newRow("--help") << QStringList{"--help"} << true << 0 << "" << false << "--portable";
        // Help ends the parse with code 0 although a project name follows it.
        QTest::newRow("-h") << QStringList{"-h", "a.Tav"} << true << 0 << "" << false << "PROJECT.Tav";
        QTest::newRow("--version") << QStringList{"--version"} << true << 0 << "" << false << "zolktav 2.";
        // A refusal has code 2, and its text must name the option that was not understood.
        QTest::newRow("unknown") << QStringList{"--bogus"} << true << 2 << "" << false << "bogus";
        QTest::newRow("unknown short") << QStringList{"-x", "a.Tav"} << true << 2 << "" << false << "x";
        QTest::newRow("two projects") << QStringList{"a.Tav", "b.Tav"} << true << 2 << "" << false
                                      << "one project";
        QTest::newRow("help names the program") << QStringList{"--help"} << true << 0 << "" << false
                                                << "Usage: zolktav [options]";
    }
    void parses() {
        QFETCH(QStringList, args);
        QFETCH(bool, exit);
        QFETCH(int, exitCode);
        QFETCH(QString, project);
        QFETCH(bool, portable);
        QFETCH(QString, textHas);
        // The parser takes the list as a program receives it, with the program name first; the
        // rows leave that name out.
        args.prepend(QStringLiteral("zolktav"));
        const WindowCommandLine line = ParseWindowCommandLine(args);
        QCOMPARE(line.exit, exit);
        QCOMPARE(line.exitCode, exitCode);
        QCOMPARE(line.project, project);
        QCOMPARE(line.portable, portable);
        QVERIFY2(line.text.contains(textHas), qPrintable(line.text));
        // The text counts as an error exactly when the code is not 0: help is no error, "--bogus"
        // with code 2 is one.
        QCOMPARE(line.textIsError, exitCode != 0);
    }

    // Today's program would open a window and read a file named "--version".
    void programAnswersWithoutADisplay() {
        for (const QString& option : {QStringLiteral("--version"), QStringLiteral("--help")}) {
            QProcess p;
            // The child gets a copy of this environment without the three variables that could
            // lead Qt to a platform or a display, so an answer that needed one would fail here.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
            p.setProcessEnvironment(env);
            p.start(QStringLiteral(ZOLK_BIN_DIR "/zolktav"), {option});
            QVERIFY(p.waitForFinished(20000));
            QCOMPARE(p.exitCode(), 0);
            QVERIFY(p.readAllStandardOutput().contains(option == "--version" ? "zolktav 2." : "--portable"));
        }
        // A bad option is tried with the offscreen platform too: code 2, and the option named on
        // the error stream.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ZOLK_BIN_DIR "/zolktav"), {QStringLiteral("--no-such-option")});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(p.readAllStandardError().contains("no-such-option"));
    }

    // Qt's own options are Qt's; what is left is judged before any display.
    void qtOptionsAreLeftToQt() {
        // Qt options come in three shapes here: with the value as the next argument, with the
        // value after "=", and as a bare flag. Of ten entries four remain; the last "-style" stays
        // because it follows "--".
        const QStringList args = {"zolktav", "-platform", "offscreen", "-style=Fusion", "--reverse", "a.Tav",
                                  "-geometry", "10x10", "--", "-style"};
        QCOMPARE(zolk::ui::WithoutQtOptions(args), (QStringList{"zolktav", "a.Tav", "--", "-style"}));
        // An unknown "-x" must survive the filter, or the program could not refuse it.
        QCOMPARE(zolk::ui::WithoutQtOptions({"zolktav", "--portable", "-x"}), (QStringList{"zolktav", "--portable", "-x"}));
    }

    // Without a display a bad option or a second project is refused all the
    // same (it used to abort on the missing display).
    void refusesWithoutADisplay() {
        // In the third case "-platform xcb" belongs to Qt and only "-x" is left to refuse. That
        // must happen before xcb is started, since xcb needs a display.
        const QStringList cases[] = {{"--no-such-option"}, {"a.Tav", "b.Tav"}, {"-platform", "xcb", "-x"}};
        for (const QStringList& args : cases) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
            p.setProcessEnvironment(env);
            p.start(QStringLiteral(ZOLK_BIN_DIR "/zolktav"), args);
            QVERIFY(p.waitForFinished(20000));
            // An exit code means something only after a normal exit; an abort would show up here
            // as a crash.
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QCOMPARE(p.exitCode(), 2);
            const QByteArray err = p.readAllStandardError();
            // The first words must be the program's own, not a message from Qt about its platform.
            QVERIFY2(err.startsWith("zolktav: "), err.constData());
            QVERIFY2(!err.contains("display"), err.constData());
        }
    }
};

// A main without a GUI application keeps this test process itself free of any display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
