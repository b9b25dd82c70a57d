// The report window: preview, zoom, paging, printing and PDF export of the
// calculation report.
#pragma once

class QWidget;

namespace zolk::ui {

struct AppContext;

// Opens the report window in place of `caller` and returns when it is closed.
void OpenReportWindow(QWidget* caller, AppContext& context);

}  // namespace zolk::ui
