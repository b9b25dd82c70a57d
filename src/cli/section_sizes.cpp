#include "cli/section_sizes.h"

#include <charconv>
#include <cmath>

namespace zolk::cli {
namespace {

std::string Text(float value) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

}  // namespace

std::string SectionSizesFault(const float (&sizes)[5], int count) {
    const float H = sizes[0], B = sizes[1], tw = sizes[2], tf = sizes[3], r = sizes[4];
    if (!(H > 0 && B > 0 && tw > 0 && tf > 0 && r >= 0))
        return "needs the sizes H, B, tw, tf (mm, greater than 0) and r, as in H-400x200x8x13x13";
    if (count > 5) return "more than the five sizes H, B, tw, tf, r";
    if (!std::isfinite(H * B * tw * tf) || !std::isfinite(r)) return "a size is too large to compute with";
    if (2 * tf >= H) return "the two flanges (2 x tf = " + Text(2 * tf) + ") leave no web in H " + Text(H);
    if (tw >= B) return "the web (tw " + Text(tw) + ") is not narrower than the flanges (B " + Text(B) + ")";
    if (2 * r > H - 2 * tf || 2 * r > B - tw)
        return "the radius r " + Text(r) + " does not fit between the web and the flanges";
    return {};
}

}  // namespace zolk::cli
