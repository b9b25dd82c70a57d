#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>

#include "cli/cli_runner.h"
#include "cli/project_json.h"
#include "common/cp932.h"
#include "storage/project_file.h"
#include "storage/sample_project.h"
#include "storage/test_files.h"

namespace zolk::cli {
namespace {

using zolk::testing::ReadBytes;
using zolk::testing::SampleProject;
using zolk::testing::TempFolder;
using zolk::testing::WriteBytes;

// ---- numbers ---------------------------------------------------------------

std::string Shortest(float f) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    std::string s(buf, r.ptr);
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s;
}

std::vector<float> FloatSamples() {
    std::vector<float> v = {0.1f, 1.0f / 3, 2.4f, 6.5f, 2090.418212890625f, 7.85e-3f, 9.80665f, -0.0f, 0.0f,
                            std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                            // Its shortest decimal, read as a double, lies on the tie with its neighbour.
                            7.038531e-26f, -7.038531e-26f, 16777216.0f, 16777217.0f, 1e20f};
    std::mt19937 rng(42);
    std::uniform_int_distribution<uint32_t> bits;
    while (v.size() < 200000) {
        float f = std::bit_cast<float>(bits(rng));
        if (std::isfinite(f)) v.push_back(f);
        v.push_back(std::bit_cast<float>(bits(rng) & 0x807FFFFFu));  // denormals
    }
    return v;
}

TEST(ProjectJson, FloatsAreWrittenShortestAndReadBackBitForBit) {
    std::vector<float> samples = FloatSamples();
    Json array = Json::array();
    for (float f : samples) array.push_back(FloatAsJsonNumber(f));
    std::string text = JsonText(array);
    Json back = Json::parse(text);
    ASSERT_EQ(back.size(), samples.size());
    std::string expected = "[";
    for (std::size_t i = 0; i < samples.size(); ++i) {
        expected += (i ? ", " : "") + Shortest(samples[i]);
        float f;
        ASSERT_TRUE(JsonNumberAsFloat(back[i].get<double>(), f));
        ASSERT_EQ(std::bit_cast<uint32_t>(f), std::bit_cast<uint32_t>(samples[i])) << Shortest(samples[i]);
    }
    EXPECT_EQ(text, expected + "]\n");
}

TEST(ProjectJson, NumbersOutsideTheFloatRangeAreRefused) {
    float f = 1;
    for (double d : {1e39, -1e39, 3.5e38}) EXPECT_FALSE(JsonNumberAsFloat(d, f)) << d;
    EXPECT_TRUE(JsonNumberAsFloat(3.4028234e38, f));
    EXPECT_EQ(f, std::numeric_limits<float>::max());
    EXPECT_TRUE(JsonNumberAsFloat(0.1, f));
    EXPECT_EQ(f, 0.1f);
    EXPECT_TRUE(JsonNumberAsFloat(1e-50, f)) << "below the smallest float is zero";
    EXPECT_EQ(f, 0.0f);
}

TEST(ProjectJson, DoublesReadBackBitForBit) {
    std::mt19937_64 rng(7);
    Json array = Json::array();
    std::vector<double> samples = {0.1, 1.0 / 3, -0.0, std::numeric_limits<double>::denorm_min(),
                                   std::numeric_limits<double>::max(), 23500.123456789};
    while (samples.size() < 100000) {
        double d = std::bit_cast<double>(rng());
        if (std::isfinite(d)) samples.push_back(d);
    }
    for (double d : samples) array.push_back(d);
    Json back = Json::parse(JsonText(array));
    for (std::size_t i = 0; i < samples.size(); ++i)
        ASSERT_EQ(std::bit_cast<uint64_t>(back[i].get<double>()), std::bit_cast<uint64_t>(samples[i]));
}

// ---- the project as JSON -----------------------------------------------------

Project OddProject() {
    Project p = SampleProject();
    p.Beam(4).Span = std::bit_cast<float>(0x7FC00001u);  // NaN with a payload
    p.Beam(4).H = -std::numeric_limits<float>::infinity();
    p.Beam(4).Zx = std::bit_cast<double>(0xFFF8000000000123ull);
    return p;
}

TEST(ProjectJson, FieldsAreNamedAsTheRecordsAndNothingIsLost) {
    Project p = OddProject();
    Json j = ProjectToJson(p);
    EXPECT_EQ(j["settings"]["UnitMode"], 2);
    EXPECT_EQ(j["beams"].size(), 50u);
    EXPECT_EQ(j["aux"].size(), 50u);
    const Json& b1 = j["beams"][0];
    EXPECT_EQ(b1["MemberName"], "大梁Ｇ1");
    EXPECT_EQ(b1["Allowables"]["Fs"], FloatAsJsonNumber(0.9237604f));
    EXPECT_EQ(b1["Material"]["Density"], 0.00785);
    EXPECT_EQ(b1["LoadLengths"].size(), 20u);
    EXPECT_EQ(b1["LoadLengths"][3].size(), 4u);
    EXPECT_EQ(j["beams"][1]["GradeName"], (Json{{"bytes", "534e81ff85"}}));
    EXPECT_EQ(j["beams"][3]["Span"], (Json{{"float", "7fc00001"}}));
    EXPECT_EQ(j["beams"][3]["H"], (Json{{"float", "ff800000"}}));
    EXPECT_EQ(j["beams"][3]["Zx"], (Json{{"double", "fff8000000000123"}}));
    EXPECT_EQ(j["aux"][0]["Reserved"].get<std::string>().substr(0, 8), "01080f16");
    EXPECT_EQ(j["aux"][0]["ReservedTexts"][3], "予備");

    std::string before, after;
    ASSERT_TRUE(SerializeProject(p, before));
    Project back;
    std::vector<std::string> errors;
    ASSERT_TRUE(ProjectFromJson(Json::parse(JsonText(j)), back, errors)) << errors.front();
    ASSERT_TRUE(SerializeProject(back, after));
    EXPECT_EQ(after, before);
}

TEST(ProjectJson, MissingOrIllTypedFieldsAreRefusedByName) {
    const Json good = ProjectToJson(SampleProject());
    struct Case {
        const char* name;
        std::function<void(Json&)> edit;
        const char* fault;
    } cases[] = {
        {"not an object", [](Json& j) { j = Json::array(); }, "the document: must be an object"},
        {"missing block", [](Json& j) { j.erase("aux"); }, "aux: missing"},
        {"unknown field", [](Json& j) { j["beams"][2]["Spam"] = 1; }, "beams[2].Spam: unknown field"},
        {"missing field", [](Json& j) { j["beams"][7].erase("Span"); }, "beams[7].Span: missing"},
        {"missing nested field", [](Json& j) { j["beams"][0]["Material"].erase("G"); }, "beams[0].Material.G: missing"},
        {"text as number", [](Json& j) { j["beams"][0]["MemberName"] = 5; }, "beams[0].MemberName: must be a string"},
        {"bad bytes", [](Json& j) { j["settings"]["ReportHeading"] = Json{{"bytes", "abc"}}; },
         "settings.ReportHeading: must be a string or"},
        {"float as text", [](Json& j) { j["beams"][1]["Span"] = "6.0"; }, "beams[1].Span: must be a number or"},
        {"float bits too short", [](Json& j) { j["beams"][1]["B"] = Json{{"float", "7fc0"}}; }, "beams[1].B: must be a number"},
        {"float too large", [](Json& j) { j["beams"][1]["B"] = 1e39; }, "beams[1].B: lies outside the range of a float"},
        {"double as bool", [](Json& j) { j["beams"][1]["Ix"] = true; }, "beams[1].Ix: must be a number"},
        {"int16 as real", [](Json& j) { j["beams"][1]["LoadCount"] = 2.0; }, "beams[1].LoadCount: must be a whole number"},
        {"int16 too large", [](Json& j) { j["settings"]["BeamCount"] = 40000; }, "settings.BeamCount: must lie within -32768 to 32767"},
        {"int32 too small", [](Json& j) { j["beams"][0]["SpanRatioLong"] = -3000000000LL; }, "beams[0].SpanRatioLong: must lie within"},
        {"short load array", [](Json& j) { j["beams"][4]["LoadValue"].erase(19); }, "beams[4].LoadValue: must be an array of 20"},
        {"load lengths of three", [](Json& j) { j["beams"][4]["LoadLengths"][6].erase(3); }, "beams[4].LoadLengths[6]: must be an array of 4"},
        {"a load length as text", [](Json& j) { j["beams"][4]["LoadLengths"][6][1] = "x"; }, "beams[4].LoadLengths[6][1]: must be a number"},
        {"49 beams", [](Json& j) { j["beams"].erase(49); }, "beams: must be an array of 50"},
        {"reserved of 159 bytes", [](Json& j) { j["aux"][9]["Reserved"] = std::string(318, '0'); }, "aux[9].Reserved: must be a hex string of 160 bytes"},
        {"reserved not hex", [](Json& j) { j["aux"][9]["Reserved"] = std::string(320, 'g'); }, "aux[9].Reserved: must be a hex string"},
        {"19 reserved texts", [](Json& j) { j["aux"][0]["ReservedTexts"].erase(0); }, "aux[0].ReservedTexts: must be an array of 20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json j = good;
        c.edit(j);
        Project p;
        p.Settings.FirstPageNumber = 99;
        std::vector<std::string> errors;
        EXPECT_FALSE(ProjectFromJson(j, p, errors));
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.front().find(c.fault), std::string::npos) << errors.front();
        EXPECT_EQ(p.Settings.FirstPageNumber, 99) << "nothing is taken from a refused document";
    }
}

// ---- through the program -------------------------------------------------------

using clitest::RunCli;

Project RandomProject(unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<uint32_t> bits;
    auto f = [&] { return std::bit_cast<float>(bits(rng)); };
    auto d = [&] { return std::bit_cast<double>((uint64_t{bits(rng)} << 32) | bits(rng)); };
    Project p = SampleProject();
    for (BeamRecord& b : p.Beams) {
        for (float* x : {&b.B, &b.H, &b.tw, &b.tf, &b.r, &b.Span, &b.BucklingLength, &b.Allowables.Ft,
                         &b.Allowables.Fb, &b.Allowables.Fs, &b.Material.E, &b.Material.G, &b.Material.Poisson,
                         &b.Material.Density, &b.F, &b.DeflLimitLong, &b.DeflLimitShort, &b.IxPercent,
                         &b.ZxPercent, &b.AsxPercent, &b.MomentPos})
            *x = f();
        for (double* x : {&b.Ix, &b.Zx, &b.A, &b.Asx, &b.iy, &b.SectionConstant, &b.SelfWeight}) *x = d();
        b.SpanRatioLong = static_cast<int32_t>(bits(rng));
        b.SizeIndex = static_cast<int16_t>(bits(rng));
        for (int k = 0; k < MaxLoads; ++k) {
            b.LoadType[k] = static_cast<int16_t>(bits(rng));
            b.LoadValue[k] = f();
            b.LoadHeight[k] = f();
            for (float& l : b.LoadLengths[k]) l = f();
        }
    }
    for (BeamAuxRecord& a : p.Aux) {
        a.TableType = static_cast<int32_t>(bits(rng));
        for (uint8_t& r : a.Reserved) r = static_cast<uint8_t>(bits(rng));
    }
    return p;
}

TEST(DumpLoad, DumpThenLoadReproducesTheFileByteForByte) {
    TempFolder dir;
    std::vector<Project> projects = {SampleProject(), OddProject(), RandomProject(1), RandomProject(2)};
    Project plain;
    plain.Settings = {0, 3, "", 2, 1};
    projects.push_back(plain);
    for (std::size_t i = 0; i < projects.size(); ++i) {
        SCOPED_TRACE("project " + std::to_string(i));
        std::string tav = dir.File("p.Tav"), json = dir.File("p.json"), again = dir.File("again.Tav");
        ASSERT_TRUE(WriteProjectFile(tav, projects[i]));
        clitest::Run dump = RunCli({"dump", tav});
        ASSERT_EQ(dump.exitCode, 0) << dump.err;
        EXPECT_EQ(dump.err, "");
        WriteBytes(json, dump.out);
        clitest::Run load = RunCli({"load", json, "-o", again});
        ASSERT_EQ(load.exitCode, 0) << load.err;
        EXPECT_EQ(ReadBytes(again), ReadBytes(tav));
    }
}

// A dump carries its format number; one written before the number existed has
// none and still loads; a number this program does not know is refused by name.
TEST(DumpLoad, LoadTakesFormatOneAndDumpsWithoutAFormat) {
    TempFolder dir;
    const std::string tav = dir.File("p.Tav"), out = dir.File("out.Tav");
    Project sample = SampleProject();
    ASSERT_TRUE(WriteProjectFile(tav, sample));
    const Json dumped = Json::parse(RunCli({"dump", tav}).out);
    ASSERT_EQ(dumped.begin().key(), "format");
    EXPECT_EQ(dumped["format"], 1);
    Json older = dumped;
    older.erase("format");
    older.erase("units");
    Json later = dumped;
    later["format"] = 2;
    Json worded = dumped;
    worded["format"] = "1";
    for (const Json& accepted : {dumped, older}) {
        WriteBytes(dir.File("in.json"), JsonText(accepted));
        const clitest::Run r = RunCli({"load", dir.File("in.json"), "-o", out});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(ReadBytes(out), ReadBytes(tav));
    }
    const std::pair<Json, const char*> refused[] = {{later, "format 2 is not one this program reads"},
                                                    {worded, "format \"1\" is not one"}};
    for (const auto& [doc, message] : refused) {
        WriteBytes(out, "old contents");
        WriteBytes(dir.File("in.json"), JsonText(doc));
        const clitest::Run r = RunCli({"load", dir.File("in.json"), "-o", out});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_EQ(ReadBytes(out), "old contents");
    }
}

TEST(DumpLoad, DumpShowsTextsAsUtf8AndFloatsShortest) {
    TempFolder dir;
    Project p = SampleProject();
    p.Beam(5).Span = 0.1f;
    ASSERT_TRUE(WriteProjectFile(dir.File("p.Tav"), p));
    clitest::Run dump = RunCli({"dump", dir.File("p.Tav")});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_NE(dump.out.find("\"MemberName\": \"大梁Ｇ1\""), std::string::npos);
    EXPECT_NE(dump.out.find("\"ReportHeading\": \"梁断面算定結果\""), std::string::npos);
    EXPECT_NE(dump.out.find("\"Span\": 0.1,"), std::string::npos);
    EXPECT_NE(dump.out.find("\"Poisson\": 0.3,"), std::string::npos);
    EXPECT_NE(dump.out.find("\"GradeName\": {\n        \"bytes\": \"534e81ff85\"\n      }"), std::string::npos);
    EXPECT_EQ(Json::parse(dump.out)["beams"][4]["Span"], 0.1);
}

TEST(DumpLoad, DumpRefusesFilesThatAreNoProjects) {
    TempFolder dir;
    std::string good;
    ASSERT_TRUE(SerializeProject(SampleProject(), good));
    std::string wrongCount = good;
    wrongCount[21] = 51;
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"empty", "", "not a ZOLK-Tav project file"},
        {"foreign", "\x03\x00" "abc\x03\x00xyz", "not a ZOLK-Tav project file"},
        {"cut", good.substr(0, 30000), "damaged project file: it ends at byte 30000"},
        {"BeamCount 51", wrongCount, "damaged project file: BeamCount is 51"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir.File("bad.Tav"), c.bytes);
        clitest::Run r = RunCli({"dump", dir.File("bad.Tav")});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(dir.File("bad.Tav") + ": " + c.message), std::string::npos) << r.err;
    }
    clitest::Run missing = RunCli({"dump", dir.File("none.Tav")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("none.Tav: file not found"), std::string::npos) << missing.err;
    EXPECT_EQ(RunCli({"dump"}).exitCode, 2);
    EXPECT_EQ(RunCli({"dump", "a", "b"}).exitCode, 2);
}

