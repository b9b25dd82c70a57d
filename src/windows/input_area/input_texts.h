// The texts and choices of the input area that the whole-input check reads,
// taken from the controls by their names (Text7_1, Option1_4, Check3, Text4_2,
// ...). A control that does not exist reads as empty or off.
#pragma once

#include "draft/input_check.h"

class QWidget;

namespace zolk::ui {

// `root` is any widget above the input area (the main window); `loadType` is
// the chosen load type 1..6, whose boxes Text<type>_<i> are read.
BeamDraft ReadInputTexts(const QWidget* root, int loadType);

}  // namespace zolk::ui
