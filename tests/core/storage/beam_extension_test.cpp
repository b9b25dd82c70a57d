/*
 * Tests how the settings added to a beam are kept in a project file, as a tagged JSON text in one
 * of the beam's 20 reserved texts. Most tests build a project, serialise it, look at or edit the
 * raw texts through OlderLayout, which plays a program that knows nothing of extensions, and parse
 * the bytes again. Member conditions also carry a fingerprint of their beam; when it no longer
 * fits on reading, they move from Member to MemberSetAside. Each test builds its own projects and
 * shares no state.
 */
#include "storage/beam_extension_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "storage/older_layout.h"
#include "storage/project_file.h"
#include "storage/sample_project.h"
#include "storage/test_files.h"

namespace zolk {
namespace {

using testing::OlderLayout;
using testing::Serialized;
using testing::ThreeBeams;
using testing::ReadBytes;
using testing::SampleProject;
using testing::TempFolder;
using testing::WriteBytes;

// Default settings must leave no trace, so that a project without extensions is written byte for
// byte the same whether or not the field has been touched.
TEST(BeamExtension, ABeamAtItsDefaultsHasNoTextAndTheFileIsTheOriginals) {
    Project p = ThreeBeams();
    const std::string plain = Serialized(p);
    const OlderLayout old(plain);
    // Every slot of the file is looked at, not only the three in use, because the file has room
    // for MaxBeams beams whatever the count.
    for (int n = 0; n < MaxBeams; ++n)
        for (const std::string& t : old.auxTexts[n]) EXPECT_EQ(t, "");
    p.AuxOf(2).Extension = BeamExtension{};
    EXPECT_EQ(Serialized(p), plain);
    EXPECT_EQ(EncodeBeamExtension(BeamExtension{}), "");

    Project back;
    ASSERT_TRUE(ParseProject(plain, "p.Tav", back).ok);
    EXPECT_EQ(back, p);
    EXPECT_EQ(Serialized(back), plain);
}

// The text is compared character by character, so a new field or a changed order shows up here as
// a change of the file format. Each text is then decoded and must give back the same extension.
TEST(BeamExtension, TheTextHoldsTheFieldsThatDifferFromTheDefaultsInTheirOrder) {
    struct Case {
        BeamExtension ext;
        const char* text;
    };
    BeamExtension atMax;
    atMax.MomentAtMax = true;
    BeamExtension lbFollows;
    lbFollows.LbGiven = false;
    BeamExtension all;
    all.MomentAtMax = true;
    all.LbGiven = false;
    // The values are Fb2005, ThickPlateF and SICodeF in that order, which the text for this case
    // shows as "2005", false and true.
    all.CheckOptions = {true, false, true};
    BeamExtension thick;
    // One changed check option is enough to write the whole CheckOptions object, including the two
    // options still at their defaults.
    thick.CheckOptions.ThickPlateF = true;
    const Case cases[] = {
        {atMax, "ZOLKTAV-EXT/1 {\"MomentAtMax\":true}"},
        {lbFollows, "ZOLKTAV-EXT/1 {\"LbGiven\":false}"},
        {thick, "ZOLKTAV-EXT/1 {\"CheckOptions\":{\"FbRule\":\"classic\",\"ThickPlateF\":true,\"SICodeF\":false}}"},
        {all, "ZOLKTAV-EXT/1 {\"MomentAtMax\":true,\"LbGiven\":false,"
              "\"CheckOptions\":{\"FbRule\":\"2005\",\"ThickPlateF\":false,\"SICodeF\":true}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EncodeBeamExtension(c.ext), c.text);
        BeamExtension back;
        BeamExtensionError error;
        ASSERT_TRUE(DecodeBeamExtension(c.text, back, error)) << error.english;
        EXPECT_EQ(back, c.ext);
    }
    // Spaces, fields at their defaults written out and nulls are read too.
    BeamExtension loose;
    BeamExtensionError error;
    ASSERT_TRUE(DecodeBeamExtension("ZOLKTAV-EXT/1  { \"LbGiven\" : true , \"MomentAtMax\": true, \"CheckOptions\": null }",
                                    loose, error))
        << error.english;
    // LbGiven written out as true and CheckOptions as null both mean the default, so only
    // MomentAtMax remains set.
    EXPECT_EQ(loose, atMax);
}

// The writer looks for a free reserved text from the last one backwards: beam 1 uses index 19,
// while beam 3 has that one taken and falls back to 18.
TEST(BeamExtension, RoundTripThroughTheFileInTheLastFreeReservedText) {
    Project p = ThreeBeams();
    p.AuxOf(1).Extension.MomentAtMax = true;
    p.AuxOf(3).Extension.LbGiven = false;
    p.AuxOf(3).Extension.CheckOptions.Fb2005 = true;
    p.AuxOf(3).ReservedTexts[19] = "kept";  // someone else's text stays where it is
    const std::string bytes = Serialized(p);

    // OlderLayout counts slots from 0 and Project counts beams from 1, so auxTexts[2] belongs to
    // beam 3.
    OlderLayout old(bytes);
    EXPECT_EQ(old.auxTexts[0][19], "ZOLKTAV-EXT/1 {\"MomentAtMax\":true}");
    EXPECT_EQ(old.auxTexts[2][19], "kept");
    EXPECT_EQ(old.auxTexts[2][18],
              "ZOLKTAV-EXT/1 {\"LbGiven\":false,\"CheckOptions\":{\"FbRule\":\"2005\",\"ThickPlateF\":false,\"SICodeF\":false}}");
    // Beam 2 is at its defaults and gets no text in any of its 20 places, although its neighbours
    // do.
    for (int t = 0; t < 20; ++t) EXPECT_EQ(old.auxTexts[1][t], "") << t;

    Project back;
    ASSERT_TRUE(ParseProject(bytes, "p.Tav", back).ok);
    EXPECT_EQ(back, p);  // the extension's own text is empty in memory
    EXPECT_EQ(back.AuxOf(1).ReservedTexts[19], "");
    // The text was taken out of the reserved texts on reading, so writing has to put it back in
    // the same place to give the same bytes.
    EXPECT_EQ(Serialized(back), bytes);

    // A reader that only checks still gets the extensions.
    Project checked;
    ASSERT_TRUE(ParseProject(bytes, "p.Tav", checked, ProjectTexts::ReadToCheck).ok);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(checked.AuxOf(n).Extension, p.AuxOf(n).Extension) << n;
}

TEST(BeamExtension, AnOlderProgramKeepsItAndItComesBack) {
    Project p = SampleProject();
    p.AuxOf(7).Extension.MomentAtMax = true;
    p.AuxOf(7).Extension.CheckOptions.ThickPlateF = true;
    const std::string bytes = Serialized(p);

    // The older program reads the file, edits a member name and writes it again.
    OlderLayout old(bytes);
    // Reading and writing through the older layout changes nothing by itself, so whatever differs
    // below comes from the edited name.
    EXPECT_EQ(old.Bytes(), bytes);
    // Text 0 of a beam record is its member name; slot 6 is beam 7.
    old.beamTexts[6][0] = "G7X";
    Project back;
    ASSERT_TRUE(ParseProject(old.Bytes(), "p.Tav", back).ok);
    EXPECT_EQ(back.Beam(7).MemberName, "G7X");
    // Renaming the beam leaves these settings in force. Only the member conditions are tied to the
    // beam's name.
    EXPECT_EQ(back.AuxOf(7).Extension, p.AuxOf(7).Extension);
    EXPECT_EQ(back.AuxOf(7).ReservedTexts, p.AuxOf(7).ReservedTexts);
}

// Each text is put into beam 2 of a good file. The English part must appear somewhere in the
// message, and the Japanese part must follow the beam's name at the very start of the detail.
TEST(BeamExtension, ADamagedOrNewerExtensionRefusesTheFileNamingTheBeam) {
    struct Case {
        const char* text;
        const char* english;
        const char* japanese;
    };
    const Case cases[] = {
        {"ZOLKTAV-EXT/1 {\"MomentAtMax\":true", "damaged", "拡張データが壊れています。"},
        {"ZOLKTAV-EXT/1 {\"MomentAtMax\":1}", "MomentAtMax must be true or false", "拡張データが壊れています。"},
        {"ZOLKTAV-EXT/1 {\"Moment\":true}", "\"Moment\" is not a field", "拡張データが壊れています。"},
        {"ZOLKTAV-EXT/1 {\"CheckOptions\":{\"FbRule\":\"1995\",\"ThickPlateF\":false,\"SICodeF\":false}}",
         "FbRule must be", "拡張データが壊れています。"},
        {"ZOLKTAV-EXT/1 {\"CheckOptions\":{\"FbRule\":\"2005\"}}", "\"ThickPlateF\" is missing",
         "拡張データが壊れています。"},
        {"ZOLKTAV-EXT/1 {} trailing", "text after the end", "拡張データが壊れています。"},
        {"ZOLKTAV-EXT/1", "no fields", "拡張データが壊れています。"},
        {"ZOLKTAV-EXT/ {}", "no version", "拡張データが壊れています。"},
        {"ZOLKTAV-EXT/1 {\"LbGiven\":\"是\"}", "not plain ASCII", "拡張データが壊れています。"},
        {"ZOLKTAV-EXT/2 {\"Anything\":[1,2]}", "version 2, which this program cannot read",
         "拡張データの版 2 はこのプログラムでは読めません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        OlderLayout file(Serialized(ThreeBeams()));
        // Written into the raw file, since a Project could only be given an extension that is
        // already well formed.
        file.auxTexts[1][19] = c.text;
        const std::string bytes = file.Bytes();
        // The output starts as a different, filled project, so the last check can show that a
        // refused file leaves it untouched.
        Project out = SampleProject();
        const Project before = out;
        const FileResult r = ParseProject(bytes, "p.Tav", out);
        ASSERT_FALSE(r.ok);
        // A version that is too new is reported under the same fault as a broken text; only the
        // wording tells the two apart.
        EXPECT_EQ(r.fault, FileFault::Damaged);
        EXPECT_NE(r.message.find("p.Tav: damaged project file: beam 2 (G2): "), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(c.english), std::string::npos) << r.message;
        // Found at position 0, so the detail has to open with the beam's name and number.
        EXPECT_EQ(r.detail.find(std::string("[ G2 ] (Data No.2) の") + c.japanese), 0u) << r.detail;
        EXPECT_NE(FileResultText(r).find(r.detail), std::string::npos);
        EXPECT_EQ(out, before);
    }
}

// Each of the two texts would be valid alone, and they set different fields, yet they are not
// merged. The message counts the texts from 1, so indexes 0 and 19 appear as 1 and 20.
TEST(BeamExtension, TwoExtensionTextsInOneBeamAreRefused) {
    OlderLayout file(Serialized(ThreeBeams()));
    file.auxTexts[0][0] = "ZOLKTAV-EXT/1 {\"MomentAtMax\":true}";
    file.auxTexts[0][19] = "ZOLKTAV-EXT/1 {\"LbGiven\":false}";
    Project out;
    const FileResult r = ParseProject(file.Bytes(), "p.Tav", out);
    ASSERT_FALSE(r.ok);
    EXPECT_NE(r.message.find("beam 1 (G1): its extension is damaged (reserved texts 1 and 20 both hold one)"),
              std::string::npos)
        << r.message;
}

TEST(BeamExtension, ASlotWithoutABeamKeepsItsTextsAsRead) {
    // Slot 4 is beyond BeamCount: what it holds carries no meaning, even a damaged extension.
    Project p = ThreeBeams();
    // Only beams 1 to 3 are in use. Slot 4 gets a text that could not be read and slot 5 one that
    // could, to show that neither is decoded.
    p.AuxOf(4).ReservedTexts[19] = "ZOLKTAV-EXT/1 {broken";
    p.AuxOf(5).ReservedTexts[19] = "ZOLKTAV-EXT/1 {\"MomentAtMax\":true}";
    const std::string bytes = Serialized(p);
    Project back;
    ASSERT_TRUE(ParseProject(bytes, "p.Tav", back).ok);
    EXPECT_EQ(back.AuxOf(5).Extension, BeamExtension{});
    // The texts of unused slots are written back as they came, so even the broken one survives the
    // round trip.
    EXPECT_EQ(Serialized(back), bytes);

    // A beam added into slot 5 gets its own extension, never the stale one.
    back.Settings.BeamCount = 5;
    back.AuxOf(5).Extension = BeamExtension{};
    // Slot 4 is now in use and needs a text of its own, while slot 5 is at its defaults and needs
    // none. The stale text has to go in both cases.
    back.AuxOf(4).Extension.LbGiven = false;
    Project again;
    ASSERT_TRUE(ParseProject(Serialized(back), "p.Tav", again).ok);
    EXPECT_EQ(again.AuxOf(5).Extension, BeamExtension{});
    // Had the old text been kept, reading the file would have given the new beam the MomentAtMax
    // of a beam that is gone.
    EXPECT_EQ(again.AuxOf(5).ReservedTexts[19], "");
    EXPECT_FALSE(again.AuxOf(4).Extension.LbGiven);
    EXPECT_EQ(again.AuxOf(4).ReservedTexts[19], "");  // the broken text gave way to the beam's own
}

TEST(BeamExtension, ADeletedBeamsSlotKeepsItsExtensionAsItKeepsTheRest) {
    // After 梁削除 the last slot is no longer in use but holds the moved-out beam.
    Project p = ThreeBeams();
    // The extension is set while the slot is in use, and lowering the count does not clear it, so
    // it is still written to the file.
    p.AuxOf(3).Extension.MomentAtMax = true;
    p.Settings.BeamCount = 2;
    Project back;
    ASSERT_TRUE(ParseProject(Serialized(p), "p.Tav", back).ok);
    EXPECT_EQ(back.AuxOf(3).Extension, BeamExtension{});
    // On reading, slot 3 lies beyond the count, so its text stays among the reserved texts instead
    // of being decoded and emptied as it would be for a beam in use.
    EXPECT_EQ(back.AuxOf(3).ReservedTexts[19], "ZOLKTAV-EXT/1 {\"MomentAtMax\":true}");
}

TEST(BeamExtension, ASlotWithEveryTextTakenCannotStoreOne) {
    Project p = ThreeBeams();
    // All 20 texts are taken, which does no harm as long as the beam's extension is at its
    // defaults: it needs no text, and the first save succeeds.
    for (std::string& t : p.AuxOf(2).ReservedTexts) t = "x";
    std::string bytes;
    EXPECT_TRUE(SerializeProject(p, bytes).ok);
    p.AuxOf(2).Extension.MomentAtMax = true;
    const FileResult r = SerializeProject(p, bytes);
    ASSERT_FALSE(r.ok);
    // Saving is refused rather than overwriting one of the texts or dropping the setting without a
    // word.
    EXPECT_EQ(r.fault, FileFault::CannotStore);
    EXPECT_NE(r.message.find("beam 2 (G2): every one of its 20 reserved texts is taken"), std::string::npos)
        << r.message;

    TempFolder folder;
    const std::string path = folder.File("p.Tav");
    // The file already has content, so the test can show that a save that fails leaves the earlier
    // file as it was.
    WriteBytes(path, "old");
    EXPECT_FALSE(WriteProjectFile(path, p).ok);
    EXPECT_EQ(ReadBytes(path), "old");
}

TEST(BeamExtension, FieldsOneByOneAsDumpAndLoadUseThem) {
    // The order of the names matters: it is the order in which fields are listed and written,
    // whatever order they were set in.
    EXPECT_EQ(BeamExtensionFieldNames(), (std::vector<std::string>{"MomentAtMax", "LbGiven", "CheckOptions", "Member",
                                                                  "MemberSetAside"}));
    BeamExtension ext;
    // Fields at their defaults are not listed, so an untouched extension gives an empty list.
    EXPECT_TRUE(BeamExtensionFields(ext).empty());
    std::string error;
    // The keys may come in any order. They are written back in the fixed order FbRule,
    // ThickPlateF, SICodeF, as the check on fields[1] shows.
    ASSERT_TRUE(SetBeamExtensionField(ext, "CheckOptions", R"({"SICodeF": true, "FbRule": "classic", "ThickPlateF": true})",
                                      error))
        << error;
    ASSERT_TRUE(SetBeamExtensionField(ext, "LbGiven", "false", error)) << error;
    const auto fields = BeamExtensionFields(ext);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].name, "LbGiven");
    EXPECT_EQ(fields[0].json, "false");
    EXPECT_EQ(fields[1].json, R"({"FbRule":"classic","ThickPlateF":true,"SICodeF":true})");

    // Setting a field to null returns it to its default, which for LbGiven is true.
    ASSERT_TRUE(SetBeamExtensionField(ext, "LbGiven", "null", error));
    EXPECT_TRUE(ext.LbGiven);
    // Both attempts below must fail, one on a value of the wrong type and one on an unknown name,
    // and neither may alter the extension.
    const BeamExtension before = ext;
    EXPECT_FALSE(SetBeamExtensionField(ext, "MomentAtMax", "\"yes\"", error));
    EXPECT_EQ(error, "must be true or false");
    EXPECT_FALSE(SetBeamExtensionField(ext, "Nothing", "true", error));
    EXPECT_EQ(ext, before);
}

// ---- member conditions --------------------------------------------------------

MemberConditions Girder() {
    // Every condition is set except LongEndMoments, so the stored text shows both filled fields
    // and a null. The braces at 2 and 4 must lie within the span; the set-aside test shortens a
    // beam to 3 so that the second one falls outside.
    MemberConditions m;
    m.Ends = MemberEnds::FixedFixed;
    m.Fixity = 0.8;
    m.SeismicEndMoments = std::array<double, 2>{-12.5, 12.5};
    m.Braces = {2, 4};
    m.BracingInVerdict = true;
    return m;
}

// Three beams with one uniform load each, so that the fingerprint has a load in it for the tests
// to change.
Project WithLoads() {
    Project p = ThreeBeams();
    for (int n = 1; n <= 3; ++n) {
        BeamRecord& b = p.Beam(n);
        b.LoadCount = 1;
        b.LoadType[0] = UniformLoad;
        b.LoadValue[0] = 5;
        b.LoadLengths[0] = {0, 6, 0, 0};
        b.LoadHeight[0] = 2;
    }
    return p;
}

// Sixteen lower-case hex digits with leading zeros, as the file holds the fingerprint: 0x1234
// becomes 0000000000001234. The buffer has one more place for the terminating zero.
std::string Hex16(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

TEST(MemberExtension, StoredWithTheBeamsFingerprintAndReadBack) {
    Project p = WithLoads();
    p.AuxOf(2).Extension.Member = Girder();
    const std::string bytes = Serialized(p);
    const OlderLayout old(bytes);
    // The test never sets MemberBeam. The writer works out the fingerprint from the beam it is
    // storing and puts it under "Beam".
    EXPECT_EQ(old.auxTexts[1][19],
              "ZOLKTAV-EXT/1 {\"Member\":{\"Ends\":\"fixed-fixed\",\"Fixity\":0.8,\"LongEndMoments\":null,"
              "\"SeismicEndMoments\":[-12.5,12.5],\"Braces\":[2,4],\"BracingInVerdict\":true,\"Beam\":\"" +
                  Hex16(BeamFingerprint(p.Beam(2))) + "\"}}");
    // The beam records are the plain beam's: an older program checks the same simple beam.
    const OlderLayout plain(Serialized(WithLoads()));
    for (int n = 0; n < MaxBeams; ++n) {
        EXPECT_EQ(old.beamTexts[n], plain.beamTexts[n]);
        // The raw number runs are compared as well as the texts, so nothing of the member
        // conditions may leak into the beam record itself.
        for (int r = 0; r < 3; ++r) EXPECT_EQ(old.beamRuns[n][r], plain.beamRuns[n][r]);
    }

    Project back;
    ASSERT_TRUE(ParseProject(bytes, "p.Tav", back).ok);
    ASSERT_TRUE(back.AuxOf(2).Extension.Member);
    EXPECT_EQ(*back.AuxOf(2).Extension.Member, Girder());
    EXPECT_TRUE(back.AuxOf(2).Extension.MemberSetAside.empty());
    EXPECT_EQ(Serialized(back), bytes);
    // Nothing was set aside, so there is no note to show.
    EXPECT_TRUE(SetAsideNote(back.AuxOf(2), back.Beam(2), 2).english.empty());
}

// The fingerprint takes the name, the span, the support and every load in use.
TEST(MemberExtension, FingerprintFollowsNameSpanSupportAndLoads) {
    const BeamRecord base = WithLoads().Beam(1);
    const uint64_t f = BeamFingerprint(base);
    std::vector<std::pair<const char*, BeamRecord>> changed;
    // Each variant is a fresh copy of the base with one edit, so a fingerprint that stays the same
    // points to the one field it overlooks.
    auto variant = [&](const char* what, auto edit) {
        BeamRecord b = base;
        edit(b);
        changed.emplace_back(what, b);
    };
    variant("name", [](BeamRecord& b) { b.MemberName = "G1X"; });
    variant("span", [](BeamRecord& b) { b.Span = 6.5f; });
    variant("support", [](BeamRecord& b) { b.SupportType = CantileverSupport; });
    variant("load value", [](BeamRecord& b) { b.LoadValue[0] = 5.5f; });
    variant("load place", [](BeamRecord& b) { b.LoadLengths[0][0] = 0.5f; });
    variant("load type", [](BeamRecord& b) { b.LoadType[0] = TrapezoidLoad; });
    // Only the count goes up; the new slot is left as it was. A load slot coming into use is
    // enough to change the fingerprint.
    variant("load added", [](BeamRecord& b) { b.LoadCount = 2; });
    for (const auto& [what, b] : changed) EXPECT_NE(BeamFingerprint(b), f) << what;
    BeamRecord same = base;
    // Slot 5 is beyond LoadCount, so its value must not count. Neither does the section, so
    // choosing another size for the beam keeps its member conditions.
    same.LoadValue[5] = 99;  // a free load slot
    same.SectionName = "H-400x200x8x13x13";
    EXPECT_EQ(BeamFingerprint(same), f);
}

// An older program changes or replaces the beam, or turns it into a
// cantilever: the member conditions are set aside with a note naming the
// beam, kept in the file, and never applied.
TEST(MemberExtension, ABeamAnOlderProgramChangedSetsTheMemberAside) {
    Project p = WithLoads();
    p.AuxOf(2).Extension.Member = Girder();
    // A second setting outside the member conditions, to show that setting those aside leaves the
    // rest in force.
    p.AuxOf(2).Extension.MomentAtMax = true;
    const std::string bytes = Serialized(p);
    struct Case {
        const char* what;
        void (*edit)(OlderLayout&);
        const char* reason;
    };
    // Each edit works on the raw file and leaves the extension text alone, so the stored
    // fingerprint is still that of the old beam 2. The load case flips one bit in the third number
    // run of that beam.
    const Case cases[] = {
        {"renamed", [](OlderLayout& o) { o.beamTexts[1][0] = "G2X"; }, "changed or replaced"},
        {"load changed", [](OlderLayout& o) { o.beamRuns[1][2][0] ^= 0x40; }, "changed or replaced"},
        // 梁削除 of beam 1 (the records move up, slot 3's auxiliary record stays as
        // it was), then 梁追加 of a new beam into slot 3: beam 3 is another beam.
        {"replaced",
         [](OlderLayout& o) {
             // Slot 2 moves to slot 1 with its extension, where the fingerprint still fits. Slot 3
             // ends up with a copy of that same extension beside a beam named "NEW", and there it
             // does not.
             o.beamTexts[0] = o.beamTexts[1];
             for (int r = 0; r < 3; ++r) o.beamRuns[0][r] = o.beamRuns[1][r];
             o.auxTexts[0] = o.auxTexts[1];
             o.beamTexts[1] = o.beamTexts[2];
             for (int r = 0; r < 3; ++r) o.beamRuns[1][r] = o.beamRuns[2][r];
             o.auxTexts[1] = o.auxTexts[2];
             o.auxTexts[2] = o.auxTexts[0];  // slot 3 still holds what slot 2 held
             o.beamTexts[2][0] = "NEW";
         },
         "changed or replaced"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OlderLayout old(bytes);
        c.edit(old);
        Project back;
        ASSERT_TRUE(ParseProject(old.Bytes(), "p.Tav", back).ok);
        // The beam to look at is the one whose record and extension no longer belong together:
        // slot 3 after the replacement, otherwise slot 2.
        const int n = std::string(c.what) == "replaced" ? 3 : 2;
        const BeamExtension& e = back.AuxOf(n).Extension;
        EXPECT_FALSE(e.Member);
        EXPECT_FALSE(e.MemberSetAside.empty());
        EXPECT_TRUE(e.MomentAtMax) << "the rest of the extension is not the member's";
        const MemberSetAsideNote note = SetAsideNote(back.AuxOf(n), back.Beam(n), n);
        EXPECT_NE(note.english.find("beam " + std::to_string(n) + " (" + back.Beam(n).MemberName + ")"),
                  std::string::npos)
            << note.english;
        EXPECT_NE(note.english.find(c.reason), std::string::npos) << note.english;
        EXPECT_EQ(note.japanese.find("[ " + back.Beam(n).MemberName + " ] (Data No." + std::to_string(n) + ")"), 0u);
        // Kept in the file when the project is saved again, and still set aside.
        const std::string again = Serialized(back);
        Project twice;
        const FileResult r = ParseProject(again, "p.Tav", twice);
        ASSERT_TRUE(r.ok) << r.message;
        // What was set aside is stored in a form that reads back as set aside. It must not return
        // as Member, nor be lost by a save.
        EXPECT_EQ(twice.AuxOf(n).Extension, e);
        EXPECT_EQ(Serialized(twice), again);
        // Storing the beam again drops it.
        twice.AuxOf(n).Extension.MemberSetAside.clear();
        // Once the set-aside text is cleared and the project saved, neither form of the member
        // conditions is left in the file.
        Project cleared;
        ASSERT_TRUE(ParseProject(Serialized(twice), "p.Tav", cleared).ok);
        EXPECT_TRUE(cleared.AuxOf(n).Extension.MemberSetAside.empty());
        EXPECT_FALSE(cleared.AuxOf(n).Extension.Member);
    }

    // A cantilever now, or a span that no longer holds the braces.
    for (int which = 0; which < 2; ++which) {
        Project q = p;
        if (which == 0) q.Beam(2).SupportType = CantileverSupport;
        else q.Beam(2).Span = 3;
        // The fingerprint is taken after the edit so that it fits the changed beam. Otherwise the
        // mismatch would be reported first and the reasons tested here would never be reached.
        q.AuxOf(2).Extension.MemberBeam = BeamFingerprint(q.Beam(2));
        Project back = q;
        // Called directly on a copy, without a file in between, and true means that the conditions
        // were set aside. With a span of 3 the brace at 2 still fits but the one at 4 does not.
        ASSERT_TRUE(SetAsideForeignMember(back.AuxOf(2), back.Beam(2)));
        const std::string english = SetAsideNote(back.AuxOf(2), back.Beam(2), 2).english;
        EXPECT_NE(english.find(which == 0 ? "a cantilever now" : "no longer holds the braces"), std::string::npos)
            << english;
    }
}

// Impossible values refuse the whole file, unlike conditions that merely belong to another beam,
// which are set aside. Among them are a fixity outside 0 to 1, braces out of order or at 0, a
// single end moment and 1e999, which is too large for a double.
TEST(MemberExtension, BadMemberValuesRefuseTheFile) {
    const char* const cases[] = {
        R"({"Member":{"Ends":"clamped"}})",      R"({"Member":{"Fixity":1.5}})",
        R"({"Member":{"Fixity":-0.1}})",         R"({"Member":{"Braces":[3,2]}})",
        R"({"Member":{"Braces":[0]}})",          R"({"Member":{"LongEndMoments":[1]}})",
        R"({"Member":{"SeismicEndMoments":[1e999,0]}})", R"({"Member":{"Unknown":1}})",
        R"({"Member":{"Beam":"xyz"}})",
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        OlderLayout file(Serialized(ThreeBeams()));
        file.auxTexts[1][19] = std::string("ZOLKTAV-EXT/1 ") + c;
        Project out;
        const FileResult r = ParseProject(file.Bytes(), "p.Tav", out);
        ASSERT_FALSE(r.ok);
        EXPECT_NE(r.message.find("beam 2 (G2): its extension is damaged ("), std::string::npos) << r.message;
    }
}

TEST(MemberExtension, DumpFormHasNoFingerprint) {
    BeamExtension ext;
    ext.Member = Girder();
    // Any value will do here, since the point is that it does not appear in the dumped field. The
    // fingerprint belongs to the file form only.
    ext.MemberBeam = 0x1234;
    const auto fields = BeamExtensionFields(ext);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].json, "{\"Ends\":\"fixed-fixed\",\"Fixity\":0.8,\"LongEndMoments\":null,"
                              "\"SeismicEndMoments\":[-12.5,12.5],\"Braces\":[2,4],\"BracingInVerdict\":true}");
    BeamExtension back;
    std::string error;
    // The dumped form has no "Beam" key and must still be accepted, so the fingerprint is optional
    // on the way in.
    ASSERT_TRUE(SetBeamExtensionField(back, "Member", fields[0].json, error)) << error;
    EXPECT_EQ(*back.Member, Girder());
    // Fields left out take their defaults.
    ASSERT_TRUE(SetBeamExtensionField(back, "Member", R"({"Ends": "pin-fixed"})", error)) << error;
    // Setting Member replaces it as a whole: the fixity of 0.8 and the braces at 2 and 4 from the
    // step before are gone, not carried over.
    EXPECT_EQ(back.Member->Ends, MemberEnds::PinFixed);
    EXPECT_EQ(back.Member->Fixity, 1.0);
    EXPECT_TRUE(back.Member->Braces.empty());
}

}  // namespace
}  // namespace zolk
