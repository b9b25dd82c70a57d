#include "draft/member_fields.h"

#include <gtest/gtest.h>

#include "draft/input_check.h"

namespace zolk {
namespace {

const std::string Fixity = "固定度は0～100%で入力してください";
const std::string BracesText = "横補剛位置は数値をカンマで区切って入力してください";
const std::string BracesSpan = "横補剛位置はスパンの内側（0 < x < スパン長）に入力してください";

TEST(MemberFields, EachBoxsRuleOnLeavingIt) {
    const struct {
        int box;
        const char* text;
        double span;
        std::string message;
    } cases[] = {
        {MemberBoxFixity, "", 6, ""},
        {MemberBoxFixity, " 50 ", 6, ""},
        {MemberBoxFixity, "０", 6, ""},
        {MemberBoxFixity, "100", 6, ""},
        {MemberBoxFixity, "100.5", 6, Fixity},
        {MemberBoxFixity, "-1", 6, Fixity},
        {MemberBoxFixity, "50%", 6, NumberTextMessage("固定度(%)")},
        {MemberBoxLongLeft, "－１２．５", 6, ""},
        {MemberBoxLongRight, "1.2e1", 6, ""},
        {MemberBoxSeismicLeft, "5,000", 6, NumberTextMessage("地震時端部M 左")},
        {MemberBoxSeismicRight, "５，０", 6, NumberTextMessage("地震時端部M 右")},
        {MemberBoxLongLeft, "9e999", 6, NumberTextMessage("長期端部M 左")},
        {MemberBoxBraces, "", 6, ""},
        {MemberBoxBraces, "4, 2", 6, ""},
        {MemberBoxBraces, "２，４、５.５", 6, ""},
        {MemberBoxBraces, "2,,4,", 6, ""},
        {MemberBoxBraces, "2;4", 6, BracesText},
        {MemberBoxBraces, "2, x", 6, BracesText},
        {MemberBoxBraces, "0", 6, BracesSpan},
        {MemberBoxBraces, "2,6", 6, BracesSpan},
        {MemberBoxBraces, "7", 0, ""},  // no span in the input area yet: left to the store
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(MemberBoxName(c.box)) + " \"" + c.text + "\"");
        EXPECT_EQ(MemberBoxFault(c.box, c.text, c.span), c.message);
    }
}

TEST(MemberFields, FullWidthFormsAreTakenAsTheInputAreaTakesThem) {
    EXPECT_EQ(MemberBoxText(MemberBoxLongLeft, "－３．５"), "-3.5");
    EXPECT_EQ(MemberBoxText(MemberBoxBraces, "２，４、５"), "2,4,5");
    // In a number box a comma is no decimal point: it stays and is refused.
    EXPECT_EQ(MemberBoxText(MemberBoxLongLeft, "３，５"), "3，5");
}

using Texts = std::array<std::string, MemberBoxCount>;

TEST(MemberFields, AMomentPairIsGivenWholeOrNotAtAll) {
    const struct {
        Texts texts;
        int faultyBox;
    } cases[] = {
        {{"", "-3", "", "", "", ""}, MemberBoxLongRight},
        {{"", "", "-3", "", "", ""}, MemberBoxLongLeft},
        {{"", "", "", "", "2", ""}, MemberBoxSeismicLeft},
        {{"", "-3", "-4", "2", "", ""}, MemberBoxSeismicRight},
        {{"", "0", "", "", "", ""}, MemberBoxLongRight},  // a typed 0 is a value like any
    };
    for (const auto& c : cases) {
        const MemberFieldsRead r = ReadMemberFields(1, c.texts, false, 6);
        EXPECT_EQ(r.faultyBox, c.faultyBox);
        EXPECT_FALSE(r.conditions);
        EXPECT_EQ(r.message, MemberPairMessage(c.faultyBox));
    }
    EXPECT_EQ(MemberPairMessage(MemberBoxLongRight),
              "長期端部M 右 が入力されていません（長期端部M 左 だけが入力されています）。\r\r"
              "左右の両方を入力するか、両方とも空欄（荷重から計算する）にしてください。");
    EXPECT_EQ(MemberPairMessage(MemberBoxSeismicLeft),
              "地震時端部M 左 が入力されていません（地震時端部M 右 だけが入力されています）。\r\r"
              "左右の両方を入力するか、両方とも空欄（地震時の検討をしない）にしてください。");
}

TEST(MemberFields, TheTextsMakeTheConditions) {
    // Fixed-fixed at 50 %, long moments typed in full-width forms, the seismic
    // pair left empty (no seismic case), braces sorted.
    MemberFieldsRead r = ReadMemberFields(1, {"５０", "－１２．５", "-10", "", "", "４，２"}, true, 6);
    ASSERT_TRUE(r.ok()) << r.message;
    ASSERT_TRUE(r.conditions);
    EXPECT_EQ(r.conditions->Ends, MemberEnds::FixedFixed);
    EXPECT_DOUBLE_EQ(r.conditions->Fixity, 0.5);
    EXPECT_EQ(r.conditions->LongEndMoments, (std::array<double, 2>{-12.5, -10}));
    EXPECT_FALSE(r.conditions->SeismicEndMoments);
    EXPECT_EQ(r.conditions->Braces, (std::vector<double>{2, 4}));
    EXPECT_TRUE(r.conditions->BracingInVerdict);

    // Everything at the plain beam's values: no conditions at all (that is how they are removed).
    r = ReadMemberFields(0, {"100", "", "", "", "", ""}, false, 6);
    EXPECT_TRUE(r.ok());
    EXPECT_FALSE(r.conditions);
    r = ReadMemberFields(0, {"", "", "", "", "", ""}, false, 0);
    EXPECT_TRUE(r.ok());
    EXPECT_FALSE(r.conditions);

    // The first faulty box in the dialog's order, before the pair rule.
    r = ReadMemberFields(0, {"", "1", "", "", "", "2,9"}, false, 6);
    EXPECT_EQ(r.faultyBox, MemberBoxBraces);
    EXPECT_EQ(r.message, BracesSpan);
    r = ReadMemberFields(0, {"200", "1", "", "", "", ""}, false, 6);
    EXPECT_EQ(r.faultyBox, MemberBoxFixity);
}

}  // namespace
}  // namespace zolk
