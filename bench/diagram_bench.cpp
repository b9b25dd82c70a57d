// Time of the diagrams of one beam with 20 loads, every type, self weight
// included, 200 sampling intervals: simple beam and cantilever. Goal: 50 µs.
#include <benchmark/benchmark.h>

#include "engine/beam_diagrams.h"
#include "engine/beam_section.h"
#include "engine/check_service.h"
#include "model/units.h"

namespace {

using namespace zolk;

BeamRecord TwentyLoads(int16_t support) {
    BeamRecord b;
    b.MemberName = "G1";
    b.SectionKind = KindMedium;
    b.H = 500;
    b.B = 200;
    b.tw = 10;
    b.tf = 16;
    b.r = 13;
    ApplySectionProperties(b);
    b.F = 2.4f;
    SetMaterialConstants(b.Material, 1);
    b.Span = 9.0f;
    b.BucklingLength = 3.0f;
    b.MomentPos = b.Span / 2;
    b.SupportType = support;
    b.IxPercent = b.ZxPercent = b.AsxPercent = 100;
    b.LoadCount = MaxLoads;
    for (int i = 0; i < MaxLoads; ++i) {
        const int16_t type = static_cast<int16_t>(1 + i % 6);
        const float a = 0.37f * i, len = 2.1f;
        b.LoadType[i] = type;
        b.LoadValue[i] = (i % 7 == 3 ? -1.0f : 1.0f) * (1.5f + 0.1f * i);
        b.LoadLengths[i] = type == TrapezoidLoad ? std::array<float, 4>{a, 0.6f, 0.9f, 0.6f}
                                                 : std::array<float, 4>{a, type == PointLoad ? 0 : len, 0, 0};
        b.LoadHeight[i] = type == PointLoad ? 0 : 2.0f;
    }
    return b;
}

void BM_BeamDiagrams20Loads(benchmark::State& state) {
    Project project;
    project.Settings.BeamCount = 1;
    project.Beam(1) = TwentyLoads(static_cast<int16_t>(state.range(0)));
    DefaultsRecord defaults;
    const UnitFactors factors = SetUnitFactors(1, 1);
    const CheckResults results = CheckProjectBeam(project, 1, MakeCheckSetting(defaults, 1, 1)).results;
    const BeamRecord& beam = project.Beam(1);
    std::size_t points = 0;
    for (auto _ : state) {
        const BeamDiagramData d = BeamDiagrams(beam, factors, results);
        points = d.points.size();
        benchmark::DoNotOptimize(d.maxDelta.value);
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_BeamDiagrams20Loads)->Arg(SimpleSupport)->Arg(CantileverSupport)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
