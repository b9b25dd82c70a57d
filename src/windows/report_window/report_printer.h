// The printer side of the report: the installed printers by name, a printer
// set up for the report's sheet, and the printing of a range of pages with a
// progress window that can stop it.
#pragma once

#include <QString>
#include <QStringList>
#include <QByteArray>
#include <functional>
#include <utility>
#include <vector>

#include "report/document.h"

class QPrinter;
class QWidget;

namespace zolk::ui {

// Device names of the installed printers, in the order the system gives them.
QStringList InstalledPrinterNames();

// Said when there is no printer to print on.
QString NoPrinterText();

// The report's sheet on the printer: A4 portrait, the whole sheet, no margins.
// Whatever the printer's own default orientation, the report stays portrait.
void SetReportSheet(QPrinter& printer);

// Makes `name` the printer's device when it is installed (returns false and
// changes nothing otherwise); the report's sheet is set again afterwards.
bool SelectPrinterByName(QPrinter& printer, const QString& name);

// Where the printer prints to, for "出力先 %s(%s)": its name and its port.
QString PrinterPortText(const QPrinter& printer);

// What the user chose for the printer, as options of the CUPS job: the sheet
// (A4 portrait), copies and their collation, two-sided printing, colour, the
// paper source, and what the print dialog keeps for CUPS (pages per sheet and
// their order, the printer's own options such as its trays).
using CupsOption = std::pair<QByteArray, QByteArray>;
std::vector<CupsOption> CupsJobOptions(const QPrinter& printer);

enum class PrintOutcome { Printed, Cancelled, Failed };

// Prints pages `first` to `last` (1-based) of the document on the printer
// without a print dialog, while the progress window "印刷中..." shows the
// printer and the page and offers ｷｬﾝｾﾙ. `error` receives the reason of a failure.
PrintOutcome PrintReportPages(QWidget* owner, QPrinter& printer, const report::ReportDocument& document, int first,
                              int last, const QString& jobName, QString* error = nullptr);

// Called with the progress window and the page about to be printed (tests).
using PrintPageHook = std::function<void(QWidget* progress, int page)>;
PrintPageHook SetPrintPageHook(PrintPageHook hook);

}  // namespace zolk::ui
