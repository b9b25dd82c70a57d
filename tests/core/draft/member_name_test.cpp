/*
 * Exercises the handling of a typed member name: look-alike characters are turned into their CP932
 * form, text that CP932 can't hold is refused, and lengths count characters, not bytes.
 * ReviewNameEdit applies these rules to the text before and after an edit, whereas BeamListName
 * only cuts what it returns.
 */
#include "draft/member_name.h"

#include <gtest/gtest.h>

namespace zolk {
namespace {

TEST(MemberName, LookAlikesTakeTheirCp932Form) {
    EXPECT_EQ(ToCp932Forms("G1〜G3 −1"), "G1～G3 －1");
    EXPECT_TRUE(StorableInCp932("G1～G3 －1"));
    EXPECT_TRUE(StorableInCp932("大梁ｱ1"));
    EXPECT_FALSE(StorableInCp932("梁😀"));
    EXPECT_FALSE(StorableInCp932("한"));
}

TEST(MemberName, EditsAreReviewed) {
    const struct {
        const char* before;
        const char* after;
        NameEditVerdict verdict;
        const char* accepted;
    } cases[] = {
        {"G", "G1", NameEditVerdict::Accepted, "G1"},
        {"G", "G〜", NameEditVerdict::Substituted, "G～"},
        {"G", "G😀", NameEditVerdict::NotStorable, "G"},
        {"123456789012345678", "1234567890123456789", NameEditVerdict::TooLong, "123456789012345678"},
        {"12345678901234567", "12345678901234567大", NameEditVerdict::Accepted, "12345678901234567大"},
        // A longer name from an older file may be edited without being cut.
        {"12345678901234567890", "1234567890123456789", NameEditVerdict::Accepted, "1234567890123456789"},
        {"12345678901234567890", "12345678901234567891", NameEditVerdict::Accepted, "12345678901234567891"},
        {"12345678901234567890", "123456789012345678901", NameEditVerdict::TooLong, "12345678901234567890"},
    };
    for (const auto& c : cases) {
        std::string accepted;
        // With the limit of 18, an edit is too long only if the result exceeds 18 and has also
        // grown: 20 to 20 characters passes, 20 to 21 does not. A refused edit hands back the text
        // from before it.
        EXPECT_EQ(ReviewNameEdit(c.before, c.after, 18, accepted), c.verdict) << c.after;
        EXPECT_EQ(accepted, c.accepted) << c.after;
    }
    // Two kanji, one half-width katakana and a digit count as 4, though CP932 needs 6 bytes.
    EXPECT_EQ(CharacterCount("大梁ｱ1"), 4u);
}

TEST(MemberName, BeamListShowsAtMostEighteenCharacters) {
    const struct {
        std::string name, shown;
    } cases[] = {
        {"", ""},
        {"G1", "G1"},
        {"123456789012345678", "123456789012345678"},
        {"1234567890123456789", "123456789012345678"},
        {"大梁ｽﾊﾟﾝ中央大梁ｽﾊﾟﾝ中央大梁ｽﾊﾟﾝ中央", "大梁ｽﾊﾟﾝ中央大梁ｽﾊﾟﾝ中央大梁"},
        {std::string(65535, 'x'), std::string(18, 'x')},
    };
    for (const auto& c : cases) EXPECT_EQ(BeamListName(c.name), c.shown) << c.name.substr(0, 40);
}

}  // namespace
}  // namespace zolk
