/*
 * Runs a dialog through exec(), or, with a hook installed, shows it without blocking, lets the
 * hook drive it, hides it and returns the hook's result.
 */
#include "shared/modal_dialogs.h"

#include <QDialog>
#include <utility>

namespace zolk::ui {
namespace {

ModalDialogHook& Hook() {
    static ModalDialogHook hook;
    return hook;
}

}  // namespace

int ExecModal(QDialog& dialog) {
    if (Hook()) {
        dialog.show();
        const int result = Hook()(dialog);
        dialog.hide();
        return result;
    }
    return dialog.exec();
}

ModalDialogHook SetModalDialogHook(ModalDialogHook hook) { return std::exchange(Hook(), std::move(hook)); }

}  // namespace zolk::ui
