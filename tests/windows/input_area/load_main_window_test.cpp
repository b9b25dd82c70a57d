// The load block inside the real main window: the beam commands are locked
// while a load is being edited (not while a listed load is only shown), and the loads of every type go into a beam
// and come back from it as the same lines and the same diagram.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "session/project_session.h"
#include "main_window/main_form.h"
#include "shared/qt_text.h"
#include "main_window/ui_setup.h"
#include "input_area/beam_diagram.h"
#include "input_area/input_area.h"
#include "input_area/load_input.h"
#include "main_window/shell_fixture.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;
using namespace zolk::ui;

namespace names = zolk::ui::names;

namespace {

const QStringList kLoads[6] = {
    {"20000", "2.5"},       {"1000", "0", "3", "3.6"},          {"800", "3", "3", "2"},
    {"500", "0", "6", "3"}, {"300", "0.5", "1.5", "2", "1.5", "2.5"}, {"-800", "1", "4", "2"},
};

struct Window : test::Shell {
    LoadInput* loads = nullptr;
    Window() {
        loads = form->inputArea()->loads();
        form->show();
    }
    template <class T = QWidget>
    T* get(const QString& name) const {
        T* control = form->findChild<T*>(name);
        if (!control) qFatal("no control %s", qPrintable(name));
        return control;
    }
    void click(const QString& name) const { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    void addLoads() const {
        for (int t = 1; t <= 6; ++t) {
            QTest::mouseClick(get<QRadioButton>(names::LoadTypeOptions[t - 1]), Qt::LeftButton);
            for (int i = 0; i < kLoads[t - 1].size(); ++i) loads->box(t, i)->setText(kLoads[t - 1][i]);
            click(names::LoadCommands[0]);
        }
    }
    void clickLine(int row) const {
        QListWidget* list = loads->list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    bool beamCommandsEnabled() const {
        return get(names::ReportButton)->isEnabled() && get(names::ChangeButton)->isEnabled() &&
               get(names::CheckButton)->isEnabled() && get<QAction>("MenuJob_Go")->isEnabled() &&
               get<QAction>("MenuJob_BuzaiCheck")->isEnabled();
    }
    bool beamCommandsDisabled() const {
        return !get(names::ReportButton)->isEnabled() && !get(names::ChangeButton)->isEnabled() &&
               !get(names::CheckButton)->isEnabled() && !get<QAction>("MenuJob_Go")->isEnabled() &&
               !get<QAction>("MenuJob_BuzaiCheck")->isEnabled();
    }
};

}  // namespace

class LoadMainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    void loadsGoIntoTheBeamAndComeBack() {
        Window w;
        test::ScriptedAnswers answers;
        w.get<QLineEdit>(names::MemberNameBox)->setText("G1");
        w.get<QLineEdit>(names::SpanBox)->setText("6");
        w.addLoads();
        QVERIFY2(answers.asked.empty(), qPrintable(answers.texts().join(" | ")));
        const std::vector<std::string> lines = w.loads->listLines();
        QCOMPARE(lines.size(), std::size_t(6));

        // Showing a listed load leaves the beam commands alone; editing it locks
        // them and shows the hint.
        w.click(names::AddBeamButton);  // 梁追加
        QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(" | ")));
        QCOMPARE(w.context.Project().Settings.BeamCount, int16_t(1));
        QCOMPARE(w.context.Project().Beam(1).LoadCount, int16_t(6));
        QCOMPARE(w.loads->listLines(), lines);  // the new beam shown with its loads
        QVERIFY(w.beamCommandsEnabled());
        w.clickLine(4);
        QVERIFY(w.beamCommandsEnabled());
        QVERIFY(!w.get(names::LoadListNote)->isEnabled());
        QVERIFY(w.get(names::LoadCommands[1])->isEnabled());
        QCOMPARE(w.loads->currentType(), 5);
        w.loads->box(5, 0)->setText("310");
        QVERIFY(w.beamCommandsDisabled());
        QVERIFY(w.get(names::LoadListNote)->isEnabled());
        w.click(names::LoadCommands[2]);
        QVERIFY(w.beamCommandsEnabled());
        QVERIFY(!w.get(names::LoadListNote)->isEnabled());

