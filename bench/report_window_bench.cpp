// The report window with 50 beams: opening it (the report built and the first
// page shown) and painting one page at 幅合わせ. Goals: opening under 0.3 s,
// a page under 30 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <memory>

#include "session/project_session.h"
#include "common/ui/message_service.h"
#include "common/ui/ui_setup.h"
#include "report/ui/prt_paper.h"
#include "report/ui/report_preview.h"
#include "storage/defaults_file.h"
#include "storage/project_file.h"

namespace {

using namespace zolk;

QApplication& App() {
    static int argc = 1;
    static char name[] = "report_window_bench";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    static bool once = [] {
        ui::SetUpApplication(app);
        ui::SetMessageAnswerer([](const ui::MessageRequest&) { return int(ui::ResultOk); });
        return true;
    }();
    (void)once;
    return app;
}

// The beams of the office example, repeated to fill all 50 slots.
ProjectSession FiftyBeams() {
    ProjectSession context;
    Project example;
    if (!ReadProjectFile(ZOLK_SOURCE_DIR "/examples/office-floor.Tav", example).ok) return context;
    Project& p = context.state.project;
    p = example;
    const int have = example.Settings.BeamCount;
    for (int n = 1; n <= MaxBeams; ++n) {
        p.Beam(n) = example.Beam((n - 1) % have + 1);
        p.Beam(n).NoCalc = 0;
    }
    p.Settings.BeamCount = MaxBeams;
    context.state.defaults = BuiltInDefaults();
    context.state.MessageSuppression[1] = 1;
    return context;
}

void BM_OpenReportWindow50Beams(benchmark::State& state) {
    App();
    ProjectSession context = FiftyBeams();
    for (auto _ : state) {
        ui::PrtPaper window(context);
        window.show();
        QCoreApplication::processEvents();
        // The first page as the screen gets it.
        QPixmap shown = window.preview()->viewport()->grab();
        benchmark::DoNotOptimize(shown.cacheKey());
        if (window.totalPages() != 25) state.SkipWithError("expected 25 pages");
    }
}
BENCHMARK(BM_OpenReportWindow50Beams)->Unit(benchmark::kMillisecond);

void BM_PaintPageAtPageWidth(benchmark::State& state) {
    App();
    ProjectSession context = FiftyBeams();
    ui::PrtPaper window(context);
    window.show();
    // The window as it opens on a 1280 x 1024 screen.
    window.resize(1088, 870);
    QCoreApplication::processEvents();
    const QSize size = window.preview()->pageRects().first().second.size();
    const auto& document = window.report().context.canvas.document;
    int page = 0;
    for (auto _ : state) {
        QImage image = ui::RenderReportPage(document, page, size, window.devicePixelRatioF());
        benchmark::DoNotOptimize(image.constBits());
        page = (page + 1) % window.totalPages();
    }
    state.counters["width_px"] = size.width();
}
BENCHMARK(BM_PaintPageAtPageWidth)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
