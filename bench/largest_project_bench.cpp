// The largest project file the program writes: every text at the 65535 bytes a
// text can hold but the version and product texts that the writer sets (78.6 MB
// of the 78.75 MB a file can have), Japanese with half-width katakana and
// a byte that is not CP932 in each, so that no text is plain. Times what
// `zolktav-cli check` does with it: read the file, decode its texts, check
// the 50 beams (the reserved texts, which the check never uses, are read past
// undecoded, as `check` reads them). Goal: under 0.5 s.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <memory>

#include <cstdlib>
#include <filesystem>

#include "bench_projects.h"
#include "common/cp932.h"
#include "engine/beam_section.h"
#include "engine/check_service.h"
#include "engine/unit_factors.h"
#include "model/units.h"
#include "storage/binary_io.h"
#include "storage/defaults_file.h"
#include "storage/project_file.h"

namespace {

using namespace zolk;

using bench::LargestProject;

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
    for (auto _ : state) {
        auto project = std::make_unique<Project>();
        if (!ReadProjectFile(path, *project, ProjectTexts::ReadToCheck)) {
            state.SkipWithError("cannot read the project file");
            break;
        }
        const CheckSetting setting = MakeCheckSetting(defaults, 1, 1);
        for (int n = 1; n <= project->Settings.BeamCount; ++n) {
            BeamCheck check = CheckProjectBeam(*project, n, setting);
            benchmark::DoNotOptimize(check);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MaxProjectFileBytes));
    if (!std::getenv("ZOLK_KEEP")) std::filesystem::remove(path);
}
BENCHMARK(BM_CheckLargestProjectFile)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
