// Time of the section suggestions: all four series of one edition for a
// project of 50 beams with 20 loads each (goal: 20 ms for the 50). Two load
// levels: a usual one, where the search ends at the fifth size that passes,
// and one so heavy that no size passes and every size is checked.
#include <benchmark/benchmark.h>

#include "model/units.h"
#include "sizing/section_input.h"
#include "sizing/suggest_sections.h"

namespace {

using namespace zolk;

std::vector<BeamRecord> Beams(float loadScale) {
    std::vector<BeamRecord> beams;
    for (int n = 1; n <= MaxBeams; ++n) {
        BeamRecord b;
        b.MemberName = std::to_string(n);
        b.MemberName.insert(b.MemberName.begin(), 'G');
        PutSection(b, RolledEntry(KindNarrow, 13, "H-400x200x8x13x13"));
        b.F = n % 3 ? 2.4f : 3.3f;
        SetMaterialConstants(b.Material, 0);
        b.Span = 6.0f + 0.1f * n;
        b.BucklingLength = b.Span / 3;
        b.MomentPos = b.Span / 2;
        b.SupportType = static_cast<int16_t>(n % 4 == 0);  // a quarter cantilevers
        if (b.SupportType) b.Span /= 3;
        b.IxPercent = b.ZxPercent = b.AsxPercent = 100;
        b.ShortTerm = static_cast<int16_t>(n % 6 == 0);
        b.LoadCount = MaxLoads;
        for (int i = 0; i < MaxLoads; ++i) {
            const int16_t type = static_cast<int16_t>(1 + i % 6);
            const float a = 0.2f * (i % 5), len = b.Span / 3;
            b.LoadType[i] = type;
            b.LoadValue[i] = loadScale * (0.05f + 0.005f * i);
            b.LoadLengths[i] = type == 5 ? std::array<float, 4>{a, len / 3, len / 3, len / 3}
                                         : std::array<float, 4>{a, type == 1 ? 0 : len, 0, 0};
            b.LoadHeight[i] = type == 1 ? 0 : 2.0f;
        }
        beams.push_back(b);
    }
    return beams;
}

DefaultsRecord Limits() {
    DefaultsRecord d;
    d.SimpleDeflLong = 2, d.SimpleDeflShort = 3, d.SimpleRatioLong = 300, d.SimpleRatioShort = 200;
    d.CantDeflLong = 2.5f, d.CantDeflShort = 3.5f, d.CantRatioLong = 250, d.CantRatioShort = 170;
    return d;
}

void Suggest50(benchmark::State& state, float loadScale) {
    const SectionCatalogue catalogue = LoadSectionCatalogue(ZOLK_SOURCE_DIR "/data");
    const std::vector<BeamRecord> beams = Beams(loadScale);
    SuggestOptions options;
    options.series = {{true, true, true, true}};
    options.edition = 1;
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (const BeamRecord& b : beams) {
            const SuggestResult r = SuggestSections(b, 1, Limits(), 0, catalogue, options);
            found += r.candidates.size();
            benchmark::DoNotOptimize(r);
        }
    }
    state.counters["candidates"] = static_cast<double>(found);
}

void BM_Suggest50Beams(benchmark::State& state) { Suggest50(state, 1.0f); }
void BM_Suggest50BeamsNoneFits(benchmark::State& state) { Suggest50(state, 1000.0f); }
BENCHMARK(BM_Suggest50Beams)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Suggest50BeamsNoneFits)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
