/*
 * Pins the code that ValidateBeamInput returns for a draft and the text that InputMessageText
 * gives for it. Most tests walk a table: each row takes a fresh ValidInput, applies one edit and
 * compares the code. One call returns one code, so the rows with two faults fix which check comes
 * first, and a reordering of the checks shows up there. A text that is more than a number has a
 * code for its box, from which the message can name that box; the other faults share fixed codes.
 * LoadNumberTextCode is the part that looks at the load boxes alone.
 */
#include "draft/input_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// GCC 12 reports a false -Wrestrict for string literals assigned to std::string
// once many of the editing lambdas below are inlined (GCC bug 105329).
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace zolk {
namespace {

// A rolled section, span 6 m, one uniform load over the whole span.
BeamDraft ValidInput() {
    BeamDraft in;
    in.MemberName = "B1";
    in.Span = "6";
    // A blank Lb counts as not given and passes, whereas a typed "0" is refused with 103.
    in.Lb = "";
    in.Ratios = {"100", "100", "100"};
    in.Properties = {"7210", "481", "2.97", "5.5"};
    // The first two are deflections, where 0 passes and only a negative value is refused. The last
    // two are the n of L/n, where 0 or a blank is refused as well.
    in.Limits = {"2.0", "2.5", "300", "200"};
    in.LoadType = 4;
    in.LoadBoxes = {"500", "0", "6", "3", "", ""};
    // The limits are checked only while this is set. Without it the rows that expect 98 would
    // return 0.
    in.OwnLimits = true;
    return in;
}

using Edit = std::function<void(BeamDraft&)>;

// Replaces the load with a uniform one. The boxes of type 4 run value, L1, L2, height, and the
// last two are unused. L1 is the distance to the start and L2 the loaded length, so "2" and "4.01"
// end at 6.01 m, past the 6 m span.
void Uniform(BeamDraft& in, const char* w, const char* l1, const char* l2, const char* h) {
    in.LoadType = 4;
    in.LoadBoxes = {w, l1, l2, h, "", ""};
}

// The rows with two faults show the order: span, Lb, limits, plate sizes, properties, loads. For
// example, a blank span together with a limit of 0 and an empty load gives 99, and Lb "9" with a
// negative deflection gives 102.
TEST(ValidateBeamInput, CodesInTheirOrder) {
    const struct {
        const char* name;
        Edit edit;
        // 0 means the draft passes. Among the load codes, 1 is a missing value, 2 a missing length
        // and 3 both; 5, a missing height, comes up only when value and length are right. Code 4,
        // past the span, replaces the others: value "0" with lengths 2 + 4.01 gives 4 and not 1.
        // For a trapezoid L1 counts towards the end but is no loaded length: 1 + 2 + 2 + 2 = 7 m
        // gives 4, while L1 = 3 with the rest 0 gives 2.
        int expected;
    } cases[] = {
        {"valid", [](auto&) {}, 0},
        {"span empty", [](auto& in) { in.Span = ""; }, 99},
        {"span zero", [](auto& in) { in.Span = "0"; }, 99},
        {"span negative", [](auto& in) { in.Span = "-6"; }, 99},
        {"span text", [](auto& in) { in.Span = "m6"; }, 130 + BoxSpan},
        {"span with unit", [](auto& in) { in.Span = "6m"; }, 130 + BoxSpan},
        {"span before everything", [](auto& in) { in.Span = ""; in.Limits[2] = "0"; Uniform(in, "0", "0", "0", "0"); }, 99},
        {"Lb beyond span", [](auto& in) { in.Lb = "7"; }, 102},
        {"Lb equal to span", [](auto& in) { in.Lb = "6"; }, 0},
        {"Lb blank", [](auto& in) { in.Lb = "   "; }, 0},
        {"Lb zero", [](auto& in) { in.Lb = "0"; }, 103},
        {"Lb text", [](auto& in) { in.Lb = "x"; }, 130 + BoxLb},
        {"Lb negative", [](auto& in) { in.Lb = "-1"; }, 103},
        {"Lb beyond span before deflection", [](auto& in) { in.Lb = "9"; in.Limits[0] = "-1"; }, 102},
        {"long-term deflection 0 passes", [](auto& in) { in.Limits[0] = "0"; }, 0},
        {"long-term deflection negative", [](auto& in) { in.Limits[0] = "-0.1"; }, 98},
        {"short-term deflection negative", [](auto& in) { in.Limits[1] = "-1"; }, 98},
        {"long-term ratio 0", [](auto& in) { in.Limits[2] = "0"; }, 98},
        {"short-term ratio empty", [](auto& in) { in.Limits[3] = ""; }, 98},
        {"limits not checked without Check3", [](auto& in) { in.OwnLimits = false; in.Limits = {"-1", "", "0", "-5"}; }, 0},
        {"ratio checked with Check3", [](auto& in) { in.OwnLimits = true; in.Limits[2] = "-5"; }, 98},
        {"built-up sizes ignored for rolled", [](auto& in) { in.Plates = {"", "", "", "", ""}; }, 0},
        {"built-up valid", [](auto& in) { in.SectionKind = KindBuiltUp; in.Plates = {"400", "200", "9", "12", "0"}; }, 0},
        {"built-up H zero", [](auto& in) { in.SectionKind = KindBuiltUp; in.Plates = {"0", "200", "9", "12", "0"}; }, 110},
        {"built-up tf empty", [](auto& in) { in.SectionKind = KindBuiltUp; in.Plates = {"400", "200", "9", "", "0"}; }, 110},
        {"built-up weld negative", [](auto& in) { in.SectionKind = KindBuiltUp; in.Plates = {"400", "200", "9", "12", "-1"}; }, 110},
        {"built-up before properties", [](auto& in) { in.SectionKind = KindBuiltUp; in.Plates = {}; in.Properties = {}; }, 110},
        {"property zero", [](auto& in) { in.Properties[3] = "0"; }, 120},
        {"property empty", [](auto& in) { in.Properties[0] = ""; }, 120},
        {"property before loads", [](auto& in) { in.Properties[1] = "-1"; Uniform(in, "0", "0", "0", "0"); }, 120},
        {"uniform value and length 0", [](auto& in) { Uniform(in, "0", "0", "0", "3"); }, 3},
        {"uniform value 0", [](auto& in) { Uniform(in, "0", "0", "6", "3"); }, 1},
        {"uniform length 0", [](auto& in) { Uniform(in, "500", "0", "0", "3"); }, 2},
        {"uniform length negative", [](auto& in) { Uniform(in, "500", "1", "-1", "3"); }, 2},
        {"uniform height 0", [](auto& in) { Uniform(in, "500", "0", "6", "0"); }, 5},
        {"height only checked when the rest is right", [](auto& in) { Uniform(in, "0", "0", "6", "0"); }, 1},
        {"negative load value is a value", [](auto& in) { Uniform(in, "-500", "0", "6", "3"); }, 0},
        {"within the tolerance", [](auto& in) { Uniform(in, "500", "2", "4.0000001", "3"); }, 0},
        {"beyond the span", [](auto& in) { Uniform(in, "500", "2", "4.01", "3"); }, 4},
        {"beyond the span replaces a missing value", [](auto& in) { Uniform(in, "0", "2", "4.01", "3"); }, 4},
        {"beyond the span replaces a missing height", [](auto& in) { Uniform(in, "500", "7", "1", ""); }, 4},
        {"point load", [](auto& in) { in.LoadType = 1; in.LoadBoxes = {"20000", "2.5"}; }, 0},
        {"point load value 0", [](auto& in) { in.LoadType = 1; in.LoadBoxes = {"0", "2.5"}; }, 1},
        {"point load beyond span not checked here", [](auto& in) { in.LoadType = 1; in.LoadBoxes = {"1", "9"}; }, 0},
        {"point load value empty", [](auto& in) { in.LoadType = 1; in.LoadBoxes = {"", "99"}; }, 1},
        {"triangle right", [](auto& in) { in.LoadType = 2; in.LoadBoxes = {"100", "1", "5", "2"}; }, 0},
        {"triangle left beyond", [](auto& in) { in.LoadType = 3; in.LoadBoxes = {"100", "1", "5.5", "2"}; }, 4},
        {"symmetric triangle height 0", [](auto& in) { in.LoadType = 6; in.LoadBoxes = {"100", "0", "6", "0"}; }, 5},
        {"trapezoid", [](auto& in) { in.LoadType = 5; in.LoadBoxes = {"100", "0", "2", "2", "2", "3"}; }, 0},
        {"trapezoid rise only", [](auto& in) { in.LoadType = 5; in.LoadBoxes = {"100", "0", "0", "0", "1", "3"}; }, 0},
        {"trapezoid no length", [](auto& in) { in.LoadType = 5; in.LoadBoxes = {"100", "3", "0", "0", "0", "3"}; }, 2},
        {"trapezoid height in box 5", [](auto& in) { in.LoadType = 5; in.LoadBoxes = {"100", "0", "2", "2", "2", "0"}; }, 5},
        {"trapezoid L1 counts in total", [](auto& in) { in.LoadType = 5; in.LoadBoxes = {"100", "1", "2", "2", "2", "3"}; }, 4},
        {"trapezoid value and length", [](auto& in) { in.LoadType = 5; in.LoadBoxes = {"", "", "", "", "", ""}; }, 3},
    };
    for (const auto& c : cases) {
        // A fresh draft for each row, since an edit left over from the row before could hide the
        // fault under test or add one.
        BeamDraft in = ValidInput();
        c.edit(in);
        EXPECT_EQ(ValidateBeamInput(in), c.expected) << c.name;
    }
}

// The rules of the boxes' own lost-focus checks hold at store time as well,
// and values that are not finite are no values.
TEST(ValidateBeamInput, RepeatsTheLostFocusRules) {
    // "9e99" is a well-formed number but too large for single precision, where it becomes
    // infinite. The code depends on the box: the span counts as missing (99), while Lb (102), the
    // moment position (92) and a load length (4) count as past the span, and a load value (1) or
    // height (5) counts as missing.
    const struct {
        const char* name;
        Edit edit;
        // The moment position is checked only with MomentPosMode 1 and not for SupportType 1, so
        // "9" on a 6 m span passes in the other cases. The span ratios are judged after rounding:
        // "0.4" becomes 0 and is refused, while "9e9" is too large for an int32 but passes here.
        int expected;
    } cases[] = {
        {"span 50 passes", [](auto& in) { in.Span = "50"; }, 0},
        {"span over 50", [](auto& in) { in.Span = "60"; }, 91},
        {"span not finite", [](auto& in) { in.Span = "9e99"; }, 99},
        {"Lb not finite", [](auto& in) { in.Lb = "9e99"; }, 102},
        {"xM ignored at mid-span", [](auto& in) { in.MomentPos = "9"; }, 0},
        {"xM beyond span", [](auto& in) { in.MomentPosMode = 1; in.MomentPos = "7"; }, 92},
        {"xM at the span end", [](auto& in) { in.MomentPosMode = 1; in.MomentPos = "6"; }, 0},
        {"xM empty is 0", [](auto& in) { in.MomentPosMode = 1; in.MomentPos = ""; }, 0},
        {"xM negative", [](auto& in) { in.MomentPosMode = 1; in.MomentPos = "-1"; }, 93},
        {"xM not finite", [](auto& in) { in.MomentPosMode = 1; in.MomentPos = "9e99"; }, 92},
        {"xM ignored for a cantilever", [](auto& in) { in.SupportType = 1; in.MomentPosMode = 1; in.MomentPos = "9"; }, 0},
        {"ratio blank", [](auto& in) { in.Ratios[1] = " "; }, 94},
        {"ratio zero", [](auto& in) { in.Ratios[0] = "0"; }, 94},
        {"ratio not finite", [](auto& in) { in.Ratios[2] = "9e99"; }, 94},
        {"ratio above 100 passes", [](auto& in) { in.Ratios[2] = "120"; }, 0},
        {"own limit not finite", [](auto& in) { in.Limits[0] = "9e99"; }, 98},
        {"span ratio rounding to 0", [](auto& in) { in.Limits[3] = "0.4"; }, 98},
        {"span ratio 9e9 is clamped later", [](auto& in) { in.Limits[2] = "9e9"; }, 0},
        {"built-up size not finite", [](auto& in) { in.SectionKind = KindBuiltUp; in.Plates = {"400", "9e99", "9", "12", "0"}; }, 110},
        {"property not finite", [](auto& in) { in.Properties[0] = "9e99"; }, 120},
        {"load value not finite", [](auto& in) { Uniform(in, "9e99", "0", "6", "3"); }, 1},
        {"load height not finite", [](auto& in) { Uniform(in, "500", "0", "6", "9e99"); }, 5},
        {"load length not finite", [](auto& in) { Uniform(in, "500", "0", "9e99", "3"); }, 4},
        {"point load not finite", [](auto& in) { in.LoadType = 1; in.LoadBoxes = {"-9e99", "1"}; }, 1},
    };
    for (const auto& c : cases) {
        BeamDraft in = ValidInput();
        c.edit(in);
        EXPECT_EQ(ValidateBeamInput(in), c.expected) << c.name;
    }
    // A code without a text would leave the user with an empty message, so each code these rules
    // add must have one.
    for (int code : {91, 92, 93, 94}) EXPECT_FALSE(InputMessageText(code).empty()) << code;
    EXPECT_EQ(InputMessageText(91), "スパン長が最大値を超えています。 (Max: 50m)");
}

// A box in use whose text is more than a number is refused with its own code:
// "5,000" read as 5 and "7,2" read as 7 gave a beam the user never typed.
TEST(ValidateBeamInput, RefusesMoreThanANumberNamingTheBox) {
    // These texts all start with a valid number, so a reader that stops at the first odd character
    // would accept them. The check therefore has to look at the text as a whole, and only at boxes
    // that are in use.
    const struct {
        const char* name;
        Edit edit;
        // The load codes in these rows follow 10 + 6 * (type - 1) + box, with the box counted from
        // 0: type 4, box 0 gives 10 + 18 + 0 = 28, and type 5, box 3 gives 10 + 24 + 3 = 37. Boxes
        // of the beam itself give 130 plus the box constant. Both ranges have to stay clear of the
        // fixed codes, or a message would name the wrong fault.
        int expected;
        const char* boxName;  // named by the message; "" when the input passes
    } cases[] = {
        {"decimal comma in the span", [](auto& in) { in.Span = "7,2"; }, 130, "ｽﾊﾟﾝ長(m)"},
        {"thousands comma in the load", [](auto& in) { Uniform(in, "5,000", "0", "6", "3"); }, 28, "荷重 w"},
        {"point load distance", [](auto& in) { in.LoadType = 1; in.LoadBoxes = {"500", "1,5"}; }, 11, "荷重長さ a(m)"},
        {"trapezoid height", [](auto& in) { in.LoadType = 5; in.LoadBoxes = {"500", "0", "1", "1", "1", "3m"}; }, 39,
         "荷重高さ H(m)"},
        {"trapezoid L3", [](auto& in) { in.LoadType = 5; in.LoadBoxes = {"500", "0", "1", "1,0", "1", "3"}; }, 37,
         "荷重長さ L3(m)"},
        {"Lb", [](auto& in) { in.Lb = "3,5"; }, 131, "Lb(m)"},
        {"effective ratio", [](auto& in) { in.Ratios[1] = "100%"; }, 130 + BoxRatioZx, "有効率 断面係数(Zx)"},
        {"section property", [](auto& in) { in.Properties[0] = "7,210"; }, 130 + BoxIo, "断面性能 Io(cm4)"},
        {"own limit", [](auto& in) { in.Limits[3] = "1,000"; }, 130 + BoxRatioShort, "たわみ許容値 短期変形角 L/"},
        {"built-up size", [](auto& in) { in.SectionKind = KindBuiltUp; in.Plates = {"400", "200", "9", "12", "0,5"}; },
         130 + BoxBuiltUpR, "ＢＨ材の断面サイズ r"},
        {"moment position in use", [](auto& in) { in.MomentPosMode = 1; in.MomentPos = "3,0"; }, 130 + BoxMomentPos,
         "曲げモーメント算定位置 任意位置(m)"},
        {"the beam's boxes before the load's", [](auto& in) { in.Span = "6,0"; Uniform(in, "5,000", "0", "6", "3"); },
         130, "ｽﾊﾟﾝ長(m)"},
        {"blanks around pass", [](auto& in) { in.Span = "  6 \t"; Uniform(in, " 500", "0 ", "6", "3"); }, 0, ""},
        {"exponent passes", [](auto& in) { Uniform(in, "5e2", "0", "6", "3"); }, 0, ""},
        {"unused moment position", [](auto& in) { in.MomentPos = "3,0"; }, 0, ""},
        {"unused own limits", [](auto& in) { in.OwnLimits = false; in.Limits[0] = "2,0"; }, 0, ""},
        {"unused plate sizes", [](auto& in) { in.Plates = {"4,00", "", "", "", ""}; }, 0, ""},
        {"boxes of another load type", [](auto& in) { in.LoadType = 1; in.LoadBoxes = {"500", "1", "x,y", "", "", ""}; },
         0, ""},
    };
    // The passing rows mark the limits of the rule: blanks around a number and an exponent belong
    // to it, and a leftover "x,y" in the third box does no harm to a point load, which uses two
    // boxes.
    for (const auto& c : cases) {
        BeamDraft in = ValidInput();
        c.edit(in);
        // The code is kept because the message is looked up from it alone, without the draft.
        const int code = ValidateBeamInput(in);
        EXPECT_EQ(code, c.expected) << c.name;
        // Rows that pass have an empty name, and code 0 has no text to compare.
        if (*c.boxName) {
            EXPECT_EQ(InputMessageText(code), NumberTextMessage(c.boxName)) << c.name;
            // The comparison above would still hold if NumberTextMessage dropped the name, as both
            // sides would change together. This one checks the name against the literal in the
            // table.
            EXPECT_TRUE(InputMessageText(code).starts_with(std::string(c.boxName) + " に、")) << c.name;
        }
    }
    // Before a load is added its boxes are checked alone, whatever the beam's boxes hold.
    BeamDraft in = ValidInput();
    // ValidateBeamInput would stop at this blank span with 99. LoadNumberTextCode must get past it
    // and report the comma in the load value, type 4 box 0, as 28.
    in.Span = "";
    Uniform(in, "5,000", "0", "6", "3");
    EXPECT_EQ(LoadNumberTextCode(in), 28);
    // The span is still blank, so 0 here means only that the load's texts are numbers, not that
    // the draft is valid.
    Uniform(in, "5000", "0", "6", "3");
    EXPECT_EQ(LoadNumberTextCode(in), 0);
}

// A built-up section's properties come from I,Z,A表示: the refusal says so.
TEST(ValidateBeamInput, BuiltUpPropertiesNameTheButton) {
    BeamDraft in = ValidInput();
    in.SectionKind = KindBuiltUp;
    // Valid plate sizes are needed here, because they are checked before the properties and would
    // otherwise give 110.
    in.Plates = {"400", "200", "9", "12", "0"};
    // These are texts that read as 0, so they are refused like empty boxes.
    in.Properties = {"0.0", "0.0", "0.00", "0.00"};
    EXPECT_EQ(ValidateBeamInput(in), MsgSectionPropertyBuiltUp);
    EXPECT_EQ(InputMessageText(MsgSectionPropertyBuiltUp),
              "断面性能が入力されていないか、数値に誤りがあります。\r\r「I,Z,A表示」ボタンで断面性能を算定してください。");
    // Only the kind changes. The properties are still 0, but the message must no longer send the
    // user to the button that works out a built-up section.
    in.SectionKind = KindMedium;
    EXPECT_EQ(ValidateBeamInput(in), MsgSectionProperty);
}

// Loads may pass the span by 1e-5 of it, the rounding of typed sums in single
// precision (a float step at 16 m is already 1.9e-6 m), as the check allows.
TEST(ValidateBeamInput, ExcessIsRelativeToTheSpan) {
    // The margin is 1e-5 times the span. At 0.3 m that is 3e-6 m, so an excess of 2e-6 passes and
    // 4e-6 does not; at 16 m it is 1.6e-4 m, so 10 + 6.00015 passes and 10 + 6.0002 does not. No
    // fixed margin could satisfy all the rows: 4e-6 m must be refused on the short span while
    // 1.5e-4 m is allowed on the long one.
    struct Case {
        const char *span, *l1, *l2;
        int expected;
    } cases[] = {
        {"0.3", "0.1", "0.2", 0},       // 0.1f + 0.2f exceeds 0.3f by one unit in the last place
        {"0.3", "0.1", "0.200002", 0},  // 2e-6 m: under 1e-5 of 0.3 m
        {"0.3", "0.1", "0.200004", 4},  // 4e-6 m
        {"16", "10", "6.00015", 0},     // 0.15 mm on 16 m
        {"16", "10", "6.0002", 4},      // 0.2 mm
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.span) + " " + c.l2);
        BeamDraft in = ValidInput();
        in.Span = c.span;
        // Value and height are plain valid numbers, so that only the lengths can decide the code.
        Uniform(in, "1", c.l1, c.l2, "1");
        EXPECT_EQ(ValidateBeamInput(in), c.expected);
    }
    // The moment position is held to the same margin.
    BeamDraft in = ValidInput();
    in.Span = "16";
    // The load ends exactly at the new span and cannot fail, which leaves the moment position as
    // the only thing tested.
    Uniform(in, "1", "0", "16", "1");
    // Without this mode the position is ignored and the refusal below would not come.
    in.MomentPosMode = 1;
    in.MomentPos = "16.00015";
    EXPECT_EQ(ValidateBeamInput(in), 0);
    in.MomentPos = "16.0002";
    EXPECT_EQ(ValidateBeamInput(in), int(MsgMomentPosBeyondSpan));
}

