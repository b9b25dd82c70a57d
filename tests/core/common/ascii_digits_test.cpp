#include "common/ascii_digits.h"

#include <gtest/gtest.h>

namespace zolk {
namespace {

TEST(AsciiDigits, FullWidthDigitsAndSignsBecomeAscii) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"７．２", "7.2"},
        {"－１２３４５６７８９０", "-1234567890"},
        {"−0.5", "-0.5"},          // the minus sign of a word processor
        {"＋１Ｅ３", "+1E3"},
        {"２ｅ－２", "2e-2"},
        {"\u3000６\u3000", " 6 "},  // ideographic spaces
        {"7.2", "7.2"},
        {"７，２", "7，2"},         // a comma stays a comma, to be refused
        {"３ｍ", "3ｍ"},            // a unit typed stays, to be refused
        {"ＢＨ", "ＢＨ"},
        {"", ""},
        {"\xE3\xBC", "\xE3\xBC"},  // a cut-off character is left as it was
    };
    for (const auto& c : cases) EXPECT_EQ(AsciiDigits(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace zolk
