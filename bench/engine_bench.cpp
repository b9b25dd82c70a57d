// Time of the beam check: a full project of 50 beams with 20 loads each.
// "per_beam" is the time of one CheckBeam; run with the default repetitions and
// read the median.
#include <benchmark/benchmark.h>

#include "engine/beam_section.h"
#include "engine/check_beam.h"
#include "model/units.h"

#include "bench_projects.h"

namespace {

using namespace zolk;

Project FullProject() {
    Project p;
    p.Settings.BeamCount = MaxBeams;
    p.Settings.UnitMode = 3;
    for (int n = 1; n <= MaxBeams; ++n) {
        BeamRecord& b = p.Beam(n);
        std::string name = std::to_string(n);
        name.insert(name.begin(), 'G');
        b.MemberName = std::move(name);
        b.SectionKind = static_cast<int16_t>(n % 5);  // rolled series and built-up
        b.H = 400 + 10 * (n % 7);
        b.B = 200;
        b.tw = 8;
        b.tf = 13;
        b.r = 13;
        ApplySectionProperties(b);
        b.F = n % 3 ? 2.4f : 3.3f;
        SetMaterialConstants(b.Material, 1);
        b.Span = 6.0f + 0.1f * n;
        b.BucklingLength = b.Span / 3;
        b.MomentPos = b.Span / 2;
        b.SupportType = static_cast<int16_t>(n % 4 == 0);  // a quarter cantilevers
        b.IxPercent = b.ZxPercent = b.AsxPercent = 100;
        b.ShortTerm = static_cast<int16_t>(n % 6 == 0);
        bench::AddTwentyMixedLoads(b);
    }
    return p;
}

void BM_CheckProject(benchmark::State& state) {
    Project project = FullProject();
    const DefaultsRecord defaults = [] {
        DefaultsRecord d;
        d.SimpleDeflLong = 2, d.SimpleDeflShort = 3, d.SimpleRatioLong = 300, d.SimpleRatioShort = 200;
        d.CantDeflLong = 2.5f, d.CantDeflShort = 3.5f, d.CantRatioLong = 250, d.CantRatioShort = 170;
        return d;
    }();
    const UnitFactors factors = SetUnitFactors(1, 1);
    CheckResults results;
    BeamJudgementTable judgements{};
    for (auto _ : state) {
        for (int n = 1; n <= MaxBeams; ++n) {
            CheckBeam(project, n, defaults, factors, results, judgements);
            benchmark::DoNotOptimize(results);
        }
        benchmark::ClobberMemory();
    }
    state.counters["per_beam"] = benchmark::Counter(
        MaxBeams, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CheckProject)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
