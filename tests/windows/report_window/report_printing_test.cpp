// Printing on a real CUPS queue: a daemon of the test's own with a cups-pdf
// queue (tools/private-cups.sh). What the queue writes is read back: the page
// count and the member names of the report.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "session/project_session.h"
#include "shared/modal_dialogs.h"
#include "main_window/ui_setup.h"
#include "report_window/printer_select.h"
#include "report_window/prt_paper.h"
#include "report_window/report_printer.h"
#include "report_window_fixtures.h"
#include "ui_support/private_cups.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;
using ui::PrtPaper;

namespace {

// Where the print dialog keeps its CUPS options in the printer.
constexpr auto CupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Named for this run: cups-pdf's settings of a queue are found by its name,
// and other runs of the suite may print at the same time.
const QString Queue = QStringLiteral("zolktav-test-%1").arg(QCoreApplication::applicationPid());
// Carries the process id for the same reason as Queue. The two names differ before the number, so
// neither contains the other, and a text search for one in lpstat's output cannot match the other.
const QString SecondQueue = QStringLiteral("zolktav-second-%1").arg(QCoreApplication::applicationPid());

// Blocks until the program ends, at most 60 seconds, and hands back its standard output decoded as
// UTF-8. Exit code and error output are not looked at: a program that cannot be started gives an
// empty string, which callers notice as a missing line or a missing name.
QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the number from pdfinfo's "Pages:" line: of "Pages:          4", mid(6) leaves the blanks
// and the 4, and trimmed() drops the blanks. Without such a line the result is -1, which no
// expected page count equals, so a failed pdfinfo fails the comparison.
int PdfPages(const QString& pdf) {
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

// The "-" makes pdftotext write to standard output, where Run collects it, instead of to a file
// beside the PDF.
QString PdfText(const QString& pdf) { return Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}); }

// Installs a hook that plays the user in modal dialogs for as long as the object lives. The setter
// returns the hook it replaced, and the destructor puts that one back, so scripts may follow one
// another or nest as long as they end in reverse order.
struct ModalScript {
    explicit ModalScript(std::function<int(QDialog&)> act) { previous = ui::SetModalDialogHook(std::move(act)); }
    ~ModalScript() { ui::SetModalDialogHook(std::move(previous)); }
    ui::ModalDialogHook previous;
};

// The same scheme for the hook called while pages are printed. The lambdas given to it refer to
// locals of the test, so declare the PageHook after those locals: it is then destroyed first, and
// no call can reach a variable that is gone.
struct PageHook {
    explicit PageHook(ui::PrintPageHook hook) { previous = ui::SetPrintPageHook(std::move(hook)); }
    ~PageHook() { ui::SetPrintPageHook(std::move(previous)); }
    ui::PrintPageHook previous;
};

}  // namespace

// The daemon and the QPrinter are made once and shared by the tests, since starting a queue is
// slow work; the session is new for each test. Whatever a test changes in the printer is therefore
// still there for the next one unless init() puts it back.
class ReportPrintingTest : public QObject {
    Q_OBJECT
private slots:
    // Only stores the reason why no queue could be started; init() turns it into a skip for each
    // test. An empty string means the queue is there, and only then is the second one added.
    void initTestCase() {
        skip_ = cups_.start(Queue);
        if (skip_.isEmpty()) {
            // A second queue to choose; nothing is ever printed on it.
            QProcess::execute(QStringLiteral("lpadmin"),
                              {QStringLiteral("-h"), cups_.socket(), QStringLiteral("-p"), SecondQueue,
                               QStringLiteral("-E"), QStringLiteral("-v"), QStringLiteral("file:/dev/null"),
                               QStringLiteral("-m"), QStringLiteral("raw")});
        }
        ui::SetUpApplication(*qApp);
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }

