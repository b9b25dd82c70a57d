// The largest project file the program writes: every text at the 65535 bytes a
// text can hold but the version and product texts that the writer sets (78.6 MB
// of the 78.75 MB a file can have), Japanese with half-width katakana and
// a byte that is not CP932 in each, so that no text is plain. Times what
// `zolktav-cli check` does with it: read the file, decode every text, check
// the 50 beams. Goal: under 0.5 s.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <memory>

#include <cstdlib>
#include <filesystem>

#include "common/cp932.h"
#include "engine/beam_section.h"
#include "engine/check_beam.h"
#include "engine/unit_factors.h"
#include "model/units.h"
#include "storage/binary_io.h"
#include "storage/defaults_file.h"
#include "storage/project_file.h"

namespace {

using namespace zolk;

std::string LongestText(int seed) {
    const std::string pattern = Utf8ToCp932("梁断面算定結果 ｽﾊﾟﾝ長(m) G" + std::to_string(seed) + "-Ａ ");
    std::string bytes;
    while (bytes.size() + pattern.size() < MaxTextBytes) bytes += pattern;
    bytes.resize(MaxTextBytes - 1, 'x');
    bytes += '\xFF';  // not CP932: the text keeps it as a raw byte
    return Cp932ToUtf8(bytes);
}

Project LargestProject() {
    Project p;
    p.Settings.BeamCount = MaxBeams;
    p.Settings.UnitMode = 3;
    p.Settings.ReportHeading = LongestText(0);
    for (int n = 1; n <= MaxBeams; ++n) {
        BeamRecord& b = p.Beam(n);
        b.MemberName = b.SectionName = b.SizeText = b.GradeName = LongestText(n);
        b.SectionKind = KindWide;
        b.H = 400, b.B = 200, b.tw = 8, b.tf = 13, b.r = 13;
        ApplySectionProperties(b);
        b.F = 2.4f;
        SetMaterialConstants(b.Material, 1);
        b.Span = 6, b.BucklingLength = 2, b.MomentPos = 3;
        b.IxPercent = b.ZxPercent = b.AsxPercent = 100;
        b.LoadCount = MaxLoads;
        for (int i = 0; i < MaxLoads; ++i) {
            b.LoadType[i] = UniformLoad;
            b.LoadValue[i] = 0.5f;
            b.LoadLengths[i] = {0, 6, 0, 0};
            b.LoadHeight[i] = 1;
        }
        for (std::string& t : p.AuxOf(n).ReservedTexts) t = LongestText(100 + n);
    }
    return p;
}

void BM_CheckLargestProjectFile(benchmark::State& state) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("zolk-largest-" + std::to_string(getpid()) + ".Tav")).string();
    {
        Project p = LargestProject();
        if (!WriteProjectFile(path, p)) {
            state.SkipWithError("cannot write the project file");
            return;
        }
    }
    if (std::filesystem::file_size(path) < MaxProjectFileBytes - 2 * MaxTextBytes) {
        state.SkipWithError("the file is not the largest one");
        return;
    }
    const DefaultsRecord defaults = BuiltInDefaults();
    const UnitFactors factors = SetUnitFactors(1, 1);
    for (auto _ : state) {
        auto project = std::make_unique<Project>();
        if (!ReadProjectFile(path, *project)) {
            state.SkipWithError("cannot read the project file");
            break;
        }
        CheckResults results;
        BeamJudgementTable judgements{};
        for (int n = 1; n <= project->Settings.BeamCount; ++n)
            CheckBeam(*project, n, defaults, factors, results, judgements);
        benchmark::DoNotOptimize(judgements);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MaxProjectFileBytes));
    if (!std::getenv("ZOLK_KEEP")) std::filesystem::remove(path);
}
BENCHMARK(BM_CheckLargestProjectFile)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
