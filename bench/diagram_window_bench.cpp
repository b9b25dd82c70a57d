// The diagram window of beam 7 (G4) of the office example: opening it (the
// diagrams computed, the figure composed and the first picture on screen).
// Goal: 0.2 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include "main_window/ui_setup.h"
#include "engine/check_service.h"
#include "model/units.h"
#include "diagram_window/diagram_window.h"
#include "storage/defaults_file.h"
#include "storage/project_file.h"
#include "window_bench_app.h"

namespace {

using namespace zolk;

QApplication& App() { return bench::WindowBenchApp(); }

void BM_OpenDiagramWindow(benchmark::State& state) {
    App();
    Project project;
    if (!ReadProjectFile(ZOLK_SOURCE_DIR "/examples/office-floor.Tav", project).ok) {
        state.SkipWithError("cannot read the example");
        return;
    }
    int16_t in = 0, out = 0;
    DecodeUnitMode(project.Settings.UnitMode, in, out);
    const UnitFactors factors = SetUnitFactors(in, out);
    const CheckResults results = CheckProjectBeam(project, 7, MakeCheckSetting(BuiltInDefaults(), in, out)).results;
    for (auto _ : state) {
        ui::DiagramWindow window(nullptr, project.Beam(7), results, {in, out, factors});
        window.show();
        QCoreApplication::processEvents();
        QPixmap shown = window.view()->grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
}
BENCHMARK(BM_OpenDiagramWindow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