    // Qt Test calls this before each test function and again before each data row, so the OK and
    // the Cancel row of a test both begin with no PDFs, a new session and a plain printer.
    void init() {
        if (!skip_.isEmpty()) QSKIP(qPrintable(skip_));
        cups_.settle();  // a job of an earlier test may still be on its way
        // The tests count PDFs from zero: waitForPdfs(1) and pdfs().isEmpty() would both be misled
        // by a file an earlier test left behind.
        cups_.clearPdfs();
        context_ = std::make_unique<ProjectSession>();
        test::LoadExample(*context_);
        context_->SetMessageSuppression(1, true);
        QVERIFY(ui::SelectPrinterByName(*printer_, Queue));
        // From here on the settings made by chosenOptionsReachTheJob are undone: two copies,
        // long-edge duplex, grey, the lower tray.
        printer_->setCopyCount(1);
        printer_->setDuplex(QPrinter::DuplexNone);
        printer_->setColorMode(QPrinter::Color);
        printer_->setPaperSource(QPrinter::Auto);
        // An empty list removes number-up. Left at 2, it would put the four report pages on two
        // sheets, and the page count in printAllPages would no longer match totalPages().
        printer_->printEngine()->setProperty(CupsOptionsKey, QStringList());
    }

    // What the print dialog leaves in the printer reaches the CUPS job: two
    // report pages a sheet and two copies give 2 x 2 sheets; the sides, grey
    // and the tray are in the job's attributes as CUPS took them.
    void chosenOptionsReachTheJob() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultOk);
        printer_->setCopyCount(2);
        // Collated copies come out as sheets 1, 2, 1, 2, the order the loop over the copies relies
        // on. Uncollated they would be 1, 1, 2, 2, and the second sheet would lack B1 and G5.
        printer_->setCollateCopies(true);
        printer_->setDuplex(QPrinter::DuplexLongSide);
        printer_->setColorMode(QPrinter::GrayScale);
        printer_->setPaperSource(QPrinter::Lower);
        // The list is flat: an option's name is followed by its value, so names stand at even
        // places and values at odd ones.
        printer_->printEngine()->setProperty(CupsOptionsKey, QStringList{QStringLiteral("number-up"),
                                                                          QStringLiteral("2")});
        QDir spool(cups_.spoolDir());
        // Job control files in the spool directory have names beginning with c. Those of earlier
        // jobs may still lie there, so they are noted before printing and taken off the later
        // listing; what remains belongs to this job.
        const QStringList before = spool.entryList({QStringLiteral("c*")}, QDir::Files);
        PrtPaper w(*context_, printer_.get());
        QCOMPARE(w.totalPages(), 4);
        w.PrintAllPages();
        QVERIFY(answers.unexpected.isEmpty());
        const QStringList pdfs = cups_.waitForPdfs(1);
        QCOMPARE(pdfs.size(), 1);
        // Four is also what a plain single copy would give, one report page a sheet. The count
        // alone does not show that the options worked; the text of the single sheets below does.
        QCOMPARE(PdfPages(pdfs.first()), 4);
        // Sheet 1 holds report pages 1 (G2) and 2 (CG1), sheet 2 pages 3 (B1)
        // and 4 (G5); the second copy repeats them.
        QStringList sheets;
        // The options -f and -l with the same number restrict pdftotext to one sheet. PDF pages
        // count from 1 and the list from 0, so sheet i is found at i - 1.
        for (int i = 1; i <= 4; ++i)
            sheets << Run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(i), QStringLiteral("-l"),
                                                        QString::number(i), pdfs.first(), QStringLiteral("-")});
        // Copy 0 is made of entries 0 and 1, copy 1 of entries 2 and 3.
        for (int copy = 0; copy < 2; ++copy) {
            const QString& first = sheets.at(2 * copy);
            const QString& second = sheets.at(2 * copy + 1);
            QVERIFY2(first.contains(QStringLiteral("G2")) && first.contains(QStringLiteral("CG1")), qPrintable(first));
            QVERIFY2(second.contains(QStringLiteral("B1")) && second.contains(QStringLiteral("G5")), qPrintable(second));
        }

        QStringList control = spool.entryList({QStringLiteral("c*")}, QDir::Files);
        for (const QString& old : before) control.removeAll(old);
        // Exactly one new control file: the two copies are one job with a copy count, not two
        // jobs.
        QCOMPARE(control.size(), 1);
        QFile file(spool.filePath(control.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The control file is binary, but attribute names and keyword values stand in it as plain
        // text, so a byte search finds them. GrayScale appears as "monochrome" and the Lower tray
        // as "bottom". The search does not tie a value to its attribute.
        const QByteArray attributes = file.readAll();
        for (const char* expected : {"print-color-mode", "monochrome", "media-source", "bottom", "number-up", "collate"})
            QVERIFY2(attributes.contains(expected), expected);
        // The queue's driver cannot print on both sides, so the printer keeps
        // one-sided; what it keeps is what the job says.
        QVERIFY(attributes.contains(printer_->duplex() == QPrinter::DuplexNone ? "one-sided" : "two-sided-long-edge"));
    }

    void printAllPages_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << int(ui::ResultOk);
        QTest::newRow("Cancel") << int(ui::ResultCancel);
    }
    void printAllPages() {
        QFETCH(int, answer);
        test::ScriptedAnswers answers;
        answers.answer(answer);
        PrtPaper w(*context_, printer_.get());
        QStringList progressLines;
        QString progressTitle;
        // Adds two entries at each call, the printer's line and then the page's. Entry 0 is thus
        // the printer, entry 1 the line of the first page, and the last entry the line of the
        // final page.
        PageHook hook([&](QWidget* progress, int) {
            progressTitle = progress->windowTitle();
            progressLines << progress->findChild<QLabel*>(QStringLiteral("PrinterLine"))->text()
                          << progress->findChild<QLabel*>(QStringLiteral("PageLine"))->text();
        });
        w.controls().get<QPushButton>("Command1_1")->click();
        QCOMPARE(answers.asked.at(0).text,
                 QStringLiteral("作成した計算書(全ページ)をプリンターへ出力します。よろしいですか？"));
        QCOMPARE(answers.asked.at(0).title, QStringLiteral("確認ﾒｯｾｰｼﾞ"));
        QVERIFY(answers.unexpected.isEmpty());
        if (answer == ui::ResultCancel) {
            QVERIFY(progressLines.isEmpty());
            // Wait for the queue to come to rest before looking: a job sent despite Cancel would
            // need time to become a PDF, and an immediate look would miss it.
            cups_.settle();
            QVERIFY(cups_.pdfs().isEmpty());
            return;
        }
        QCOMPARE(progressTitle, QStringLiteral("印刷中..."));
        QVERIFY(progressLines.at(0).startsWith(QStringLiteral("出力先 ") + Queue + QStringLiteral("(cups-pdf:/")));
        QCOMPARE(progressLines.at(1), QStringLiteral("1 ﾍﾟｰｼﾞ目を印刷中"));
        QCOMPARE(progressLines.last(), QStringLiteral("4 ﾍﾟｰｼﾞ目を印刷中"));
        const QStringList pdfs = cups_.waitForPdfs(1);
        QCOMPARE(pdfs.size(), 1);
        QCOMPARE(PdfPages(pdfs.first()), w.totalPages());
        const QString text = PdfText(pdfs.first());
        for (const char* name : {"G1", "G2", "G3", "CG1", "WG1", "B1", "G4", "G5"})
            QVERIFY2(text.contains(QLatin1String(name)), name);
        QVERIFY(text.contains(QStringLiteral("梁断面算定結果")));
    }

    void printShownPage_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << int(ui::ResultOk);
        QTest::newRow("Cancel") << int(ui::ResultCancel);
    }
    void printShownPage() {
        QFETCH(int, answer);
        test::ScriptedAnswers answers;
        answers.answer(answer);
        PrtPaper w(*context_, printer_.get());
        w.TurnPage(PrtPaper::Next);
        w.TurnPage(PrtPaper::Next);
        // Goes through the menu action, not the method behind it, so the wiring of the menu is
        // tested as well.
        w.findChild<QAction*>(QStringLiteral("MenuFile_PrintPage"))->trigger();
        QCOMPARE(answers.asked.at(0).text, QStringLiteral("現在、表示されているページのみ印刷します。"));
        if (answer == ui::ResultCancel) {
            cups_.settle();
            QVERIFY(cups_.pdfs().isEmpty());
            return;
        }
        const QStringList pdfs = cups_.waitForPdfs(1);
        QCOMPARE(pdfs.size(), 1);
        // One sheet: the page shown. (Its text is checked on the whole report
        // above; the queue's PostScript round trip keeps it only in part.)
        QCOMPARE(PdfPages(pdfs.first()), 1);
    }

    // The hook presses Cancel while page 2 is being printed. That lastPage stays at 2 shows that
    // page 3 was never begun, and the missing PDF shows that the pages already drawn are dropped
    // with the job.
    void cancelInTheProgressWindowStops() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultOk);
        PrtPaper w(*context_, printer_.get());
        int lastPage = 0;
        PageHook hook([&](QWidget* progress, int page) {
            lastPage = page;
            if (page == 2) progress->findChild<QPushButton*>(QStringLiteral("CancelPrinting"))->click();
        });
        w.PrintAllPages();
        QCOMPARE(lastPage, 2);
        cups_.settle();
        QVERIFY(cups_.pdfs().isEmpty());
        QVERIFY(answers.unexpected.isEmpty());
    }

    void choosingThePrinter() {
        test::ScriptedAnswers answers;
        PrtPaper w(*context_, printer_.get());
        // Set to landscape on purpose: the check for portrait A4 further down then proves that
        // choosing a printer sets the page layout, not that it happened to be right.
        printer_->setPageOrientation(QPageLayout::Landscape);
        QStringList names;
        QString shown, title;
        // Makes a hook that notes what the dialog shows, clicks the row called name and then
        // leaves by OK, Cancel or double click. The parameters are captured by copy because pick
        // has returned by the time the dialog opens; the noted values go to the test's locals by
        // reference.
        auto pick = [&](const QString& name, bool ok, bool doubleClick = false) {
            return [&, name, ok, doubleClick](QDialog& d) -> int {
                // The cast is unchecked, so a script from pick may be in force only around
                // ChangePrinter, where the dialog that opens is a PrinterSelect.
                auto& select = static_cast<ui::PrinterSelect&>(d);
                title = d.windowTitle();
                auto* list = select.controls().get<QListWidget>("List1");
                names.clear();
                for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
                // Read before any row is clicked, so this is the printer in use when the dialog
                // opened, not the one about to be picked.
                shown = select.controls().get<QLabel>("Label1")->text();
                // With no matching row, value(0) is null. The dialog is then rejected, and the
                // comparisons after it fail instead of the test crashing.
                QListWidgetItem* item = list->findItems(name, Qt::MatchExactly).value(0);
                if (!item) return int(QDialog::Rejected);
                list->setCurrentItem(item);
                // Setting the current item does not emit itemClicked as a mouse click would, so
                // the signal is sent by hand.
                emit list->itemClicked(item);
                // A double click chooses at once, and ok is not consulted: pick(Queue, false,
                // true) still selects Queue.
                if (doubleClick) emit list->itemDoubleClicked(item);
                else select.controls().get<QPushButton>(ok ? "Command1_0" : "Command1_1")->click();
                return d.result();
            };
        };
        {
            ModalScript script(pick(SecondQueue, true));
            w.ChangePrinter();
        }
        QCOMPARE(title, QStringLiteral("プリンターの設定"));
        QVERIFY(names.contains(Queue));
        QVERIFY(names.contains(SecondQueue));
        QCOMPARE(shown, Queue);
        QCOMPARE(printer_->printerName(), SecondQueue);
        QCOMPARE(printer_->pageLayout().orientation(), QPageLayout::Portrait);
        QCOMPARE(printer_->pageLayout().pageSize().id(), QPageSize::A4);
        {
            // A row is clicked but the dialog is left by Cancel, so the printer must stay at
            // SecondQueue. The label read on opening also shows that the earlier choice was taken
            // over.
            ModalScript script(pick(Queue, false));
            w.ChangePrinter();
        }
        QCOMPARE(shown, SecondQueue);
        QCOMPARE(printer_->printerName(), SecondQueue);
        {
            ModalScript script(pick(Queue, false, true));
            w.ChangePrinter();
        }
        QCOMPARE(printer_->printerName(), Queue);
        QVERIFY(answers.asked.empty());
        // The system's default printer is not ours to change.
        QVERIFY(!Run(QStringLiteral("lpstat"), {QStringLiteral("-h"), cups_.socket(), QStringLiteral("-d")})
                     .contains(SecondQueue));
    }

    void anUnknownNameChangesNothing() {
        ui::PrinterSelect select(nullptr, *printer_, {Queue, SecondQueue});
        // The label's text is what OK goes by. It is written directly because no row of the list
        // could supply a name that does not exist; the printer must then keep the queue init()
        // selected.
        select.controls().get<QLabel>("Label1")->setText(QStringLiteral("no-such-printer"));
        select.controls().get<QPushButton>("Command1_0")->click();
        QCOMPARE(printer_->printerName(), Queue);
    }

private:
    // Members are destroyed in reverse order, so the session and the printer are gone before the
    // daemon object they were used with.
    test::PrivateCups cups_;
    QString skip_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<ProjectSession> context_;
};

QTEST_MAIN(ReportPrintingTest)
#include "report_printing_test.moc"
