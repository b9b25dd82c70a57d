// The display patterns and the number extractor run thousands of times per report.
#include "common/number_format.h"
#include "draft/number_extractor.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

const double kValues[] = {12.25, 0.125, 1.005, -1.5, 6543.21, 0.00042, 99.9999, 1234567.0};
const float kSingles[] = {6.5f, 0.1f, 1e7f, 1e-7f, 2.97f, 7210.0f, 0.33333334f, 481.5f};

void BM_FormatFixed(benchmark::State& state) {
    const int decimals = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (double v : kValues) benchmark::DoNotOptimize(zolk::FormatFixed(v, decimals));
    }
    state.SetItemsProcessed(state.iterations() * std::size(kValues));
}
BENCHMARK(BM_FormatFixed)->Arg(0)->Arg(1)->Arg(3)->Arg(4);

void BM_FormatGeneral(benchmark::State& state) {
    for (auto _ : state) {
        for (float v : kSingles) benchmark::DoNotOptimize(zolk::FormatGeneral(v));
    }
    state.SetItemsProcessed(state.iterations() * std::size(kSingles));
}
BENCHMARK(BM_FormatGeneral);

void BM_ExtractNumbers(benchmark::State& state) {
    const char* texts[] = {"H-300x150x6.5x9x13", "BH-400x200x9x12x0",
                           "5    100.0  1.0000 1.0000 2.0000 3.0000  4.000",
                           "4    500.0  3.0000 0.0000 6.0000"};
    for (auto _ : state) {
        for (const char* t : texts) {
            std::array<float, 7> dest{};
            benchmark::DoNotOptimize(zolk::ExtractNumbers(t, dest.data(), 7));
            benchmark::DoNotOptimize(dest);
        }
    }
    state.SetItemsProcessed(state.iterations() * std::size(texts));
}
BENCHMARK(BM_ExtractNumbers);

}  // namespace

BENCHMARK_MAIN();
