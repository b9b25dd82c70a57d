// What member conditions add to the beam check: 50 simple beams with 20 loads,
// fixed ends, seismic end moments (three cases) and three braces, against the
// same beams as plain simple beams. Read "per_beam" of both; the difference is
// the member check's share (kept within 10 µs a beam).
#include <benchmark/benchmark.h>

#include "engine/beam_section.h"
#include "engine/check_beam.h"
#include "engine/member_check.h"
#include "model/units.h"

#include "bench_projects.h"

namespace {

using namespace zolk;

Project Girders(bool member) {
    Project p;
    p.Settings.BeamCount = MaxBeams;
    p.Settings.UnitMode = 3;
    for (int n = 1; n <= MaxBeams; ++n) {
        BeamRecord& b = p.Beam(n);
        b.MemberName = "G" + std::to_string(n);
        b.SectionKind = static_cast<int16_t>(n % 5);
        b.H = 400 + 10 * (n % 7);
        b.B = 200;
        b.tw = 8;
        b.tf = 13;
        b.r = 13;
        ApplySectionProperties(b);
        b.F = n % 3 ? 2.4f : 3.3f;
        b.GradeName = n % 3 ? "SN400B" : "SN490B";
        SetMaterialConstants(b.Material, 1);
        b.Span = 6.0f + 0.1f * n;
        b.BucklingLength = b.Span;
        b.MomentPos = b.Span / 2;
        b.IxPercent = b.ZxPercent = b.AsxPercent = 100;
        bench::AddTwentyMixedLoads(b);
        if (member) {
            MemberConditions m;
            m.Ends = MemberEnds::FixedFixed;
            m.SeismicEndMoments = std::array<double, 2>{-150.0 - n, 150.0 + n};
            m.Braces = {b.Span / 4.0, b.Span / 2.0, 3 * b.Span / 4.0};
            p.AuxOf(n).Extension.Member = m;
        }
    }
    return p;
}

void Run(benchmark::State& state, bool member) {
    Project project = Girders(member);
    DefaultsRecord d;
    d.SimpleDeflLong = 2, d.SimpleDeflShort = 3, d.SimpleRatioLong = 300, d.SimpleRatioShort = 200;
    const UnitFactors factors = SetUnitFactors(1, 1);
    CheckResults results;
    BeamJudgementTable judgements{};
    MemberCheck check;
    for (auto _ : state) {
        for (int n = 1; n <= MaxBeams; ++n) {
            CheckBeam(project.Beam(n), project.AuxOf(n).Extension, d, factors, CheckOptions{}, results,
                      judgements[n - 1], &check);
            benchmark::DoNotOptimize(results);
            benchmark::DoNotOptimize(check);
        }
    }
    state.counters["per_beam"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * MaxBeams,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PlainGirders(benchmark::State& state) { Run(state, false); }
void BM_MemberGirders(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_PlainGirders);
BENCHMARK(BM_MemberGirders);

}  // namespace

BENCHMARK_MAIN();
