// The check window of a member: the table of cases and positions under the
// figures, its colours, the cells read with their headers, and Ctrl+C.
#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include "check_window/member_case_table.h"
#include "check_window/result_view_one.h"
#include "main_window/beam_fixtures.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;

class MemberCaseTableTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProjectSession> session;

    // G1 of 7.2 m with 1.5 t/m over the whole span (500 kg/m2 x 3 m), no self weight.
    void Store(std::optional<MemberConditions> member) {
        BeamDraft in = test::RolledInput("G1");
        in.IgnoreSelfWeight = true;
        in.Lb = "1.8";
        in.Member = member;
        QVERIFY(test::StoreDraft(*session, in));
    }
    static int Row(const ui::MemberCaseTable& t, const QString& caseName, const QString& where) {
        for (int r = 0; r < t.rowCount(); ++r)
            if (t.verticalHeaderItem(r)->text() == caseName && t.item(r, 0)->text() == where) return r;
        return -1;
    }

private slots:
    void init() {
        session = std::make_unique<ProjectSession>();
        test::UseGrades(*session);
    }

    // Both ends fixed: wL²/12 = 6.48 t·m hogging at the ends, wL²/24 = 3.24
    // sagging at mid-span, Qmax = wL/2 = 5.4 t.
    void fixedEndsShowTheTextbookMoments() {
        test::ScriptedAnswers answers;
        MemberConditions m;
        m.Ends = MemberEnds::FixedFixed;
        m.SeismicEndMoments = std::array<double, 2>{-2.0, 2.0};
        Store(m);
        ui::ResultView_One w(nullptr, *session);
        w.show();
        ui::MemberCaseTable* t = w.memberTable();
        QVERIFY(t->isVisible());
        const int left = Row(*t, QStringLiteral("長期"), QStringLiteral("左端"));
        const int right = Row(*t, QStringLiteral("長期"), QStringLiteral("右端"));
        const int span = Row(*t, QStringLiteral("長期"), QStringLiteral("スパン内最大"));
        QVERIFY(left >= 0 && right >= 0 && span >= 0);
        QCOMPARE(t->horizontalHeaderItem(2)->text(), QStringLiteral("M (t･m)"));
        QCOMPARE(t->item(left, 2)->text(), QStringLiteral("-6.480"));
        QCOMPARE(t->item(right, 2)->text(), QStringLiteral("-6.480"));
        QCOMPARE(t->item(span, 2)->text(), QStringLiteral("3.240"));
        QCOMPARE(t->item(span, 1)->text(), QStringLiteral("3.600"));
        QCOMPARE(t->item(span, 8)->text().toDouble(), 5.4);
        // Seismic ±2 on top: the left end -6.48 - 2 in the positive case.
        const int seismicLeft = Row(*t, QStringLiteral("長期＋地震(正)"), QStringLiteral("左端"));
        QVERIFY(seismicLeft >= 0);
        QCOMPARE(t->item(seismicLeft, 2)->text(), QStringLiteral("-8.480"));
        QVERIFY(Row(*t, QStringLiteral("長期＋地震(負)"), QStringLiteral("左端")) >= 0);

        const int verdict = t->columnCount() - 1;
        for (int r = 0; r < t->rowCount(); ++r) {
            const QString v = t->item(r, verdict)->text();
            QVERIFY(v == QStringLiteral("OK") || v == QStringLiteral("NG"));
            QCOMPARE(t->item(r, verdict)->foreground().color(), v == QStringLiteral("OK") ? QColor(0, 0, 255) : QColor(255, 0, 0));
        }
        QCOMPARE(t->item(left, 2)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("長期 M (t･m) -6.480"));

        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::clipboard()->clear();
        QTest::keySequence(&w, QKeySequence::Copy);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.contains(QStringLiteral("ケース\t位置\tx (m)\tM (t･m)")));
        QVERIFY(copied.contains(QStringLiteral("長期\t左端\t0.000\t-6.480\t")));
    }

    void aPlainBeamHasNoTable() {
        test::ScriptedAnswers answers;
        Store(std::nullopt);
        ui::ResultView_One w(nullptr, *session);
        w.show();
        QVERIFY(!w.memberTable()->isVisible());
        QVERIFY(!w.CopyText().contains(QStringLiteral("ケース\t")));
    }
};

QTEST_MAIN(MemberCaseTableTest)
#include "member_case_table_test.moc"
