/*
 * Checks the six box texts of a dialog and turns them into one MemberConditions. MemberBoxText
 * brings a text to its ASCII forms and MemberBoxFault judges it, for one box at a time.
 * ReadMemberFields runs that check over every box before converting any number, then applies the
 * left and right pair rule, so the conditions are built from texts that have passed. The first
 * refusal ends the reading with a box index and a message.
 */
#include "draft/member_fields.h"

#include <algorithm>
#include <cmath>

#include "common/ascii_digits.h"
#include "common/leading_number.h"
#include "draft/input_check.h"

namespace zolk {
namespace {

constexpr const char* FixityMessage = "固定度は0～100%で入力してください";
constexpr const char* BracesTextMessage = "横補剛位置は数値をカンマで区切って入力してください";
constexpr const char* BracesSpanMessage = "横補剛位置はスパンの内側（0 < x < スパン長）に入力してください";

// The result is a view into the argument, so the string behind it must outlive it. Only the ASCII
// blank is removed.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// The parts of the brace box between its commas, blanks trimmed, empty parts left out.
std::vector<std::string> BraceParts(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The <= lets the empty piece after a last comma take its turn; start then becomes size + 1
    // and ends the loop. "3,,6," gives 3 and 6.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string_view part = Trimmed(text.substr(start, comma - start));
        if (!part.empty()) parts.emplace_back(part);
        start = comma + 1;
    }
    return parts;
}

}  // namespace

std::string MemberBoxName(int box) {
    switch (box) {
        case MemberBoxFixity: return "固定度(%)";
        case MemberBoxLongLeft: return "長期端部M 左";
        case MemberBoxLongRight: return "長期端部M 右";
        case MemberBoxSeismicLeft: return "地震時端部M 左";
        case MemberBoxSeismicRight: return "地震時端部M 右";
        case MemberBoxBraces: return "横補剛位置(m)";
        default: return "";
    }
}

std::string MemberBoxText(int box, std::string_view text) {
    std::string out = AsciiDigits(text);
    if (box == MemberBoxBraces) {
        // Must come before any splitting, since BraceParts looks only for the ASCII comma.
        ReplaceAll(out, "，", ",");
        ReplaceAll(out, "、", ",");
    }
    return out;
}

std::string MemberBoxFault(int box, std::string_view raw, double span) {
    const std::string text = MemberBoxText(box, raw);
    const std::string_view t = Trimmed(text);
    if (t.empty()) return "";
    if (box == MemberBoxBraces) {
        // A text of commas alone has no parts and passes, giving no braces.
        for (const std::string& part : BraceParts(t)) {
            if (!IsPlainNumberText(part)) return BracesTextMessage;
            const double x = LeadingNumber(part);
            if (!std::isfinite(x)) return BracesTextMessage;
            // Both ends are excluded: with a span of 6, 2 and 4 pass while 0 and 6 are refused.
            // With a span of 0 only the lower bound applies.
            if (!(x > 0) || (span > 0 && !(x < span))) return BracesSpanMessage;
        }
        return "";
    }
    if (!IsPlainNumberText(t)) return NumberTextMessage(MemberBoxName(box));
    const double v = LeadingNumber(t);
    // Stated as the range that passes, so NaN is refused as well; 0 and 100 themselves pass.
    if (box == MemberBoxFixity) return v >= 0 && v <= 100 ? "" : FixityMessage;
    return std::isfinite(v) ? "" : NumberTextMessage(MemberBoxName(box));
}

std::string MemberPairMessage(int blankBox) {
    const bool seismic = blankBox == MemberBoxSeismicLeft || blankBox == MemberBoxSeismicRight;
    // Left boxes come first in each pair.
    const bool left = blankBox == MemberBoxLongLeft || blankBox == MemberBoxSeismicLeft;
    // Relies on the enum placing each right box directly after its left one, and on blankBox being
    // a moment box.
    const int other = left ? blankBox + 1 : blankBox - 1;
    return MemberBoxName(blankBox) + " が入力されていません（" + MemberBoxName(other) + " だけが入力されています）。\r\r" +
           "左右の両方を入力するか、両方とも空欄" + (seismic ? "（地震時の検討をしない）" : "（荷重から計算する）") +
           "にしてください。";
}

MemberFieldsRead ReadMemberFields(int ends, const std::array<std::string, MemberBoxCount>& raw,
                                  bool bracingInVerdict, double span) {
    MemberFieldsRead read;
    for (int box = 0; box < MemberBoxCount; ++box) {
        std::string message = MemberBoxFault(box, raw[static_cast<std::size_t>(box)], span);
        if (!message.empty()) {
            read.faultyBox = box;
            read.message = std::move(message);
            return read;
        }
    }
    std::array<std::string, MemberBoxCount> texts;
    // The same normalising as in the check, so each value is read from the text that was judged.
    for (int box = 0; box < MemberBoxCount; ++box)
        texts[static_cast<std::size_t>(box)] = std::string(Trimmed(MemberBoxText(box, raw[static_cast<std::size_t>(box)])));
    auto given = [&](int box) { return !texts[static_cast<std::size_t>(box)].empty(); };
    auto value = [&](int box) { return LeadingNumber(texts[static_cast<std::size_t>(box)]); };

    MemberConditions m;
    // A choice outside 0 to 3 is moved to the nearer limit, not refused.
    m.Ends = static_cast<MemberEnds>(std::clamp(ends, 0, 3));
    // Percent becomes a fraction: 50 gives 0.5. A blank box means 1.0, whereas a typed 0 stays 0.
    m.Fixity = given(MemberBoxFixity) ? value(MemberBoxFixity) / 100 : 1.0;
    // An engineer who typed one end's moment did not mean the other to be 0.
    for (int left : {MemberBoxLongLeft, MemberBoxSeismicLeft}) {
        const int right = left + 1;
        if (given(left) == given(right)) continue;
        read.faultyBox = given(left) ? right : left;
        read.message = MemberPairMessage(read.faultyBox);
        return read;
    }
    // The pair loop has left both boxes filled or both blank, so testing the left one is enough.
    if (given(MemberBoxLongLeft))
        m.LongEndMoments = std::array<double, 2>{value(MemberBoxLongLeft), value(MemberBoxLongRight)};
    if (given(MemberBoxSeismicLeft))
        m.SeismicEndMoments = std::array<double, 2>{value(MemberBoxSeismicLeft), value(MemberBoxSeismicRight)};
    for (const std::string& part : BraceParts(texts[MemberBoxBraces])) m.Braces.push_back(LeadingNumber(part));
    // Typing order is free: "4, 2" is stored as 2, 4. Duplicates stay.
    std::sort(m.Braces.begin(), m.Braces.end());
    m.BracingInVerdict = bracingInVerdict;
    // Nothing set says the plain simple beam.
    if (!(m == MemberConditions{})) read.conditions = m;
    return read;
}

}  // namespace zolk
