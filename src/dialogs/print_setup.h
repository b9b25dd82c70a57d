// The print settings dialog: report heading and page numbering of the project.
#pragma once

class QWidget;

namespace zolk::ui {

struct AppContext;

// Shows PrintSetup modally over `owner`.
void ShowPrintSetup(QWidget* owner, AppContext& context);

}  // namespace zolk::ui
