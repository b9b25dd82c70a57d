#include <gtest/gtest.h>

#include <iconv.h>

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

namespace {

// iconv's own answer for one unit of bytes: its text when it decodes and encodes
// back to the same bytes, else nothing.
bool IconvDecodes(iconv_t to, iconv_t from, const std::string& unit, std::string& text) {
    auto run = [](iconv_t cd, const std::string& in, std::string& out) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char buf[64];
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size(), dstLeft = sizeof buf;
        char* dst = buf;
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) return false;
        if (iconv(cd, nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1)) return false;
        out.assign(buf, dst);
        return true;
    };
    std::string back;
    return run(to, unit, text) && !text.empty() && run(from, text, back) && back == unit;
}

}  // namespace

// The decoder looks characters up in a table; every one- and two-byte code
// decodes as iconv decodes it alone, or stays raw bytes where iconv would not
// give the same bytes back.
TEST(Cp932, EveryCodeDecodesAsIconvDoes) {
    iconv_t to = iconv_open("UTF-8", "CP932"), from = iconv_open("CP932", "UTF-8");
    ASSERT_NE(to, reinterpret_cast<iconv_t>(-1));
    auto raw = [](const std::string& unit) {
        std::string out;
        for (unsigned char b : unit) out += Utf32ToUtf8(std::u32string(1, RawByteBase + b));
        return out;
    };
    int decoded = 0;
    for (int a = 0x80; a < 0x100; ++a) {
        const bool lead = (a >= 0x81 && a <= 0x9F) || (a >= 0xE0 && a <= 0xFC);
        for (int b = lead ? 0 : 256; b < (lead ? 256 : 257); ++b) {
            const std::string unit = b < 256 ? std::string{char(a), char(b)} : std::string(1, char(a));
            std::string text;
            const std::string expected = IconvDecodes(to, from, unit, text) ? text : raw(unit);
            decoded += expected == text;
            ASSERT_EQ(Cp932ToUtf8(unit), expected) << std::hex << a << " " << b;
        }
    }
    EXPECT_GT(decoded, 7000) << "JIS X 0208 and the extensions";
    iconv_close(to);
    iconv_close(from);
}

// The encoder looks characters up in the decode table turned round; every
// character of the Basic Multilingual Plane, alone and amid raw bytes and
// other text, encodes as iconv encodes it, or to "?" where iconv cannot.
TEST(Cp932, EveryCharacterEncodesAsIconvDoes) {
    iconv_t from = iconv_open("CP932", "UTF-8");
    ASSERT_NE(from, reinterpret_cast<iconv_t>(-1));
    auto iconvEncodes = [from](const std::string& in, std::string& out) {
        iconv(from, nullptr, nullptr, nullptr, nullptr);
        char buf[64];
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size(), dstLeft = sizeof buf;
        char* dst = buf;
        if (iconv(from, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) return false;
        out.assign(buf, dst);
        return true;
    };
    int encoded = 0;
    for (char32_t c = 0x80; c < 0x10000; ++c) {
        if ((c >= 0xD800 && c <= 0xDFFF) || (c >= RawByteBase && c <= RawByteBase + 0xFF)) continue;
        const std::string utf8 = Utf32ToUtf8(std::u32string(1, c));
        std::string expected;
        const bool ok = iconvEncodes(utf8, expected);
        encoded += ok;
        std::string out;
        ASSERT_EQ(Utf8ToCp932(utf8, out), ok) << std::hex << uint32_t(c);
        ASSERT_EQ(out, ok ? expected : "?") << std::hex << uint32_t(c);
        // Amid text and a raw byte, the same bytes in their place.
        const std::string mixed = "a" + utf8 + Utf32ToUtf8(std::u32string(1, RawByteBase + 0xFF)) + utf8 + "z";
        ASSERT_EQ(Utf8ToCp932(mixed), "a" + (ok ? expected : "?") + "\xFF" + (ok ? expected : "?") + "z")
            << std::hex << uint32_t(c);
    }
    EXPECT_GT(encoded, 7000);
    // Bytes that are not UTF-8 give what they gave before the table: each
    // character as the decoder reads it, "?" where it is no character.
    const std::pair<std::string, std::string> bad[] = {
        {"\xC0\xAF", "/"}, {"\xE3\x81", "?"}, {"\xED\xA0\x80", "?"}, {"\xF0\x9F\x98\x80", "?"},
        {"\xE3\x81\xEF\x9F\xBF", "??\xFF"}};
    for (const auto& [in, expected] : bad) EXPECT_EQ(Utf8ToCp932(in), expected);
    iconv_close(from);
}
