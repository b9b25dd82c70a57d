// The check window of the current beam.
#pragma once

class QWidget;

namespace zolk::ui {

struct AppContext;

// Shows ResultView_One modally over `owner` for context.state.CurrentBeam.
void ShowResultViewOne(QWidget* owner, AppContext& context);

}  // namespace zolk::ui
