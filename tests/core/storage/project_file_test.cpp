/*
 * Checks the project file's reader and writer against a byte layout built by hand, then with
 * damaged input, refused saves and failing writes. HandBuilt joins the output of Layout, RunA,
 * RunB and RunC without calling the writer, so a layout mistake shared by reader and writer would
 * still show. Other helpers give a small project with known offsets, its bytes in memory, and a
 * marked project that a refused read must leave alone. Tests that change a resource limit, a
 * signal handler or a folder's mode restore it before they read the saved file again.
 */
#include "storage/project_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

#include "common/cp932.h"
#include "storage/sample_project.h"
#include "storage/test_files.h"

namespace zolk {
namespace {

using testing::ReadBytes;
using testing::SampleProject;
using testing::TempFolder;
using testing::WriteBytes;

// Put, At and SetI16 copy values in the machine's own byte order, while the file stores the low
// byte first: the length 9 is 09 00.
static_assert(std::endian::native == std::endian::little, "the layout below is built with memcpy");

// The layout written out by hand, field by field at the offsets of the layout
// table, independently of the writer.
class Layout {
public:
    void I16(int16_t v) { Put(v); }
    void I32(int32_t v) { Put(v); }
    // The length prefix counts CP932 bytes, not characters or UTF-8 bytes. The three-character
    // heading of SmallProject becomes 06 00 and six bytes. The cast keeps the low 16 bits, so
    // lengths up to 65535 keep their bit pattern.
    void Text(const std::string& utf8) {
        std::string bytes = Utf8ToCp932(utf8);
        I16(static_cast<int16_t>(bytes.size()));
        out += bytes;
    }
    void Run(const std::string& run) { out += run; }
    // The argument's type sets the number of bytes written, which is why I16 and I32 fix the type
    // first.
    template <typename T>
    void Put(T v) {
        char b[sizeof v];
        std::memcpy(b, &v, sizeof v);
        out.append(b, sizeof v);
    }
    std::string out;
};

// The width written is that of the record's field, so a field that changes type would overwrite
// its neighbour or leave a gap. The function returns void because ASSERT_LE leaves it with a plain
// return when the value would pass the end of the run.
template <typename T>
void At(std::string& run, std::size_t offset, T v) {
    ASSERT_LE(offset + sizeof v, run.size());
    std::memcpy(run.data() + offset, &v, sizeof v);
}

// Fifteen 4-byte floats fill the 60 bytes exactly. The run starts as EE bytes, so a position that
// no field covers would stand out in the comparison instead of passing as zero.
std::string RunA(const BeamRecord& b) {
    std::string run(60, '\xEE');
    const float fields[] = {b.B, b.H, b.tw, b.tf, b.r, b.Span, b.BucklingLength, b.Allowables.Ft,
                            b.Allowables.Fb, b.Allowables.Fs, b.Material.E, b.Material.G,
                            b.Material.Poisson, b.Material.Density, b.F};
    for (std::size_t i = 0; i < 15; ++i) At(run, 4 * i, fields[i]);
    return run;
}

// The offsets follow the field widths without padding: seven 8-byte values take bytes 0 to 55,
// seven 4-byte values 56 to 83, eight 2-byte values 84 to 99, MomentPos 100 to 103 and LoadCount
// 104 to 105. Twenty 2-byte load types from 106 on end at 146.
std::string RunB(const BeamRecord& b) {
    std::string run(146, '\xEE');
    At(run, 0, b.Ix);
    At(run, 8, b.Zx);
    At(run, 16, b.A);
    At(run, 24, b.Asx);
    At(run, 32, b.iy);
    At(run, 40, b.SectionConstant);
    At(run, 48, b.SelfWeight);
    At(run, 56, b.DeflLimitLong);
    At(run, 60, b.DeflLimitShort);
    At(run, 64, b.SpanRatioLong);
    At(run, 68, b.SpanRatioShort);
    At(run, 72, b.IxPercent);
    At(run, 76, b.ZxPercent);
    At(run, 80, b.AsxPercent);
    At(run, 84, b.NoCalc);
    At(run, 86, b.ShortTerm);
    At(run, 88, b.IgnoreSelfWeight);
    At(run, 90, b.OwnDeflLimits);
    At(run, 92, b.SectionKind);
    At(run, 94, b.SizeIndex);
    At(run, 96, b.SupportType);
    At(run, 98, b.MomentPosMode);
    At(run, 100, b.MomentPos);
    At(run, 104, b.LoadCount);
    for (std::size_t k = 0; k < 20; ++k) At(run, 106 + 2 * k, b.LoadType[k]);
    return run;
}

// Three tables follow one another, each with room for 20 loads: values from 0, four lengths per
// load from 80, heights from 400. For the third load (k = 2) the second length (j = 1) lies at 80
// + 32 + 4 = 116.
std::string RunC(const BeamRecord& b) {
    std::string run(480, '\xEE');
    for (std::size_t k = 0; k < 20; ++k) {
        At(run, 4 * k, b.LoadValue[k]);
        for (std::size_t j = 0; j < 4; ++j) At(run, 80 + 16 * k + 4 * j, b.LoadLengths[k][j]);
        At(run, 400 + 4 * k, b.LoadHeight[k]);
    }
    return run;
}

std::string HandBuilt(const Project& p) {
    Layout l;
    l.Text(p.Header.VersionText);
    l.Text(p.Header.ProductText);
    l.I16(p.Settings.BeamCount);
    l.I16(p.Settings.UnitMode);
    l.Text(p.Settings.ReportHeading);
    l.I16(p.Settings.PageNumbering);
    l.I16(p.Settings.FirstPageNumber);
    // All beam slots are written, whatever BeamCount says, so the file's size depends only on its
    // texts. GradeName stands between runs A and B, which is why those runs are separate strings.
    for (const BeamRecord& b : p.Beams) {
        l.Text(b.MemberName);
        l.Text(b.SectionName);
        l.Text(b.SizeText);
        l.Run(RunA(b));
        l.Text(b.GradeName);
        l.Run(RunB(b));
        l.Run(RunC(b));
    }
    // The auxiliary records come after the last beam, not beside their own beam. One takes 4 bytes
    // of TableType, 160 reserved bytes and 20 texts.
    for (const BeamAuxRecord& a : p.Aux) {
        l.I32(a.TableType);
        l.Run(std::string(reinterpret_cast<const char*>(a.Reserved.data()), a.Reserved.size()));
        for (const std::string& t : a.ReservedTexts) l.Text(t);
    }
    return l.out;
}

// A small valid project: two beams, short texts.
Project SmallProject() {
    // The damage test computes its offsets from these texts. A heading that is not 6 bytes long, a
    // name that is not 2, or another text filled in would move them.
    Project p;
    p.Header = {"Ver.2.0.2", ProductTextValue};
    p.Settings = {2, 3, "見出し", 2, 1};
    p.Beam(1).MemberName = "G1";
    p.Beam(1).LoadCount = 1;
    p.Beam(1).LoadType[0] = 1;
    p.Beam(1).LoadValue[0] = 1.5f;
    p.Beam(2).MemberName = "G2";
    return p;
}

// Gives the bytes without touching the disk. EXPECT_TRUE records a failed write but does not stop
// the calling test.
std::string Serialized(const Project& p) {
    std::string bytes;
    FileResult r = SerializeProject(p, bytes);
    EXPECT_TRUE(r) << r.message;
    return bytes;
}

// A project in memory that a failed read must leave alone.
Project Sentinel() {
    // One mark sits in the settings near the start of the file and the other in the last beam
    // slot, so a reader that filled the caller's project as it went would overwrite the first even
    // when it failed later.
    Project p;
    p.Settings.FirstPageNumber = 1234;
    p.Beam(50).MemberName = "untouched";
    return p;
}

TEST(ProjectFile, WriterAndHandBuiltLayoutAgreeAndReadBackEqual) {
    TempFolder dir;
    Project p = SampleProject();
    // Built before the save, because WriteProjectFile sets the header texts in p. The two agree
    // only if the sample already carries the texts that the writer sets.
    std::string expected = HandBuilt(p);
    ASSERT_TRUE(WriteProjectFile(dir.File("a.Tav"), p));
    std::string written = ReadBytes(dir.File("a.Tav"));
    EXPECT_EQ(written, expected);

    // The reader gets the hand-built bytes too, so it is tested on input that did not come from
    // the writer.
    for (const std::string& bytes : {written, expected}) {
        Project back;
        FileResult r = ParseProject(bytes, "x", back);
        ASSERT_TRUE(r) << r.message;
        EXPECT_EQ(back, p);
    }
    Project back;
    ASSERT_TRUE(ReadProjectFile(dir.File("a.Tav"), back));
    EXPECT_EQ(back, p);
    EXPECT_TRUE(HasRawBytes(back.Beam(2).GradeName));
}

TEST(ProjectFile, WriterSetsProductAndVersionTexts) {
    TempFolder dir;
    Project p = SmallProject();
    // The save must replace both texts, in the file and in the caller's project, which is
    // therefore passed as non-const.
    p.Header = {"Ver.1.0.0", "Something else"};
    ASSERT_TRUE(WriteProjectFile(dir.File("a.Tav"), p));
    EXPECT_EQ(p.Header.VersionText, "Ver.2.0.2");
    EXPECT_EQ(p.Header.ProductText, "ZOLK-Tav");
    // The length is given explicitly because the literal holds zero bytes, at which a plain string
    // conversion would stop. 21 is 2 + 9 for the version and 2 + 8 for the product.
    EXPECT_EQ(ReadBytes(dir.File("a.Tav")).substr(0, 21), std::string("\x09\x00Ver.2.0.2\x08\x00ZOLK-Tav", 21));
}

// A beam slot with empty texts takes 4 * 2 length bytes + 60 + 146 + 480 = 694, and an auxiliary
// slot 4 + 160 + 20 * 2 = 204. With header and settings that makes 31 + 50 * 898 = 44931 bytes,
// and a text adds only its own CP932 bytes. In the katakana row the voicing mark is a character of
// its own, so it counts as the fourth byte.
TEST(ProjectFile, EverySlotIsWrittenAndTextsCountTheirBytes) {
    // Header 21 bytes ("Ver.2.0.2", "ZOLK-Tav"), settings 10 with an empty heading.
    constexpr std::size_t empty = 21 + 10 + 50 * 694 + 50 * 204;
    struct Case {
        const char* name;
        std::function<void(Project&)> edit;
        std::size_t extra;
    } cases[] = {
        {"three beams, all texts empty", [](Project&) {}, 0},
        {"18 half-width characters", [](Project& p) { p.Beam(1).MemberName = "ABCDEFGHIJKLMNOPQR"; }, 18},
        {"full-width characters count 2 bytes", [](Project& p) { p.Beam(2).SectionName = "大梁Ｇ"; }, 6},
        {"half-width katakana count 1 byte", [](Project& p) { p.Settings.ReportHeading = "ﾃﾞｰﾀ"; }, 4},
        {"a slot above BeamCount is written too", [](Project& p) { p.Beam(50).GradeName = "SS400"; }, 5},
        {"reserved texts", [](Project& p) { p.AuxOf(7).ReservedTexts[19] = "予備"; }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p;
        // The expected size includes these 17 text bytes, so the header must be filled in before
        // serializing.
        p.Header = {"Ver.2.0.2", ProductTextValue};
        p.Settings.BeamCount = 3;
        c.edit(p);
        EXPECT_EQ(Serialized(p).size(), empty + c.extra);
    }
    // The minimum counts the two header texts as empty: 44931 - 17 = 44914.
    EXPECT_EQ(MinProjectFileBytes + 17, empty);
}

// Overwrites two bytes in place without a bounds check; the caller must keep at + 2 within the
// string.
void SetI16(std::string& b, std::size_t at, int16_t v) { std::memcpy(b.data() + at, &v, 2); }

TEST(ProjectFile, DamagedAndForeignFilesAreRefusedAndTheOldProjectStays) {
    const std::string base = Serialized(SmallProject());
    // Offsets in the small project: header 21 bytes, then BeamCount, UnitMode, the
    // heading (2 + 6 bytes), PageNumbering, FirstPageNumber; beam slot 1 at 37.
    constexpr std::size_t beamCount = 21, unitMode = 23, slot1 = 37;
    // Slots 1 and 2 are each 2 bytes longer than an empty slot because of their names, so slot 2
    // starts at 37 + 696 = 733 and slot 3 at 1429.
    const std::size_t slot2 = slot1 + 694 + 2, slot3 = slot2 + 694 + 2;
    // LoadCount within a slot: four texts, run A, then 104 into run B; beams 1
    // and 2 are named "G1" and "G2", beam 3 has no name.
    constexpr std::size_t loadCount = 4 * 2 + 2 + 60 + 104, loadCount3 = loadCount - 2;
    // The edits rest on the same layout. Byte 13 is the first letter of the product text, after 11
    // bytes of version text and a 2-byte length. A cut at 23 keeps BeamCount and loses UnitMode. A
    // cut 20 bytes into slot 2 falls in run A, which starts 8 bytes in. Writing -1 as a text
    // length stores FF FF, which is read unsigned as 65535.
    struct Case {
        const char* name;
        // Called twice per row, once to write the file and once to compare it after the read, so
        // it must return the same bytes both times.
        std::function<std::string()> bytes;
        const char* message;
    } cases[] = {
        {"empty file", [] { return std::string(); }, "not a ZOLK-Tav project file (the file is empty)"},
        {"plain text", [] { return std::string("hello, this is not a project\r\n"); }, "not a ZOLK-Tav project file"},
        {"other product", [&] { std::string b = base; b[13] = 'X'; return b; }, "product text is not \"ZOLK-Tav\""},
        {"cut inside the header", [&] { return base.substr(0, 15); }, "too short for its header"},
        {"cut inside the settings", [&] { return base.substr(0, 23); }, "ends at byte 23, inside the project settings"},
        {"cut inside beam 2", [&] { return base.substr(0, slot2 + 20); }, "inside beam slot 2 (B to F)"},
        {"cut inside the last aux slot", [&] { return base.substr(0, base.size() - 1); }, "auxiliary slot 50 reserved text 20"},
        {"text length past the end", [&] { std::string b = base; SetI16(b, slot1, -1); return b; },
         "the text beam slot 1 MemberName claims 65535 bytes"},
        {"BeamCount 51", [&] { std::string b = base; SetI16(b, beamCount, 51); return b; }, "BeamCount is 51 (0 to 50 allowed)"},
        {"BeamCount -1", [&] { std::string b = base; SetI16(b, beamCount, -1); return b; }, "BeamCount is -1"},
        {"UnitMode 4", [&] { std::string b = base; SetI16(b, unitMode, 4); return b; }, "UnitMode is 4 (0 to 3 allowed)"},
        {"UnitMode -1", [&] { std::string b = base; SetI16(b, unitMode, -1); return b; }, "UnitMode is -1"},
        {"LoadCount 21 of beam 2", [&] { std::string b = base; SetI16(b, slot2 + loadCount, 21); return b; },
         "LoadCount of beam 2 is 21 (0 to 20 allowed)"},
        {"LoadCount -1 of beam 1", [&] { std::string b = base; SetI16(b, slot1 + loadCount, -1); return b; },
         "LoadCount of beam 1 is -1"},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.File("bad.Tav");
        WriteBytes(path, c.bytes());
        Project p = Sentinel();
        FileResult r = ReadProjectFile(path, p);
        EXPECT_FALSE(r);
        EXPECT_NE(r.message.find(path + ": "), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        EXPECT_EQ(p, Sentinel());
        EXPECT_EQ(ReadBytes(path), c.bytes()) << "reading must not change the file";
    }

    // The offsets above point where they claim: the same edits with allowed values load.
    std::string ok = base;
    // 20 is the highest count allowed, stored at 733 + 174 = 907. If an offset were wrong, the
    // rows above could be refused for some other reason and still look right.
    SetI16(ok, slot2 + loadCount, 20);
    SetI16(ok, slot3 + loadCount3, 300);  // slot 3 is above BeamCount: carries no meaning
    Project p;
    ASSERT_TRUE(ParseProject(ok, "x", p));
    EXPECT_EQ(p.Beam(2).LoadCount, 20);
    EXPECT_EQ(p.Beam(3).LoadCount, 300);
}

TEST(ProjectFile, MissingFilesAndFoldersAreRefusedWithoutCreatingAnything) {
    TempFolder dir;
    // One project goes through all three reads and is compared once at the end, so a change made
    // by any of them would show.
    Project p = Sentinel();
    FileResult r = ReadProjectFile(dir.File("none.Tav"), p);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, dir.File("none.Tav") + ": file not found");
    EXPECT_FALSE(std::filesystem::exists(dir.File("none.Tav")));
    r = ReadProjectFile(dir.Path(), p);
    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find("is not a file"), std::string::npos);
    // Opening a pipe for reading normally blocks until something opens it for writing, so a reader
    // that did not guard against this would hang the test here.
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
    r = ReadProjectFile(dir.File("fifo"), p);  // must not wait for a writer
    EXPECT_EQ(r.message, dir.File("fifo") + ": is not a file");
    EXPECT_EQ(p, Sentinel());
}

TEST(ProjectFile, TrailingBytesAfterTheLayoutAreIgnored) {
    Project small = SmallProject();
    // The added bytes are not zero, so a reader that took them for further data would meet real
    // values.
    std::string bytes = Serialized(small) + std::string(5000, '\x7F');
    Project p;
    ASSERT_TRUE(ParseProject(bytes, "x", p));
    EXPECT_EQ(p, small);
}

TEST(ProjectFile, EveryTruncationIsRefusedCleanly) {
    const std::string base = Serialized(SmallProject());
    // The same project is used for all prefixes, so the first one to change it fails the test. The
    // view avoids copying the bytes for each of the more than 44000 lengths.
    Project p = Sentinel();
    for (std::size_t n = 0; n < base.size(); ++n) {
        FileResult r = ParseProject(std::string_view(base).substr(0, n), "x", p);
        ASSERT_FALSE(r) << "prefix of " << n << " bytes";
        ASSERT_EQ(p.Settings.FirstPageNumber, 1234) << n;
        ASSERT_EQ(p.Beam(50).MemberName, "untouched") << n;
    }
    // The full length loads, which shows that the prefixes were refused for being short and not
    // for their content.
    EXPECT_TRUE(ParseProject(base, "x", p));
}

// Read to be checked, a project is the same but for its reserved texts, which
// stay empty; every file refused when read whole is refused the same way.
TEST(ProjectFile, ReadToCheckLeavesOnlyTheReservedTextsOut) {
    Project sample = SampleProject();
    // The index n % 20 spreads the texts over the positions: slot 1 uses index 1, slot 20 index 0
    // and slot 50 index 10. Without texts in many places, a reserved text that was wrongly kept
    // could go unnoticed.
    for (int n = 1; n <= MaxBeams; ++n) sample.AuxOf(n).ReservedTexts[n % 20] = "予備の文字 " + std::to_string(n);
    const std::string base = Serialized(sample);
    Project checked;
    ASSERT_TRUE(ParseProject(base, "x", checked, ProjectTexts::ReadToCheck));
    Project expected = sample;
    for (BeamAuxRecord& a : expected.Aux) a.ReservedTexts = {};
    EXPECT_EQ(checked, expected);
    // Steps of 7 bytes keep the double parse affordable and still cut at both odd and even
    // offsets. Equal messages mean that both modes stop at the same place for the same reason.
    for (std::size_t n = 0; n < base.size(); n += 7) {
        Project whole = Sentinel(), check = Sentinel();
        const std::string_view cut = std::string_view(base).substr(0, n);
        const FileResult a = ParseProject(cut, "x", whole), b = ParseProject(cut, "x", check, ProjectTexts::ReadToCheck);
        ASSERT_FALSE(a) << n;
        ASSERT_FALSE(b) << n;
        ASSERT_EQ(a.message, b.message) << n;
        ASSERT_EQ(check.Beam(50).MemberName, "untouched") << n;
    }
}

TEST(ProjectFile, RandomDamageNeverCrashesAndWhatLoadsWritesBackUnchanged) {
    const std::string base = Serialized(SampleProject());
    // The fixed seed repeats the same damage on each run with the same standard library, so a
    // reported round number can be reproduced.
    std::mt19937 rng(20240607);
    std::uniform_int_distribution<std::size_t> where(0, base.size() - 1);
    // The bit mask starts at 1, since an XOR with 0 would leave the byte as it was.
    std::uniform_int_distribution<int> flips(1, 4), bits(1, 255);
    int loaded = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = base;
        // The parity of the round stays the same through this loop, so an odd round puts all its
        // flips into bytes 0 to 1023 and an even round spreads them over the whole file.
        for (int i = flips(rng); i > 0; --i) {
            // Every other flip hits the first kilobyte, where the counts and lengths are.
            std::size_t at = round % 2 ? where(rng) % 1024 : where(rng);
            bytes[at] = static_cast<char>(bytes[at] ^ bits(rng));
        }
        Project p;
        // Refusal is a normal outcome here; only damage that still parses goes on to the
        // write-back check.
        if (!ParseProject(bytes, "x", p)) continue;
        ++loaded;
        std::string again;
        ASSERT_TRUE(SerializeProject(p, again)) << round;
        ASSERT_LE(again.size(), bytes.size());
        // Only the front is compared, because damage that shortens a text length makes the layout
        // end earlier, and the rest then counts as ignored trailing bytes.
        ASSERT_EQ(again, bytes.substr(0, again.size())) << round;
    }
    // If no round loaded, the write-back checks would never have run and the test would prove
    // nothing about them.
    EXPECT_GT(loaded, 0);
}

TEST(ProjectFile, RefusedSavesLeaveTheOldFileAsItWas) {
    // The rows are refused for their content. 65536 is one more than a 16-bit length can hold, and
    // the counts lie just outside the ranges that the reader accepts as well.
    struct Case {
        const char* name;
        std::function<void(Project&)> edit;
        const char* message;
    } cases[] = {
        {"text too long", [](Project& p) { p.Beam(4).MemberName = std::string(65536, 'a'); },
         "beam slot 4 MemberName is 65536 bytes long"},
        {"character outside CP932", [](Project& p) { p.Settings.ReportHeading = "梁\xF0\x9F\x98\x80"; },
         "ReportHeading holds characters that the Japanese code page (CP932) cannot store"},
        {"BeamCount 51", [](Project& p) { p.Settings.BeamCount = 51; }, "BeamCount is 51"},
        {"UnitMode 7", [](Project& p) { p.Settings.UnitMode = 7; }, "UnitMode is 7"},
        {"LoadCount 21", [](Project& p) { p.Beam(2).LoadCount = 21; }, "LoadCount of beam 2 is 21"},
    };
    TempFolder dir;
    std::string path = dir.File("keep.Tav");
    Project old = SmallProject();
    ASSERT_TRUE(WriteProjectFile(path, old));
    const std::string before = ReadBytes(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = SmallProject();
        c.edit(p);
        FileResult r = WriteProjectFile(path, p);
        EXPECT_FALSE(r);
        EXPECT_NE(r.message.find(path + ": cannot save: "), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
        EXPECT_EQ(ReadBytes(path), before);
        // One entry means that the refused save left no temporary copy beside the old file.
        EXPECT_EQ(dir.EntryCount(), 1u);
    }
    // 65535 bytes is the most a text can hold.
    Project longest = SmallProject();
    // A length of FF FF must come back as 65535. Read as a signed number it would be -1, so the
    // round trip covers the upper half of the range too.
    longest.Beam(4).MemberName = std::string(65535, 'a');
    EXPECT_TRUE(WriteProjectFile(path, longest));
    Project back;
    ASSERT_TRUE(ReadProjectFile(path, back));
    EXPECT_EQ(back, longest);
}

TEST(ProjectFile, FailedWritesLeaveNoTraces) {
    TempFolder dir;
    Project p = SmallProject();
    std::filesystem::create_directory(dir.File("folder.Tav"));
    FileResult r = WriteProjectFile(dir.File("folder.Tav"), p);
    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find("cannot save"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder.Tav")));

    r = WriteProjectFile(dir.File("no/such/folder/a.Tav"), p);
    EXPECT_FALSE(r);
    // Only folder.Tav is there: the missing parent folders were not created, and neither save left
    // a temporary file.
    EXPECT_EQ(dir.EntryCount(), 1u);
}

// A write that fails half-way (here: the file-size limit, as a full disk would)
// is reported and leaves the old file and no temporary file behind.
TEST(ProjectFile, WriteFailingHalfWayKeepsTheOldFile) {
    TempFolder dir;
    std::string path = dir.File("keep.Tav");
    Project small = SmallProject();
    ASSERT_TRUE(WriteProjectFile(path, small));
    const std::string before = ReadBytes(path);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Must come before the limit is lowered, or the first write past it would end the test
    // process.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // A project file is at least 44914 bytes long, so the write begins normally and is stopped
    // after 4096 bytes.
    limit.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    Project big = SampleProject();
    FileResult r = WriteProjectFile(path, big);
    // Restored before the checks, because the limit would also apply to other files this process
    // writes, such as a redirected test log.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find("cannot save"), std::string::npos) << r.message;
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(dir.EntryCount(), 1u);
}

// A file name may use the whole 255-byte limit; its temporary copy still fits.
TEST(ProjectFile, LongestFileNameSavesAndLeavesNoTemporaryFile) {
    TempFolder dir;
    // The temporary copy is named with a dot, the file's name, a dot and six characters, 8 bytes
    // more than the name. So 247 is the longest name whose copy fits in 255 bytes; 248 and 255
    // need the shorter shared name. The lengths include the four bytes of ".Tav".
    for (std::size_t length : {247u, 248u, 255u}) {
        SCOPED_TRACE(length);
        const std::string path = dir.File(std::string(length - 4, 'a') + ".Tav");
        Project p = SmallProject();
        ASSERT_TRUE(WriteProjectFile(path, p));
        // The first save creates the file and the second replaces it, so both paths are run at
        // each length.
        ASSERT_TRUE(WriteProjectFile(path, p)) << "saving over it";
        Project back;
        ASSERT_TRUE(ReadProjectFile(path, back));
        EXPECT_EQ(back, p);
        // Once the saved file is removed, the folder must be empty; a leftover copy would be
        // counted.
        EXPECT_TRUE(std::filesystem::remove(path));
        EXPECT_EQ(dir.EntryCount(), 0u);
    }
}

TEST(ProjectFile, SaveIntoReadOnlyFolderFailsAndKeepsTheOldFile) {
    TempFolder dir;
    // Folder modes do not hold root back. An ASSERT inside the lambda leaves only the lambda, so
    // the code after it in a test would still run.
    testing::AsOrdinaryUser(dir.Path(), [&] {
        Project p = SmallProject();
        std::string path = dir.File("locked/keep.Tav");
        std::filesystem::create_directory(dir.File("locked"));
        ASSERT_TRUE(WriteProjectFile(path, p));
        const std::string before = ReadBytes(path);
        // The file itself stays writable; the save must fail because it needs to create its copy
        // in the folder. The first save therefore has to come before the lock.
        chmod(dir.File("locked").c_str(), 0555);
        Project other = SampleProject();
        EXPECT_FALSE(WriteProjectFile(path, other));
        chmod(dir.File("locked").c_str(), 0755);
        EXPECT_EQ(ReadBytes(path), before);
        // Counts the entries of the inner folder, where a leftover copy would be; dir.EntryCount()
        // would look at the outer one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("locked")), {}), 1);
    });
}

TEST(ProjectFile, SavingReplacesTheWholeFileKeepsItsModeAndFollowsLinks) {
    TempFolder dir;
    std::string path = dir.File("real.Tav");
    Project big = SampleProject();
    ASSERT_TRUE(WriteProjectFile(path, big));
    // The file is replaced by a new one, which would get its own mode unless the save carried the
    // old mode over. 0640 differs from the usual 0644 and 0600, so a default would be noticed.
    chmod(path.c_str(), 0640);
    // The relative target is resolved from the folder that holds the link, not from the working
    // directory.
    std::filesystem::create_symlink("real.Tav", dir.File("link.Tav"));

    Project small = SmallProject();
    ASSERT_TRUE(WriteProjectFile(dir.File("link.Tav"), small));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.Tav")));
    // The small project follows a larger one, so a save that wrote over the old bytes without
    // shortening the file would fail here, even though the reader would ignore the tail.
    EXPECT_EQ(ReadBytes(path), Serialized(small)) << "a shorter project leaves no old bytes behind";
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask drops the file-type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(dir.EntryCount(), 2u);
}

TEST(ProjectFile, HeaderAloneCanBeRead) {
    TempFolder dir;
    std::string full = Serialized(SmallProject());
    // 21 bytes are exactly the header, so this read must succeed without looking at the settings,
    // where reading the whole project would fail. One byte fewer cuts off the last letter of the
    // product text.
    WriteBytes(dir.File("head.Tav"), full.substr(0, 21));
    ProjectHeader h;
    ASSERT_TRUE(ReadProjectHeader(dir.File("head.Tav"), h));
    EXPECT_EQ(h.VersionText, "Ver.2.0.2");
    EXPECT_EQ(h.ProductText, "ZOLK-Tav");
    WriteBytes(dir.File("cut.Tav"), full.substr(0, 20));
    EXPECT_FALSE(ReadProjectHeader(dir.File("cut.Tav"), h));
    EXPECT_FALSE(ReadProjectHeader(dir.File("none.Tav"), h));
}

}  // namespace
}  // namespace zolk
