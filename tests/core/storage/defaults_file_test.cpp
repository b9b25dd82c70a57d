/*
 * Tests the defaults record from its built-in values to its file on disk. Distinct supplies a
 * record, and Layout84 lays out its 84 bytes by hand, independently of the code under test, so
 * writer and reader are each held to fixed offsets and not just to each other. Reading has three
 * outcomes: a whole plausible record is taken unchanged, a missing file gives the built-in values
 * as a success, and an unusable file gives them as a failure with a reason. The tests that touch
 * the disk work in their own TempFolder.
 */
#include "storage/defaults_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>

#include "storage/test_files.h"

namespace zolk {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// The literals pin the values here because the other tests compare against BuiltInDefaults()
// itself and would follow a changed value without failing.
TEST(Defaults, BuiltInValuesAreThoseOfAFirstStart) {
    DefaultsRecord d = BuiltInDefaults();
    EXPECT_EQ(d.IxPercentDefault, 100);
    EXPECT_EQ(d.ZxPercentDefault, 100);
    EXPECT_EQ(d.AsxPercentDefault, 100);
    EXPECT_EQ(d.SimpleDeflLong, 2.0f);
    EXPECT_EQ(d.SimpleDeflShort, 3.0f);
    EXPECT_EQ(d.SimpleRatioLong, 300);
    EXPECT_EQ(d.SimpleRatioShort, 200);
    EXPECT_EQ(d.CantDeflLong, 2.5f);
    EXPECT_EQ(d.CantDeflShort, 3.5f);
    EXPECT_EQ(d.CantRatioLong, 250);
    EXPECT_EQ(d.CantRatioShort, 170);
    EXPECT_EQ(d.UnitModeDefault, 3);
    EXPECT_EQ(d.ReportHeadingDefault, "梁断面算定結果");
    EXPECT_EQ(d.PageNumberingDefault, 2);
    EXPECT_EQ(d.FirstPageDefault, 1);
    EXPECT_EQ(d.DefaultsMarker, 1);
    EXPECT_EQ(d.Reserved1, 0);
    EXPECT_EQ(d.Reserved2, 0);
}

TEST(Defaults, FillMissingDefaultsFillsZerosOnly) {
    struct Case {
        const char* name;
        std::function<void(DefaultsRecord&)> before;
        std::function<void(DefaultsRecord&)> expected;  // applied to the built-in record
    } cases[] = {
        {"values that are set stay",
         [](DefaultsRecord& d) {
             // One field of each kind is set, a percentage, a ratio, a limit and the marker; even
             // a marker of 7 stays, since it is not zero.
             d.IxPercentDefault = 80;
             d.SimpleRatioLong = 500;
             d.CantDeflShort = 4.5f;
             d.DefaultsMarker = 7;
         },
         [](DefaultsRecord& d) {
             d.IxPercentDefault = 80;
             d.SimpleRatioLong = 500;
             d.CantDeflShort = 4.5f;
             d.DefaultsMarker = 7;
         }},
        {"the unit mode becomes 3 whatever it held", [](DefaultsRecord& d) { d.UnitModeDefault = 1; },
         [](DefaultsRecord&) {}},
        {"chosen page numbering keeps heading and first page",
         [](DefaultsRecord& d) {
             // Page numbering decides for its two companions: once it is set, a first page of 0
             // and an empty heading count as chosen and are not filled.
             d.PageNumberingDefault = 1;
             d.FirstPageDefault = 0;
             d.ReportHeadingDefault = "";
         },
         [](DefaultsRecord& d) {
             d.PageNumberingDefault = 1;
             d.FirstPageDefault = 0;
             d.ReportHeadingDefault = "";
         }},
        {"no page numbering resets heading and first page too",
         [](DefaultsRecord& d) {
             // PageNumberingDefault is left unset here, so the 9 and the user's own heading are
             // overwritten with 1 and the built-in heading.
             d.FirstPageDefault = 9;
             d.ReportHeadingDefault = "自分の見出し";
         },
         [](DefaultsRecord&) {}},
        {"negative values are not missing", [](DefaultsRecord& d) { d.SimpleRatioShort = -1; },
         [](DefaultsRecord& d) { d.SimpleRatioShort = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with nothing set, so the fields a case leaves alone must come out built-in: in
        // the first case SimpleRatioShort becomes 200 while SimpleRatioLong keeps its 500.
        DefaultsRecord d;
        c.before(d);
        FillMissingDefaults(d);
        DefaultsRecord expected = BuiltInDefaults();
        c.expected(expected);
        EXPECT_EQ(d, expected);
    }
}

// Distinct values in every field, so that a field out of place shows.
DefaultsRecord Distinct() {
    DefaultsRecord d;
    d.Reserved1 = 0x0102;
    d.IxPercentDefault = 0x0304;  // 772: bytes that show a field out of place, within what a box holds
    d.ZxPercentDefault = 95;
    d.AsxPercentDefault = 80;
    d.Reserved2 = -2;
    // Gives the bytes A0 to AB, so a shifted or reversed block shows; reserved bytes have to
    // survive the round trip too.
    for (int i = 0; i < 12; ++i) d.Reserved3[i] = static_cast<uint8_t>(0xA0 + i);
    d.SimpleDeflLong = 2.25f;
    d.SimpleDeflShort = 3.5f;
    d.SimpleRatioLong = 500;
    d.SimpleRatioShort = 250;
    d.CantDeflLong = 1.75f;
    d.CantDeflShort = 2.75f;
    d.CantRatioLong = 150;
    d.CantRatioShort = 120;
    // Not 3, the value FillMissingDefaults forces, so a reader that passed a full file through it
    // would be noticed.
    d.UnitModeDefault = 1;
    // Has to stay this heading, because Layout84 writes its bytes as constants and doesn't look at
    // the field.
    d.ReportHeadingDefault = "梁断面算定結果";
    d.PageNumberingDefault = 1;
    d.FirstPageDefault = 11;
    d.DefaultsMarker = 1;
    return d;
}

// Copies v in the machine's byte order, with a width taken from the argument's type. memcpy is
// needed because offsets such as 2 and 6 are not aligned for four-byte values. The caller must
// keep offset + sizeof v within b.
template <typename T>
void At(std::string& b, std::size_t offset, T v) {
    std::memcpy(b.data() + offset, &v, sizeof v);
}

// The 84-byte file of the record above, from the layout table.
std::string Layout84(const DefaultsRecord& d) {
    // The filler is not zero, so a byte that no field covers would stand out in the comparison.
    std::string b(84, '\xEE');
    At(b, 0, d.Reserved1);
    At(b, 2, d.IxPercentDefault);
    At(b, 6, d.ZxPercentDefault);
    At(b, 10, d.AsxPercentDefault);
    At(b, 14, d.Reserved2);
    std::memcpy(b.data() + 16, d.Reserved3.data(), 12);
    At(b, 28, d.SimpleDeflLong);
    At(b, 32, d.SimpleDeflShort);
    At(b, 36, d.SimpleRatioLong);
    At(b, 40, d.SimpleRatioShort);
    At(b, 44, d.CantDeflLong);
    At(b, 48, d.CantDeflShort);
    At(b, 52, d.CantRatioLong);
    At(b, 56, d.CantRatioShort);
    At(b, 60, d.UnitModeDefault);
    // The heading is stored as a two-byte length and then its text. The offsets after it hold for
    // 14 bytes only: 64 + 14 = 78 is where the page numbering begins.
    At(b, 62, int16_t{14});
    // The heading in CP932, seven characters of two bytes each, starting with 97 C0 for 梁.
    std::memcpy(b.data() + 64, "\x97\xC0\x92\x66\x96\xCA\x8E\x5A\x92\xE8\x8C\x8B\x89\xCA", 14);
    At(b, 78, d.PageNumberingDefault);
    At(b, 80, d.FirstPageDefault);
    At(b, 82, d.DefaultsMarker);
    return b;
}

TEST(Defaults, FileIs84BytesWithTheBuiltInHeadingAndReadsBack) {
    TempFolder dir;
    DefaultsRecord d = Distinct();
    ASSERT_TRUE(WriteDefaultsFile(dir.File("ZolkTav.Def"), d));
    std::string bytes = ReadBytes(dir.File("ZolkTav.Def"));
    EXPECT_EQ(bytes, Layout84(d));

    DefaultsRecord back;
    FileResult r = ReadDefaultsFile(dir.File("ZolkTav.Def"), back);
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(back, d) << "a full file is taken as it is, unit mode included";

    // Bytes after the record, left by an older writer, are ignored.
    WriteBytes(dir.File("long.Def"), bytes + "trailing");
    ASSERT_TRUE(ReadDefaultsFile(dir.File("long.Def"), back));
    EXPECT_EQ(back, d);
}

TEST(Defaults, MissingFileGivesBuiltInValuesAndIsNoFault) {
    TempFolder dir;
    // Starts from other values, so the comparison below proves that the reader filled the record
    // in.
    DefaultsRecord d = Distinct();
    FileResult r = ReadDefaultsFile(dir.File("ZolkTav.Def"), d);
    EXPECT_TRUE(r);
    EXPECT_EQ(d, BuiltInDefaults());
    EXPECT_FALSE(std::filesystem::exists(dir.File("ZolkTav.Def"))) << "reading creates nothing";
}

// Only a whole record that the defaults dialog could have written is taken: a
// file cut short, another file, or one whose numbers no box of the dialog holds
// gives the built-in values, and the failure names the file and the reason.
TEST(Defaults, FilesThatAreNoDefaultsRecordGiveTheBuiltInValues) {
    TempFolder dir;
    const DefaultsRecord full = Distinct();
    const std::string bytes = Layout84(full);
    // Builds a whole file with one value changed. It goes through Layout84 and not
    // WriteDefaultsFile, so values the writer might refuse still reach the reader. A changed
    // heading would have no effect here.
    auto with = [&](std::function<void(DefaultsRecord&)> change) {
        DefaultsRecord d = full;
        change(d);
        return Layout84(d);
    };
    struct Case {
        std::string what, bytes, reason;
    };
    // Each reason is a piece of the expected message, sometimes just the field's name. The project
    // file case is 2 + 17 + 120 = 139 bytes long, so it can't be refused for being short; its
    // explicit length 2 keeps the zero byte in the string.
    std::vector<Case> cases = {
        {"empty", "", "it is empty"},
        {"marker 0", with([](DefaultsRecord& d) { d.DefaultsMarker = 0; }), "DefaultsMarker is 0, not 1"},
        {"marker 2", with([](DefaultsRecord& d) { d.DefaultsMarker = 2; }), "DefaultsMarker is 2, not 1"},
        {"Zx 300505400 %", with([](DefaultsRecord& d) { d.ZxPercentDefault = 300505400; }),
         "ZxPercentDefault 300505400 is above 999"},
        {"L/1000", with([](DefaultsRecord& d) { d.CantRatioShort = 1000; }), "CantRatioShort 1000 is above 999"},
        {"limit 1000 cm", with([](DefaultsRecord& d) { d.SimpleDeflShort = 1000; }), "SimpleDeflShort"},
        {"limit NaN", with([](DefaultsRecord& d) { d.CantDeflLong = std::nanf(""); }),
         "CantDeflLong is not a number"},
        {"first page 100", with([](DefaultsRecord& d) { d.FirstPageDefault = 100; }),
         "FirstPageDefault 100 is outside -9..99"},
        {"first page -10", with([](DefaultsRecord& d) { d.FirstPageDefault = -10; }), "FirstPageDefault -10"},
        {"a project file", std::string("\x0a\x00", 2) + "ZOLK-Tav Ver 1.00" + std::string(120, '\x01'),
         "not a defaults file"},
    };
    // Cut at the end of each field and inside it.
    const std::pair<std::size_t, const char*> cuts[] = {{1, "Reserved1"},      {6, "ZxPercentDefault"},
                                                        {30, "SimpleDeflLong"}, {62, "ReportHeadingDefault"},
                                                        {70, "ReportHeadingDefault"}, {83, "DefaultsMarker"}};
    // A cut on a boundary names the field that would have begun there: 6 bytes end just before
    // ZxPercentDefault. Offset 62 already belongs to the heading through its length, and 70 falls
    // six bytes into its text.
    for (const auto& [n, field] : cuts)
        cases.push_back({std::to_string(n) + " bytes", bytes.substr(0, n),
                         "ends at byte " + std::to_string(n) + ", inside " + field});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(dir.File("bad.Def"), c.bytes);
        DefaultsRecord d = full;
        FileResult r = ReadDefaultsFile(dir.File("bad.Def"), d);
        EXPECT_FALSE(r);
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the path.
        EXPECT_EQ(r.message.rfind(dir.File("bad.Def") + ": not a defaults file (", 0), 0u) << r.message;
        EXPECT_NE(r.message.find(c.reason), std::string::npos) << r.message;
        // d held the values of full before the call, so a failed read must overwrite the record
        // and not leave it as it was.
        EXPECT_EQ(d, BuiltInDefaults());
    }
    // The edges of what the boxes hold are a defaults record.
    for (auto change : std::vector<std::function<void(DefaultsRecord&)>>{
             [](DefaultsRecord& d) { d.ZxPercentDefault = 999; }, [](DefaultsRecord& d) { d.SimpleDeflLong = 999; },
             [](DefaultsRecord& d) { d.FirstPageDefault = -9; }, [](DefaultsRecord& d) { d.FirstPageDefault = 99; },
             [](DefaultsRecord& d) { d.SimpleDeflLong = 0.01f; }}) {
        // These sit just inside the limits refused above: 999 against 1000, -9 against -10 and 99
        // against 100.
        WriteBytes(dir.File("edge.Def"), with(change));
        DefaultsRecord d;
        EXPECT_TRUE(ReadDefaultsFile(dir.File("edge.Def"), d));
    }
}

TEST(Defaults, SimpleRatioLongOf500ReadsBack) {
    TempFolder dir;
    DefaultsRecord d = BuiltInDefaults();
    // Differs from the built-in 300. A successful result alone would prove little, since a missing
    // file also reads as a success.
    d.SimpleRatioLong = 500;
    ASSERT_TRUE(WriteDefaultsFile(dir.File("ZolkTav.Def"), d));
    DefaultsRecord back;
    ASSERT_TRUE(ReadDefaultsFile(dir.File("ZolkTav.Def"), back));
    EXPECT_EQ(back.SimpleRatioLong, 500);
}

TEST(Defaults, UnwritableRecordsAndPlacesAreRefusedAndTheOldFileStays) {
    TempFolder dir;
    std::string path = dir.File("ZolkTav.Def");
    ASSERT_TRUE(WriteDefaultsFile(path, BuiltInDefaults()));
    const std::string before = ReadBytes(path);
    DefaultsRecord d = BuiltInDefaults();
    // The UTF-8 bytes of an emoji, U+1F600, which has no code in CP932, the encoding the heading
    // is stored in.
    d.ReportHeadingDefault = "\xF0\x9F\x98\x80";
    EXPECT_FALSE(WriteDefaultsFile(path, d));
    // One more than 65535, the largest count that two length bytes can hold, so this heading can't
    // be stored either.
    d.ReportHeadingDefault = std::string(65536, 'h');
    EXPECT_FALSE(WriteDefaultsFile(path, d));
    EXPECT_EQ(ReadBytes(path), before);
    // The single entry is the file written at the start, so the refused writes left no partial or
    // temporary file behind.
    EXPECT_EQ(dir.EntryCount(), 1u);

    // A folder in the file's place can be neither written nor read as a file. Unlike a missing
    // file, it makes reading fail, yet the record still ends up with the built-in values.
    std::filesystem::create_directory(dir.File("folder.Def"));
    EXPECT_FALSE(WriteDefaultsFile(dir.File("folder.Def"), BuiltInDefaults()));
    DefaultsRecord r;
    EXPECT_FALSE(ReadDefaultsFile(dir.File("folder.Def"), r));
    EXPECT_EQ(r, BuiltInDefaults());
}

}  // namespace
}  // namespace zolk
