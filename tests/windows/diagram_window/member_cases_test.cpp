// The diagram window of a beam with member conditions: the ケース list, the
// diagrams of each case and the envelope against statics, the marks of the
// braces and the checked places, and the exports of the case shown.
#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "diagram_window/diagram_window.h"
#include "engine/check_service.h"
#include "report/report_fonts.h"
#include "shared/accessibility.h"
#include "storage/project_file.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;

namespace {

// The worked girder: 3 t/m over 7.2 m, no self weight, both ends fixed,
// seismic end moments -10 / +10 t·m, braces at 2.4 and 4.8 m.
constexpr double w = 3, S = 10;

struct Girder {
    BeamRecord beam;
    BeamCheck check;
    double L = 0;
};

// `member`: how the example's conditions are changed before the check.
template <typename Change>
Girder LoadGirder(Change change) {
    Girder g;
    Project project;
    if (!ReadProjectFile(ZOLK_SOURCE_DIR "/examples/girder-seismic.Tav", project).ok) return g;
    change(project.AuxOf(1).Extension);
    g.check = CheckProjectBeam(project, 1, MakeCheckSetting(DefaultsRecord{}, 0, 0));
    g.beam = project.Beam(1);
    g.beam.Allowables = g.check.allowables;
    g.L = g.beam.Span;
    return g;
}
Girder LoadGirder() {
    return LoadGirder([](BeamExtension&) {});
}

report::DiagramUnits Units() { return {ConventionalUnits, ConventionalUnits, SetUnitFactors(0, 0)}; }

// By statics: the fixed-end beam's moment, and the seismic end moments' line
// (ML = -S, MR = +S: S (2x/L - 1)) added or taken off.
double LongM(double x, double L) { return w * x * (L - x) / 2 - w * L * L / 12; }
double SeismicM(double x, double L) { return S * (2 * x / L - 1); }

std::vector<std::string> Texts(const report::ReportDocument& doc) {
    std::vector<std::string> out;
    for (const report::Primitive& p : doc.pages[0].items)
        if (const auto* t = std::get_if<report::TextBox>(&p)) out.push_back(t->text);
    return out;
}
bool HasTextStarting(const report::ReportDocument& doc, const std::string& head) {
    const std::vector<std::string> texts = Texts(doc);
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(head, 0) == 0; });
}

