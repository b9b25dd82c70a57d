// A working session in the real main window, by keyboard and mouse: three
// beams of different kinds with loads, switch, change, move, delete, save,
// quit, start again, open from the recent files; the check window of every
// beam then shows what `zolktav-cli check --json` gives for the saved file.
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "session/project_session.h"
#include "main_window/file_commands.h"
#include "main_window/main_form.h"
#include "main_window/recent_files_menu.h"
#include "shared/qt_text.h"
#include "main_window/ui_setup.h"
#include "engine/check_display.h"
#include "check_window/result_view_one.h"
#include "storage/defaults_file.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;
using ui::Q;
using ui::U8;

namespace names = zolk::ui::names;

namespace {

// One run of the program: its window over a settings folder that outlives it.
struct Run {
    ProjectSession context;
    std::unique_ptr<ui::MainForm> form;
    explicit Run(const QString& folder) {
        form = std::make_unique<ui::MainForm>(context);
        form->StartUp(StartupPaths::InFolder(U8(folder), ZOLK_BIN_DIR));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
        // Without a window manager (a bare X server) the window may never be
        // reported active; the clicks and keys still reach it.
        QTest::qWaitForWindowActive(form.get(), 2000);
    }
    template <class T>
    T* get(const char* name) {
        T* control = form->controls().get<T>(QString::fromLatin1(name));
        if (!control) qFatal("no control %s", name);
        return control;
    }
    // A click into the box, everything selected, the text typed over it.
    void Type(const char* name, const QString& text) {
        auto* box = get<QLineEdit>(name);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
        else QTest::keyClicks(box, text);
    }
    void Click(const char* name) {
        QWidget* w = form->controls().widget(QString::fromLatin1(name));
        if (!w) qFatal("no control %s", name);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
    }
    void Press(const char* name) { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    void ClickBeam(int row) {
        QListWidget* list = form->beamList();
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QStringList Beams() {
        QStringList names;
        for (int i = 0; i < form->beamList()->count(); ++i) names << form->beamList()->item(i)->text();
        return names;
    }
    // One uniform load of w over L1 + L2, height H (type 4).
    void AddUniformLoad(const QString& w, const QString& l2, const QString& h) {
        Click(names::LoadTypeOptions[3]);
        Type(names::LoadBox(4, 0), w);
        Type(names::LoadBox(4, 1), "0");
        Type(names::LoadBox(4, 2), l2);
        Type(names::LoadBox(4, 3), h);
        Press(names::LoadCommands[0]);
    }
    void AddPointLoad(const QString& p, const QString& a) {
        Click(names::LoadTypeOptions[0]);
        Type(names::LoadBox(1, 0), p);
        Type(names::LoadBox(1, 1), a);
        Press(names::LoadCommands[0]);
    }
    const ProgramState& state() const { return context.State(); }
};

QJsonObject CheckJson(const QString& project, const QString& defaults) {
    QProcess cli;
    cli.start(QStringLiteral(ZOLK_BIN_DIR "/zolktav-cli"), {"check", project, "--json", "--defaults", defaults});
    if (!cli.waitForFinished(30000)) qFatal("zolktav-cli did not finish");
    return QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
}

}  // namespace

class UserSessionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }

    void threeBeamsEnteredSavedAndOpenedAgain() {
        QTemporaryDir dir;
        const QString project = dir.filePath("session.Tav");
        test::ScriptedAnswers answers;
        {
            Run run(dir.path());
            // A rolled section of the list, picked by keyboard.
            run.Type(names::MemberNameBox, "G1");
            run.Type(names::SpanBox, "7.2");
            run.Click(names::KindOptions[1]);
            auto* combo1 = run.get<QComboBox>(names::DesignationCombo);
            combo1->setFocus();
            QTest::keyClick(combo1, Qt::Key_Down);
            QTest::keyClick(combo1, Qt::Key_Down);
            const QString rolled = combo1->currentText().trimmed();
            run.AddUniformLoad("500", "7.2", "3");
            run.Press(names::AddBeamButton);
            QCOMPARE(run.Beams(), QStringList{"G1"});

            // A built-up section with its properties shown, in the cleared area.
            run.Press(names::ClearInputButton);
            QVERIFY(run.get<QLineEdit>(names::MemberNameBox)->text().isEmpty());
            QCOMPARE(run.form->controls().get<QListWidget>(names::LoadList)->count(), 0);
            run.Type(names::MemberNameBox, "B1");
            run.Type(names::SpanBox, "9.0");
            run.Click(names::KindOptions[4]);
            // r left empty: the box refuses 0, the designation reads it as 0.
            const QStringList plates{"600", "250", "12", "22", ""};
            for (int i = 0; i < 5; ++i) run.Type(names::PlateBoxes[i], plates[i]);
            run.Press(names::PropertiesButton);
            run.AddUniformLoad("600", "9.0", "3.6");
            run.Press(names::AddBeamButton);

            // Properties typed in, with a point load.
            run.Press(names::ClearInputButton);
            run.Type(names::MemberNameBox, "D1");
            run.Type(names::SpanBox, "5.0");
            run.Click(names::KindOptions[5]);
            const QStringList props{"12000", "800", "20", "60"};
            for (int i = 0; i < 4; ++i) run.Type(names::PropertyBoxes[i], props[i]);
            run.AddPointLoad("3000", "2.5");
            run.Press(names::AddBeamButton);
            QCOMPARE(run.Beams(), (QStringList{"G1", "B1", "D1"}));
            QCOMPARE(run.state().project.Beam(1).SectionName, rolled.toStdString());
            QCOMPARE(run.state().project.Beam(2).SectionName, std::string("BH-600x250x12x22x0"));
            QCOMPARE(run.state().project.Beam(3).SectionKind, int16_t(KindDirect));

            // Switch to G1 and change its span; 変  更 asks once.
            run.ClickBeam(0);
            QCOMPARE(run.get<QLineEdit>(names::MemberNameBox)->text(), QStringLiteral("G1"));
            run.Type(names::SpanBox, "7.5");
            answers.answer(ui::ResultNo);  // the whole-span load keeps its 7.2 m
            answers.answer(ui::ResultOk);
            run.Press(names::ChangeButton);
            QCOMPARE(run.state().project.Beam(1).Span, 7.5f);

            // B1 moves down, then D1 (now second) is deleted.
            run.ClickBeam(1);
            run.Press(names::MoveDownButton);
            QCOMPARE(run.Beams(), (QStringList{"G1", "D1", "B1"}));
            run.ClickBeam(1);
            answers.answer(ui::ResultOk);
            run.Press(names::DeleteBeamButton);
            QCOMPARE(run.Beams(), (QStringList{"G1", "B1"}));

            answers.file(project);
            run.form->action(names::SaveAsItem)->trigger();
            QVERIFY(QFileInfo::exists(project));
            answers.answer(ui::ResultYes);  // 終了します
            run.form->close();
            QVERIFY(!run.form->isVisible());
        }
        {
            Run run(dir.path());
            QAction* recent = run.form->recentFiles().entryAction(1);
            QVERIFY(recent);
            QCOMPARE(recent->text().contains("session.Tav"), true);
            recent->trigger();
            QCOMPARE(run.Beams(), (QStringList{"G1", "B1"}));
            QCOMPARE(run.get<QLineEdit>(names::SpanBox)->text(), QStringLiteral("7.5"));
            QCOMPARE(run.form->controls().get<QListWidget>(names::LoadList)->count(), 1);

            // The defaults of the run, for the command line to use the same.
            const QString defaults = dir.filePath("session.Def");
            QVERIFY(WriteDefaultsFile(U8(defaults), run.state().defaults));
            const QJsonArray beams = CheckJson(project, defaults)["beams"].toArray();
            QCOMPARE(beams.size(), 2);
            for (int row = 0; row < 2; ++row) {
                run.ClickBeam(row);
                ui::ResultView_One view(run.form.get(), run.context);
                view.show();
                const QJsonObject beam = beams[row].toObject();
                const QJsonObject r = beam["CheckResults"].toObject();
                const QJsonObject j = beam["BeamJudgement"].toObject();
                auto label = [&](const char* name) {
                    return view.controls().get<QLabel>(QString::fromLatin1(name))->text();
                };
                const auto f = [&](const char* key) { return static_cast<float>(r[key].toDouble()); };
                QCOMPARE(label("Label1_0"), Q(StressText(f("Sigma"))));
                QCOMPARE(label("Label1_4"), Q(StressRatioText(f("Sigma"), f("FbCheck"))));
                QCOMPARE(label("Label1_1"), Q(StressText(f("Tau"))));
                QCOMPARE(label("Label1_5"), Q(StressRatioText(f("Tau"), f("FsCheck"))));
                QCOMPARE(label("Label1_2"), Q(DeflectionText(f("Delta"))));
                QCOMPARE(label("Label1_3"), Q(SpanRatioText(f("SpanRatio"))));
                QCOMPARE(label("Label4_0"), j["BendingNG"].toInt() ? QStringLiteral("NG") : QStringLiteral("OK"));
                QCOMPARE(label("Label4_3"), j["SpanRatioNG"].toInt() ? QStringLiteral("NG") : QStringLiteral("OK"));
                view.close();
            }
            answers.answer(ui::ResultYes);
            run.form->close();
        }
        QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(" | ")));
        QVERIFY(answers.allAnswered());
    }

    // A bad span typed in, then a click on another beam: the box refuses to be
    // left with one message, the click is undone and the list shows again the
    // beam that the area shows.
    void refusedSwitchShowsOneMessageAndKeepsTheSelection_data() {
        QTest::addColumn<QString>("span");
        QTest::newRow("not a number") << QStringLiteral("abc");
        QTest::newRow("zero") << QStringLiteral("0");
    }
    void refusedSwitchShowsOneMessageAndKeepsTheSelection() {
        QFETCH(QString, span);
        QTemporaryDir dir;
        test::ScriptedAnswers answers;
        Run run(dir.path());
        for (const char* name : {"G1", "G2"}) {
            run.Press(names::ClearInputButton);
            run.Type(names::MemberNameBox, QString::fromLatin1(name));
            run.Type(names::SpanBox, "5.0");
            run.Click(names::KindOptions[5]);
            const QStringList props{"12000", "800", "20", "60"};
            for (int i = 0; i < 4; ++i) run.Type(names::PropertyBoxes[i], props[i]);
            run.AddPointLoad("3000", "2.5");
            run.Press(names::AddBeamButton);
        }
        QCOMPARE(run.Beams(), (QStringList{"G1", "G2"}));
        QCOMPARE(run.form->beamList()->currentRow(), 1);
        QVERIFY(answers.asked.empty());

        run.Type(names::SpanBox, span);
        answers.answer(ui::ResultOk);
        run.ClickBeam(0);
        QTest::qWait(50);  // the refusal's message comes from the event loop

        QCOMPARE(int(answers.asked.size()), 1);
        QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(" | ")));
        QCOMPARE(run.context.CurrentBeam(), 2);
        QCOMPARE(run.get<QLineEdit>(names::MemberNameBox)->text(), QStringLiteral("G2"));
        QCOMPARE(run.get<QLineEdit>(names::SpanBox)->text(), span);
        QCOMPARE(run.form->beamList()->currentRow(), 1);
        const QList<QListWidgetItem*> selected = run.form->beamList()->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.front()->text(), QStringLiteral("G2"));
        QCOMPARE(QApplication::focusWidget(), run.get<QLineEdit>(names::SpanBox));
    }
};

QTEST_MAIN(UserSessionTest)
#include "user_session_test.moc"
