/*
 * Tests the repair of a defaults record that was read but holds values the program can't work
 * with. ReplaceUnusableDefaults changes the record in place and returns the captions of the fields
 * it replaced; UnusableDefaultsNote turns those captions and the file's path into the message. The
 * cases start from UserDefaults and compare whole records, so a repair that touches a neighbouring
 * field fails as well.
 */
#include "storage/defaults_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <cmath>
#include <limits>

#include "storage/defaults_file.h"

namespace zolk {
namespace {

// A file's record with values a user may well have chosen.
DefaultsRecord UserDefaults() {
    // The fields set below differ from the built-in values, so a repair that reset the whole
    // record would show. The first page -3 and the empty heading count as usable.
    DefaultsRecord d = BuiltInDefaults();
    d.IxPercentDefault = 80;
    d.SimpleDeflLong = 1.5f;
    d.SimpleRatioLong = 500;
    d.UnitModeDefault = 0;
    d.PageNumberingDefault = 1;
    d.FirstPageDefault = -3;
    d.ReportHeadingDefault = "";
    return d;
}

TEST(DefaultsCheck, UsableValuesStay) {
    DefaultsRecord d = UserDefaults();
    EXPECT_TRUE(ReplaceUnusableDefaults(d).empty());
    EXPECT_EQ(d, UserDefaults());
    // With no captions there is nothing to tell, so the note is empty although a path is given.
    EXPECT_EQ(UnusableDefaultsNote({}, "/x/ZolkTav.Def"), "");
}

TEST(DefaultsCheck, EachUnusableFieldTakesItsBuiltInValueAlone) {
    // Neither value is caught by a plain "<= 0" test: NaN compares false with everything and
    // infinity is positive.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* caption;
        std::function<void(DefaultsRecord&)> spoil;
        std::function<void(DefaultsRecord&)> repaired;  // applied to UserDefaults()
    } cases[] = {
        {"有効率 断面二次モーメント(Ix)", [](DefaultsRecord& d) { d.IxPercentDefault = 0; },
         [](DefaultsRecord& d) { d.IxPercentDefault = 100; }},
        {"有効率 せん断断面積(Asx)", [](DefaultsRecord& d) { d.AsxPercentDefault = -5; },
         [](DefaultsRecord& d) { d.AsxPercentDefault = 100; }},
        {"単純梁 長期たわみ量", [](DefaultsRecord& d) { d.SimpleDeflLong = 0; },
         [](DefaultsRecord& d) { d.SimpleDeflLong = 2; }},
        {"単純梁 短期たわみ量", [&](DefaultsRecord& d) { d.SimpleDeflShort = nan; },
         [](DefaultsRecord& d) { d.SimpleDeflShort = 3; }},
        {"片持梁 長期たわみ量", [&](DefaultsRecord& d) { d.CantDeflLong = inf; },
         [](DefaultsRecord& d) { d.CantDeflLong = 2.5f; }},
        {"片持梁 短期たわみ量", [](DefaultsRecord& d) { d.CantDeflShort = -1; },
         [](DefaultsRecord& d) { d.CantDeflShort = 3.5f; }},
        {"単純梁 長期変形角", [](DefaultsRecord& d) { d.SimpleRatioLong = 0; },
         [](DefaultsRecord& d) { d.SimpleRatioLong = 300; }},
        {"片持梁 短期変形角", [](DefaultsRecord& d) { d.CantRatioShort = -170; },
         [](DefaultsRecord& d) { d.CantRatioShort = 170; }},
        {"入出力単位", [](DefaultsRecord& d) { d.UnitModeDefault = 4; },
         [](DefaultsRecord& d) { d.UnitModeDefault = 3; }},
        {"入出力単位", [](DefaultsRecord& d) { d.UnitModeDefault = -1; },
         [](DefaultsRecord& d) { d.UnitModeDefault = 3; }},
        {"ページ番号", [](DefaultsRecord& d) { d.PageNumberingDefault = 0; },
         [](DefaultsRecord& d) { d.PageNumberingDefault = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        DefaultsRecord d = UserDefaults();
        c.spoil(d);
        const auto fields = ReplaceUnusableDefaults(d);
        // ASSERT rather than EXPECT, because fields[0] below needs an element.
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields[0], c.caption);
        // Spoiling Ix, for example, must give 100 there while SimpleRatioLong stays 500 and the
        // unit mode stays 0.
        DefaultsRecord expected = UserDefaults();
        c.repaired(expected);
        EXPECT_EQ(d, expected);
    }
}

TEST(DefaultsCheck, NoteNamesTheFileAndEveryField) {
    DefaultsRecord d = UserDefaults();
    // Two faults at once, 0 as a limit and 9 as a unit mode, so the note has to carry both
    // captions.
    d.SimpleDeflLong = 0;
    d.UnitModeDefault = 9;
    const std::string note = UnusableDefaultsNote(ReplaceUnusableDefaults(d), "/opt/z/ZolkTav.Def");
    EXPECT_NE(note.find("/opt/z/ZolkTav.Def"), std::string::npos);
    EXPECT_NE(note.find("単純梁 長期たわみ量"), std::string::npos);
    EXPECT_NE(note.find("入出力単位"), std::string::npos);
    EXPECT_NE(note.find("初期値"), std::string::npos);
}

}  // namespace
}  // namespace zolk