// The texts are compared character by character, including the half-width and full-width forms and
// the bare \r used as line break, so any rewording has to be made here too.
TEST(InputMessageText, ExactTexts) {
    EXPECT_EQ(InputMessageTitle, "確認ﾒｯｾｰｼﾞ");
    EXPECT_EQ(InputMessageText(1), "荷重データを入力してください。");
    EXPECT_EQ(InputMessageText(3), "荷重、及び長さデータを入力(訂正)してください。");
    EXPECT_EQ(InputMessageText(4),
              "スパン長と荷重長さデータに矛盾があります。\r\r  ( スパン長 < 荷重長さの合計 )\r\r"
              "まず、荷重長さデータを修正してください。");
    EXPECT_EQ(InputMessageText(101), "入力した数値に誤りがあります。\r\rデフォルト値に戻します。");
    EXPECT_EQ(InputMessageText(110), "ＢＨ材の断面サイズが入力されていないか、数値に誤りがあります。");
    EXPECT_EQ(InputMessageText(0), "");
    // A number that stands for no message gives an empty text like 0 does, not a general error
    // text.
    EXPECT_EQ(InputMessageText(7), "");
    // The fixed codes are listed one by one, so a new one has to be added here by hand to be
    // covered.
    for (int code : {1, 2, 3, 4, 5, 98, 99, 101, 102, 103, 110, 120}) {
        EXPECT_FALSE(InputMessageText(code).empty()) << code;
    }
}

}  // namespace
}  // namespace zolk
