#include <gtest/gtest.h>

#include "common/cp932.h"

using namespace zolk;

TEST(Cp932, RoundTripsJapaneseAndHalfWidth) {
    const std::string text = "梁断面算定結果 ｽﾊﾟﾝ長(m) G1-Ａ";
    std::string bytes;
    ASSERT_TRUE(Utf8ToCp932(text, bytes));
    EXPECT_EQ(Cp932ByteLength(text), bytes.size());
    EXPECT_EQ(Cp932ToUtf8(bytes), text);
    EXPECT_EQ(Cp932ByteLength("ab漢"), 4u);
    EXPECT_EQ(Cp932ByteLength("ｱｲ"), 2u);
}

TEST(Cp932, KeepsBytesThatAreNotPlainCp932) {
    // A lone lead byte, an undefined byte, and an NEC-selected IBM code whose
    // character CP932 would write back under another code.
    const std::string cases[] = {std::string("\x81", 1), "A\xFF" "B", "\xED\x40", "\x82\xA0\x80"};
    for (const std::string& bytes : cases) {
        std::string text = Cp932ToUtf8(bytes);
        EXPECT_TRUE(HasRawBytes(text));
        std::string back;
        Utf8ToCp932(text, back);
        EXPECT_EQ(back, bytes);
    }
}

TEST(Cp932, UnrepresentableCharacterBecomesQuestionMark) {
    std::string out;
    EXPECT_FALSE(Utf8ToCp932("a\xF0\x9F\x98\x80", out));  // an emoji
    EXPECT_EQ(out, "a?");
}
