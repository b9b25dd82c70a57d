// Results while typing: one recompute of the strip under the input area (the
// trial check of the input as shown, through the session) and its repaint, for
// a beam of 20 loads with member conditions (fixed ends, seismic end moments,
// three braces). Goal: within one frame, 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include "input_area/results_strip.h"
#include "main_window/ui_setup.h"
#include "session/project_session.h"
#include "session/record_transfer.h"
#include "session/trial_results.h"
#include "storage/defaults_file.h"
#include "storage/grade_table.h"
#include "window_bench_app.h"

namespace {

using namespace zolk;

QApplication& App() { return bench::WindowBenchApp(); }

BeamDraft TwentyLoads() {
    BeamDraft d;
    d.MemberName = "G20";
    d.Span = "9";
    d.Ratios = {"100", "100", "100"};
    d.Properties = {"23500.0", "1170.0", "31.92", "84.12"};
    d.Limits = {"2.0", "3.0", "300", "250"};
    d.SectionKind = KindNarrow;
    d.TableType = 1;
    d.Designation = " H-500x200x10x16x13";
    d.GradeIndex = 0;
    for (int i = 0; i < 20; ++i) {
        const float a = 0.4f * static_cast<float>(i % 10);
        d.Loads.push_back(i % 2 ? LoadListLine(PointLoad, 1500 + 100 * i, 0, a + 0.2f, 0, 0, 0)
                                : LoadListLine(i % 4 ? TrapezoidLoad : UniformLoad, 300 + 10 * i, 2.5f, a, 1.0f, 1.0f, 1.0f));
    }
    return d;
}

void BM_RecomputeAndRepaintStrip(benchmark::State& state) {
    App();
    ProjectSession session;
    session.UseSteelGrades(LoadSteelGradeTable(ZOLK_SOURCE_DIR "/data"));
    session.TakeDefaults(BuiltInDefaults());
    session.TakeInputUnit(SiUnits);
    BeamDraft draft = TwentyLoads();
    draft.Grade = session.Grades().Names.empty() ? std::string() : session.Grades().Names[0];
    MemberConditions m;
    m.Ends = MemberEnds::FixedFixed;
    m.Fixity = 0.8;
    m.SeismicEndMoments = std::array<double, 2>{-60, 60};
    m.Braces = {2.25, 4.5, 6.75};
    draft.Member = m;
    if (!session.AddBeam(draft).ok()) {
        state.SkipWithError("the beam was not stored");
        return;
    }
    session.NoteInputEdit();
    ui::ResultsStrip strip(nullptr);
    strip.resize(680, 24);
    strip.show();
    QCoreApplication::processEvents();
    bool wider = false;
    for (auto _ : state) {
        // Another span each time, as after an edit: nothing comes from the cache.
        draft.Span = (wider = !wider) ? "9.05" : "9";
        strip.ShowResults(TrialResultsOf(session, draft));
        QPixmap shown = strip.grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
    if (!strip.shown().ready) state.SkipWithError(("the strip waits for " + strip.shown().waitingFor).c_str());
    else if (strip.shown().governing.empty()) state.SkipWithError("the member conditions were not checked");
}
BENCHMARK(BM_RecomputeAndRepaintStrip)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
