// CMQ一覧: the figures of a simple beam against statics, cantilevers left out,
// the copy with its headers and the CSV through the export rules.
#include <QtTest>
#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cmq_list/cmq_list.h"
#include "model/records.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;

namespace {

// A beam carrying only a uniform load w (t/m) over its span, no self weight.
BeamRecord UniformBeam(const std::string& name, float span, float w, int16_t support) {
    BeamRecord b;
    b.MemberName = name;
    b.Span = span;
    b.SupportType = support;
    b.IgnoreSelfWeight = 1;
    b.LoadCount = 1;
    b.LoadType[0] = UniformLoad;
    b.LoadValue[0] = w / 2;  // per m², over a width of 2 m
    b.LoadHeight[0] = 2;
    b.LoadLengths[0] = {0, span, 0, 0};
    return b;
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

class CmqListTest : public QObject {
    Q_OBJECT

    Project project;
    std::string dir;

private slots:
    void initTestCase() {
        project.Beam(1) = UniformBeam("G1", 6, 2, SimpleSupport);
        project.Beam(2) = UniformBeam("CG1", 2, 1, CantileverSupport);
        project.Beam(3) = UniformBeam("G2", 8, 3, SimpleSupport);
        project.Settings.BeamCount = 3;
        dir = (std::filesystem::temp_directory_path() / ("zolk-cmq-list-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dir);
    }
    void cleanupTestCase() { std::filesystem::remove_all(dir); }

    // Fixed-end moments -wL²/12 at both ends (sagging positive), M0 = wL²/8,
    // reactions wL/2, in kN (1 t = 9.80665 kN); the cantilever has no row.
    void figuresOfSimpleBeams() {
        ui::CmqListDialog dialog(nullptr, project, ConventionalUnits, SiUnits, "", {});
        QTableWidget* t = dialog.table();
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(t->horizontalHeaderItem(3)->text(), QStringLiteral("CL (kN･m)"));
        QCOMPARE(t->horizontalHeaderItem(7)->text(), QStringLiteral("QR (kN)"));
        const double g = 9.80665;
        struct Case { int row; const char* name; double L, w; } cases[] = {{0, "G1", 6, 2}, {1, "G2", 8, 3}};
        for (const Case& c : cases) {
            QCOMPARE(t->item(c.row, 1)->text(), QString::fromUtf8(c.name));
            const double expected[] = {-c.w * c.L * c.L / 12, -c.w * c.L * c.L / 12, c.w * c.L * c.L / 8,
                                       c.w * c.L / 2, c.w * c.L / 2};
            for (int k = 0; k < 5; ++k) {
                const double shown = t->item(c.row, 3 + k)->text().toDouble();
                QVERIFY2(std::fabs(shown - expected[k] * g) < 2e-3,
                         qPrintable(QStringLiteral("%1 column %2: %3").arg(c.name).arg(3 + k).arg(shown)));
            }
        }
        QCOMPARE(t->item(1, 0)->text(), QStringLiteral("3"));  // numbered as in the beam list
    }

    void copiesTabSeparatedWithHeaders() {
        ui::CmqListDialog dialog(nullptr, project, ConventionalUnits, ConventionalUnits, "", {});
        QApplication::clipboard()->clear();
        // Pressed in the table on a cell: the whole table all the same.
        dialog.table()->setCurrentCell(1, 3);
        QTest::keyClick(dialog.table(), Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("No\t部材名\tスパン L (m)\tCL (t･m)\tCR (t･m)\tM0 (t･m)\tQL (t)\tQR (t)"));
        QCOMPARE(lines[1], QStringLiteral("1\tG1\t6.000\t-6.000\t-6.000\t9.000\t6.000\t6.000"));
    }

    void exportsCsvAndRefusesFilesInUse() {
        test::ScriptedAnswers answers;
        const std::string projectFile = dir + "/floor.Tav";
        ui::CmqListDialog dialog(nullptr, project, ConventionalUnits, ConventionalUnits, projectFile,
                                 {{projectFile, "開いているデータファイル"}});
        const std::string path = dir + "/cmq.csv";
        answers.file(QString::fromStdString(path));
        QVERIFY(dialog.ExportCsv());
        QVERIFY(answers.dialogs.back().initialPath.endsWith(QStringLiteral("/floor_CMQ一覧.csv")));
        const std::string bytes = ReadWhole(path);
        QVERIFY(bytes.rfind("\xEF\xBB\xBF" "No,部材名,", 0) == 0);
        QVERIFY2(bytes.find("\n3,G2,8,-16.000,-16.000,24.000,24.000,") != std::string::npos, bytes.c_str());
        QVERIFY(bytes.find("CG1") == std::string::npos);

        // The open project is never overwritten by the CSV.
        std::ofstream(projectFile) << "tav";
        answers.file(QString::fromStdString(projectFile)).answer(ui::ResultOk);
        QVERIFY(!dialog.ExportCsv());
        QCOMPARE(ReadWhole(projectFile), std::string("tav"));
        QVERIFY(answers.allAnswered());
        QVERIFY(answers.unexpected.isEmpty());
    }
};

QTEST_MAIN(CmqListTest)
#include "cmq_list_test.moc"
