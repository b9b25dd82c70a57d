// zolktav-cli suggest: every suggested size, put into a copy of the project by
// its plate sizes and checked with zolktav-cli check, gives the ratios and the
// verdict the suggestion gave; exit codes and refused options.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "cli/cli_runner.h"
#include "engine/beam_section.h"
#include "storage/defaults_file.h"
#include "storage/project_file.h"

namespace zolk {
namespace {

using nlohmann::json;

class SuggestCommand : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string stem = "zolk-suggest-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        defaults_ = (std::filesystem::temp_directory_path() / (stem + ".Def")).string();
        project_ = (std::filesystem::temp_directory_path() / (stem + ".Tav")).string();
        ASSERT_TRUE(WriteDefaultsFile(defaults_, BuiltInDefaults()).ok);
    }
    void TearDown() override {
        std::filesystem::remove(defaults_);
        std::filesystem::remove(project_);
    }
    static std::string Example(const char* name) {
        return std::string(ZOLK_SOURCE_DIR) + "/examples/" + name + ".Tav";
    }
    clitest::Run Suggest(std::vector<std::string> args) {
        args.insert(args.begin(), "suggest");
        args.insert(args.end(), {"--defaults", defaults_});
        return clitest::RunCli(args);
    }

    std::string defaults_, project_;
};

int SeriesKind(const std::string& name) {
    const char* names[] = {"narrow", "medium", "wide", "fixed"};
    for (int k = 0; k < 4; ++k)
        if (name == names[k]) return k;
    ADD_FAILURE() << name;
    return 0;
}

