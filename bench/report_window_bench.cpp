// The report window with 50 beams of 20 loads: what a user waits for after a
// press of 計算書 (the report built and its first page shown, the first press
// of a run and a warm one), against a bare window on the same path, and the
// page turn and the zoom entries. Goals: opening ≤ 100 ms warm, ≤ 150 ms at
// the first press; a page turn and each zoom ≤ 30 ms. bench/speed_table.py
// runs them and prints the table.
//
// BM_FirstPress means a first press only as the first benchmark of its process:
//   report_window_bench --benchmark_filter='BM_FirstPress/'
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "session/project_session.h"
#include "bench_projects.h"
#include "shared/message_service.h"
#include "main_window/ui_setup.h"
#include "report_window/prt_paper.h"
#include "report_window/report_preview.h"
#include "storage/defaults_file.h"
#include "window_bench_app.h"

namespace {

using namespace zolk;

QApplication& App() {
    QApplication& app = bench::WindowBenchApp();
    static bool once = [] {
        ui::SetMessageAnswerer([](const ui::MessageRequest&) { return int(ui::ResultOk); });
        // The main window is on the screen when 計算書 is pressed: the window
        // fonts and styles are loaded, the report's fonts not yet.
        static QLabel main(QStringLiteral("鉄骨梁断面算定 部材名 H-400x200x8x13x13"));
        main.show();
        QCoreApplication::processEvents();
        (void)main.grab();
        return true;
    }();
    (void)once;
    return app;
}

ProjectSession FiftyBeams() {
    ProjectSession context;
    context.TakeDefaults(BuiltInDefaults());
    context.OpenProject(bench::FiftyBeamProject(ZOLK_SOURCE_DIR), NewProjectName);
    context.SetMessageSuppression(1, true);
    return context;
}

// The window opened as 計算書 opens it, until its first page is on the screen.
void OpenAndShow(benchmark::State& state, ProjectSession& context) {
    ui::PrtPaper window(context);
    window.show();
    QCoreApplication::processEvents();
    QPixmap shown = window.preview()->viewport()->grab();
    benchmark::DoNotOptimize(shown.cacheKey());
    if (window.totalPages() != 25) state.SkipWithError("expected 25 pages");
}

void BM_FirstPress(benchmark::State& state) {
    App();
    ProjectSession context = FiftyBeams();
    for (auto _ : state) OpenAndShow(state, context);
}
BENCHMARK(BM_FirstPress)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenReportWindow50Beams(benchmark::State& state) {
    App();
    ProjectSession context = FiftyBeams();
    for (auto _ : state) OpenAndShow(state, context);
}
BENCHMARK(BM_OpenReportWindow50Beams)->Unit(benchmark::kMillisecond);

// The yardstick: a bare window of the same size on the same path.
void BM_BareWindow(benchmark::State& state) {
    App();
    for (auto _ : state) {
        QWidget window;
        QLabel label(QStringLiteral("計算書"), &window);
        window.resize(1088, 870);
        window.show();
        QCoreApplication::processEvents();
        QPixmap shown = window.grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
}
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond);

// The open window, as on a 1280 x 1024 screen, at 幅合わせ.
struct OpenWindow {
    ProjectSession context = FiftyBeams();
    ui::PrtPaper window{context};
    OpenWindow() {
        window.show();
        window.resize(1088, 870);
        QCoreApplication::processEvents();
        Show();
    }
    void Show() {
        QPixmap shown = window.preview()->viewport()->grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
};

constexpr int WholePage = ui::PrtPaper::WholePage, PageWidth = ui::PrtPaper::PageWidth,
              Percent200 = ui::PrtPaper::Percent200;

// A page not shown before: the next one, the pages kept drawn forgotten.
void BM_PageTurn(benchmark::State& state) {
    App();
    OpenWindow open;
    int page = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto* preview = open.window.preview();
        preview->setDocument(&open.window.report().context.canvas.document, open.window.totalPages());
        page = page % (open.window.totalPages() - 1) + 1;
        preview->setPreviewPage(page);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        open.window.TurnPage(ui::PrtPaper::Next);
        QCoreApplication::processEvents();
        open.Show();
    }
}
BENCHMARK(BM_PageTurn)->Unit(benchmark::kMillisecond);

void ZoomFrom(benchmark::State& state, int from, int to) {
    App();
    OpenWindow open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.ApplyZoomChoice(from);
        QCoreApplication::processEvents();
        open.Show();
        state.ResumeTiming();
        open.window.ApplyZoomChoice(to);
        QCoreApplication::processEvents();
        open.Show();
    }
}
void BM_Zoom200(benchmark::State& state) { ZoomFrom(state, PageWidth, Percent200); }
void BM_ZoomPageWidth(benchmark::State& state) { ZoomFrom(state, WholePage, PageWidth); }
void BM_ZoomWholePage(benchmark::State& state) { ZoomFrom(state, PageWidth, WholePage); }
BENCHMARK(BM_Zoom200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomPageWidth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomWholePage)->Unit(benchmark::kMillisecond);

// One page painted at 幅合わせ, without the window around it.
void BM_PaintPageAtPageWidth(benchmark::State& state) {
    App();
    OpenWindow open;
    open.window.ApplyZoomChoice(PageWidth);
    const QSize size = open.window.preview()->pageRects().first().second.size();
    const auto& document = open.window.report().context.canvas.document;
    int page = 0;
    for (auto _ : state) {
        QImage image = ui::RenderReportPage(document, page, size, open.window.devicePixelRatioF());
        benchmark::DoNotOptimize(image.constBits());
        page = (page + 1) % open.window.totalPages();
    }
    state.counters["width_px"] = size.width();
}
BENCHMARK(BM_PaintPageAtPageWidth)->Unit(benchmark::kMillisecond);

}  // namespace

// Leaves without tearing the application down under the windows still open.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::cout.flush();
    std::fflush(stdout);
    std::_Exit(0);
}
