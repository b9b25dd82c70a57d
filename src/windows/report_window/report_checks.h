// What the report window points out before the engineer prints: beams whose
// loads reach past their span (older files may still hold them).
#pragma once

#include <vector>

#include "model/records.h"

namespace zolk::ui {

// 1-based numbers of the printed beams (not "この梁は計算しない") with a load
// that reaches beyond the span or starts before it (the check's fault). A beam whose span is itself unusable is not
// among them: BeamsWithUnusableSpan names it.
std::vector<int> BeamsWithLoadsBeyondSpan(const Project& project);

// 1-based numbers of the printed beams whose span is 0 or less or not a number.
std::vector<int> BeamsWithUnusableSpan(const Project& project);

}  // namespace zolk::ui
