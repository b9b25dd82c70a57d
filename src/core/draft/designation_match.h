// A part of a designation typed into the section list's box ("488"): the
// sizes of the list it names, and the refusal when it names several or none.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zolk {

// Every entry that holds `typed` (blanks around either ignored, ASCII letters
// in any case), in list order.
std::vector<std::string> DesignationMatches(std::span<const std::string> entries, std::string_view typed);

// True when the text gives all four sizes H, B, tw and tf, so that it is read
// as a designation of its own even where the list has no such entry.
bool IsWholeDesignation(std::string_view text);

// The refusal of a part that names several sizes or none, naming the box and
// listing up to five of the matches; line breaks as "\r".
std::string DesignationMatchMessage(std::string_view typed, std::span<const std::string> matches);

}  // namespace zolk
