// What `check`, `check --json` and `dump` print for fixed projects, against the
// output kept in tests/cli/golden/ (the examples' dump is their JSON in
// examples/): made faster, the commands must still print every byte as
// before. After a deliberate change of an output, write the files again with
//   ZOLK_UPDATE_GOLDEN=1 build/tests/test_cli --gtest_filter='GoldenOutput*'
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../bench/bench_projects.h"
#include "cli/cli_runner.h"
#include "storage/project_file.h"

namespace zolk {
namespace {

namespace fs = std::filesystem;
const std::string GoldenDir = ZOLK_SOURCE_DIR "/tests/cli/golden/";

void ExpectSame(const std::string& path, const std::string& actual) {
    if (std::getenv("ZOLK_UPDATE_GOLDEN") && path.rfind(GoldenDir, 0) == 0) {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    ASSERT_TRUE(fs::exists(path)) << "no golden file " << path << " (ZOLK_UPDATE_GOLDEN=1 writes it)";
    const std::string expected = clitest::ReadWhole(path);
    if (expected == actual) return;
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    const std::size_t from = at < 80 ? 0 : at - 80;
    ADD_FAILURE() << path << " differs at byte " << at << "\n  expected: ..." << expected.substr(from, 160)
                  << "\n  actual:   ..." << actual.substr(from, 160);
}

// Texts that are not plain CP932, reserved texts in use, values that are not
// finite and a beam of every section kind: every way `dump` writes a field.
Project OddProject() {
    Project p = bench::FiftyBeamProject(ZOLK_SOURCE_DIR);
    p.Settings.BeamCount = 6;
    p.Settings.ReportHeading = Cp932ToUtf8(std::string("heading \xFF\x81 end"));
    for (int n = 1; n <= 6; ++n) {
        BeamRecord& b = p.Beam(n);
        b.SectionKind = static_cast<int16_t>(n - 1);
        b.GradeName = Cp932ToUtf8(std::string("SN\x82\xA0\x80", 5));
        p.AuxOf(n).ReservedTexts[static_cast<std::size_t>(n)] = "予備 " + std::to_string(n);
        p.AuxOf(n).Reserved[static_cast<std::size_t>(n)] = static_cast<uint8_t>(n * 37);
    }
    p.Beam(2).Ix = std::nanf("");
    p.Beam(3).LoadValue[4] = INFINITY;
    p.Beam(4).Material.E = -std::numeric_limits<double>::infinity();
    return p;
}

TEST(GoldenOutput, CheckAndDumpPrintWhatTheyPrinted) {
    const fs::path dir = fs::temp_directory_path() / ("zolk_golden_" + std::to_string(getpid()));
    fs::create_directories(dir);
    struct Case {
        std::string name, file;
    };
    std::vector<Case> cases;
    for (const char* example : {"office-floor", "workshop-conventional"})
        cases.push_back({example, std::string(ZOLK_SOURCE_DIR) + "/examples/" + example + ".Tav"});
    const std::pair<const char*, Project> made[] = {
        {"fifty-beams", bench::FiftyBeamProject(ZOLK_SOURCE_DIR)},
        {"odd-texts", OddProject()},
    };
    for (const auto& [name, project] : made) {
        Project copy = project;
        ASSERT_GT(copy.Settings.BeamCount, 0);
        const std::string file = (dir / (std::string(name) + ".Tav")).string();
        ASSERT_TRUE(WriteProjectFile(file, copy));
        cases.push_back({name, file});
    }
    // The JSON names the file; the kept output names it without its folder.
    auto withoutFolder = [](std::string out, const std::string& file) {
        const std::string bare = fs::path(file).filename().string();
        for (std::size_t at; (at = out.find(file)) != std::string::npos;) out.replace(at, file.size(), bare);
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool example = c.file.find("/examples/") != std::string::npos;
        ExpectSame(GoldenDir + c.name + ".check.txt", clitest::RunCli({"check", c.file}).out);
        ExpectSame(GoldenDir + c.name + ".check.json", withoutFolder(clitest::RunCli({"check", "--json", c.file}).out, c.file));
        const std::string dumped = clitest::RunCli({"dump", c.file}).out;
        ExpectSame(example ? std::string(ZOLK_SOURCE_DIR) + "/examples/" + c.name + ".json"
                           : GoldenDir + c.name + ".dump.json",
                   dumped);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zolk
