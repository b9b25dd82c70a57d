#include "dialogs/print_setup.h"

namespace zolk::ui {

void ShowPrintSetup(QWidget* owner, AppContext& context) {
    (void)owner;
    (void)context;
}

}  // namespace zolk::ui
