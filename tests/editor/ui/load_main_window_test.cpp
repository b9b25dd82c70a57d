// The load block inside the real main window: the beam commands are locked
// while a load is being edited, and the loads of every type go into a beam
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
#include "app/main_form.h"
#include "common/ui/qt_text.h"
#include "app/ui_setup.h"
#include "editor/ui/beam_diagram.h"
#include "editor/ui/input_area.h"
#include "editor/ui/load_input.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;
using namespace zolk::ui;

namespace {

const QStringList kLoads[6] = {
    {"20000", "2.5"},       {"1000", "0", "3", "3.6"},          {"800", "3", "3", "2"},
    {"500", "0", "6", "3"}, {"300", "0.5", "1.5", "2", "1.5", "2.5"}, {"-800", "1", "4", "2"},
};

struct Window {
    QTemporaryDir dir;
    ProjectSession context;
    std::unique_ptr<MainForm> form;
    LoadInput* loads = nullptr;
    Window() {
        form = std::make_unique<MainForm>(context);
        form->StartUp(StartupPaths::InFolder(U8(dir.path()), ZOLK_BIN_DIR));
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
            QTest::mouseClick(get<QRadioButton>(QStringLiteral("Option2_%1").arg(t - 1)), Qt::LeftButton);
            for (int i = 0; i < kLoads[t - 1].size(); ++i) loads->box(t, i)->setText(kLoads[t - 1][i]);
            click("Command5_0");
        }
    }
    void clickLine(int row) const {
        QListWidget* list = loads->list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    bool beamCommandsEnabled() const {
        return get("Command1_1")->isEnabled() && get("Command1_2")->isEnabled() && get("Command1_3")->isEnabled() &&
               get<QAction>("MenuJob_Go")->isEnabled() && get<QAction>("MenuJob_BuzaiCheck")->isEnabled();
    }
    bool beamCommandsDisabled() const {
        return !get("Command1_1")->isEnabled() && !get("Command1_2")->isEnabled() && !get("Command1_3")->isEnabled() &&
               !get<QAction>("MenuJob_Go")->isEnabled() && !get<QAction>("MenuJob_BuzaiCheck")->isEnabled();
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
        w.get<QLineEdit>("Text7_0")->setText("G1");
        w.get<QLineEdit>("Text7_1")->setText("6");
        w.addLoads();
        QVERIFY2(answers.asked.empty(), qPrintable(answers.texts().join(" | ")));
        const std::vector<std::string> lines = w.loads->listLines();
        QCOMPARE(lines.size(), std::size_t(6));

        // Editing a load locks the beam commands and shows the hint.
        w.click("Command4_0");  // 梁追加
        QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(" | ")));
        QCOMPARE(w.context.state.project.Settings.BeamCount, int16_t(1));
        QCOMPARE(w.context.state.project.Beam(1).LoadCount, int16_t(6));
        QCOMPARE(w.loads->listLines(), lines);  // the new beam shown with its loads
        QVERIFY(w.beamCommandsEnabled());
        w.clickLine(4);
        QVERIFY(w.beamCommandsDisabled());
        QVERIFY(w.get("Label18")->isEnabled());
        QVERIFY(w.get("Command5_1")->isEnabled());
        QCOMPARE(w.loads->currentType(), 5);
        w.click("Command5_2");
        QVERIFY(w.beamCommandsEnabled());
        QVERIFY(!w.get("Label18")->isEnabled());

        // The stored beam drawn again gives the figures of the list lines.
        BeamDiagram* d = w.loads->diagram();
        d->RedrawStoredBeam(w.context.state);
        const std::vector<DiagramItem> fromBeam = d->items();
        w.loads->RedrawFromList();
        QCOMPARE(d->items().size(), fromBeam.size());
        for (std::size_t i = 0; i < fromBeam.size(); ++i) {
            QCOMPARE(d->items()[i].p1, fromBeam[i].p1);
            QCOMPARE(d->items()[i].p2, fromBeam[i].p2);
            QCOMPARE(d->items()[i].penColor, fromBeam[i].penColor);
        }
    }
};

QTEST_MAIN(LoadMainWindowTest)
#include "load_main_window_test.moc"
