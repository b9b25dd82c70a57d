// Values stored by another program, an older file or zolktav-cli load are shown
// whole, and storing a beam writes back only what was edited: a beam whose name
// alone was changed keeps every other field bit for bit.
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include "main_window/file_commands.h"
#include "main_window/main_form.h"
#include "shared/qt_text.h"
#include "main_window/ui_setup.h"
#include "session/project_session.h"
#include "session/start_up.h"
#include "storage/project_file.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;
using ui::U8;

namespace names = zolk::ui::names;

class StoredValuesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }

    void aNameChangeKeepsEveryOtherField() {
        QTemporaryDir dir;
        Project p;
        QVERIFY(ReadProjectFile(ZOLK_SOURCE_DIR "/examples/office-floor.Tav", p).ok);
        BeamRecord& b = p.Beam(1);
        QVERIFY(b.LoadCount >= 1);
        b.Span = 12.3456f;               // more than the box's six characters
        b.BucklingLength = 3.33333f;
        b.OwnDeflLimits = 1;
        b.SpanRatioLong = 1500;          // more than three characters
        b.SpanRatioShort = 1000;
        b.DeflLimitLong = 2.25f;         // shown "2.3"
        b.DeflLimitShort = 3.14159f;
        b.IxPercent = 85.5f;
        b.ZxPercent = 99.25f;
        b.F = 2.4001f;                   // not the table's F of its grade
        b.LoadValue[0] = 1.234567f;      // more digits than the load list shows
        b.LoadLengths[0][0] = b.LoadLengths[0][0] + 0.0001234f;
        const QString path = dir.filePath(QStringLiteral("stored.Tav"));
        QVERIFY(WriteProjectFile(U8(path), p).ok);
        Project before;
        QVERIFY(ReadProjectFile(U8(path), before).ok);

        ProjectSession session;
        ui::MainForm form(session);
        form.StartUp(StartupPaths::InFolder(U8(dir.path()), ZOLK_BIN_DIR));
        test::ScriptedAnswers answers;
        QVERIFY(form.fileCommands().OpenAtStart(path));
        auto* span = form.controls().get<QLineEdit>(names::SpanBox);
        QCOMPARE(span->text(), QStringLiteral("12.3456"));
        QCOMPARE(form.controls().get<QLineEdit>(names::LimitBoxes[2])->text(), QStringLiteral("1500"));
        QCOMPARE(form.controls().get<QLineEdit>(names::RatioBoxes[0])->text(), QStringLiteral("85.5"));

        auto* name = form.controls().get<QLineEdit>(names::MemberNameBox);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("G1-renamed"));
        QVERIFY(session.InputEdited());
        answers.answer(ui::ResultYes);  // 上書き保存します｡ よろしいですか？
        form.action(names::OverWriteItem)->trigger();
        QVERIFY(answers.allAnswered());

        Project after;
        QVERIFY(ReadProjectFile(U8(path), after).ok);
        BeamRecord expected = before.Beam(1);
        expected.MemberName = "G1-renamed";
        const BeamRecord& got = after.Beam(1);
        QCOMPARE(got.Span, expected.Span);
        QCOMPARE(got.SpanRatioLong, expected.SpanRatioLong);
        QCOMPARE(got.DeflLimitLong, expected.DeflLimitLong);
        QCOMPARE(got.IxPercent, expected.IxPercent);
        QCOMPARE(got.F, expected.F);
        QCOMPARE(got.LoadValue[0], expected.LoadValue[0]);
        QVERIFY(got == expected);
        for (int n = 2; n <= MaxBeams; ++n) QVERIFY(after.Beam(n) == before.Beam(n));

        // An edited box is read as typed; the others still keep their values.
        span->setFocus();
        span->selectAll();
        QTest::keyClicks(span, QStringLiteral("12.5"));
        answers.answer(ui::ResultYes);
        form.action(names::OverWriteItem)->trigger();
        QVERIFY(ReadProjectFile(U8(path), after).ok);
        expected.Span = 12.5f;
        if (expected.MomentPosMode == 0) expected.MomentPos = 12.5f / 2;  // mid-span follows the span
        QCOMPARE(after.Beam(1).MomentPos, expected.MomentPos);
        QCOMPARE(after.Beam(1).SpanRatioLong, expected.SpanRatioLong);
        QVERIFY(after.Beam(1) == expected);
    }
};

QTEST_MAIN(StoredValuesTest)
#include "stored_values_test.moc"