TEST(DumpLoad, LoadRefusesBadDocumentsAndLeavesTheOutputAlone) {
    TempFolder dir;
    std::string out = dir.File("out.Tav");
    WriteBytes(out, "old contents");
    Json good = ProjectToJson(SampleProject());
    Json noSpan = good;
    noSpan["beams"][3].erase("Span");
    Json tooMany = good;
    tooMany["settings"]["BeamCount"] = 51;
    Json emoji = good;
    emoji["beams"][0]["MemberName"] = "\xF0\x9F\x98\x80";
    Json nothing = Json::object();
    // The span of beam 3 as a number beyond any double.
    std::string overflowSpan = JsonText(good);
    const std::string span = "\"Span\": ";
    std::size_t at = overflowSpan.find("\"beams\"");
    for (int n = 0; n <= 2; ++n) at = overflowSpan.find(span, at) + span.size();
    overflowSpan.replace(at, overflowSpan.find(',', at) - at, "-1e999");
    std::string deep(9, '[');
    std::string wide = "{\"header\": [0";
    for (int i = 1; i < 200; ++i) wide += ", 0";
    wide += "]}";
    // 64 x 64 x 64 numbers: each array within bounds, the whole far beyond a project.
    std::string row = "[0";
    for (int i = 1; i < 64; ++i) row += ",0";
    row += "]";
    std::string plane = "[" + row;
    for (int i = 1; i < 64; ++i) plane += "," + row;
    plane += "]";
    std::string many = "[" + plane;
    for (int i = 1; i < 64; ++i) many += "," + plane;
    many += "]";
    std::string members = "{";
    for (int i = 0; i < 100; ++i) members += "\"k" + std::to_string(i) + "\": 0, ";
    members += "\"end\": 0}";
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"not JSON", "{\"header\": ", "not valid JSON"},
        {"missing field", JsonText(noSpan), "beams[3].Span: missing"},
        {"a beam count the file cannot hold", JsonText(tooMany), "cannot save: BeamCount is 51"},
        {"a name CP932 cannot hold", JsonText(emoji), "beam slot 1 MemberName holds characters"},
        {"empty object", JsonText(nothing), "header: missing"},
        {"a number no double holds", "{\"header\": 1e400}", "header: [json.exception.out_of_range.406] number overflow"},
        {"an overflow deep inside", overflowSpan, "beams[2].Span: [json.exception.out_of_range.406]"},
        {"a big integer", "{\"settings\": {\"BeamCount\": 1e30}}", "settings.BeamCount: must be a whole number"},
        {"nesting deeper than a project", deep, "nested deeper than a project"},
        {"an array longer than any of a project", wide, "header[64]: more elements than any array"},
        {"an object with more members than any", members, "more members than any object of a project"},
        {"more values than a project", many, "[15][47][63]: more values than a project has"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir.File("in.json"), c.text);
        clitest::Run r = RunCli({"load", dir.File("in.json"), "-o", out});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(ReadBytes(out), "old contents");
    }
    clitest::Run missing = RunCli({"load", dir.File("none.json"), "-o", out});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("none.json: file not found"), std::string::npos);
    EXPECT_EQ(RunCli({"load", dir.File("in.json")}).exitCode, 2) << "-o is required";
    EXPECT_EQ(dir.EntryCount(), 2u) << "no temporary files are left";
}

