#include "results/result_view_one.h"

namespace zolk::ui {

void ShowResultViewOne(QWidget* owner, AppContext& context) {
    (void)owner;
    (void)context;
}

}  // namespace zolk::ui
