#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/cli_runner.h"
#include "common/cp932.h"
#include "model/units.h"
#include "storage/project_file.h"

namespace zolk {
namespace {

using nlohmann::json;

std::string Example(const char* name) { return std::string(ZOLK_SOURCE_DIR) + "/examples/" + name + ".Tav"; }

std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("zolk-diagram-" + std::to_string(::getpid()) + "-" + name);
}

// The values of a float field of check --json, as the float it is.
float F(const json& v) { return static_cast<float>(v.get<double>()); }

// For every beam of the examples the diagram at the check's points is the check.
TEST(DiagramCommand, ChecksPointsEqualCheckJsonForEveryExampleBeam) {
    // The check options (which may change F and so the section) go to both alike.
    const std::vector<std::string> optionSets[] = {{}, {"--fb-rule", "2005", "--thick-plate-f", "--si-code-f"}};
    for (const std::vector<std::string>& options : optionSets)
    for (const char* name : {"office-floor", "workshop-conventional"}) {
        SCOPED_TRACE(std::string(name) + (options.empty() ? "" : " with check options"));
        auto with = [&](std::vector<std::string> args) {
            args.insert(args.end(), options.begin(), options.end());
            return args;
        };
        const clitest::Run check = clitest::RunCli(with({"check", Example(name), "--json"}));
        ASSERT_LE(check.exitCode, 1) << check.err;
        const json checked = json::parse(check.out);
        int withNote = 0;
        for (const json& beam : checked["beams"]) {
            const int n = beam["number"].get<int>();
            SCOPED_TRACE("beam " + std::to_string(n));
            const clitest::Run run =
                clitest::RunCli(with({"diagram", Example(name), "--beam", std::to_string(n), "--json"}));
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const json d = json::parse(run.out);
            EXPECT_EQ(d["number"], n);
            EXPECT_EQ(d["MemberName"], beam["MemberName"]);
            const json& r = beam["CheckResults"];
            const bool cantilever = d["SupportType"].get<int>() == 1;
            const double span = d["Span"].get<double>(), xM = d["checked"]["xM"].get<double>();
            const json& points = d["points"];
            ASSERT_GE(points.size(), 201u);
            EXPECT_EQ(points.front()["x"].get<double>(), 0.0);
            EXPECT_EQ(points.back()["x"].get<double>(), span);
            EXPECT_EQ(F(points.front()["Q"]), F(r["QL"]));
            EXPECT_EQ(-F(points.back()["Q"]), F(r["QR"]));
            bool sawM = false, sawDelta = false;
            double prevX = -1, mMax = 0, qMax = 0, dMax = 0;
            for (const json& p : points) {
                const double x = p["x"].get<double>();
                EXPECT_GE(x, prevX);
                prevX = x;
                // Places that are floats of the file are written as such floats.
                if (F(p["x"]) == static_cast<float>(xM)) {
                    sawM = true;
                    EXPECT_EQ(F(p["M"]), cantilever ? -F(r["M"]) : F(r["M"]));
                }
                if (F(p["x"]) == (cantilever ? static_cast<float>(span) : static_cast<float>(span) / 2)) {
                    sawDelta = true;
                    EXPECT_EQ(F(p["delta"]), F(r["Delta"]));
                }
                mMax = std::max(mMax, std::fabs(p["M"].get<double>()));
                qMax = std::max(qMax, std::fabs(p["Q"].get<double>()));
                dMax = std::max(dMax, std::fabs(p["delta"].get<double>()));
            }
            EXPECT_TRUE(sawM);
            EXPECT_TRUE(sawDelta) << span;
            EXPECT_EQ(std::fabs(d["maxima"]["M"]["value"].get<double>()), mMax);
            EXPECT_EQ(std::fabs(d["maxima"]["Q"]["value"].get<double>()), qMax);
            EXPECT_EQ(std::fabs(d["maxima"]["delta"]["value"].get<double>()), dMax);
            // check names the largest moment exactly when it is beyond the judged one.
            const double judged = std::fabs(F(r["M"]));
            EXPECT_EQ(beam.contains("MaxMoment"), mMax > 1.005 * judged);
            if (beam.contains("MaxMoment")) {
                ++withNote;
                EXPECT_EQ(beam["MaxMoment"]["value"].get<double>(), d["maxima"]["M"]["value"].get<double>());
                EXPECT_NE(check.out.find("MaxMoment"), std::string::npos);
            }
        }
        if (std::string(name) == "workshop-conventional" && options.empty()) {
            // CR1 carries a point load off the middle.
            EXPECT_EQ(withNote, 1);
            const clitest::Run table = clitest::RunCli({"check", Example(name)});
            EXPECT_NE(table.out.find("note: largest moment M = 19.768 t*m at x = 3.200 m"), std::string::npos)
                << table.out;
        }
    }
}

std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field += '"', ++i;
            else if (c == '"') quoted = false;
            else field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row.push_back(field);
            field.clear();
            rows.push_back(row);
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    EXPECT_TRUE(field.empty() && row.empty()) << "the last line ends in CRLF";
    return rows;
}

