#include "report/ui/prt_paper.h"

namespace zolk::ui {

void OpenReportWindow(QWidget* caller, AppContext& context) {
    (void)caller;
    (void)context;
}

}  // namespace zolk::ui