        // The stored beam drawn again gives the figures of the list lines.
        BeamDiagram* d = w.loads->diagram();
        d->RedrawStoredBeam(w.context.State());
        const std::vector<DiagramItem> fromBeam = d->items();
        w.loads->RedrawFromList();
        QCOMPARE(d->items().size(), fromBeam.size());
        for (std::size_t i = 0; i < fromBeam.size(); ++i) {
            QCOMPARE(d->items()[i].p1, fromBeam[i].p1);
            QCOMPARE(d->items()[i].p2, fromBeam[i].p2);
            QCOMPARE(d->items()[i].penColor, fromBeam[i].penColor);
        }
    }

    // However a line is reached, its load is shown in the boxes, the line is
    // drawn selected, and 計算書 / 変  更 / 個 別ﾁｪｯｸ stay as they were; the
    // first edit of the shown load locks them until ｷｬﾝｾﾙ/ｸﾘｱｰ.
    void reachingALineLocksNothingUntilItIsEdited_data() {
        QTest::addColumn<QString>("reach");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("row");
        QTest::newRow("click, typed") << "click" << "type" << 2;
        QTest::newRow("tab, typed") << "tab" << "type" << 0;
        QTest::newRow("tab and down, typed") << "down" << "type" << 1;
        QTest::newRow("click, 全ｽﾊﾟﾝ") << "click" << "whole span" << 3;
        QTest::newRow("click, another type") << "click" << "other type" << 0;
    }
    void reachingALineLocksNothingUntilItIsEdited() {
        QFETCH(QString, reach);
        QFETCH(QString, edit);
        QFETCH(int, row);
        Window w;
        test::ScriptedAnswers answers;
        w.get<QLineEdit>(names::MemberNameBox)->setText("G1");
        w.get<QLineEdit>(names::SpanBox)->setText("6");
        w.addLoads();
        w.click(names::AddBeamButton);  // 梁追加: the beam shown again, no line selected
        QVERIFY(w.beamCommandsEnabled());
        QListWidget* list = w.loads->list();
        QCOMPARE(list->currentRow(), -1);

        if (reach == "click") {
            w.clickLine(row);
        } else {
            w.form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
            list->setFocus(Qt::TabFocusReason);
            QVERIFY(list->hasFocus());
            if (reach == "down") QTest::keyClick(list, Qt::Key_Down);
        }
        QCOMPARE(list->currentRow(), row);
        QVERIFY(list->item(row)->isSelected());
        QCOMPARE(list->selectedItems().size(), 1);
        const int type = row + 1;  // the loads were added in type order
        QCOMPARE(w.loads->currentType(), type);
        QCOMPARE(w.loads->box(type, 0)->text().toDouble(), kLoads[row][0].toDouble());
        QVERIFY(w.beamCommandsEnabled());
        QVERIFY(w.get(names::LoadCommands[1])->isEnabled());
        QVERIFY(w.get(names::LoadCommands[3])->isEnabled());
        QVERIFY(!w.get(names::LoadListNote)->isEnabled());

        if (edit == "type") {
            w.loads->box(type, 0)->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(w.loads->box(type, 0), "5");
        } else if (edit == "whole span") {
            w.click(names::WholeSpanButton);  // the length is the span already: nothing asked
        } else {
            QTest::mouseClick(w.get<QRadioButton>(names::LoadTypeOptions[3]), Qt::LeftButton);
        }
        QVERIFY(w.beamCommandsDisabled());
        QVERIFY(w.get(names::LoadListNote)->isEnabled());
        QVERIFY(w.get(names::LoadCommands[1])->isEnabled());

        // Another line shown again is only shown; ｷｬﾝｾﾙ/ｸﾘｱｰ also ends the editing.
        w.clickLine(5);
        QVERIFY(w.beamCommandsEnabled());
        QTest::keyClicks(w.loads->box(6, 1), "1");
        QVERIFY(w.beamCommandsDisabled());
        w.click(names::LoadCommands[2]);
        QVERIFY(w.beamCommandsEnabled());
        QVERIFY(answers.unexpected.isEmpty());
    }
};

QTEST_MAIN(LoadMainWindowTest)
#include "load_main_window_test.moc"
