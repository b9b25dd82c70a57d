// The report setting a project keeps beyond the original's records: in the
// file, what an older program does with it, and a damaged or newer text.
#include "storage/project_extension_text.h"

#include <gtest/gtest.h>

#include "storage/older_layout.h"
#include "storage/project_file.h"
#include "storage/sample_project.h"
#include "storage/test_files.h"

namespace zolk {
namespace {

using testing::OlderLayout;
using testing::Serialized;
using testing::ThreeBeams;
using testing::SampleProject;

constexpr const char* CmqOnText = "ZOLKTAV-PRJ/1 {\"PrintCmqPage\":true}";

TEST(ProjectExtension, OffByDefaultAndThenTheFileIsTheOriginals) {
    Project p = ThreeBeams();
    EXPECT_FALSE(p.Settings.PrintCmqPage);
    EXPECT_EQ(EncodeProjectExtension(p.Settings), "");
    const std::string bytes = Serialized(p);
    // Every text of every auxiliary slot empty, as the original writes them.
    const OlderLayout old(bytes);
    for (int n = 0; n < MaxBeams; ++n)
        for (const std::string& t : old.auxTexts[n]) EXPECT_EQ(t, "") << n;
    EXPECT_EQ(bytes.find("ZOLKTAV-"), std::string::npos);
}

TEST(ProjectExtension, StoredInTheLastSlotsLastFreeTextAndReadBack) {
    Project p = SampleProject();  // 50 beams: the last slot holds a beam and its own texts
    p.AuxOf(MaxBeams).Extension.MomentAtMax = true;
    p.Settings.PrintCmqPage = true;
    const std::string bytes = Serialized(p);

    OlderLayout old(bytes);
    const auto& last = old.auxTexts[MaxBeams - 1];
    // Someone else's text stays; the beam's own extension comes first, into
    // the last free text; this one next.
    EXPECT_EQ(last[19], "x");
    EXPECT_EQ(last[18], "ZOLKTAV-EXT/1 {\"MomentAtMax\":true}");
    EXPECT_EQ(last[17], CmqOnText);
    for (int n = 0; n < MaxBeams - 1; ++n)
        for (const std::string& t : old.auxTexts[n]) EXPECT_EQ(t.find("ZOLKTAV-PRJ"), std::string::npos) << n;

    for (ProjectTexts texts : {ProjectTexts::All, ProjectTexts::ReadToCheck}) {
        Project back;
        ASSERT_TRUE(ParseProject(bytes, "p.Tav", back, texts).ok);
        EXPECT_TRUE(back.Settings.PrintCmqPage);
        EXPECT_EQ(back.AuxOf(MaxBeams).ReservedTexts[17], "");  // in memory only the setting says it
        if (texts == ProjectTexts::All) {
            EXPECT_EQ(back, p);
            EXPECT_EQ(Serialized(back), bytes);
        }
    }

    // Turned off again: the text is gone.
    p.Settings.PrintCmqPage = false;
    EXPECT_EQ(OlderLayout(Serialized(p)).auxTexts[MaxBeams - 1][17], "");
    EXPECT_EQ(Serialized(p).find("ZOLKTAV-PRJ"), std::string::npos);
}

// An older program keeps the reserved texts as read but moves slots when it
// deletes or moves beams, and leaves the old content in the slot it frees.
TEST(ProjectExtension, FoundWhereAnOlderProgramMovedItAndCopiesDropped) {
    Project p = ThreeBeams();
    p.Settings.PrintCmqPage = true;
    OlderLayout file(Serialized(p));
    ASSERT_EQ(file.auxTexts[MaxBeams - 1][19], CmqOnText);
    file.auxTexts[MaxBeams - 1][19].clear();
    file.auxTexts[1][4] = CmqOnText;  // in a beam's slot, among its texts
    file.auxTexts[5][19] = CmqOnText;  // a copy in a free slot
    file.auxTexts[1][7] = "someone else's";

    Project back;
    ASSERT_TRUE(ParseProject(file.Bytes(), "p.Tav", back).ok);
    EXPECT_TRUE(back.Settings.PrintCmqPage);
    EXPECT_EQ(back.AuxOf(2).ReservedTexts[4], "");
    EXPECT_EQ(back.AuxOf(6).ReservedTexts[19], "");
    EXPECT_EQ(back.AuxOf(2).ReservedTexts[7], "someone else's");
    // Written again it stands once, in its own place.
    EXPECT_EQ(OlderLayout(Serialized(back)).auxTexts[MaxBeams - 1][19], CmqOnText);
    EXPECT_EQ(Serialized(back).find(CmqOnText), Serialized(back).rfind(CmqOnText));

    // "false" written by hand reads as off.
    file.auxTexts[1][4] = "ZOLKTAV-PRJ/1 { \"PrintCmqPage\" : false }";
    file.auxTexts[5][19].clear();
    ASSERT_TRUE(ParseProject(file.Bytes(), "p.Tav", back).ok);
    EXPECT_FALSE(back.Settings.PrintCmqPage);
}

TEST(ProjectExtension, ADamagedOrNewerTextRefusesTheFileAndChangesNothing) {
    struct Case {
        const char* text;
        const char* english;
        const char* japanese;
    };
    const Case cases[] = {
        {"ZOLKTAV-PRJ/1 {\"PrintCmqPage\":true", "\"}\" expected", "計算書設定の拡張データが壊れています。"},
        {"ZOLKTAV-PRJ/1 {\"PrintCmqPage\":1}", "PrintCmqPage must be true or false", "壊れています"},
        {"ZOLKTAV-PRJ/1 {\"PrintCmq\":true}", "\"PrintCmq\" is not a field of version 1", "壊れています"},
        {"ZOLKTAV-PRJ/1 {\"PrintCmqPage\":true,\"PrintCmqPage\":true}", "given twice", "壊れています"},
        {"ZOLKTAV-PRJ/1 {} more", "text after the end", "壊れています"},
        {"ZOLKTAV-PRJ/1", "no fields after the version", "壊れています"},
        {"ZOLKTAV-PRJ/x {}", "no version number", "壊れています"},
        {"ZOLKTAV-PRJ/2 {\"Other\":[1]}", "version 2, which this program cannot read",
         "計算書設定の拡張データの版 2 はこのプログラムでは読めません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        OlderLayout file(Serialized(ThreeBeams()));
        file.auxTexts[MaxBeams - 1][19] = c.text;
        Project out = SampleProject();
        const Project before = out;
        const FileResult r = ParseProject(file.Bytes(), "p.Tav", out);
        ASSERT_FALSE(r.ok);
        EXPECT_EQ(r.fault, FileFault::Damaged);
        EXPECT_NE(r.message.find("p.Tav: damaged project file: auxiliary slot 50 reserved text 20: "),
                  std::string::npos)
            << r.message;
        EXPECT_NE(r.message.find(c.english), std::string::npos) << r.message;
        EXPECT_NE(r.detail.find(c.japanese), std::string::npos) << r.detail;
        EXPECT_EQ(out, before);
    }
}

TEST(ProjectExtension, NoFreeTextInTheLastSlotRefusesTheSaveAndKeepsTheOldFile) {
    Project p = ThreeBeams();
    for (std::string& t : p.AuxOf(MaxBeams).ReservedTexts) t = "x";
    std::string bytes;
    EXPECT_TRUE(SerializeProject(p, bytes).ok);
    p.Settings.PrintCmqPage = true;
    const FileResult r = SerializeProject(p, bytes);
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.fault, FileFault::CannotStore);
    EXPECT_NE(r.message.find("auxiliary slot 50 is taken"), std::string::npos) << r.message;

    testing::TempFolder folder;
    const std::string path = folder.File("p.Tav");
    testing::WriteBytes(path, "old");
    EXPECT_FALSE(WriteProjectFile(path, p).ok);
    EXPECT_EQ(testing::ReadBytes(path), "old");
}

}  // namespace
}  // namespace zolk
