/*
 * Finds the list entries that contain a typed fragment and words the refusal when the fragment
 * does not settle on one section. Both sides are trimmed and lowered before they are compared, but
 * the entries come back trimmed in their own case. The message takes the matches already found, so
 * it does no search itself.
 */
#include "draft/designation_match.h"

#include <algorithm>
#include <cctype>

#include "draft/section_check.h"

namespace zolk {
namespace {

std::string_view Trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for a negative char, which the bytes of Japanese text can be, hence the
    // cast to unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

constexpr std::size_t kListed = 5;

}  // namespace

std::vector<std::string> DesignationMatches(std::span<const std::string> entries, std::string_view typed) {
    const std::string part = Lower(Trimmed(typed));
    std::vector<std::string> out;
    // An empty fragment would be found in every entry, so blank input ends here with no match.
    if (part.empty()) return out;
    for (const std::string& entry : entries) {
        const std::string_view name = Trimmed(entry);
        if (Lower(name).find(part) != std::string::npos) out.emplace_back(name);
    }
    return out;
}

bool IsWholeDesignation(std::string_view text) {
    const SectionSizes s = SizesOfDesignation(text);
    return s.H > 0 && s.B > 0 && s.tw > 0 && s.tf > 0;
}

std::string DesignationMatchMessage(std::string_view typed, std::span<const std::string> matches) {
    const std::string head = "断面「" + std::string(Trimmed(typed)) + "」";
    const std::string tail = "\r\r一覧から選ぶか、断面サイズをすべて入力してください。";
    if (matches.empty()) return head + "に当てはまる断面が一覧にありません。" + tail;
    std::string text = head + "に当てはまる断面が " + std::to_string(matches.size()) + " 個あります。\r";
    // With 7 matches, five are listed and the line after them counts the other 2.
    for (std::size_t i = 0; i < std::min(matches.size(), kListed); ++i) text += "\r  " + matches[i];
    if (matches.size() > kListed) text += "\r  ほか " + std::to_string(matches.size() - kListed) + " 個";
    return text + tail;
}

}  // namespace zolk
