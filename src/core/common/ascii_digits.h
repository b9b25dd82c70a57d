// Full-width digits and signs, as a Japanese input method or a pasted table
// gives them, in the ASCII forms a number box takes.
#pragma once

#include <string>
#include <string_view>

namespace zolk {

// The UTF-8 text with "０"-"９", "．", "－", "−", "＋", "ｅ", "Ｅ" and the
// ideographic space replaced by their ASCII forms; everything else, the
// full-width comma included (a comma is no decimal point), as it was.
std::string AsciiDigits(std::string_view text);

}  // namespace zolk
