// ﾌｧｲﾙ → 部材データのCSV出力 and CSVから部材を読込み in the main window: the table
// written, the question naming how many beams are added, the limit of 50, undo,
// and a refused table that lists its rows and adds nothing.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QtTest>

#include "main_window/ui_setup.h"
#include "session/beam_csv.h"
#include "shell_fixture.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;
using test::Bytes;
using test::Shell;

// Drives the CSV commands of the File menu through the form's actions, with the file choices and
// message answers queued beforehand in ScriptedAnswers. Each test that runs a command builds its
// own Shell, reads the office example, triggers the action and checks the message text and the
// beam count or the file bytes. Answers have to be queued before the trigger, because the dialogs
// are answered while it runs. Except for the refused table, the import tests read back a table the
// export has just written.
class BeamCsvMenuTest : public QObject {
    Q_OBJECT

    // The office example read through the File menu.
    static void ReadOffice(Shell& shell, test::ScriptedAnswers& answers) {
        answers.file(shell.copyExample(QStringLiteral("office-floor.Tav")));
        shell.form->action("MenuFile_Read")->trigger();
        // The later figures rest on these 8 beams: 16 after one import, 48 after five.
        QCOMPARE(shell.context.BeamCount(), 8);
    }

private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }

    void theMenuHoldsBothCommands() {
        Shell shell;
        QCOMPARE(shell.form->action("MenuFile_BeamsCsv")->text(), QStringLiteral("部材データのCSV出力(&B)"));
        QCOMPARE(shell.form->action("MenuFile_ReadCsv")->text(), QStringLiteral("CSVから部材を読込み(&I)..."));
    }

    // The table is never written over the open project or the program's own files.
    void exportRefusesTheFilesInUse() {
        Shell shell;
        test::ScriptedAnswers answers;
        ReadOffice(shell, answers);
        const QString project = QString::fromStdString(shell.state().CurrentFile);
        const QString ini = shell.file(QStringLiteral("ZOLKTav.INI"));
        // Both files are read before the export is tried, so the comparison at the end shows that
        // neither changed.
        const QByteArray projectBytes = Bytes(project), iniBytes = Bytes(ini);
        const std::pair<QString, QString> cases[] = {{project, QStringLiteral("開いているデータファイル")},
                                                     {ini, QStringLiteral("設定ファイル")}};
        for (const auto& [path, what] : cases) {
            // Earlier messages are dropped so that texts() holds just the one refusal of this
            // pass.
            answers.asked.clear();
            // The path goes to the file dialog and OK closes the refusal that follows.
            answers.file(path).answer(ui::ResultOk);
            shell.form->action("MenuFile_BeamsCsv")->trigger();
            QVERIFY(answers.allAnswered());
            QCOMPARE(answers.texts(), QStringList{path + QStringLiteral("\r\rは、") + what +
                                                  QStringLiteral("です。\r\rCSV で上書きすることはできません。")});
        }
        QCOMPARE(Bytes(project), projectBytes);
        QCOMPARE(Bytes(ini), iniBytes);
    }

    void exportThenImportAppendsTheSameBeamsAndUndoRemovesThem() {
        Shell shell;
        test::ScriptedAnswers answers;
        ReadOffice(shell, answers);
        // A full copy, since the import changes the project that shell.state() refers to.
        const Project before = shell.state().project;

        const QString csv = shell.file(QStringLiteral("beams.csv"));
        answers.file(csv);
        shell.form->action("MenuFile_BeamsCsv")->trigger();
        // The name proposed comes from the project file: office-floor.Tav gives
        // office-floor_部材データ.csv.
        QVERIFY(answers.dialogs.back().initialPath.endsWith(QStringLiteral("office-floor_部材データ.csv")));
        const QByteArray bytes = Bytes(csv);
        // The table opens with the UTF-8 byte order mark EF BB BF, directly followed by the
        // heading line.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF" "No.,部材名,"));
        // The leading line break pins the beam number 1 to the start of a row and the row ends to
        // CR LF.
        QVERIFY(bytes.contains("\r\n1,G1,G3192-2000,細幅,H-400x200x8x13x13,"));

        // The exported file is chosen again, and OK accepts the question about adding its beams.
        answers.file(csv).answer(ui::ResultOk);
        shell.form->action("MenuFile_ReadCsv")->trigger();
        QVERIFY2(answers.allAnswered(), qPrintable(answers.lastText()));
        QCOMPARE(answers.lastText(), QStringLiteral("CSVファイルの梁 8 本を、現在の 8 本の後に追加します。\r\rよろしいですか。"));
        QCOMPARE(shell.context.BeamCount(), 16);
        QCOMPARE(shell.form->beamList()->count(), 16);
        for (int n = 1; n <= 8; ++n) {
            const BeamRecord& a = before.Beam(n);
            // Imported beams follow the 8 already there, so row n becomes beam n + 8: row 1 is
            // beam 9 and row 8 is beam 16.
            const BeamRecord& b = shell.state().project.Beam(n + 8);
            QCOMPARE(b.MemberName, a.MemberName);
            QCOMPARE(b.SectionName, a.SectionName);
            QCOMPARE(b.Span, a.Span);
            QCOMPARE(b.LoadCount, a.LoadCount);
            QVERIFY(b.LoadValue == a.LoadValue);
        }
        QVERIFY(shell.context.Modified());
        // The beams already there and the one shown stay as they were.
        QCOMPARE(shell.context.CurrentBeam(), 1);
        for (int n = 1; n <= 8; ++n) QVERIFY(shell.state().project.Beam(n) == before.Beam(n));

        // One undo takes back the whole import, all 8 beams together, and the list follows.
        shell.form->action("MenuEdit_Undo")->trigger();
        QCOMPARE(shell.context.BeamCount(), 8);
        QCOMPARE(shell.form->beamList()->count(), 8);

        // Cancelled, nothing is added.
        answers.file(csv).answer(ui::ResultCancel);
        shell.form->action("MenuFile_ReadCsv")->trigger();
        QCOMPARE(shell.context.BeamCount(), 8);
    }

    void onlyTheBeamsThatFitAreAddedAfterTheQuestionSaysSo() {
        Shell shell;
        test::ScriptedAnswers answers;
        ReadOffice(shell, answers);
        const QString csv = shell.file(QStringLiteral("beams.csv"));
        answers.file(csv);
        shell.form->action("MenuFile_BeamsCsv")->trigger();
        // Each pass adds the same 8 beams: 8 + 5 × 8 = 48, which leaves room for 2.
        for (int k = 0; k < 5; ++k) {
            answers.file(csv).answer(ui::ResultOk);
            shell.form->action("MenuFile_ReadCsv")->trigger();
        }
        QCOMPARE(shell.context.BeamCount(), 48);
        answers.file(csv).answer(ui::ResultOk);
        shell.form->action("MenuFile_ReadCsv")->trigger();
        QCOMPARE(answers.lastText(),
                 QStringLiteral("CSVファイルの梁 8 本のうち 2 本 (最大 50 本まで)を、現在の 48 本の後に追加します。\r\rよろしいですか。"));
        QCOMPARE(shell.context.BeamCount(), 50);
        // Rows are taken from the top of the table: row 1 becomes beam 49 and row 2, G2, becomes
        // beam 50.
        QCOMPARE(shell.state().project.Beam(50).MemberName, std::string("G2"));

        // With 50 beams stored there is nothing to ask, so this OK closes the notice about the
        // limit.
        answers.file(csv).answer(ui::ResultOk);
        shell.form->action("MenuFile_ReadCsv")->trigger();
        QCOMPARE(answers.lastText(), QStringLiteral("梁は最大 50 本です。これ以上追加できません。"));
        QVERIFY(answers.allAnswered());
    }

    void aRefusedTableListsItsRowsAndAddsNothing() {
        Shell shell;
        test::ScriptedAnswers answers;
        ReadOffice(shell, answers);
        const QString csv = shell.file(QStringLiteral("bad.csv"));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        std::vector<std::string> head;
        // The headings come from the program's own functions, in SI units, so the faults found are
        // those of the two rows below and not of the heading.
        for (int c = 0; c < BeamCsvColumnCount; ++c) head.push_back(BeamCsvHeading(c, SiUnits));
        std::string text = CsvLine(head);
        text += "1,N1,,細幅,H-400x200x8x13x13,,,,,SS400,\"7,2\",,,,,,,,,,,,,,,等分布荷重,4500,0,7.2,,,3.6\r\n";
        // The 5th field names a section that the 細幅 table does not hold; the span 7.2 is valid
        // here.
        text += "2,N2,,細幅,H-999x200x8x13x13,,,,,SS400,7.2\r\n";
        f.write(text.data(), static_cast<qint64>(text.size()));
        // Closed before the command runs, so that the buffered text is on disk when it is read.
        f.close();
        answers.file(csv).answer(ui::ResultOk);
        shell.form->action("MenuFile_ReadCsv")->trigger();
        const QString message = answers.lastText();
        QVERIFY2(message.startsWith(QStringLiteral("CSVファイルに誤りがあるため、梁は追加しませんでした。")), qPrintable(message));
        // Finding both rows in one message shows that the check goes on after the first bad row.
        QVERIFY2(message.contains(QStringLiteral("\r2行目 11列 (ｽﾊﾟﾝ長(m)): ")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("\r3行目 5列 (断面): 断面「H-999x200x8x13x13」は 細幅 (G3192-2000) の断面表にありません。")),
                 qPrintable(message));
        QCOMPARE(shell.context.BeamCount(), 8);
        // The refused import also leaves the project unmarked, as it was after reading.
        QVERIFY(!shell.context.Modified());
        QVERIFY(answers.allAnswered());
    }
};

// QTEST_MAIN creates the QApplication that initTestCase sets up; the moc include is needed because
// the Q_OBJECT class stands in a .cpp file.
QTEST_MAIN(BeamCsvMenuTest)
#include "beam_csv_menu_test.moc"
