// 計算結果のCSV出力 from the windows: the dialog's proposal, the table read
// back, the overwrite question and a failed write.
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/units.h"
#include "result_list/result_csv_export.h"
#include "storage/defaults_file.h"
#include "storage/project_file.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;

namespace {

// Binary mode keeps the byte order mark and the line ends exactly as written. A file that cannot
// be opened gives an empty string, so a comparison with known content fails.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// The tests share one folder and one project, both set up once by initTestCase, which Qt Test runs
// before the other slots. The export must leave the project as it was, since each test uses the
// same object.
class ResultCsvExportTest : public QObject {
    Q_OBJECT

    std::string dir;
    Project project;
    const std::string example = ZOLK_SOURCE_DIR "/examples/office-floor.Tav";

private slots:
    void initTestCase() {
        // The process id in the folder name keeps two runs at the same time from writing to each
        // other's files.
        dir = (std::filesystem::temp_directory_path() / ("zolk-result-csv-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dir);
        QVERIFY(ReadProjectFile(example, project).ok);
    }
    void cleanupTestCase() { std::filesystem::remove_all(dir); }

    void writesOneRowABeam() {
        test::ScriptedAnswers answers;
        const std::string path = dir + "/office.csv";
        // The file dialog's answer has to be scripted before the export is called, because the
        // call asks for the path and returns only when it is done.
        answers.file(QString::fromStdString(path));
        const Project before = project;
        int16_t in = 0, out = 0;
        DecodeUnitMode(project.Settings.UnitMode, in, out);
        QVERIFY(ui::ExportCheckResultsCsv(nullptr, project, BuiltInDefaults(), in, out, example));
        QVERIFY(answers.unexpected.isEmpty());
        // The proposal stays in the project's folder and swaps the extension for a suffix:
        // office-floor.Tav becomes office-floor_計算結果.csv.
        QVERIFY(answers.dialogs.front().initialPath.endsWith(QStringLiteral("/examples/office-floor_計算結果.csv")));
        QVERIFY(project == before);

        const std::string bytes = ReadWhole(path);
        // The file has to start with the three bytes of the UTF-8 byte order mark. They are cut
        // off below so that the first row begins with "No".
        QVERIFY(bytes.rfind("\xEF\xBB\xBF", 0) == 0);
        std::istringstream lines(bytes.substr(3));
        std::string line;
        std::vector<std::string> rows;
        while (std::getline(lines, line)) rows.push_back(line);
        // One header row comes before the beams, so beam 7 is found in rows[7]. A line end after
        // the last row adds no empty row, as getline does not return one.
        QCOMPARE(static_cast<int>(rows.size()), project.Settings.BeamCount + 1);
        QVERIFY(rows[0].rfind("No,部材名,断面,鋼種,", 0) == 0);
        QVERIFY2(rows[7].rfind("7,G4,H-250x125x6x9x8,", 0) == 0, rows[7].c_str());
        QVERIFY(rows[7].find(",1.103,") != std::string::npos);

        // Overwriting asks first; cancelled, the file stays as it was.
        answers.file(QString::fromStdString(path)).answer(ui::ResultCancel);
        QVERIFY(!ui::ExportCheckResultsCsv(nullptr, project, BuiltInDefaults(), in, out, example));
        QVERIFY(answers.lastText().contains(QStringLiteral("はすでに存在します")));
        QCOMPARE(ReadWhole(path), bytes);

        // A folder that is not there: the message names the file.
        const QString bad = QString::fromStdString(dir + "/missing/office.csv");
        answers.file(bad).answer(ui::ResultOk);
        QVERIFY(!ui::ExportCheckResultsCsv(nullptr, project, BuiltInDefaults(), in, out, example));
        QVERIFY(answers.lastText().startsWith(bad));
        QVERIFY(answers.allAnswered());

        // Cancelling the dialog writes nothing.
        answers.file(QString());
        // An empty name stands for the cancelled dialog. With an empty project path the proposal
        // has no stem to build on and is 計算結果.csv alone.
        QVERIFY(!ui::ExportCheckResultsCsv(nullptr, project, BuiltInDefaults(), in, out, ""));
        QVERIFY(answers.dialogs.back().initialPath.endsWith(QStringLiteral("/計算結果.csv")));
    }

    // Over the open project or a file of the program (by a link too) the table
    // is refused with a message naming it, and the file keeps its bytes.
    void refusesTheFilesInUse() {
        const std::string projectFile = dir + "/p.Tav", ini = dir + "/ZOLKTav.INI", link = dir + "/link.csv";
        for (const std::string& f : {projectFile, ini}) std::ofstream(f, std::ios::binary) << "in use";
        // The link's own path matches no entry of inUse, so a comparison of names would let it
        // through; the refusal has to come from the file it leads to.
        std::filesystem::create_symlink(projectFile, link);
        const std::vector<FileInUse> inUse{{projectFile, "開いているデータファイル"}, {ini, "設定ファイル"}};
        int16_t in = 0, out = 0;
        DecodeUnitMode(project.Settings.UnitMode, in, out);
        const std::pair<std::string, QString> cases[] = {
            {projectFile, QStringLiteral("開いているデータファイル")},
            {link, QStringLiteral("開いているデータファイル")},
            {ini, QStringLiteral("設定ファイル")},
        };
        for (const auto& [chosen, what] : cases) {
            test::ScriptedAnswers answers;
            answers.file(QString::fromStdString(chosen)).answer(ui::ResultOk);
            QVERIFY(!ui::ExportCheckResultsCsv(nullptr, project, BuiltInDefaults(), in, out, projectFile, {}, inUse));
            QVERIFY(answers.allAnswered());
            // Exactly one message is expected, so the overwrite question must not come up although
            // the file exists. For the link it shows the path as chosen, with the description of
            // the target.
            QCOMPARE(answers.texts(), QStringList{QString::fromStdString(chosen) + QStringLiteral("\r\rは、") + what +
                                                  QStringLiteral("です。\r\rCSV で上書きすることはできません。")});
        }
        QCOMPARE(ReadWhole(projectFile), std::string("in use"));
        QCOMPARE(ReadWhole(ini), std::string("in use"));
    }
};

QTEST_MAIN(ResultCsvExportTest)
#include "result_csv_export_test.moc"
