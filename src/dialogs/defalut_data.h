// The default data dialog: the values new projects and beams start with.
#pragma once

class QWidget;

namespace zolk::ui {

struct AppContext;

// Shows DefalutData modally over `owner`.
void ShowDefalutData(QWidget* owner, AppContext& context);

}  // namespace zolk::ui