// The x (m) of the checked-place triangles (black, three corners, the tip
// down on the moment axis) and of the brace crosses (two black lines of 15 twips crossing).
std::vector<double> CheckMarks(const report::DiagramFigure& f) {
    std::vector<double> xs;
    for (const report::Primitive& p : f.document.pages[0].items) {
        const auto* poly = std::get_if<report::Polygon>(&p);
        if (!poly || poly->points.size() != 3 || poly->fill.colour != 0) continue;
        const report::Point tip = poly->points[2];
        // Only those on the moment axis; the legend's sits under the plots.
        if (tip.y != f.bands[0].zeroY) continue;
        xs.push_back(f.XAt(tip.x));
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}
std::vector<double> BraceCrosses(const report::DiagramFigure& f) {
    std::vector<double> xs;
    for (const report::Primitive& p : f.document.pages[0].items) {
        const auto* line = std::get_if<report::Line>(&p);
        if (!line || line->pen.colour != 0 || line->pen.width != 15 || line->from.y >= f.bands[0].top) continue;
        // The falling stroke of a cross: left-top to right-bottom.
        if (line->to.x > line->from.x && line->to.y > line->from.y && line->to.x - line->from.x == line->to.y - line->from.y)
            xs.push_back(f.XAt((line->from.x + line->to.x) / 2));
    }
    return xs;
}
std::vector<double> BraceLinesInMomentBand(const report::DiagramFigure& f) {
    std::vector<double> xs;
    for (const report::Primitive& p : f.document.pages[0].items) {
        const auto* line = std::get_if<report::Line>(&p);
        if (line && line->pen.style == report::PenStyle::DashDot && line->from.x == line->to.x &&
            line->from.y < f.bands[0].top && line->to.y > f.bands[0].bottom)
            xs.push_back(f.XAt(line->from.x));
    }
    return xs;
}

bool Near(const std::vector<double>& got, const std::vector<double>& want, double tol) {
    if (got.size() != want.size()) return false;
    for (std::size_t i = 0; i < got.size(); ++i)
        if (std::fabs(got[i] - want[i]) > tol) return false;
    return true;
}
QString List(const std::vector<double>& xs) {
    QStringList s;
    for (double x : xs) s << QString::number(x, 'f', 4);
    return s.join(' ');
}

std::string ReadWhole(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

QStringList Entries(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

}  // namespace

class MemberCasesTest : public QObject {
    Q_OBJECT

    QString dir;

private slots:
    void initTestCase() {
        ui::InstallAccessibility();
        report::InstallReportFontSubstitutions();
        dir = QString::fromStdString(
            (std::filesystem::temp_directory_path() / ("zolk-member-diagram-" + std::to_string(::getpid()))).string());
        std::filesystem::create_directories(dir.toStdString());
    }
    void cleanupTestCase() { std::filesystem::remove_all(dir.toStdString()); }

    // The list holds the cases the member is checked in, the envelope only
    // where there is more than one; a plain beam has no list at all.
    void selectorEntries() {
        const struct {
            const char* name;
            void (*change)(BeamExtension&);
            QStringList entries;
        } rows[] = {
            {"seismic", [](BeamExtension&) {},
             {QStringLiteral("長期"), QStringLiteral("長期＋地震(正)"), QStringLiteral("長期＋地震(負)"),
              QStringLiteral("包絡線")}},
            {"long-term only", [](BeamExtension& e) { e.Member->SeismicEndMoments.reset(); }, {QStringLiteral("長期")}},
            {"plain", [](BeamExtension& e) { e.Member.reset(); }, {}},
        };
        for (const auto& row : rows) {
            const Girder g = LoadGirder(row.change);
            QVERIFY(g.L > 7);
            ui::DiagramWindow window(nullptr, g.beam, g.check.results, Units(), QString(), g.check.member);
            window.show();
            QComboBox* box = window.caseSelector();
            if (row.entries.isEmpty()) {
                QVERIFY2(!box && window.findChildren<QComboBox*>().isEmpty(), row.name);
                QVERIFY(!window.findChild<QLabel*>(QStringLiteral("CaseCaption")));
                continue;
            }
            QVERIFY2(box, row.name);
            QCOMPARE(Entries(box), row.entries);
            QCOMPARE(box->currentIndex(), 0);
            QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), QStringLiteral("ケース 長期"));
            QCOMPARE(window.findChild<QLabel*>(QStringLiteral("CaseCaption"))->buddy(), box);
            QCOMPARE(window.data().caseCaption, std::string("長期"));
        }
    }

    // Each entry draws its own case: the end moments and shears by statics.
    void diagramsFollowTheChosenCase() {
        const Girder g = LoadGirder();
        ui::DiagramWindow window(nullptr, g.beam, g.check.results, Units(), QString(), g.check.member);
        window.show();
        const double L = g.L;
        const struct {
            int entry;
            double sign;  // of the seismic moments
            const char* caption;
        } rows[] = {{0, 0, "長期"}, {1, 1, "長期＋地震(正)"}, {2, -1, "長期＋地震(負)"}, {0, 0, "長期"}};
        for (const auto& row : rows) {
            window.caseSelector()->setCurrentIndex(row.entry);
            QVERIFY(!window.lower());
            const BeamDiagramData& d = window.data();
            QCOMPARE(d.caseCaption, std::string(row.caption));
            for (const DiagramPoint& p : d.points) {
                const double want = LongM(p.x, L) + row.sign * SeismicM(p.x, L);
                QVERIFY2(std::fabs(p.M - want) < 1e-4, qPrintable(QStringLiteral("%1 x=%2: %3 / %4").arg(row.caption).arg(p.x).arg(p.M).arg(want)));
            }
            // Q(0) = wL/2 + (MR - ML)/L.
            QVERIFY(std::fabs(d.points.front().Q - (w * L / 2 + row.sign * 2 * S / L)) < 1e-4);
            QTest::keyClick(window.view(), Qt::Key_Home);
            const QString m0 = QString::number(LongM(0, L) + row.sign * SeismicM(0, L), 'f', 3);
            QVERIFY2(window.readout()->text().startsWith(QStringLiteral("x = 0.000 m    M = ") + m0 + QStringLiteral(" t･m")),
                     qPrintable(window.readout()->text()));
            // The figure's heading names the case.
            QVERIFY(HasTextStarting(window.view()->figure().document, "[ G1 ]  単純梁 固定－固定  L = 7.200 m  " + std::string(row.caption)));
        }
    }

    // The envelope: at every point the largest and smallest of the three
    // cases, M_long ± S |2x/L - 1|; its largest sagging moment is that of the
    // seismic cases at L/2 ± 2S/(wL), its smallest -wL²/12 - S at an end.
    void envelopeAgainstStatics() {
        const Girder g = LoadGirder();
        ui::DiagramWindow window(nullptr, g.beam, g.check.results, Units(), QString(), g.check.member);
        window.show();
        window.caseSelector()->setCurrentIndex(3);
        QVERIFY(window.lower());
        const BeamDiagramData& up = window.data();
        const BeamDiagramData& lo = *window.lower();
        const double L = g.L;
        QCOMPARE(up.points.size(), lo.points.size());
        for (std::size_t i = 0; i < up.points.size(); ++i) {
            const double x = up.points[i].x;
            QCOMPARE(lo.points[i].x, x);
            const double s = S * std::fabs(2 * x / L - 1);
            QVERIFY2(std::fabs(up.points[i].M - (LongM(x, L) + s)) < 1e-4, qPrintable(QString::number(x)));
            QVERIFY2(std::fabs(lo.points[i].M - (LongM(x, L) - s)) < 1e-4, qPrintable(QString::number(x)));
            QVERIFY(up.points[i].delta == lo.points[i].delta);
        }
        // Mid-span: the seismic line is zero there, every case gives wL²/24.
        const auto mid = std::find_if(up.points.begin(), up.points.end(), [&](const DiagramPoint& p) { return std::fabs(p.x - L / 2) < 1e-6; });
        QVERIFY(mid != up.points.end());
        QVERIFY(std::fabs(mid->M - w * L * L / 24) < 1e-4);

        const double xs = L / 2 + 2 * S / (w * L);
        const double Msag = LongM(xs, L) + SeismicM(xs, L);
        QVERIFY(std::fabs(Msag - 7.766) < 5e-4);  // the worked example's figure
        QVERIFY2(std::fabs(up.maxM.value - Msag) < 1e-6, qPrintable(QString::number(up.maxM.value, 'f', 6)));
        if (up.maxM.ofCase == "長期＋地震(正)") QVERIFY(std::fabs(up.maxM.x - xs) < 1e-6);
        else QVERIFY(up.maxM.ofCase == "長期＋地震(負)" && std::fabs(up.maxM.x - (L - xs)) < 1e-6);
        QVERIFY(std::fabs(lo.maxM.value - (-w * L * L / 12 - S)) < 1e-6);
        QVERIFY((lo.maxM.ofCase == "長期＋地震(正)" && lo.maxM.x == 0) || (lo.maxM.ofCase == "長期＋地震(負)" && lo.maxM.x == L));
        // Q: wL/2 + 2S/L at the left end, its negative at the right.
        QVERIFY(std::fabs(up.maxQ.value - (w * L / 2 + 2 * S / L)) < 1e-6);
        QVERIFY(std::fabs(lo.maxQ.value + (w * L / 2 + 2 * S / L)) < 1e-6);

        // Both values are labelled with their cases; δ is the long-term one.
        const report::ReportDocument& doc = window.view()->figure().document;
        QVERIFY(HasTextStarting(doc, "Mmax = 7.766 t･m (x = "));
        QVERIFY(HasTextStarting(doc, "Mmin = -22.960 t･m (x = "));
        QVERIFY(HasTextStarting(doc, "Qmin = -13.578 t"));
        QVERIFY(HasTextStarting(doc, "たわみ δ (cm)  長期"));
        QVERIFY(HasTextStarting(doc, "[ G1 ]  単純梁 固定－固定  L = 7.200 m  包絡線"));
        const std::vector<std::string> texts = Texts(doc);
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
            return t.rfind("Mmin = -22.960", 0) == 0 && t.find(", 長期＋地震(") != std::string::npos;
        }));

        // The readout at the left end: both moments, both shears.
        QTest::keyClick(window.view(), Qt::Key_Home);
        QCOMPARE(window.readout()->text(),
                 QStringLiteral("x = 0.000 m    M 最大 -2.960 / 最小 -22.960 t･m    Q 最大 13.578 / 最小 8.022 t    δ 長期 = 0.000 cm    算定位置"));
    }

    // Braces: a cross under the beam and a line through the moment plot at
    // each; the checked places of the case shown (ends, largest sagging,
    // each segment's largest where none of those lies in it) as triangles.
    void bracesAndCheckedPlacesAreMarked() {
        const Girder g = LoadGirder();
        const double L = g.L, xs = L / 2 + 2 * S / (w * L);
        ui::DiagramWindow window(nullptr, g.beam, g.check.results, Units(), QString(), g.check.member);
        window.resize(800, 900);
        window.show();
        const struct {
            int entry;
            std::vector<double> checked;
        } rows[] = {
            {0, {0, L / 2, L}},
            {1, {0, xs, 4.8, L}},          // [4.8, 7.2] is largest at its left end
            {2, {0, 2.4, L - xs, L}},
            {3, {0, 2.4, L - xs, L / 2, xs, 4.8, L}},
        };
        for (const auto& row : rows) {
            window.caseSelector()->setCurrentIndex(row.entry);
            const report::DiagramFigure& f = window.view()->figure();
            const double pixel = L / (f.plotRight - f.plotLeft) * 2;  // two twips of rounding
            QVERIFY2(Near(CheckMarks(f), row.checked, pixel), qPrintable(QString::number(row.entry) + ": " + List(CheckMarks(f))));
            QVERIFY2(Near(BraceCrosses(f), {2.4, 4.8}, pixel), qPrintable(List(BraceCrosses(f))));
            QVERIFY2(Near(BraceLinesInMomentBand(f), {2.4, 4.8}, pixel), qPrintable(List(BraceLinesInMomentBand(f))));
            QVERIFY(HasTextStarting(f.document, "横補剛位置"));
            QVERIFY(HasTextStarting(f.document, "算定位置"));
        }
        // On the screen: the cross under the beam is dark.
        window.caseSelector()->setCurrentIndex(0);
        const QImage shot = window.view()->grab().toImage();
        const report::DiagramFigure& f = window.view()->figure();
        const std::vector<report::Primitive>& items = f.document.pages[0].items;
        for (const report::Primitive& p : items) {
            const auto* line = std::get_if<report::Line>(&p);
            if (!line || line->pen.width != 15 || line->pen.colour != 0 || line->from.y >= f.bands[0].top) continue;
            const QPoint centre((line->from.x + line->to.x) / 30, (line->from.y + line->to.y) / 30);
            QVERIFY2(shot.pixelColor(centre).lightness() < 128, qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
        }

        // Page Down / Page Up step through the marked places, and the readout
        // names them: the ends and mid-span are checked, 2.4 and 4.8 braced.
        QTest::keyClick(window.view(), Qt::Key_Home);
        const struct {
            Qt::Key key;
            double x;
            const char* named;
        } steps[] = {{Qt::Key_PageDown, 2.4, "横補剛位置"}, {Qt::Key_PageDown, L / 2, "算定位置"},
                     {Qt::Key_PageDown, 4.8, "横補剛位置"}, {Qt::Key_PageDown, L, "算定位置"},
                     {Qt::Key_PageDown, L, "算定位置"},     {Qt::Key_PageUp, 4.8, "横補剛位置"}};
        for (const auto& step : steps) {
            QTest::keyClick(window.view(), step.key);
            QVERIFY2(std::fabs(window.view()->cursorX() - step.x) < 1e-6, qPrintable(QString::number(window.view()->cursorX())));
            QVERIFY2(window.readout()->text().endsWith(QStringLiteral("    ") + QString::fromUtf8(step.named)),
                     qPrintable(window.readout()->text()));
        }

        // A plain beam has none of them.
        const Girder plain = LoadGirder([](BeamExtension& e) { e.Member.reset(); });
        ui::DiagramWindow plainWindow(nullptr, plain.beam, plain.check.results, Units());
        plainWindow.show();
        QVERIFY(CheckMarks(plainWindow.view()->figure()).empty());
        QVERIFY(BraceCrosses(plainWindow.view()->figure()).empty());
        QVERIFY(!HasTextStarting(plainWindow.view()->figure().document, "横補剛位置"));
        QTest::keyClick(plainWindow.view(), Qt::Key_Home);
        QTest::keyClick(plainWindow.view(), Qt::Key_PageDown);
        QCOMPARE(plainWindow.view()->cursorX(), 0.0);
        QVERIFY(plainWindow.readout()->text().endsWith(QStringLiteral(" cm")));
    }

    // The exports write what is shown: the case's lines, or the envelope's
    // table, under a name that says which.
    void exportsFollowTheChoice() {
        const Girder g = LoadGirder();
        ui::DiagramWindow window(nullptr, g.beam, g.check.results, Units(), QString(), g.check.member);
        test::ScriptedAnswers answers;
        const QString envelope = dir + QStringLiteral("/envelope.csv"), minus = dir + QStringLiteral("/minus.csv"),
                      pdf = dir + QStringLiteral("/envelope.pdf"), png = dir + QStringLiteral("/envelope.png");

        window.caseSelector()->setCurrentIndex(3);
        answers.file(envelope).file(pdf).file(png);
        QVERIFY(window.ExportCsv());
        QVERIFY(window.ExportPdf());
        QVERIFY(window.ExportPng());
        const std::size_t envelopePoints = window.lower()->points.size();
        window.caseSelector()->setCurrentIndex(2);
        answers.file(minus);
        QVERIFY(window.ExportCsv());
        QVERIFY(answers.allAnswered());
        QVERIFY(answers.unexpected.isEmpty());
        QVERIFY(answers.dialogs[0].initialPath.endsWith(QStringLiteral("/G1_応力図_包絡線.csv")));
        QVERIFY(answers.dialogs[3].initialPath.endsWith(QStringLiteral("/G1_応力図_長期＋地震(負).csv")));

        // Envelope: at the left end M from -2.96 (seismic-) to -22.96 (seismic+).
        std::istringstream lines(ReadWhole(envelope).substr(3));
        std::string line;
        std::getline(lines, line);
        QCOMPARE(QString::fromStdString(line),
                 QStringLiteral("x (m),M 最大 (t･m),M 最小 (t･m),Q 最大 (t),Q 最小 (t),δ 長期 (cm)\r"));
        std::getline(lines, line);
        double x = 0, mmax = 0, mmin = 0, qmax = 0, qmin = 0, delta = 0;
        QCOMPARE(std::sscanf(line.c_str(), "%lf,%lf,%lf,%lf,%lf,%lf", &x, &mmax, &mmin, &qmax, &qmin, &delta), 6);
        QCOMPARE(x, 0.0);
        QVERIFY(std::fabs(mmax - (LongM(0, g.L) + S)) < 1e-4 && std::fabs(mmin - (LongM(0, g.L) - S)) < 1e-4);
        std::size_t rows = 1;
        while (std::getline(lines, line)) ++rows;
        QCOMPARE(rows, envelopePoints);

        // The negative case alone: -22.96 at the right end.
        const std::string bytes = ReadWhole(minus);
        const std::size_t last = bytes.rfind("\r\n", bytes.size() - 3);
        double xr = 0, mr = 0, qr = 0, dr = 0;
        QCOMPARE(std::sscanf(bytes.c_str() + last + 2, "%lf,%lf,%lf,%lf", &xr, &mr, &qr, &dr), 4);
        QVERIFY(std::fabs(xr - g.L) < 1e-5);
        QVERIFY(std::fabs(mr - (LongM(g.L, g.L) - S)) < 1e-4);

        const QString text = dir + QStringLiteral("/envelope.txt");
        QCOMPARE(std::system(("pdftotext '" + pdf.toStdString() + "' '" + text.toStdString() + "'").c_str()), 0);
        const QString pdfText = QString::fromStdString(ReadWhole(text));
        QVERIFY2(pdfText.contains(QStringLiteral("包絡線")) && pdfText.contains(QStringLiteral("Mmin = -22.960")) &&
                     pdfText.contains(QStringLiteral("横補剛位置")),
                 qPrintable(pdfText));
        QVERIFY(!QImage(png).isNull());
    }
};

QTEST_MAIN(MemberCasesTest)
#include "member_cases_test.moc"
