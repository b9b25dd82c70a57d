// The program's printer: one for the run, A4 portrait, chosen through
// ﾌﾟﾘﾝﾀｰの設定 without printing, and the one note when there is no printer.
#include <QAction>
#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QtTest>

#include "report_window/program_printer.h"
#include "main_window/ui_setup.h"
#include "shell_fixture.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;
using test::Shell;

// Checks the printer owned by the main form, with two hooks in place of the system: the first says
// whether a printer exists, the second stands in for the setup dialog. The menu command asks the
// first and reaches the second only when it returns true; otherwise a message is shown.
class ProgramPrinterTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }
    // The hooks outlive a single test and capture its locals by reference, so they are emptied
    // after each one.
    void cleanup() { ui::SetPrinterHooks({}, {}); }

    void oneA4PortraitPrinterForTheRun() {
        Shell shell;
        QPrinter* printer = shell.form->printer();
        QVERIFY(printer);
        QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::A4);
        QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Portrait);
    }

    void noPrinterGivesTheSharedNote() {
        Shell shell;
        int dialogs = 0;
        // The comma expression counts the call and then returns true, as if the dialog had been
        // accepted.
        ui::SetPrinterHooks([] { return false; }, [&](QPrinter&) { return ++dialogs, true; });
        test::ScriptedAnswers answers;
        shell.form->action("MenuFile_Setup")->trigger();
        QCOMPARE(dialogs, 0);
        QCOMPARE(answers.texts(), QStringList{ui::NoPrinterMessage()});
        QCOMPARE(answers.asked[0].title, QStringLiteral("確認ﾒｯｾｰｼﾞ"));
        QVERIFY(ui::NoPrinterMessage().contains(QStringLiteral("PDF")));
    }

    // The dialog sets up the run's printer; the report stays A4 portrait and
    // nothing is printed.
    void setupChangesTheProgramPrinter() {
        Shell shell;
        QPrinter* seen = nullptr;
        // Sets landscape, Letter and three copies on purpose: afterwards the copy count must still
        // be 3, while orientation and paper size must be back at portrait A4.
        ui::SetPrinterHooks([] { return true; }, [&](QPrinter& printer) {
            seen = &printer;
            printer.setPageOrientation(QPageLayout::Landscape);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setCopyCount(3);
            return true;
        });
        test::ScriptedAnswers answers;
        shell.form->action("MenuFile_Setup")->trigger();
        QVERIFY(answers.asked.empty());
        // Compares addresses, so the dialog must have worked on the form's own printer and not on
        // a copy.
        QCOMPARE(seen, shell.form->printer());
        QCOMPARE(shell.form->printer()->copyCount(), 3);
        QCOMPARE(shell.form->printer()->pageLayout().orientation(), QPageLayout::Portrait);
        QCOMPARE(shell.form->printer()->pageLayout().pageSize().id(), QPageSize::A4);
    }
};

QTEST_MAIN(ProgramPrinterTest)
#include "program_printer_test.moc"
