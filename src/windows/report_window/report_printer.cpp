/*
 * Turns a page range of a report into a CUPS print job. The pages are painted one by one into a
 * temporary PDF while a progress window handles its events between them, and the finished file is
 * then handed to CUPS together with options read from the caller's printer object. That printer
 * object supplies the device, sheet and options, while a second one inside the print routine
 * writes the PDF. The order matters: the sheet is set before its layout is copied, and the painter
 * is ended before the file is submitted.
 */
#include "report_window/report_printer.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrintEngine>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "report_window/program_printer.h"
#include "shared/window_helpers.h"
#include "report/report_painter.h"
#include "report_window/cups_library.h"

namespace zolk::ui {
namespace {

// A function-local static, empty until SetPrintPageHook fills it; the print loop tests it before
// the call because calling an empty std::function throws.
PrintPageHook& PageHook() {
    static PrintPageHook hook;
    return hook;
}

// The progress window: not modal to the event loop, so the pages are printed
// between its events and ｷｬﾝｾﾙ is seen at the next page.
class PrintProgress : public QDialog {
public:
    PrintProgress(QWidget* owner, const QString& printerLine) : QDialog(owner) {
        setObjectName(QStringLiteral("PrintProgress"));
        setWindowTitle(QStringLiteral("印刷中..."));
        setWindowModality(Qt::WindowModal);
        auto* layout = new QVBoxLayout(this);
        auto* printer = new QLabel(printerLine, this);
        printer->setObjectName(QStringLiteral("PrinterLine"));
        page_ = new QLabel(this);
        page_->setObjectName(QStringLiteral("PageLine"));
        auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
        cancel->setObjectName(QStringLiteral("CancelPrinting"));
        cancel->setCursor(HandCursor());
        layout->addWidget(printer);
        layout->addWidget(page_);
        layout->addWidget(cancel, 0, Qt::AlignHCenter);
        // The click only raises the flag. The print loop reads it before it paints the next page,
        // so a page being painted is finished first.
        connect(cancel, &QPushButton::clicked, this, [this] { cancelled = true; });
        setMinimumWidth(320);
    }
    void showPage(int page) {
        page_->setText(QStringLiteral("%1 ﾍﾟｰｼﾞ目を印刷中").arg(page));
        // The print loop does not return to the event loop, so events must be run here for the new
        // text to be painted and a click on the button to arrive.
        QApplication::processEvents();
    }
    // The base class is not called, so the window stays up until PrintReportPages returns and
    // destroys it.
    void reject() override { cancelled = true; }  // Esc and the close box stop too
    bool cancelled = false;

private:
    QLabel* page_;
};

// Where the print dialog keeps the options it hands to CUPS, as key and value
// one after the other (Qt's own key of its CUPS print engine).
constexpr auto CupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// IPP names of the paper sources (RFC 8011 media-source).
QByteArray MediaSource(QPrinter::PaperSource source) {
    switch (source) {
        case QPrinter::Upper: return "top";
        case QPrinter::Lower: return "bottom";
        case QPrinter::Middle: return "middle";
        case QPrinter::Manual: return "manual";
        case QPrinter::Envelope: return "envelope";
        case QPrinter::EnvelopeManual: return "manual";
        case QPrinter::Tractor: return "by-pass-tray";
        case QPrinter::LargeCapacity: return "large-capacity";
        case QPrinter::Cassette: return "main";
        case QPrinter::FormSource: return "alternate";
        case QPrinter::SmallFormat:
        case QPrinter::LargeFormat:
        case QPrinter::Auto:
        default: return "auto";
    }
}

// Keeps each key once: a later value replaces the earlier one in its place. If "sides" was put as
// "one-sided" and the dialog's list holds "sides", "two-sided-long-edge", one entry remains, with
// the dialog's value.
void Put(std::vector<CupsOption>& options, const QByteArray& key, const QByteArray& value) {
    for (CupsOption& o : options) {
        if (o.first == key) {
            o.second = value;
            return;
        }
    }
    options.emplace_back(key, value);
}

}  // namespace

std::vector<CupsOption> CupsJobOptions(const QPrinter& printer) {
    std::vector<CupsOption> options;
    Put(options, "media", printer.pageLayout().pageSize().key().toLatin1());
    Put(options, "orientation-requested", "3");  // portrait
    Put(options, "copies", QByteArray::number(std::max(1, printer.copyCount())));
    Put(options, "collate", printer.collateCopies() ? "true" : "false");
    switch (printer.duplex()) {
        case QPrinter::DuplexNone: Put(options, "sides", "one-sided"); break;
        case QPrinter::DuplexAuto:  // the report is portrait: turned on the long edge
        case QPrinter::DuplexLongSide: Put(options, "sides", "two-sided-long-edge"); break;
        case QPrinter::DuplexShortSide: Put(options, "sides", "two-sided-short-edge"); break;
    }
    Put(options, "print-color-mode", printer.colorMode() == QPrinter::GrayScale ? "monochrome" : "color");
    // Auto sends no media-source, which leaves the choice to the queue's default.
    if (printer.paperSource() != QPrinter::Auto) Put(options, "media-source", MediaSource(printer.paperSource()));
    // The dialog's own choices (pages per sheet, the printer's trays and other
    // options of its driver) come last: they are the most particular.
    if (QPrintEngine* engine = printer.printEngine()) {
        // An engine that does not know this property gives an invalid value, which becomes an
        // empty list, and nothing is added.
        const QStringList pairs = engine->property(CupsOptionsKey).toStringList();
        // Steps over key and value together. The test on i + 1 drops a last key without a value:
        // of five strings, the pairs at 0 and 2 are used and the fifth is ignored.
        for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) Put(options, pairs.at(i).toUtf8(), pairs.at(i + 1).toUtf8());
    }
    return options;
}

