// Every export proposes one folder: the last one exported to in this run,
// else the open project's folder, else the desktop; with the project's name.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "shared/export_folder.h"
#include "report_window/prt_paper.h"
#include "diagram_window/diagram_window.h"
#include "shell_fixture.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;

class ExportFolderTest : public QObject {
    Q_OBJECT

    // Opens 応力図 of the current beam, presses `button` in it and closes it.
    static void ExportFromDiagram(test::Shell& shell, const char* button) {
        bool pressed = false;
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<ui::DiagramWindow*>(QApplication::activeModalWidget());
            if (!window) return;
            window->findChild<QPushButton*>(QLatin1String(button))->click();
            pressed = true;
            window->reject();
        });
        shell.form->action("MenuJob_Diagram")->trigger();
        QVERIFY(pressed);
    }

    // Opens CMQ一覧 from 実行, presses its CSV button and closes it.
    static void ExportFromCmqList(test::Shell& shell) {
        bool pressed = false;
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            if (!window || window->objectName() != QLatin1String("CmqList")) return;
            window->findChild<QPushButton*>(QStringLiteral("CmqCsv"))->click();
            pressed = true;
            window->close();
        });
        shell.form->action("MenuJob_Cmq")->trigger();
        QVERIFY(pressed);
    }

private slots:
    void init() { ui::ForgetExportFolder(); }

    void exportsStartTogether() {
        test::Shell shell;
        test::ScriptedAnswers answers;
        const QString project = shell.copyExample(QStringLiteral("office-floor.Tav"));
        answers.file(project);
        shell.form->action("MenuFile_Read")->trigger();
        QVERIFY(answers.allAnswered());
        const QString member = QString::fromStdString(shell.state().project.Beam(1).MemberName);
        const QString folder = shell.dir.path();

        // Nothing exported yet: the project's folder and name, for each kind.
        answers.file(QString());
        shell.form->action("MenuFile_ResultsCsv")->trigger();
        QCOMPARE(answers.dialogs.back().initialPath, folder + QStringLiteral("/office-floor_計算結果.csv"));
        answers.file(QString());
        ExportFromDiagram(shell, "ExportPng");
        QCOMPARE(answers.dialogs.back().initialPath, folder + "/office-floor_" + member + QStringLiteral("_応力図.png"));

        // Written elsewhere: the other exports follow to that folder.
        QVERIFY(QDir(folder).mkdir(QStringLiteral("out")));
        const QString out = folder + QStringLiteral("/out");
        answers.file(out + QStringLiteral("/g.csv"));
        ExportFromDiagram(shell, "ExportCsv");
        QVERIFY(QFile::exists(out + QStringLiteral("/g.csv")));
        answers.file(QString());
        shell.form->action("MenuFile_ResultsCsv")->trigger();
        QCOMPARE(answers.dialogs.back().initialPath, out + QStringLiteral("/office-floor_計算結果.csv"));
        answers.file(QString());
        ExportFromCmqList(shell);
        QCOMPARE(answers.dialogs.back().initialPath, out + QStringLiteral("/office-floor_CMQ一覧.csv"));
        // The open project is refused, as for every export.
        answers.file(project).answer(ui::ResultOk);
        const QByteArray before = test::Bytes(project);
        ExportFromCmqList(shell);
        QVERIFY(answers.lastText().contains(QStringLiteral("CSV で上書きすることはできません")));
        QCOMPARE(test::Bytes(project), before);
        answers.file(QString());
        ExportFromDiagram(shell, "ExportPdf");
        QCOMPARE(answers.dialogs.back().initialPath, out + "/office-floor_" + member + QStringLiteral("_応力図.pdf"));
        {
            ui::PrtPaper report(shell.context);
            answers.file(QString());
            report.findChild<QAction*>(QStringLiteral("MenuFile_Pdf"))->trigger();
            // The report keeps its own name.
            QCOMPARE(answers.dialogs.back().initialPath, out + QStringLiteral("/Tav_office-floor"));
        }
        QVERIFY(answers.allAnswered());
        QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join('|')));
    }

    // A project never saved has no folder: the desktop, without a project name.
    void newProjectStartsOnTheDesktop() {
        test::Shell shell;
        test::ScriptedAnswers answers;
        answers.file(QString());
        shell.form->action("MenuFile_ResultsCsv")->trigger();
        QCOMPARE(answers.dialogs.back().initialPath, ui::DesktopFolder() + QStringLiteral("/計算結果.csv"));
    }
};

QTEST_MAIN(ExportFolderTest)
#include "export_folder_test.moc"
