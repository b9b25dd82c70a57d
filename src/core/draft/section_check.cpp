/*
 * Reads the sizes back out of a section designation and judges them. The rule check and the
 * plate-thickness test both start from SizesOfDesignation, so they work on the same absolute
 * values, and a size missing at the end of the text arrives as 0.
 */
#include "draft/section_check.h"

#include <cmath>

#include "draft/number_extractor.h"

namespace zolk {

SectionSizes SizesOfDesignation(std::string_view designation) {
    // ExtractNumbers leaves places without a number as they are, so these zeros are what the "not
    // entered" rules find later.
    float n[5] = {0, 0, 0, 0, 0};
    ExtractNumbers(designation, n, 5);
    return {std::fabs(n[0]), std::fabs(n[1]), std::fabs(n[2]), std::fabs(n[3]), std::fabs(n[4])};
}

std::string BuiltUpDesignation(std::span<const std::string, 5> boxes) {
    std::string text = "BH-";
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (i > 0) text += 'x';
        text += boxes[i];
    }
    return text;
}

int CheckBuiltUpSection(std::string_view designation, std::string* message) {
    const SectionSizes s = SizesOfDesignation(designation);
    // Every comparison in single precision, the sums and H/6 rounded first.
    const float sixth = s.H / 6.0f;
    const float flangeAndFillet = s.tf + s.r;
    const float twiceFlangeAndFillet = 2.0f * flangeAndFillet;
    const float twoFillets = 2.0f * s.r;
    const float filletsAndWeb = twoFillets + s.tw;

    struct Rule {
        bool violated;
        const char* text;
    };
    // Position in this table plus one is the returned code. The zero tests come before the
    // comparisons they would also trip: with B = 0, tw >= B holds too, yet rule 2 is reported and
    // not rule 4.
    const Rule rules[] = {
        {s.H == 0, "梁せい(H)が ｾﾞﾛ または、入力されていません。"},
        {s.B == 0, "梁幅(B)が ｾﾞﾛ または、入力されていません。"},
        {s.tw == 0, "ウェブ厚(tw)が ｾﾞﾛ または、入力されていません。"},
        {s.tw >= s.B, "ウェブ厚(tw)に矛盾があります。\r\rtw < B にして下さい。"},
        {s.tw >= s.H, "ウェブ厚(tw)に矛盾があります。\r\rtw ＜ H にして下さい。"},
        {s.tf == 0, "フランジ厚(tf)が ｾﾞﾛ または、入力されていません。"},
        {s.tf >= sixth, "フランジ厚(tf)に矛盾があります。\r\rtf ＜ H/6 にして下さい。"},
        {twiceFlangeAndFillet >= s.H, "フィレット値(r)に矛盾があります。\r\rH ＞ (r + tf) x 2 にして下さい。"},
        {filletsAndWeb >= s.B, "フィレット値(r)に矛盾があります。\r\rB ＞ 2･r + tw にして下さい。"},
    };
    for (int i = 0; i < 9; ++i) {
        if (rules[i].violated) {
            if (message) *message = rules[i].text;
            return i + 1;
        }
    }
    if (message) message->clear();
    return 0;
}

bool HasThickPlates(std::string_view designation, float limit) {
    const SectionSizes s = SizesOfDesignation(designation);
    // Strictly greater, so a plate of exactly `limit` passes.
    return s.tw > limit || s.tf > limit;
}

}  // namespace zolk
