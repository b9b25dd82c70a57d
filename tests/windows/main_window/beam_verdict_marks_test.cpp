// Verdicts at a glance: the beam list draws the beams the check judges NG in
// bold red, as zolktav-cli check judges them, and follows a stored change.
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "main_window/beam_verdict_marks.h"
#include "engine/check_beam.h"
#include "main_window/shell_fixture.h"
#include "main_window/ui_setup.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;

namespace {

// The rows zolktav-cli check judges NG (0-based).
QList<int> NgRowsOfTheCommandLine(const QString& file) {
    QProcess cli;
    cli.start(QStringLiteral(ZOLK_BIN_DIR "/zolktav-cli"), {"check", file});
    if (!cli.waitForFinished(30000)) return {-1};
    QList<int> rows;
    const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split('\n');
    for (const QString& line : lines.mid(1)) {
        const QStringList cells = line.simplified().split(' ');
        if (cells.size() > 2 && cells.last() == QStringLiteral("NG")) rows << cells.first().toInt() - 1;
    }
    return rows;
}

// The rows zolktav-cli check warns of: a larger moment than the judged one (0-based).
QList<int> MomentWarningRowsOfTheCommandLine(const QString& file) {
    QProcess cli;
    cli.start(QStringLiteral(ZOLK_BIN_DIR "/zolktav-cli"), {"check", file});
    if (!cli.waitForFinished(30000)) return {-1};
    QList<int> rows;
    const QRegularExpression warning(QStringLiteral("warning: beam (\\d+) "));
    for (auto m = warning.globalMatch(QString::fromUtf8(cli.readAllStandardError())); m.hasNext();)
        rows << m.next().captured(1).toInt() - 1;
    return rows;
}

bool RowHasRed(QListWidget* list, int row) {
    const QImage image = list->viewport()->grab().toImage();
    const QRect rect = list->visualItemRect(list->item(row)) & image.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 90 && c.blue() < 90) return true;
        }
    }
    return false;
}

}  // namespace

class BeamVerdictMarksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }

    // An OK beam with a larger moment elsewhere is told apart (italics and a
    // note), as zolktav-cli check warns of it; judged at its largest moment it is NG.
    void aLargerMomentElsewhereIsMarked() {
        test::Shell shell;
        const QString file = shell.copyExample("office-floor.Tav");
        test::ScriptedAnswers answers;
        answers.file(file);
        shell.form->action("MenuFile_Read")->trigger();
        QListWidget* list = shell.form->beamList();
        auto* marks = qobject_cast<ui::BeamVerdictMarks*>(list->itemDelegate());
        QVERIFY(marks);
        const QList<int> warned = MomentWarningRowsOfTheCommandLine(file);
        QVERIFY(warned != QList<int>{-1});
        for (int row = 0; row < list->count(); ++row)
            QCOMPARE(marks->IsMomentElsewhere(row), warned.contains(row) && !marks->IsMarked(row));

        // A beam of its own: 18 t at 2 m of 8 m, OK at mid-span, NG where M is largest.
        const int unit = shell.context.InputUnit();
        test::EditProject(shell.context, [&](Project& p) {
            BeamRecord& beam = p.Beam(1);
            beam.IgnoreSelfWeight = 1;
            beam.SupportType = SimpleSupport;
            beam.NoCalc = beam.ShortTerm = 0;
            beam.F = 2.4f;
            beam.SectionKind = KindDirect;
            beam.Ix = 23500;
            beam.Zx = 1170;
            beam.Asx = 29.92;
            beam.IxPercent = beam.ZxPercent = beam.AsxPercent = 100;
            beam.B = beam.H = beam.tw = beam.tf = beam.r = 0;
            beam.Span = 8;
            beam.BucklingLength = 2;
            beam.MomentPosMode = 0;
            beam.MomentPos = 4;
            beam.OwnDeflLimits = 1;
            beam.DeflLimitLong = beam.DeflLimitShort = 50;
            beam.SpanRatioLong = beam.SpanRatioShort = 10;
            beam.LoadCount = 1;
            beam.LoadType[0] = PointLoad;
            beam.LoadValue[0] = unit == 1 ? 18 * 9.80665f : 18;
            beam.LoadLengths[0] = {2, 0, 0, 0};
            beam.LoadHeight[0] = 0;
            p.AuxOf(1).Extension = BeamExtension{};
        });
        QVERIFY(marks->IsMomentElsewhere(0));
        QVERIFY(!marks->IsMarked(0));
        test::EditProject(shell.context, [](Project& p) { p.AuxOf(1).Extension.MomentAtMax = true; });
        QVERIFY(!marks->IsMomentElsewhere(0));
        QVERIFY(marks->IsMarked(0));
        // Back as it was: the answer kept from the first check is not reused blindly.
        test::EditProject(shell.context, [](Project& p) { p.AuxOf(1).Extension.MomentAtMax = false; });
        QVERIFY(marks->IsMomentElsewhere(0));
        // The load at mid-span: the judged moment is the largest.
        test::EditProject(shell.context, [](Project& p) { p.Beam(1).LoadLengths[0] = {4, 0, 0, 0}; });
        QVERIFY(!marks->IsMomentElsewhere(0));
    }

    void ngBeamsStandOutAsTheCheckJudgesThem() {
        test::Shell shell;
        const QString file = shell.copyExample("office-floor.Tav");
        test::ScriptedAnswers answers;
        answers.file(file);
        shell.form->action("MenuFile_Read")->trigger();
        shell.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(shell.form.get()));
        QListWidget* list = shell.form->beamList();
        auto* marks = qobject_cast<ui::BeamVerdictMarks*>(list->itemDelegate());
        QVERIFY(marks);

        const QList<int> expected = NgRowsOfTheCommandLine(file);
        QVERIFY(!expected.isEmpty() && expected != QList<int>{-1});
        for (int row = 0; row < list->count(); ++row) {
            QCOMPARE(marks->IsMarked(row), expected.contains(row));
        }
        list->clearSelection();
        list->setCurrentRow(-1);
        const int ng = expected.first();
        const int ok = ng == 0 ? 1 : 0;
        QVERIFY(RowHasRed(list, ng));
        QVERIFY(!RowHasRed(list, ok));
        // A screen reader hears it too.
        QTRY_COMPARE(list->item(ng)->data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("設計不可"));
        QVERIFY(!list->item(ok)->data(Qt::AccessibleDescriptionRole).isValid());

        // A beam stored with ten times its loads is NG at the next click; marked
        // "この梁は計算しない" it is not judged.
        test::EditProject(shell.context, [&](Project& p) {
            for (float& value : p.Beam(ok + 1).LoadValue) value *= 10;
        });
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(1, list->viewport()->height() - 2));
        QTRY_VERIFY(RowHasRed(list, ok));
        QVERIFY(marks->IsMarked(ok));
        test::EditProject(shell.context, [&](Project& p) { p.Beam(ok + 1).NoCalc = 1; });
        QVERIFY(!marks->IsMarked(ok));
        QVERIFY(!marks->IsMarked(list->count()));
    }

    // The list judges as the check window does: under the check options of
    // 計算条件, including after they were changed with the list already drawn.
    void marksFollowTheCheckOptions() {
        test::Shell shell;
        const QString file = shell.copyExample("office-floor.Tav");
        test::ScriptedAnswers answers;
        answers.file(file);
        shell.form->action("MenuFile_Read")->trigger();
        QListWidget* list = shell.form->beamList();
        auto* marks = qobject_cast<ui::BeamVerdictMarks*>(list->itemDelegate());
        QVERIFY(marks);

        // G5 with 10 % more load: OK by the classic fb, NG by the 2005 rule.
        const int row = 7;
        QCOMPARE(QString::fromStdString(shell.state().project.Beam(row + 1).MemberName), QStringLiteral("G5"));
        test::EditProject(shell.context, [&](Project& p) {
            for (float& value : p.Beam(row + 1).LoadValue) value *= 1.1f;
        });
        const auto judgedNg = [&](const CheckOptions& options) {
            Project copy = shell.state().project;
            CheckResults results;
            BeamJudgementTable judgements{};
            CheckBeam(copy, row + 1, shell.state().defaults,
                      SetUnitFactors(shell.state().InputUnit, shell.state().OutputUnit), options, results,
                      judgements);
            return judgements[static_cast<std::size_t>(row)].DesignNG != 0;
        };
        CheckOptions rule2005;
        rule2005.fbRule = FbRule::Aij2005;
        QVERIFY(!judgedNg(CheckOptions{}));
        QVERIFY(judgedNg(rule2005));

        QVERIFY(!marks->IsMarked(row));
        shell.context.SetProjectCheckOptions(rule2005);
        QVERIFY(marks->IsMarked(row));
        shell.context.SetProjectCheckOptions(CheckOptions{});
        QVERIFY(!marks->IsMarked(row));
    }
};

QTEST_MAIN(BeamVerdictMarksTest)
#include "beam_verdict_marks_test.moc"
