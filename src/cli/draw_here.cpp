#include "cli/drawing.h"

namespace zolk::cli {

// The drawing helper and the tests draw in their own process.
std::optional<int> HandOverToDrawing(const std::string&, const Args&) { return std::nullopt; }

}  // namespace zolk::cli
