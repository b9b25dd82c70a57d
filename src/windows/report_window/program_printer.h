// The program's printer: one QPrinter for the whole run. It holds the printer
// the user chose and its settings; the report is always A4 portrait. The choice
// lasts for the run only: the system's default printer is never changed.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace zolk::ui {


// The printer of the run, on the system's default printer, A4 portrait.
std::unique_ptr<QPrinter> MakeProgramPrinter();

// Puts the page back to A4 portrait after a printer dialog.
void SetReportPage(QPrinter& printer);

// True when CUPS offers at least one printer.
bool HavePrinter();

// The one note shown when no printer is installed (the report window shows it too).
QString NoPrinterMessage();

// "ﾌﾟﾘﾝﾀｰの設定(&U)...": the user chooses the printer and its settings for the
// program's printer; nothing is printed. Without a printer: the note above.
void ShowProgramPrinterSetup(QWidget* owner, QPrinter* programPrinter);

// Tests: replaces the printer list and the dialog. `havePrinter` answers
// HavePrinter; `setup` stands for the dialog (true = accepted). Returns nothing;
// an empty function brings back the real one.
void SetPrinterHooks(std::function<bool()> havePrinter, std::function<bool(QPrinter&)> setup);

}  // namespace zolk::ui
