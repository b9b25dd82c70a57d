// The printer selection window "プリンターの設定": the installed printers by
// device name; O K makes the one shown the program's printer.
#pragma once

#include <QDialog>
#include <QStringList>

#include "shared/control_table.h"

class QPrinter;
class QLabel;
class QListWidget;

namespace zolk::ui {

class PrinterSelect : public QDialog {
    Q_OBJECT
public:
    // `names`: the installed printers in the system's order.
    PrinterSelect(QWidget* owner, QPrinter& printer, const QStringList& names);
    const ControlSet& controls() const { return controls_; }

private:
    void commit();

    QPrinter& printer_;
    ControlSet controls_;
    QLabel* selected_ = nullptr;
    QListWidget* list_ = nullptr;
};

// Shows the window modally over `owner`; returns true when O K was pressed.
bool ShowPrinterSelect(QWidget* owner, QPrinter& printer);

}  // namespace zolk::ui
