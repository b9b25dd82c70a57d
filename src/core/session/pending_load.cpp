/*
 * Decides whether the load boxes hold a load that the list lacks. The boxes in use are trimmed and
 * composed into a load line, which is compared with the listed lines of the same type.
 */
#include "session/pending_load.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "draft/load_line.h"

namespace zolk {

namespace {

std::string Trimmed(const std::string& text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    // base() points just behind the last character that is not blank: " 5 " gives "5". For blank
    // text first is the end and last the beginning, hence the test below.
    auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

}  // namespace

bool HoldsUnlistedLoad(const BeamDraft& input) {
    const int type = input.LoadType;
    const int count = LoadBoxCount(type);
    if (count == 0) return false;
    LoadBoxTexts boxes;
    bool any = false;
    for (int i = 0; i < count; ++i) {
        boxes[static_cast<std::size_t>(i)] = Trimmed(input.LoadBoxes[static_cast<std::size_t>(i)]);
        any = any || !boxes[static_cast<std::size_t>(i)].empty();
    }
    if (!any) return false;
    // A listed load shown again (a click on its line) is no new entry, even
    // when its texts were typed in another form ("5" for "5.0").
    const std::string composed = ComposeLoadLine(LoadFromBoxes(type, boxes));
    for (const std::string& line : input.Loads) {
        if (ReadLoadLine(line).type != type) continue;
        if (line == composed) return false;
        // A line composed differently can still show the same texts, so the boxes are compared
        // too.
        const LoadBoxTexts listed = LoadLineBoxTexts(line);
        bool same = true;
        for (int i = 0; i < count && same; ++i) same = Trimmed(listed[static_cast<std::size_t>(i)]) == boxes[static_cast<std::size_t>(i)];
        if (same) return false;
    }
    return true;
}

}  // namespace zolk
