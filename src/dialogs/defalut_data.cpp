#include "dialogs/defalut_data.h"

namespace zolk::ui {

void ShowDefalutData(QWidget* owner, AppContext& context) {
    (void)owner;
    (void)context;
}

}  // namespace zolk::ui
