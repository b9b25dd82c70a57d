// Whether the sizes of a designation make an H-section at all.
#pragma once

#include <string>

namespace zolk::cli {

// Why H, B, tw, tf, r (mm, `count` numbers found in the designation) give no
// H-section: sizes missing or not above 0, more than five numbers, too large to
// compute with, flanges that fill the depth, a web as wide as the flanges, a
// radius that does not fit between web and flanges. Empty when they give one.
std::string SectionSizesFault(const float (&sizes)[5], int count);

}  // namespace zolk::cli