TEST(DiagramCommand, CsvReadsBackInTheOutputUnit) {
    // office-floor prints in SI: the check's M times 9.80665 at mid-span.
    const clitest::Run run = clitest::RunCli({"diagram", Example("office-floor"), "--beam", "1", "--csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.out.rfind("\xEF\xBB\xBF", 0), 0u);
    const auto rows = ReadCsv(run.out.substr(3));
    ASSERT_GT(rows.size(), 200u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"x (m)", "M (kN･m)", "Q (kN)", "δ (cm)"}));
    const json check = json::parse(clitest::RunCli({"check", Example("office-floor"), "--json"}).out);
    const json d = json::parse(clitest::RunCli({"diagram", Example("office-floor"), "--beam", "1", "--json"}).out);
    ASSERT_EQ(rows.size(), d["points"].size() + 1);
    const float k = 9.80665f;
    const float M = F(check["beams"][0]["CheckResults"]["M"]);
    bool found = false;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 4u);
        EXPECT_NEAR(std::stod(rows[i][0]), d["points"][i - 1]["x"].get<double>(), 1e-6);
        if (std::stod(rows[i][0]) == 3.6) {
            found = true;
            EXPECT_EQ(std::stof(rows[i][1]), M * k);
        }
    }
    EXPECT_TRUE(found);

    const clitest::Run sjis =
        clitest::RunCli({"diagram", Example("office-floor"), "--beam", "1", "--csv", "--encoding", "cp932"});
    ASSERT_EQ(sjis.exitCode, 0);
    EXPECT_EQ(Cp932ToUtf8(sjis.out), run.out.substr(3));
}

