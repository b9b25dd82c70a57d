// Runs a dialog modally, with a hook through which window tests drive the real
// dialog (click its controls, close it) instead of waiting on it.
#pragma once

#include <functional>

class QDialog;

namespace zolk::ui {

// Returns the dialog's result (QDialog::Accepted or Rejected).
int ExecModal(QDialog& dialog);

// The hook gets the dialog, shown and not modal, and returns its result.
using ModalDialogHook = std::function<int(QDialog&)>;
ModalDialogHook SetModalDialogHook(ModalDialogHook hook);

}  // namespace zolk::ui
