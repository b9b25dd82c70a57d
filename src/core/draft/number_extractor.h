// The number extractor that reads section designations and load list lines.
#pragma once

#include <string_view>

namespace zolk {

// Appends the numbers found in `text` to destination[0 .. length - 1] and returns
// how many were stored. Positions that receive no number keep their value.
// Numbers beyond `length` are dropped.
int ExtractNumbers(std::string_view text, float* destination, int length);

}  // namespace zolk
