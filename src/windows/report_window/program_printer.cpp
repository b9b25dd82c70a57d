/*
 * Creates the QPrinter shared by the run and lets the user change its settings.
 * ShowProgramPrinterSetup first asks HavePrinter, then runs the print dialog on the printer, then
 * puts the page back through SetReportPage. Two hooks kept in function statics can replace the
 * printer check and the dialog; both functions look at them on each call.
 */
#include "report_window/program_printer.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "shared/message_service.h"
#include "shared/qt_text.h"
#include "shared/window_helpers.h"

namespace zolk::ui {

namespace {

// Returned by reference so that SetPrinterHooks can assign to it. An empty function means that the
// real check is used.
std::function<bool()>& HavePrinterHook() {
    static std::function<bool()> hook;
    return hook;
}

std::function<bool(QPrinter&)>& SetupHook() {
    static std::function<bool(QPrinter&)> hook;
    return hook;
}

bool RunPrintDialog(QWidget* owner, QPrinter& printer) {
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("プリンターの設定"));
    // Only the settings are chosen here: no page range, no copies to print now.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // The dialog's accept button would say "印刷", but nothing is printed.
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        // button() returns nullptr for a box without an Ok button, and such a box is left alone.
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    }
    ApplyWindowConventions(&dialog, QStringLiteral("プリンターの設定"));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

std::unique_ptr<QPrinter> MakeProgramPrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    SetReportPage(*printer);
    printer->setDocName(AppTitle());
    return printer;
}

void SetReportPage(QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
}

bool HavePrinter() {
    if (HavePrinterHook()) return HavePrinterHook()();
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QString NoPrinterMessage() {
    return QStringLiteral("使用できるプリンターがありません。\r\r"
                          "プリンターを追加するまでは、計算書画面の「計算書のPDF出力」で\r"
                          "計算書を PDF ファイルに出力できます。");
}

void ShowProgramPrinterSetup(QWidget* owner, QPrinter* programPrinter) {
    if (!programPrinter) return;
    if (!HavePrinter()) {
        ShowMessage(NoPrinterMessage(), StyleOk, TitleHalf);
        return;
    }
    QPrinter& printer = *programPrinter;
    // The same printer object may have been set to another format, such as PDF, so it goes back to
    // the native one before the dialog opens on it.
    if (printer.outputFormat() != QPrinter::NativeFormat) printer.setOutputFormat(QPrinter::NativeFormat);
    const bool accepted = SetupHook() ? SetupHook()(printer) : RunPrintDialog(owner, printer);
    (void)accepted;
    // Runs after a cancel as well, since the dialog or the hook may have left another paper size
    // or orientation.
    SetReportPage(printer);
}

// Both hooks are replaced together: passing just one function and an empty one for the other puts
// the real version of that other back.
void SetPrinterHooks(std::function<bool()> havePrinter, std::function<bool(QPrinter&)> setup) {
    HavePrinterHook() = std::move(havePrinter);
    SetupHook() = std::move(setup);
}

}  // namespace zolk::ui
