// A beam typed but not added (the input area belongs to no beam) is asked
// about before the project ends or is replaced, on every path, in the real
// main window: added as a new beam, dropped, or the path stops.
#include <QAction>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

#include "main_window/beam_commands.h"
#include "main_window/ui_setup.h"
#include "shell_fixture.h"
#include "storage/project_file.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;

namespace names = zolk::ui::names;

namespace {

enum Answer { AddIt = 0, DropIt = 1, CancelIt = 2 };

struct Window {
    test::Shell shell;
    Window() {
        shell.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(shell.form.get()));
    }
    QLineEdit* box(const char* name) { return shell.form->controls().get<QLineEdit>(QLatin1String(name)); }
    void Type(const char* name, const QString& text) {
        QLineEdit* b = box(name);
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(b, text);
    }
    void Press(const char* name) {
        QTest::mouseClick(shell.form->controls().get<QPushButton>(QLatin1String(name)), Qt::LeftButton);
    }
    void Click(const char* name) {
        QWidget* w = shell.form->controls().widget(QLatin1String(name));
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
    }
    // 入力ｴﾘｱ ｸﾘｱｰ (when there are beams), then NEW2 of span 6 with a point load added.
    void TypeNewBeam() {
        if (shell.state().project.Settings.BeamCount > 0) Press(names::ClearInputButton);
        Type(names::MemberNameBox, "NEW2");
        Type(names::SpanBox, "6");
        Click(names::KindOptions[1]);
        auto* combo1 = shell.form->controls().get<QComboBox>(names::DesignationCombo);
        if (combo1->currentIndex() < 0) combo1->setCurrentIndex(0);
        Click(names::LoadTypeOptions[0]);
        Type(names::LoadBox(1, 0), "20000");
        Type(names::LoadBox(1, 1), "3");
        Press(names::LoadCommands[0]);
    }
    int beams() { return shell.state().project.Settings.BeamCount; }
};

void Drop(QWidget* target, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    if (enter.isAccepted()) QApplication::sendEvent(target, &drop);
}

int BeamsInFile(const QString& path) {
    Project project;
    if (!ReadProjectFile(ui::U8(path), project)) return -1;
    return project.Settings.BeamCount;
}

}  // namespace

class UnstoredBeamTest : public QObject {
    Q_OBJECT

    // Runs the path; `other` is a project file to read where the path reads one.
    static void Run(Window& w, const QString& path, const QString& other, test::ScriptedAnswers& answers) {
        if (path == "close") {
            w.shell.form->close();
        } else if (path == "new") {
            w.shell.form->action("MenuFile_New")->trigger();
        } else if (path == "read") {
            answers.file(other);
            w.shell.form->action("MenuFile_Read")->trigger();
        } else if (path == "drop") {
            Drop(w.shell.form.get(), other);
        } else if (path == "recent") {
            w.shell.form->findChild<QAction*>(QStringLiteral("MenuFile_UsedFile_1"))->trigger();
        }
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }

    void everyPathAsksFirst_data() {
        QTest::addColumn<QString>("path");
        for (const char* path : {"close", "new", "read", "drop", "recent"}) QTest::newRow(path) << QString(path);
    }
    // キャンセル keeps the typed beam on screen and the project as it was;
    // nothing else is asked, no file is read.
    void everyPathAsksFirst() {
        QFETCH(QString, path);
        test::ScriptedAnswers answers;
        Window w;
        const QString project = w.shell.copyExample(QStringLiteral("office-floor.Tav"));
        const QString other = w.shell.copyExample(QStringLiteral("office-floor.Tav"), QStringLiteral("other.Tav"));
        answers.file(project);
        w.shell.form->action("MenuFile_Read")->trigger();
        const int stored = w.beams();
        QVERIFY(stored > 0);
        w.TypeNewBeam();
        QVERIFY2(answers.asked.empty(), qPrintable(answers.texts().join('|')));
        const std::size_t dialogs = answers.dialogs.size();

        answers.answer(CancelIt);
        Run(w, path, other, answers);
        QCOMPARE(answers.asked.size(), std::size_t(1));
        QCOMPARE(answers.lastText(), ui::DetachedInputQuestion());
        QCOMPARE(answers.asked.back().buttons, (QStringList{"追加する", "破棄する", "キャンセル"}));
        QCOMPARE(answers.asked.back().escapeResult, int(CancelIt));
        QVERIFY(w.shell.form->isVisible());
        QCOMPARE(w.box(names::MemberNameBox)->text(), QStringLiteral("NEW2"));
        QCOMPARE(w.beams(), stored);
        QCOMPARE(QString::fromStdString(w.shell.state().CurrentFile), project);
        QCOMPARE(answers.dialogs.size(), dialogs);  // no open dialog either
    }

    // 追加する then 保存: the file holds the typed beam, and the program ends.
    void quittingAddsAndSavesTheTypedBeam() {
        test::ScriptedAnswers answers;
        Window w;
        const QString project = w.shell.copyExample(QStringLiteral("office-floor.Tav"));
        answers.file(project);
        w.shell.form->action("MenuFile_Read")->trigger();
        const int stored = w.beams();
        w.TypeNewBeam();
        answers.answer(AddIt).answer(ui::ResultSave);
        QSignalSpy unloaded(w.shell.form.get(), SIGNAL(unloaded()));
        w.shell.form->close();
        QCOMPARE(unloaded.count(), 1);
        QCOMPARE(BeamsInFile(project), stored + 1);
        Project read;
        QVERIFY(ReadProjectFile(ui::U8(project), read));
        QCOMPARE(read.Beam(stored + 1).MemberName, std::string("NEW2"));
        QCOMPARE(read.Beam(stored + 1).LoadCount, int16_t(1));
        QVERIFY(answers.allAnswered());
    }

    // Typed into a new program (no file, no beam): 追加する, 保存 asks for a
    // name and writes a file of that beam, not one of 0 beams.
    void aNewProjectSavesTheTypedBeam() {
        test::ScriptedAnswers answers;
        Window w;
        w.TypeNewBeam();
        const QString file = w.shell.file(QStringLiteral("floor.Tav"));
        answers.answer(AddIt).answer(ui::ResultSave).file(file);
        w.shell.form->close();
        QCOMPARE(BeamsInFile(file), 1);
        QVERIFY(answers.allAnswered());
    }

    // 破棄する drops the beam; the project as read is unchanged: no save question.
    void droppingLeavesNothingToSave() {
        test::ScriptedAnswers answers;
        Window w;
        const QString project = w.shell.copyExample(QStringLiteral("office-floor.Tav"));
        answers.file(project);
        w.shell.form->action("MenuFile_Read")->trigger();
        const QByteArray before = test::Bytes(project);
        w.TypeNewBeam();
        QVERIFY(w.shell.form->windowTitle().contains('*'));
        answers.answer(DropIt).answer(ui::ResultYes);  // then "終了します"
        w.shell.form->close();
        QCOMPARE(answers.asked.size(), std::size_t(2));
        QVERIFY2(answers.lastText().contains(QStringLiteral("を終了します")), qPrintable(answers.lastText()));
        QCOMPARE(test::Bytes(project), before);
    }
};

QTEST_MAIN(UnstoredBeamTest)
#include "unstored_beam_test.moc"