TEST(DiagramCommand, Pictures) {
    for (const char* ext : {"svg", "png", "pdf"}) {
        SCOPED_TRACE(ext);
        const auto out = TempPath(std::string("beam.") + ext);
        const clitest::Run run =
            clitest::RunCli({"diagram", Example("workshop-conventional"), "--beam", "3", "-o", out.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string bytes = clitest::ReadWhole(out);
        std::filesystem::remove(out);
        if (std::string(ext) == "svg") {
            EXPECT_NE(bytes.find("<svg"), std::string::npos);
            EXPECT_NE(bytes.find("曲げモーメント M (t･m)"), std::string::npos);
            EXPECT_NE(bytes.find("は算定位置の値を超えています"), std::string::npos);
        } else if (std::string(ext) == "png") {
            EXPECT_EQ(bytes.rfind("\x89PNG\r\n\x1a\n", 0), 0u);
        } else {
            EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
            const auto pdf = TempPath("text.pdf");
            {
                std::ofstream f(pdf, std::ios::binary);
                f << bytes;
            }
            const std::string txt = TempPath("text.txt").string();
            ASSERT_EQ(std::system(("pdftotext " + clitest::Quoted(pdf.string()) + " " + clitest::Quoted(txt)).c_str()), 0);
            const std::string text = clitest::ReadWhole(txt);
            std::filesystem::remove(pdf);
            std::filesystem::remove(txt);
            EXPECT_NE(text.find("せん断力 Q"), std::string::npos) << text;
            // The text layer may give the half-width middle dot as U+00B7.
            EXPECT_NE(text.find("Mmax = 19.768 t"), std::string::npos) << text;
            EXPECT_NE(text.find("m (x = 3.200 m)"), std::string::npos) << text;
        }
    }
}

// The values printed on the picture are in the check's sign: a cantilever's
// root moment under downward loads is positive (1 t at 1.5 m and 2 t at 3 m:
// 7.5 t·m), though the plot draws it on the tension side.
TEST(DiagramCommand, CantileverMomentPrintsInTheChecksSign) {
    Project p;
    p.Settings.BeamCount = 1;
    BeamRecord& b = p.Beam(1);
    b.MemberName = "C1";
    b.SectionKind = KindDirect;
    b.Ix = 23500;
    b.Zx = 1170;
    b.A = 83.37;
    b.Asx = 29.92;
    b.F = 2.4f;
    SetMaterialConstants(b.Material, 0);
    b.SupportType = CantileverSupport;
    b.Span = b.BucklingLength = 3;
    b.IxPercent = b.ZxPercent = b.AsxPercent = 100;
    b.IgnoreSelfWeight = 1;
    b.LoadCount = 2;
    b.LoadType[0] = b.LoadType[1] = PointLoad;
    b.LoadValue[0] = 1;
    b.LoadValue[1] = 2;
    b.LoadLengths[0] = {1.5f, 0, 0, 0};
    b.LoadLengths[1] = {3, 0, 0, 0};
    const auto file = TempPath("cantilever.Tav");
    ASSERT_TRUE(WriteProjectFile(file.string(), p).ok);
    const auto out = TempPath("cantilever.svg");
    const clitest::Run run = clitest::RunCli({"diagram", file.string(), "--beam", "1", "-o", out.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string svg = clitest::ReadWhole(out);
    EXPECT_NE(svg.find("Mmax = 7.500 t"), std::string::npos);
    EXPECT_EQ(svg.find("Mmax = -7.500"), std::string::npos);
    std::filesystem::remove(out);
    std::filesystem::remove(file);
}

TEST(DiagramCommand, BadArgumentsWriteNothing) {
    const auto out = TempPath("never.png");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::string p = Example("office-floor");
    const Case cases[] = {
        {{"diagram", p}, "missing --beam"},
        {{"diagram", p, "--beam", "9"}, "no beam '9'"},
        {{"diagram", p, "--beam", "0"}, "no beam '0'"},
        {{"diagram", p, "--beam", "x1"}, "no beam 'x1'"},
        {{"diagram", p, "--beam", "1", "--points", "0"}, "--points"},
        {{"diagram", p, "--beam", "1", "--csv", "--json"}, "exclude"},
        {{"diagram", p, "--beam", "1", "--encoding", "cp932"}, "--encoding goes with --csv"},
        {{"diagram", p, "--beam", "1", "--csv", "--encoding", "latin1"}, "unknown encoding"},
        {{"diagram", p, "--beam", "1", "-o", TempPath("never.gif").string()}, ".svg, .png or .pdf"},
        {{"diagram", p + ".missing", "--beam", "1", "-o", out.string()}, "missing"},
    };
    for (const Case& c : cases) {
        const clitest::Run run = clitest::RunCli(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(TempPath("never.gif")));
}

TEST(CheckCsv, OneRowABeamUnderAJapaneseHeader) {
    const clitest::Run run = clitest::RunCli({"check", Example("office-floor"), "--csv"});
    EXPECT_EQ(run.exitCode, 1);  // G4 is NG, as with the table
    ASSERT_EQ(run.out.rfind("\xEF\xBB\xBF", 0), 0u);
    const auto rows = ReadCsv(run.out.substr(3));
    const json check = json::parse(clitest::RunCli({"check", Example("office-floor"), "--json"}).out);
    ASSERT_EQ(rows.size(), check["beams"].size() + 1);
    const std::vector<std::string>& head = rows[0];
    ASSERT_EQ(head.size(), 25u);
    EXPECT_EQ(head[0], "No");
    EXPECT_EQ(head[1], "部材名");
    EXPECT_EQ(head[6], "M (kN･m)");
    EXPECT_EQ(head[11], "σ/fb");
    EXPECT_EQ(head[24], "備考");
    // The figures are the ones the table shows.
    const std::vector<std::string>& g4 = rows[7];
    ASSERT_EQ(g4.size(), head.size());
    EXPECT_EQ(g4[1], "G4");
    EXPECT_EQ(g4[2], "H-250x125x6x9x8");
    EXPECT_EQ(g4[11], "1.103");
    EXPECT_EQ(g4[14], "0.220");
    EXPECT_EQ(g4[15], "3.272");
    EXPECT_EQ(g4[17], "214.0");
    EXPECT_EQ(g4[19], "NG");
    EXPECT_EQ(g4[23], "NG");
    EXPECT_EQ(rows[1][23], "OK");

    const clitest::Run sjis = clitest::RunCli({"check", Example("office-floor"), "--csv", "--encoding", "cp932"});
    EXPECT_EQ(sjis.exitCode, 1);
    EXPECT_EQ(Cp932ToUtf8(sjis.out), run.out.substr(3));
    EXPECT_EQ(clitest::RunCli({"check", Example("office-floor"), "--csv", "--json"}).exitCode, 2);
    EXPECT_EQ(clitest::RunCli({"check", Example("office-floor") + ".missing", "--csv"}).exitCode, 2);
}

}  // namespace
}  // namespace zolk
