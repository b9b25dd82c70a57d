/*
 * Lets the user pick a printer by name and applies the pick to the QPrinter passed in. The text of
 * selected_ is the one record of the choice: clicks and arrow keys in the list write it, and
 * commit reads it. ShowPrinterSelect builds the window with the current list of printers and runs
 * it modally.
 */
#include "report_window/printer_select.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>

#include "shared/modal_dialogs.h"
#include "shared/window_helpers.h"
#include "report_window/report_printer.h"

namespace zolk::ui {
namespace {

const ControlSpec PrinterSelectControls[] = {
    {"Frame1", ControlKind::Frame, "プリンターの選択", 120, 120, 5175, 3075},
    {"Label2", ControlKind::Label, "選択されているプリンター", 120, 300, 4935, 255, "Frame1"},
    {"Label1", ControlKind::Label, "", 120, 600, 4935, 345, "Frame1"},
    {"List1", ControlKind::List, "プリンターの選択", 120, 1080, 4935, 1815, "Frame1"},
    {"Command1_0", ControlKind::Button, "O K", 2820, 3360, 1095, 375},
    {"Command1_1", ControlKind::Button, "ｷｬﾝｾﾙ", 4140, 3360, 1095, 375},
};

}  // namespace

PrinterSelect::PrinterSelect(QWidget* owner, QPrinter& printer, const QStringList& names)
    : QDialog(owner), printer_(printer) {
    setObjectName(QStringLiteral("PrinterSelect"));
    BuildControls(this, PrinterSelectControls, controls_);
    // At 15 twips to a pixel this is 360 by 259 pixels.
    setFixedSize(TwipsToPixels(5400), TwipsToPixels(3885));
    selected_ = controls_.get<QLabel>("Label1");
    selected_->setFrameShape(QFrame::Panel);
    selected_->setFrameShadow(QFrame::Sunken);
    selected_->setIndent(4);
    list_ = controls_.get<QListWidget>("List1");
    controls_.get<QLabel>("Label2")->setBuddy(list_);
    list_->addItems(names);

    ApplyWindowConventions(this, QStringLiteral("プリンターの設定"));
    const QString current = printer.printerName();
    // Shown even when the list has no such name; then no row is selected, and O K asks for this
    // same name again.
    selected_->setText(current);
    const auto found = list_->findItems(current, Qt::MatchExactly);
    if (!found.isEmpty()) list_->setCurrentItem(found.first());

    // Clicking the row that is already current sends no currentItemChanged, so clicks are handled
    // on their own.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { selected_->setText(item->text()); });
    connect(list_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item) selected_->setText(item->text());  // the arrow keys choose too
    });
    // A double click sets the name itself before committing, so it does not depend on the other
    // handlers having run.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        selected_->setText(item->text());
        commit();
    });
    auto* ok = controls_.get<QPushButton>("Command1_0");
    auto* cancel = controls_.get<QPushButton>("Command1_1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &PrinterSelect::commit);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Reached by O K and by a double click. The dialog is accepted whatever SelectPrinterByName did,
// so Accepted does not prove that the printer changed.
void PrinterSelect::commit() {
    SelectPrinterByName(printer_, selected_->text());  // an unknown name changes nothing
    accept();
}

bool ShowPrinterSelect(QWidget* owner, QPrinter& printer) {
    PrinterSelect dialog(owner, printer, InstalledPrinterNames());
    // The difference of the two centres is the new top left corner: an owner centred at (499, 399)
    // and a dialog centred at (179, 129) give (320, 270).
    if (owner) dialog.move(owner->geometry().center() - dialog.rect().center());
    return ExecModal(dialog) == QDialog::Accepted;
}

}  // namespace zolk::ui