TEST_F(SuggestCommand, EverySuggestionRecheckedByTheCheckCommandGivesItsNumbers) {
    struct Case {
        const char* project;
        std::vector<std::string> options;
    };
    const Case cases[] = {
        {"office-floor", {}},
        {"office-floor", {"--series", "all", "--top", "3"}},
        {"workshop-conventional", {"--edition", "new", "--max-depth", "600"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        std::vector<std::string> args{Example(c.project), "--json"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const clitest::Run run = Suggest(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const json suggested = json::parse(run.out);

        // Each candidate goes into a beam slot of its own: the beam copied, the
        // plates of the designation put in, the properties from the section routine.
        Project p;
        ASSERT_TRUE(ReadProjectFile(Example(c.project), p).ok);
        const int stored = p.Settings.BeamCount;
        struct Placed {
            int slot;
            json candidate;
        };
        std::vector<Placed> placed;
        int slot = stored;
        for (const json& beam : suggested["beams"]) {
            const int number = beam["number"];
            EXPECT_GE(beam["candidates"].size(), 1u);
            for (const json& candidate : beam["candidates"]) {
                ASSERT_LT(slot, MaxBeams);
                ++slot;
                BeamRecord b = p.Beam(number);
                const std::string name = candidate["SectionName"];
                ASSERT_EQ(std::sscanf(name.c_str(), "H-%fx%fx%fx%fx%f", &b.H, &b.B, &b.tw, &b.tf, &b.r), 5) << name;
                b.SectionKind = static_cast<int16_t>(SeriesKind(candidate["series"]));
                const char* captions[] = {"細幅", "中幅", "広幅", "外法一定"};
                EXPECT_EQ(candidate["SeriesCaption"], captions[b.SectionKind]);
                b.SectionName = name;
                ApplySectionProperties(b);
                EXPECT_EQ(b.SelfWeight * 1000, candidate["weight"].get<double>()) << name;
                p.Beam(slot) = b;
                p.AuxOf(slot).TableType = candidate["edition"] == "new" ? 1 : 0;
                placed.push_back({slot, candidate});
            }
        }
        p.Settings.BeamCount = static_cast<int16_t>(slot);
        ASSERT_TRUE(WriteProjectFile(project_, p).ok);
        const clitest::Run check = clitest::RunCli({"check", project_, "--json", "--defaults", defaults_});
        ASSERT_LE(check.exitCode, 1) << check.err;
        const json checked = json::parse(check.out);
        for (const Placed& s : placed) {
            const json& beam = checked["beams"][static_cast<std::size_t>(s.slot - 1)];
            const json& r = beam["CheckResults"];
            const json& j = beam["BeamJudgement"];
            SCOPED_TRACE(s.candidate["SectionName"].get<std::string>());
            const float sigma = r["Sigma"], fb = r["FbCheck"], tau = r["Tau"], fs = r["FsCheck"];
            EXPECT_EQ(std::fabs(double(sigma)) / fb, s.candidate["SigmaRatio"].get<double>());
            EXPECT_EQ(std::fabs(double(tau)) / fs, s.candidate["TauRatio"].get<double>());
            EXPECT_EQ(r["Delta"].get<float>(), s.candidate["Delta"].get<float>());
            EXPECT_EQ(r["SpanRatio"].get<float>(), s.candidate["SpanRatio"].get<float>());
            EXPECT_EQ(j["DesignNG"], 0);
            EXPECT_EQ(j["FlangeRatioNG"], 0);
            EXPECT_EQ(j["WebRatioNG"], 0);
            EXPECT_EQ(beam["faults"].size(), 0u);
        }
    }
}

TEST_F(SuggestCommand, TableAndJsonSayWhenNoSizePasses) {
    // G4 is NG with its H-250x125; heavier sizes pass, none as shallow as 150 mm.
    const clitest::Run table = Suggest({Example("office-floor"), "--beam", "7"});
    EXPECT_EQ(table.exitCode, 0) << table.err;
    EXPECT_NE(table.out.find("H-250x125x6x9x8"), std::string::npos);
    EXPECT_NE(table.out.find("NG"), std::string::npos);
    EXPECT_NE(table.out.find("H-300x150x6.5x9x13"), std::string::npos);
    EXPECT_NE(table.out.find("-7.7"), std::string::npos);  // heavier than the current section

    const clitest::Run none = Suggest({Example("office-floor"), "--beam", "7", "--max-depth", "150"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.out.find("適合する断面なし"), std::string::npos);
    const clitest::Run noneJson = Suggest({Example("office-floor"), "--beam", "7", "--max-depth", "150", "--json"});
    EXPECT_EQ(noneJson.exitCode, 1);
    const json j = json::parse(noneJson.out);
    ASSERT_EQ(j["beams"].size(), 1u);
    EXPECT_EQ(j["beams"][0]["number"], 7);
    EXPECT_EQ(j["beams"][0]["current"]["ok"], false);
    EXPECT_TRUE(j["beams"][0]["candidates"].empty());
}

// A program folder without one series table: "no size fits" names the table,
// once on the error stream, and the sizes of the other series are still found.
TEST_F(SuggestCommand, AMissingSeriesTableIsNamed) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("zolk-suggest-folder-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::copy(ZOLK_BIN_DIR, folder, fs::copy_options::recursive);
    ASSERT_TRUE(fs::remove(folder / "Ｈ形鋼(細幅)_New.TBL"));
    auto run = [&](const std::vector<std::string>& options) {
        std::string cmd = clitest::Quoted((folder / "zolktav-cli").string()) + " suggest " +
                          clitest::Quoted(Example("office-floor")) + " --defaults " + clitest::Quoted(defaults_);
        for (const std::string& o : options) cmd += " " + clitest::Quoted(o);
        cmd += " >" + clitest::Quoted((folder / "out").string()) + " 2>" + clitest::Quoted((folder / "err").string());
        const int status = std::system(cmd.c_str());
        return clitest::Run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, clitest::ReadWhole(folder / "out"),
                            clitest::ReadWhole(folder / "err")};
    };
    // G4 is a narrow H-250x125 of the new edition.
    const clitest::Run narrow = run({"--beam", "7", "--series", "narrow", "--edition", "new"});
    EXPECT_EQ(narrow.exitCode, 1);
    EXPECT_NE(narrow.out.find("適合する断面なし (細幅, new; Ｈ形鋼(細幅)_New.TBL が見つかりません)"), std::string::npos)
        << narrow.out;
    EXPECT_NE(narrow.err.find("Ｈ形鋼(細幅)_New.TBL"), std::string::npos) << narrow.err;

    const clitest::Run all = run({"--series", "all", "--edition", "new", "--json"});
    EXPECT_EQ(all.exitCode, 0) << all.err;
    const std::string named = "the section table Ｈ形鋼(細幅)_New.TBL";
    ASSERT_NE(all.err.find(named), std::string::npos) << all.err;
    EXPECT_EQ(all.err.find(named, all.err.find(named) + 1), std::string::npos) << "said once: " << all.err;

    const clitest::Run old = run({"--beam", "7", "--series", "narrow", "--edition", "old"});
    EXPECT_EQ(old.exitCode, 0) << old.err;
    EXPECT_EQ(old.err, "");
    fs::remove_all(folder);
}

TEST_F(SuggestCommand, ABeamTheCheckCannotUseHasNoSizeAndSaysWhy) {
    Project p;
    ASSERT_TRUE(ReadProjectFile(Example("office-floor"), p).ok);
    p.Beam(1).LoadType[0] = 9;
    ASSERT_TRUE(WriteProjectFile(project_, p).ok);
    const clitest::Run run = Suggest({project_, "--beam", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("fault: load 1"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("適合する断面なし"), std::string::npos);
}

TEST_F(SuggestCommand, BeamsNotCalculatedAreLeftOutUnlessAsked) {
    Project p;
    ASSERT_TRUE(ReadProjectFile(Example("workshop-conventional"), p).ok);
    ASSERT_NE(p.Beam(6).NoCalc, 0);
    const json all = json::parse(Suggest({Example("workshop-conventional"), "--json"}).out);
    std::vector<int> numbers;
    for (const json& b : all["beams"]) numbers.push_back(b["number"]);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5}));
    const json one = json::parse(Suggest({Example("workshop-conventional"), "--json", "--beam", "6"}).out);
    ASSERT_EQ(one["beams"].size(), 1u);
    EXPECT_EQ(one["beams"][0]["number"], 6);
}

TEST_F(SuggestCommand, BadOptionsAndFilesAreRefused) {
    const std::vector<std::vector<std::string>> bad = {
        {"--series", "narrow,thin"}, {"--series", ""},        {"--series", "narrow,"},
        {"--top", "0"},              {"--top", "-2"},         {"--top", "3x"},
        {"--max-depth", "deep"},     {"--max-width", "0"},    {"--max-depth", "nan"},
        {"--edition", "2000"},       {"--beam", "0"},         {"--beam", "9"},
        {"--beam", "one"},           {"--frobnicate", "1"},   {"--top"},
    };
    for (const auto& options : bad) {
        std::vector<std::string> args{Example("office-floor")};
        args.insert(args.end(), options.begin(), options.end());
        const clitest::Run run = Suggest(args);
        EXPECT_EQ(run.exitCode, 2) << options[0];
        EXPECT_TRUE(run.out.empty()) << options[0];
        EXPECT_FALSE(run.err.empty()) << options[0];
    }
    EXPECT_EQ(Suggest({"/nonexistent/project.Tav"}).exitCode, 2);
    EXPECT_EQ(Suggest({}).exitCode, 2);
}

}  // namespace
}  // namespace zolk