TEST(DumpLoad, LoadReportsEveryFaultUpToALimit) {
    TempFolder dir;
    Json j = ProjectToJson(SampleProject());
    for (Json& b : j["beams"]) b.erase("Span");
    WriteBytes(dir.File("in.json"), JsonText(j));
    clitest::Run r = RunCli({"load", dir.File("in.json"), "-o", dir.File("out.Tav")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("(50 faults)"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("beams[0].Span: missing"), std::string::npos);
    EXPECT_NE(r.err.find("beams[19].Span: missing"), std::string::npos);
    EXPECT_EQ(r.err.find("beams[20].Span"), std::string::npos);
    EXPECT_NE(r.err.find("... and 30 more"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.Tav")));
}

// ---- the beam extension ------------------------------------------------------

Project WithExtensions() {
    Project p = SampleProject();
    p.AuxOf(1).Extension.MomentAtMax = true;
    p.AuxOf(2).Extension.LbGiven = false;
    p.AuxOf(2).Extension.CheckOptions = {true, true, false};
    return p;
}

TEST(DumpLoad, TheExtensionIsShownAsItsFieldsAndItsTextEmpty) {
    TempFolder dir;
    Project p = WithExtensions();
    ASSERT_TRUE(WriteProjectFile(dir.File("p.Tav"), p));
    clitest::Run dump = RunCli({"dump", dir.File("p.Tav")});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const Json j = Json::parse(dump.out);
    const Json& a1 = j["aux"][0];
    const Json& a2 = j["aux"][1];
    EXPECT_EQ(a1["MomentAtMax"], true);
    EXPECT_FALSE(a1.contains("LbGiven"));
    EXPECT_FALSE(a1.contains("CheckOptions"));
    EXPECT_EQ(a2["LbGiven"], false);
    EXPECT_EQ(a2["CheckOptions"], Json::parse(R"({"FbRule": "2005", "ThickPlateF": true, "SICodeF": false})"));
    // Slot 3 has none; the sample's text 20 is taken, so the extension went to 19, shown empty.
    EXPECT_FALSE(j["aux"][2].contains("MomentAtMax"));
    EXPECT_EQ(a1["ReservedTexts"][18], "");
    EXPECT_EQ(a1["ReservedTexts"][19], "x");
    EXPECT_EQ(a1["ReservedTexts"][3], "予備");

    // dump then load reproduces the file.
    WriteBytes(dir.File("p.json"), dump.out);
    clitest::Run load = RunCli({"load", dir.File("p.json"), "-o", dir.File("again.Tav")});
    ASSERT_EQ(load.exitCode, 0) << load.err;
    EXPECT_EQ(ReadBytes(dir.File("again.Tav")), ReadBytes(dir.File("p.Tav")));
}

// "CMQ一覧を印刷する" is a setting of the project: shown in "settings" when on,
// its text empty in the reserved texts, and written back where it stood.
TEST(DumpLoad, TheCmqListSwitchIsASettingAndComesBackByteForByte) {
    TempFolder dir;
    Project p = SampleProject();
    p.Settings.PrintCmqPage = true;
    ASSERT_TRUE(WriteProjectFile(dir.File("p.Tav"), p));
    clitest::Run dump = RunCli({"dump", dir.File("p.Tav")});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    Json j = Json::parse(dump.out);
    EXPECT_EQ(j["settings"]["PrintCmqPage"], true);
    EXPECT_EQ(j["aux"][MaxBeams - 1]["ReservedTexts"][18], "");
    EXPECT_EQ(dump.out.find("ZOLKTAV-PRJ"), std::string::npos);
    WriteBytes(dir.File("p.json"), dump.out);
    clitest::Run load = RunCli({"load", dir.File("p.json"), "-o", dir.File("again.Tav")});
    ASSERT_EQ(load.exitCode, 0) << load.err;
    EXPECT_EQ(ReadBytes(dir.File("again.Tav")), ReadBytes(dir.File("p.Tav")));

    struct Case {
        Json value;  // null: the field left out
        bool ok;
        bool on;
    };
    for (const Case& c : {Case{Json(false), true, false}, Case{Json(nullptr), true, false},
                          Case{Json(1), false, false}, Case{Json("yes"), false, false}}) {
        SCOPED_TRACE(c.value.dump());
        Json edited = j;
        edited["settings"]["PrintCmqPage"] = c.value;
        WriteBytes(dir.File("e.json"), JsonText(edited));
        const std::string out = dir.File("e.Tav");
        clitest::Run r = RunCli({"load", dir.File("e.json"), "-o", out});
        ASSERT_EQ(r.exitCode, c.ok ? 0 : 2) << r.err;
        if (!c.ok) {
            EXPECT_NE(r.err.find("settings.PrintCmqPage: must be true, false or null"), std::string::npos) << r.err;
            continue;
        }
        Project back;
        ASSERT_TRUE(ReadProjectFile(out, back));
        EXPECT_EQ(back.Settings.PrintCmqPage, c.on);
    }

    // Off, the dump has no such field: the dump of an older project is unchanged.
    p.Settings.PrintCmqPage = false;
    ASSERT_TRUE(WriteProjectFile(dir.File("off.Tav"), p));
    clitest::Run off = RunCli({"dump", dir.File("off.Tav")});
    EXPECT_FALSE(Json::parse(off.out)["settings"].contains("PrintCmqPage"));
}

TEST(DumpLoad, LoadTakesTheFieldsInOneCanonicalForm) {
    TempFolder dir;
    Project want = WithExtensions();
    ASSERT_TRUE(WriteProjectFile(dir.File("want.Tav"), want));
    Json j = ProjectToJson(SampleProject());
    j["aux"][0]["MomentAtMax"] = true;
    j["aux"][0]["LbGiven"] = nullptr;  // null: not set
    j["aux"][1]["CheckOptions"] = Json::parse(R"({"SICodeF": false, "ThickPlateF": true, "FbRule": "2005"})");
    j["aux"][1]["LbGiven"] = false;
    // An extension typed as a reserved text is read as a file's is; the fields win over it.
    j["aux"][1]["ReservedTexts"][0] = "ZOLKTAV-EXT/1 {\"MomentAtMax\":false,\"LbGiven\":true}";
    WriteBytes(dir.File("in.json"), JsonText(j));
    clitest::Run load = RunCli({"load", dir.File("in.json"), "-o", dir.File("out.Tav")});
    ASSERT_EQ(load.exitCode, 0) << load.err;
    EXPECT_EQ(ReadBytes(dir.File("out.Tav")), ReadBytes(dir.File("want.Tav")));
}

TEST(DumpLoad, LoadRefusesIllTypedExtensionFieldsByName) {
    TempFolder dir;
    Json j = ProjectToJson(SampleProject());
    j["aux"][0]["MomentAtMax"] = 1;
    j["aux"][1]["CheckOptions"] = Json::parse(R"({"FbRule": "2005"})");
    j["aux"][2]["Moment"] = true;
    j["aux"][3]["ReservedTexts"][5] = "ZOLKTAV-EXT/7 {}";
    WriteBytes(dir.File("in.json"), JsonText(j));
    clitest::Run r = RunCli({"load", dir.File("in.json"), "-o", dir.File("out.Tav")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("aux[0].MomentAtMax: must be true or false"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("aux[1].CheckOptions: \"ThickPlateF\" is missing"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("aux[2].Moment: unknown field"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("aux[3].ReservedTexts: its extension is of version 7"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.Tav")));
}

TEST(DumpLoad, DumpRefusesADamagedExtensionNamingTheBeam) {
    TempFolder dir;
    std::string bytes;
    ASSERT_TRUE(SerializeProject(SampleProject(), bytes));
    // Reserved text 20 of slot 1 is "x" in the sample: make it a broken extension of the same length.
    const std::string x = std::string("\x01\x00", 2) + "x";
    // Each auxiliary slot: 164 bytes, 18 empty texts, "予備" (4 bytes) and "x".
    const std::size_t at = bytes.find(x, bytes.size() - 50 * (164 + 18 * 2 + 6 + 3));
    ASSERT_NE(at, std::string::npos);
    const std::string broken = "ZOLKTAV-EXT/1 {";
    bytes.replace(at, x.size(), std::string(1, char(broken.size())) + '\0' + broken);
    WriteBytes(dir.File("bad.Tav"), bytes);
    clitest::Run r = RunCli({"dump", dir.File("bad.Tav")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("damaged project file: beam 1 (大梁Ｇ1): its extension is damaged"), std::string::npos)
        << r.err;
}

// ---- member conditions --------------------------------------------------------

Project WithMember() {
    Project p = SampleProject();
    for (int n : {4, 5}) {
        p.Beam(n).SupportType = SimpleSupport;
        p.Beam(n).ShortTerm = 0;
    }
    MemberConditions m;
    m.Ends = MemberEnds::FixedPin;
    m.Fixity = 0.75;
    m.LongEndMoments = std::array<double, 2>{-3.25, 0.5};
    m.SeismicEndMoments = std::array<double, 2>{-8, 7.5};
    m.Braces = {1.5, 3.1};
    p.AuxOf(4).Extension.Member = m;
    p.AuxOf(5).Extension.Member = MemberConditions{};
    return p;
}

TEST(DumpLoad, MemberConditionsDumpAsTheirFieldsAndLoadBackByteForByte) {
    TempFolder dir;
    Project p = WithMember();
    ASSERT_TRUE(WriteProjectFile(dir.File("p.Tav"), p));
    clitest::Run dump = RunCli({"dump", dir.File("p.Tav")});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const Json j = Json::parse(dump.out);
    EXPECT_EQ(j["aux"][3]["Member"],
              Json::parse(R"({"Ends": "fixed-pin", "Fixity": 0.75, "LongEndMoments": [-3.25, 0.5],
                              "SeismicEndMoments": [-8, 7.5], "Braces": [1.5, 3.1], "BracingInVerdict": false})"));
    EXPECT_EQ(j["aux"][4]["Member"]["Ends"], "pin-pin");
    EXPECT_FALSE(j["aux"][5].contains("Member"));
    WriteBytes(dir.File("p.json"), dump.out);
    clitest::Run load = RunCli({"load", dir.File("p.json"), "-o", dir.File("again.Tav")});
    ASSERT_EQ(load.exitCode, 0) << load.err;
    EXPECT_EQ(ReadBytes(dir.File("again.Tav")), ReadBytes(dir.File("p.Tav")));
}

TEST(DumpLoad, LoadRefusesBadMemberConditionsNamingTheField) {
    struct Case {
        int slot;
        const char* member;
        const char* message;
    };
    const Case cases[] = {
        {3, R"({"Ends": "hinged"})", "aux[3].Member: Ends \"hinged\" is not an end condition"},
        {3, R"({"Fixity": 1.2})", "aux[3].Member: Fixity must be a number from 0 to 1"},
        {3, R"({"Braces": [3, 2]})", "aux[3].Member: Braces must be in ascending order"},
        {3, R"({"Braces": [0]})", "aux[3].Member: Braces: 0 m is not inside the span"},
        {3, R"({"Braces": [99]})", "aux[3].Member: Braces: 99 m is not inside the span of"},
        {3, R"({"LongEndMoments": [1, "x"]})", "aux[3].Member: LongEndMoments must be a number"},
        {0, R"({"Ends": "fixed-fixed"})", "aux[0].Member: member conditions apply to simple beams only"},
        {3, R"({"SeismicEndMoments": [1, -1]})", "aux[3].Member: SeismicEndMoments cannot go with a beam"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        TempFolder dir;
        Json j = ProjectToJson(SampleProject());
        j["beams"][3]["SupportType"] = 0;
        j["beams"][3]["ShortTerm"] = std::string(c.message).find("Seismic") != std::string::npos ? 1 : 0;
        j["aux"][c.slot]["Member"] = Json::parse(c.member);
        WriteBytes(dir.File("in.json"), JsonText(j));
        clitest::Run r = RunCli({"load", dir.File("in.json"), "-o", dir.File("out.Tav")});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.Tav")));
    }
}

}  // namespace
}  // namespace zolk::cli
