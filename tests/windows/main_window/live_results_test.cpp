// Results while typing: the strip under the input area follows the input as
// shown when a box is left and when the load list changes, names the box it
// waits for, is switched in 設定 and kept in the settings, and is announced to
// assistive technology while the focus stays where the user types.
#include <QSignalSpy>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "input_area/results_strip.h"
#include "main_window/beam_list_controller.h"
#include "main_window/ui_setup.h"
#include "session/record_transfer.h"
#include "shell_fixture.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;
using test::Shell;

namespace names = zolk::ui::names;

namespace {

void ReadOffice(Shell& shell, test::ScriptedAnswers& answers) {
    answers.file(shell.copyExample(QStringLiteral("office-floor.Tav")));
    shell.form->action("MenuFile_Read")->trigger();
    QCoreApplication::processEvents();
}

}  // namespace

class LiveResultsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }

    void followsTheBoxesAndTheLoads() {
        Shell shell;
        test::ScriptedAnswers answers;
        ReadOffice(shell, answers);
        shell.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(shell.form.get()));
        ui::ResultsStrip* strip = shell.form->resultsStrip();
        QVERIFY(strip->isVisible());
        // G1: H-400x200x8x13x13 over 7.2 m, 4500 N/m2 x 3.6 m = 1.6519 t/m and 0.0654 t/m
        // of its own: M = 1.7174 x 7.2^2 / 8 = 11.129 t·m, σ = 1112.9 / 1172.8 = 0.9489
        // t/cm2; braced at 2.4 m fb = 1.6: σ/fb = 0.5931, shown rounded up.
        QVERIFY2(strip->figures()->text().contains(QStringLiteral("σ/fb 0.594")), qPrintable(strip->figures()->text()));
        QCOMPARE(strip->verdict()->text(), QStringLiteral("OK"));
        QCOMPARE(strip->verdict()->palette().color(QPalette::WindowText), QColor(0, 0, 255));

        // Lb typed as the span and the box left: fb = 900 Af / (Lb h) = 0.8125, σ/fb = 1.168, NG in red.
        QSignalSpy announced(strip, &ui::ResultsStrip::announced);
        auto* lb = shell.form->controls().get<QLineEdit>(names::LbBox);
        auto* ratio = shell.form->controls().get<QLineEdit>(names::RatioBoxes[0]);
        lb->setFocus();
        QTest::keyClick(lb, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(lb, QStringLiteral("7.2"));
        ratio->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY2(strip->figures()->text().contains(QStringLiteral("σ/fb 1.168")), qPrintable(strip->figures()->text()));
        QCOMPARE(strip->verdict()->text(), QStringLiteral("NG"));
        QCOMPARE(strip->verdict()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(!announced.isEmpty());
        QVERIFY(announced.last().at(0).toString().contains(QStringLiteral("σ/fb 1.168")));
        // The change is read out, the focus stays where the user went.
        QCOMPARE(QApplication::focusWidget(), ratio);
        QVERIFY(strip->figures()->accessibleDescription().contains(QStringLiteral("σ/fb 1.168")));
        QCOMPARE(strip->figures()->accessibleName(), QStringLiteral("入力中の結果"));
        // Nothing is stored by the trial.
        QCOMPARE(shell.state().project.Beam(1).BucklingLength, 2.4f);

        // A load added to the list counts at once: twice the uniform load doubles σ.
        auto* loads = shell.form->controls().get<QListWidget>(names::LoadList);
        const QString before = strip->figures()->text();
        loads->addItem(QString::fromStdString(LoadListLine(UniformLoad, 4500, 3.6f, 0, 7.2f, 0, 0)));
        QTRY_VERIFY(strip->figures()->text() != before);
        // σ = (2 x 1.65194 + 0.06545) x 7.2^2 / 8 / 1172.83 x 100 = 1.8616, over 0.8125: 2.2912.
        QVERIFY2(strip->figures()->text().contains(QStringLiteral("σ/fb 2.292")), qPrintable(strip->figures()->text()));

        // A span box left empty: the strip names the box instead of an old figure.
        auto* span = shell.form->controls().get<QLineEdit>(names::SpanBox);
        span->setText(QString());
        shell.form->beams().liveResults().Recompute();
        QCOMPARE(strip->figures()->text(), QStringLiteral("入力中の結果   ｽﾊﾟﾝ長(m) の入力を待っています"));
        QVERIFY(!strip->verdict()->isVisible());
    }

    void switchedInTheSettingsMenuAndKept() {
        Shell shell;
        QAction* live = shell.form->action("MenuOption_LiveResults");
        QVERIFY(live->isCheckable());
        QVERIFY(live->isChecked());
        shell.form->show();
        QVERIFY(shell.form->resultsStrip()->isVisible());
        live->trigger();
        QVERIFY(!shell.form->resultsStrip()->isVisible());
        QVERIFY(test::Bytes(shell.file(QStringLiteral("ZOLKTav.INI"))).contains("[LiveResults]\r\n0\r\n"));

        shell.Restart();
        shell.form->show();
        QVERIFY(!shell.form->action("MenuOption_LiveResults")->isChecked());
        QVERIFY(!shell.form->resultsStrip()->isVisible());
        shell.form->action("MenuOption_LiveResults")->trigger();
        QVERIFY(shell.form->resultsStrip()->isVisible());
        QVERIFY(!test::Bytes(shell.file(QStringLiteral("ZOLKTav.INI"))).contains("[LiveResults]"));
    }
};

QTEST_MAIN(LiveResultsTest)
#include "live_results_test.moc"
