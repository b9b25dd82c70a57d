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

using namespace zolk;
using ui::Q;
using ui::U8;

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
        Click("Option2_3");
        Type("Text4_0", w);
        Type("Text4_1", "0");
        Type("Text4_2", l2);
        Type("Text4_3", h);
        Press("Command5_0");
    }
    void AddPointLoad(const QString& p, const QString& a) {
        Click("Option2_0");
        Type("Text1_0", p);
        Type("Text1_1", a);
        Press("Command5_0");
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
            run.Type("Text7_0", "G1");
            run.Type("Text7_1", "7.2");
            run.Click("Option1_1");
            auto* combo1 = run.get<QComboBox>("Combo1");
            combo1->setFocus();
            QTest::keyClick(combo1, Qt::Key_Down);
            QTest::keyClick(combo1, Qt::Key_Down);
            const QString rolled = combo1->currentText().trimmed();
            run.AddUniformLoad("500", "7.2", "3");
            run.Press("Command4_0");
            QCOMPARE(run.Beams(), QStringList{"G1"});

            // A built-up section with its properties shown, in the cleared area.
            run.Press("Command4_2");
            QVERIFY(run.get<QLineEdit>("Text7_0")->text().isEmpty());
            QCOMPARE(run.form->controls().get<QListWidget>("List2")->count(), 0);
            run.Type("Text7_0", "B1");
            run.Type("Text7_1", "9.0");
            run.Click("Option1_4");
            // r left empty: the box refuses 0, the designation reads it as 0.
            const QStringList plates{"600", "250", "12", "22", ""};
            for (int i = 0; i < 5; ++i) run.Type(qPrintable(QStringLiteral("Text11_%1").arg(i)), plates[i]);
            run.Press("Command3");
            run.AddUniformLoad("600", "9.0", "3.6");
            run.Press("Command4_0");

            // Properties typed in, with a point load.
            run.Press("Command4_2");
            run.Type("Text7_0", "D1");
            run.Type("Text7_1", "5.0");
            run.Click("Option1_5");
            const QStringList props{"12000", "800", "20", "60"};
            for (int i = 0; i < 4; ++i) run.Type(qPrintable(QStringLiteral("Text10_%1").arg(i)), props[i]);
            run.AddPointLoad("3000", "2.5");
            run.Press("Command4_0");
            QCOMPARE(run.Beams(), (QStringList{"G1", "B1", "D1"}));
            QCOMPARE(run.state().project.Beam(1).SectionName, rolled.toStdString());
            QCOMPARE(run.state().project.Beam(2).SectionName, std::string("BH-600x250x12x22x0"));
            QCOMPARE(run.state().project.Beam(3).SectionKind, int16_t(KindDirect));

            // Switch to G1 and change its span; 変  更 asks once.
            run.ClickBeam(0);
            QCOMPARE(run.get<QLineEdit>("Text7_0")->text(), QStringLiteral("G1"));
            run.Type("Text7_1", "7.5");
            answers.answer(ui::ResultNo);  // the whole-span load keeps its 7.2 m
            answers.answer(ui::ResultOk);
            run.Press("Command1_2");
            QCOMPARE(run.state().project.Beam(1).Span, 7.5f);

            // B1 moves down, then D1 (now second) is deleted.
            run.ClickBeam(1);
            run.Press("Command2_1");
            QCOMPARE(run.Beams(), (QStringList{"G1", "D1", "B1"}));
            run.ClickBeam(1);
            answers.answer(ui::ResultOk);
            run.Press("Command4_1");
            QCOMPARE(run.Beams(), (QStringList{"G1", "B1"}));

            answers.file(project);
            run.form->action("MenuFile_SaveAs")->trigger();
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
            QCOMPARE(run.get<QLineEdit>("Text7_1")->text(), QStringLiteral("7.5"));
            QCOMPARE(run.form->controls().get<QListWidget>("List2")->count(), 1);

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
            run.Press("Command4_2");
            run.Type("Text7_0", QString::fromLatin1(name));
            run.Type("Text7_1", "5.0");
            run.Click("Option1_5");
            const QStringList props{"12000", "800", "20", "60"};
            for (int i = 0; i < 4; ++i) run.Type(qPrintable(QStringLiteral("Text10_%1").arg(i)), props[i]);
            run.AddPointLoad("3000", "2.5");
            run.Press("Command4_0");
        }
        QCOMPARE(run.Beams(), (QStringList{"G1", "G2"}));
        QCOMPARE(run.form->beamList()->currentRow(), 1);
        QVERIFY(answers.asked.empty());

        run.Type("Text7_1", span);
        answers.answer(ui::ResultOk);
        run.ClickBeam(0);
        QTest::qWait(50);  // the refusal's message comes from the event loop

        QCOMPARE(int(answers.asked.size()), 1);
        QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(" | ")));
        QCOMPARE(run.context.CurrentBeam(), 2);
        QCOMPARE(run.get<QLineEdit>("Text7_0")->text(), QStringLiteral("G2"));
        QCOMPARE(run.get<QLineEdit>("Text7_1")->text(), span);
        QCOMPARE(run.form->beamList()->currentRow(), 1);
        const QList<QListWidgetItem*> selected = run.form->beamList()->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.front()->text(), QStringLiteral("G2"));
        QCOMPARE(QApplication::focusWidget(), run.get<QLineEdit>("Text7_1"));
    }
};

QTEST_MAIN(UserSessionTest)
#include "user_session_test.moc"
