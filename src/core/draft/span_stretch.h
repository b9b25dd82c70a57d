// Loads that follow a new span: a distributed load laid over the whole span
// and a point load at the span's end (a cantilever's tip load) are offered to
// be stretched to the new span; everything else keeps its place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zolk {

// 1-based numbers of the lines that cover the whole of `oldSpan` (a
// distributed load from 0 to the span) or sit at its end (a point load at a = span).
std::vector<int> LoadsFollowingSpan(float oldSpan, const std::vector<std::string>& lines);

// The line moved or stretched from `oldSpan` to `newSpan`: a point load to the
// new end; a whole-span load to the new length (a trapezoid keeps its rising
// and falling parts while its constant part absorbs the change, and is scaled
// when the new span is shorter than them). A line that does not follow the
// span comes back unchanged.
std::string StretchLoadLine(std::string_view line, float oldSpan, float newSpan);

// Point loads at the old end that are now inside the new span, off its end:
// a cantilever's tip loads left behind when the span grew.
std::vector<int> TipLoadsLeftBehind(float oldSpan, float newSpan, const std::vector<std::string>& lines);

// The question listing the loads to stretch (はい stretches, いいえ leaves them).
std::string SpanStretchQuestion(std::string_view oldSpan, std::string_view newSpan,
                                const std::vector<int>& numbers, const std::vector<std::string>& lines);

// The note naming tip loads that are no longer at the tip.
std::string TipLoadsLeftNote(const std::vector<int>& numbers, const std::vector<std::string>& lines);

}  // namespace zolk