QStringList InstalledPrinterNames() { return QPrinterInfo::availablePrinterNames(); }

QString NoPrinterText() { return NoPrinterMessage(); }

void SetReportSheet(QPrinter& printer) {
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

bool SelectPrinterByName(QPrinter& printer, const QString& name) {
    if (name.isEmpty() || !InstalledPrinterNames().contains(name)) return false;
    if (printer.outputFormat() != QPrinter::NativeFormat) printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(name);
    // Taking another device can bring in that device's own page settings, so the sheet must be set
    // after the name.
    SetReportSheet(printer);
    return printer.printerName() == name;
}

QString PrinterPortText(const QPrinter& printer) {
    QString port;
    if (const CupsLibrary* cups = Cups()) {
        cups_dest_t* dests = nullptr;
        const int count = cups->getDests2(CUPS_HTTP_DEFAULT, &dests);
        const QByteArray name = printer.printerName().toLocal8Bit();
        // The address stays empty when the queue is not found or has no such option, and the text
        // then falls back to "CUPS". It is copied into the QString before freeDests, which
        // releases the memory it was read from.
        if (cups_dest_t* dest = cups->getDest(name.constData(), nullptr, count, dests))
            port = QString::fromLocal8Bit(cups->getOption("device-uri", dest->num_options, dest->options));
        cups->freeDests(count, dests);
    }
    return port.isEmpty() ? QStringLiteral("CUPS") : port;
}

PrintOutcome PrintReportPages(QWidget* owner, QPrinter& printer, const report::ReportDocument& document, int first,
                              int last, const QString& jobName, QString* error) {
    // Gives each failure the same exit: the reason is written if the caller asked for one. A
    // cancelled run does not come through here and leaves `error` untouched.
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return PrintOutcome::Failed;
    };
    const int available = static_cast<int>(document.pages.size());
    // The range is clipped to the document: 0 to 99 of 12 pages becomes 1 to 12, while 13 to 20
    // becomes 13 to 12 and is refused. An empty document gives last = 0 and is refused too.
    first = std::max(first, 1);
    last = std::min(last, available);
    if (first > last) return fail(QStringLiteral("印刷するページがありません。"));
    if (printer.printerName().isEmpty() || !InstalledPrinterNames().contains(printer.printerName()))
        return fail(NoPrinterText());

    SetReportSheet(printer);

    // The pages go into a PDF job file through Qt's print engine, as its CUPS
    // engine does; the file is handed to CUPS only when every page is in, so
    // ｷｬﾝｾﾙ sends nothing.
    QTemporaryDir spool;
    // The directory and the job file in it are deleted when the function returns, on every path,
    // so the file must be submitted before that.
    if (!spool.isValid()) return fail(QStringLiteral("印刷用の一時ファイルを作成できません。"));
    const QString jobFile = spool.filePath(QStringLiteral("job.pdf"));
    QPrinter job(QPrinter::HighResolution);
    job.setOutputFormat(QPrinter::PdfFormat);
    job.setOutputFileName(jobFile);
    job.setFullPage(true);
    // Only the layout is taken over. Copies, collation and two-sided printing are not set on the
    // PDF; they travel as CUPS options, so the file holds each page once.
    job.setPageLayout(printer.pageLayout());
    job.setDocName(jobName);
    job.setCreator(QStringLiteral("ZOLK-Tav"));

    PrintProgress progress(owner, QStringLiteral("出力先 %1(%2)").arg(printer.printerName(), PrinterPortText(printer)));
    progress.show();
    QApplication::processEvents();

    QPainter painter;
    if (!painter.begin(&job)) return fail(QStringLiteral("プリンター %1 に出力できません。").arg(printer.printerName()));
    const QRectF sheet(QPointF(0, 0), job.paperRect(QPrinter::DevicePixel).size());
    for (int page = first; page <= last; ++page) {
        // Beginning the painter has already opened the first page, so a new one is started only
        // between pages: for 3 to 5, before 4 and 5.
        if (page > first) job.newPage();
        progress.showPage(page);
        if (PageHook()) PageHook()(&progress, page);
        // Runs once more so that events caused by the hook, such as a press of the button, count
        // before this page is painted.
        QApplication::processEvents();
        if (progress.cancelled) {
            // Ends the painter while the job and its directory still exist; returning here skips
            // the submission below.
            painter.end();
            return PrintOutcome::Cancelled;
        }
        // Page numbers count from 1 here, the painter's index from 0.
        report::PaintReportPage(painter, document, page - 1, sheet);
    }
    // Ending the painter completes the PDF; CUPS would otherwise read an unfinished file.
    painter.end();

    const CupsLibrary* cups = Cups();
    if (!cups) return fail(QStringLiteral("印刷に必要な CUPS のライブラリ (libcups.so.2) を読み込めません。"));
    cups_option_t* options = nullptr;
    int optionCount = 0;
    for (const auto& [key, value] : CupsJobOptions(printer))
        optionCount = cups->addOption(key.constData(), value.constData(), optionCount, &options);
    // These byte arrays are named so that the pointers taken from them stay valid throughout the
    // printFile2 call.
    const QByteArray name = printer.printerName().toLocal8Bit();
    const QByteArray file = QFile::encodeName(jobFile);
    const QByteArray title = jobName.toUtf8();
    const int jobId = cups->printFile2(CUPS_HTTP_DEFAULT, name.constData(), file.constData(), title.constData(),
                                     optionCount, options);
    // Released before the result is looked at, so success and failure both free the options.
    cups->freeOptions(optionCount, options);
    // CUPS returns job number 0 when the job was not accepted.
    if (jobId == 0)
        return fail(QStringLiteral("プリンター %1 に出力できませんでした。\r\r%2")
                        .arg(printer.printerName(), QString::fromLocal8Bit(cups->lastErrorString())));
    return PrintOutcome::Printed;
}

// Hands back the previous hook, so a caller can put it back afterwards.
PrintPageHook SetPrintPageHook(PrintPageHook hook) { return std::exchange(PageHook(), std::move(hook)); }

}  // namespace zolk::ui
