// The diagram window: the readout under the pointer and the arrow keys, the
// cursor line through the three diagrams, units, and the three exports.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "engine/check_display.h"
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/check_beam.h"
#include "model/units.h"
#include "report/report_fonts.h"
#include "diagram_window/diagram_window.h"
#include "shared/qt_text.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;

namespace {

// 6 m simple beam, H-400x200 typed in, self weight ignored, 5 t at 1.2 m:
// by statics RL = 4 t, RR = 1 t, M(1.2) = 4.8 t·m, M(3) = 3 t·m.
BeamRecord OffCentreBeam() {
    BeamRecord b;
    b.MemberName = "G9";
    b.SectionKind = KindDirect;
    b.Ix = 23500;
    b.Zx = 1170;
    b.A = 83.37;
    b.Asx = 29.92;
    b.F = 2.4f;
    SetMaterialConstants(b.Material, 0);
    b.Span = 6;
    b.BucklingLength = 6;
    b.MomentPos = 3;
    b.IxPercent = b.ZxPercent = b.AsxPercent = 100;
    b.IgnoreSelfWeight = 1;
    b.LoadCount = 1;
    b.LoadType[0] = PointLoad;
    b.LoadValue[0] = 5;
    b.LoadLengths[0] = {1.2f, 0, 0, 0};
    return b;
}

CheckResults Check(BeamRecord& beam) {
    Project p;
    p.Settings.BeamCount = 1;
    p.Beam(1) = beam;
    CheckResults r;
    BeamJudgementTable j{};
    DefaultsRecord d;
    CheckBeam(p, 1, d, SetUnitFactors(0, 0), r, j);
    beam = p.Beam(1);
    return r;
}

report::DiagramUnits Units(int16_t out) { return {ConventionalUnits, out, SetUnitFactors(ConventionalUnits, out)}; }

std::string ReadWhole(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

class DiagramWindowTest : public QObject {
    Q_OBJECT

    QString dir;

private slots:
    void initTestCase() {
        report::InstallReportFontSubstitutions();
        dir = QString::fromStdString(
            (std::filesystem::temp_directory_path() / ("zolk-diagram-window-" + std::to_string(::getpid()))).string());
        std::filesystem::create_directories(dir.toStdString());
    }
    void cleanupTestCase() { std::filesystem::remove_all(dir.toStdString()); }

    void opensAtTheLargestMoment() {
        BeamRecord beam = OffCentreBeam();
        const CheckResults r = Check(beam);
        ui::DiagramWindow w(nullptr, beam, r, Units(ConventionalUnits));
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("応力図 - [ G9 ]"));
        // Under the load: both sides of the jump of Q.
        QCOMPARE(w.readout()->text(),
                 QStringLiteral("x = 1.200 m    M = 4.800 t･m    Q = 4.000 / -1.000 t    δ = ") +
                     QString::fromStdString(report::DiagramDeflectionText(w.view()->leftAtCursor().delta)));
    }

    // δ at mid-span reads as the check window and the report show it: rounded
    // up to three decimals (1.6851 cm is 1.686, not 1.685).
    void deflectionIsRoundedAsTheCheckShowsIt() {
        BeamRecord beam = OffCentreBeam();
        const CheckResults r = Check(beam);
        ui::DiagramWindow w(nullptr, beam, r, Units(ConventionalUnits));
        w.show();
        int middle = -1;
        for (int k = 0; k < w.view()->placeCount(); ++k) {
            w.view()->setCursor(k);
            if (std::fabs(w.view()->cursorX() - beam.Span / 2) < 1e-9) middle = k;
        }
        QVERIFY(middle >= 0);
        w.view()->setCursor(middle);
        const QString delta = QString::fromStdString(DeflectionText(r.Delta));
        QVERIFY2(w.readout()->text().endsWith(QStringLiteral("δ = ") + delta + QStringLiteral(" cm")),
                 qPrintable(w.readout()->text() + " / " + delta));
        for (const auto& [cm, text] : {std::pair{1.6851, "1.686 cm"}, {1.685, "1.685 cm"}, {-0.5, "-0.500 cm"}, {0.0, "0.000 cm"}})
            QCOMPARE(QString::fromStdString(report::DiagramDeflectionText(cm)), QString::fromUtf8(text));
    }

    void pointerReadsThePlaceUnderIt() {
        BeamRecord beam = OffCentreBeam();
        const CheckResults r = Check(beam);
        ui::DiagramWindow w(nullptr, beam, r, Units(SiUnits));
        w.resize(800, 900);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ui::DiagramView* v = w.view();
        const int y = static_cast<int>((v->figure().bands[1].top + v->figure().bands[1].bottom) / 2 / 15);
        // Mid-span: M = RL · 3 − 5 · 1.8 = 3 t·m, Q = −1 t, in kN.
        QTest::mouseMove(v, QPoint(static_cast<int>(std::lround(v->PixelOf(3.0))), y));
        QCOMPARE(v->cursorX(), 3.0);
        QVERIFY2(w.readout()->text().startsWith(QStringLiteral("x = 3.000 m    M = 29.420 kN･m    Q = -9.807 kN")),
                 qPrintable(w.readout()->text()));
        // The pointer over the beam picture above the diagrams moves nothing.
        QTest::mouseMove(v, QPoint(static_cast<int>(std::lround(v->PixelOf(5.0))), 10));
        QCOMPARE(v->cursorX(), 3.0);
        // The ends.
        QTest::mouseMove(v, QPoint(0, y));
        QCOMPARE(v->cursorX(), 0.0);
        QVERIFY(w.readout()->text().contains(QStringLiteral("Q = 39.227 kN")));
        QTest::mouseMove(v, QPoint(v->width() - 1, y));
        QCOMPARE(v->cursorX(), 6.0);
        QVERIFY(w.readout()->text().contains(QStringLiteral("M = 0.000 kN･m")));
    }

    void arrowKeysStepThroughThePoints() {
        BeamRecord beam = OffCentreBeam();
        const CheckResults r = Check(beam);
        ui::DiagramWindow w(nullptr, beam, r, Units(ConventionalUnits));
        w.show();
        ui::DiagramView* v = w.view();
        QTest::keyClick(v, Qt::Key_Home);
        QCOMPARE(v->cursorX(), 0.0);
        // One sampling step: 6 m / 200.
        QTest::keyClick(v, Qt::Key_Right);
        QCOMPARE(v->cursorX(), static_cast<double>(0.03f));
        QVERIFY(w.readout()->text().startsWith(QStringLiteral("x = 0.030 m    M = 0.120 t･m    Q = 4.000 t")));
        QTest::keyClick(v, Qt::Key_Left);
        QTest::keyClick(v, Qt::Key_Left);
        QCOMPARE(v->cursorX(), 0.0);
        QTest::keyClick(v, Qt::Key_End);
        QCOMPARE(v->cursorX(), 6.0);
        // Every place the arrows reach is one of the points, in order.
        QTest::keyClick(v, Qt::Key_Home);
        double last = -1;
        for (int i = 0; i < v->placeCount(); ++i) {
            QVERIFY(v->cursorX() > last);
            last = v->cursorX();
            QTest::keyClick(v, Qt::Key_Right);
        }
        QCOMPARE(last, 6.0);
    }

    // The cursor line crosses all three diagrams, drawn over the painter's picture.
    void cursorLineCrossesTheThreeDiagrams() {
        BeamRecord beam = OffCentreBeam();
        const CheckResults r = Check(beam);
        ui::DiagramWindow w(nullptr, beam, r, Units(ConventionalUnits));
        w.resize(800, 900);
        w.show();
        ui::DiagramView* v = w.view();
        QTest::keyClick(v, Qt::Key_End);
        for (int i = 0; i < 40; ++i) QTest::keyClick(v, Qt::Key_Left);
        const QImage shot = v->grab().toImage();
        const int px = static_cast<int>(std::lround(v->PixelOf(v->cursorX())));
        const DiagramPoint& at = v->leftAtCursor();
        const double values[3] = {at.M, at.Q, at.delta};
        for (int b = 0; b < 3; ++b) {
            const report::DiagramBand& band = v->figure().bands[static_cast<std::size_t>(b)];
            // The line is dark a little off the mark on the curve.
            const double mark = band.YOf(values[b]) / 15;
            const int y = static_cast<int>(mark > (band.top + band.bottom) / 30.0 ? mark - 12 : mark + 12);
            const QColor c = shot.pixelColor(px, y);
            QVERIFY2(c.lightness() < 140, qPrintable(QStringLiteral("%1,%2: %3 in %4x%5").arg(px).arg(y).arg(c.name()).arg(shot.width()).arg(shot.height())));
        }
    }

    void exportsWritePngPdfAndCsv() {
        BeamRecord beam = OffCentreBeam();
        const CheckResults r = Check(beam);
        ui::DiagramWindow w(nullptr, beam, r, Units(ConventionalUnits));
        test::ScriptedAnswers answers;
        const QString png = dir + QStringLiteral("/g9.png"), pdf = dir + QStringLiteral("/g9.pdf"),
                      csv = dir + QStringLiteral("/g9.csv");
        answers.file(png).file(pdf).file(csv);
        w.findChild<QPushButton*>(QStringLiteral("ExportPng"))->click();
        w.findChild<QPushButton*>(QStringLiteral("ExportPdf"))->click();
        w.findChild<QPushButton*>(QStringLiteral("ExportCsv"))->click();
        QVERIFY(answers.allAnswered());
        QVERIFY(answers.unexpected.isEmpty());
        QCOMPARE(answers.dialogs.size(), std::size_t(3));
        QVERIFY(answers.dialogs[0].initialPath.endsWith(QStringLiteral("/G9_応力図.png")));

        const QImage image(png);
        QVERIFY(!image.isNull());
        QVERIFY(image.width() > 1000 && image.height() > image.width());

        const QString text = dir + QStringLiteral("/g9.txt");
        QCOMPARE(std::system(("pdftotext '" + pdf.toStdString() + "' '" + text.toStdString() + "'").c_str()), 0);
        const QString pdfText = QString::fromStdString(ReadWhole(text));
        QVERIFY2(pdfText.contains(QStringLiteral("曲げモーメント M")), qPrintable(pdfText));
        QVERIFY(pdfText.contains(QStringLiteral("は算定位置の値を超えています")));
        // The PDF is a page to print: A4 portrait.
        const QString info = dir + QStringLiteral("/g9.info");
        QCOMPARE(std::system(("pdfinfo '" + pdf.toStdString() + "' > '" + info.toStdString() + "'").c_str()), 0);
        const QString pdfInfo = QString::fromStdString(ReadWhole(info));
        QVERIFY2(pdfInfo.contains(QRegularExpression(QStringLiteral("Page size: +595[.0-9]* x 84[12][.0-9]* pts \\(A4\\)"))),
                 qPrintable(pdfInfo));

        // The CSV reads back: a header and one row a point, x ascending, M at the load.
        const std::string bytes = ReadWhole(csv);
        QVERIFY(bytes.rfind("\xEF\xBB\xBF", 0) == 0);
        std::istringstream lines(bytes.substr(3));
        std::string line;
        std::getline(lines, line);
        QCOMPARE(QString::fromStdString(line), QStringLiteral("x (m),M (t･m),Q (t),δ (cm)\r"));
        std::size_t rows = 0;
        double lastX = -1;
        bool sawLoad = false;
        while (std::getline(lines, line)) {
            ++rows;
            double x = 0, m = 0, q = 0, d = 0;
            QCOMPARE(std::sscanf(line.c_str(), "%lf,%lf,%lf,%lf", &x, &m, &q, &d), 4);
            QVERIFY(x >= lastX);
            lastX = x;
            if (std::fabs(x - 1.2) < 1e-6) {
                sawLoad = true;
                QVERIFY(std::fabs(m - 4.8) < 1e-5);
            }
        }
        QCOMPARE(rows, w.data().points.size());
        QVERIFY(sawLoad);

        // An existing file is kept when the question is cancelled.
        answers.file(csv).answer(ui::ResultCancel);
        QVERIFY(!w.ExportCsv());
        QVERIFY(answers.lastText().contains(QStringLiteral("はすでに存在します")));
        QCOMPARE(ReadWhole(csv), bytes);
        // A file that cannot be written says so and keeps nothing half-written.
        answers.file(dir + QStringLiteral("/no/such/folder/g9.csv")).answer(ui::ResultOk);
        QVERIFY(!w.ExportCsv());
        QVERIFY(answers.lastText().contains(QStringLiteral("に書き込めませんでした")));
    }

    // No export replaces the open project or the program's own files, whatever
    // the kind; a picture named without its extension is asked about (and
    // refused) under the name that will be written.
    void exportsRefuseTheFilesInUse() {
        BeamRecord beam = OffCentreBeam();
        const CheckResults r = Check(beam);
        ui::DiagramWindow w(nullptr, beam, r, Units(ConventionalUnits));
        const QString project = dir + QStringLiteral("/p.Tav"), ini = dir + QStringLiteral("/ZOLKTav.INI");
        for (const QString& f : {project, ini}) {
            QFile out(f);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("in use");
        }
        w.SetFilesInUse({{ui::U8(project), "開いているデータファイル"}, {ui::U8(ini), "設定ファイル"}});
        test::ScriptedAnswers answers;
        answers.file(project).answer(ui::ResultOk);
        QVERIFY(!w.ExportCsv());
        QCOMPARE(answers.lastText(), project + QStringLiteral("\r\rは、開いているデータファイルです。\r\rCSV で上書きすることはできません。"));
        answers.file(ini).answer(ui::ResultOk);
        QVERIFY(!w.ExportCsv());
        QCOMPARE(answers.lastText(), ini + QStringLiteral("\r\rは、設定ファイルです。\r\rCSV で上書きすることはできません。"));
        QVERIFY(answers.allAnswered());
        QCOMPARE(ReadWhole(project), std::string("in use"));
        QCOMPARE(ReadWhole(ini), std::string("in use"));

        // "p.Tav" for a PNG is written as "p.Tav.png": an existing one is asked
        // about, and kept when the answer is キャンセル.
        const QString picture = project + QStringLiteral(".png");
        {
            QFile old(picture);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old picture");
        }
        answers.asked.clear();
        answers.file(project).answer(ui::ResultCancel);
        QVERIFY(!w.ExportPng());
        QVERIFY(answers.allAnswered());
        QCOMPARE(answers.texts(),
                 QStringList{picture + QStringLiteral("\r\rはすでに存在します。\r\r上書きしてもよろしいですか。")});
        QCOMPARE(ReadWhole(picture), std::string("old picture"));
        answers.file(project).answer(ui::ResultOk);
        QVERIFY(w.ExportPng());
        QVERIFY(!QImage(picture).isNull());
        QCOMPARE(ReadWhole(project), std::string("in use"));
    }
};

QTEST_MAIN(DiagramWindowTest)
#include "diagram_window_test.moc"
