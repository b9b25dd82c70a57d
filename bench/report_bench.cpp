// The calculation report of a full project: 50 beams of 20 loads on 25 pages,
// composed with the real beam check, and written as PDF. Goal: the PDF in well
// under half a second.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

#include "bench_projects.h"
#include "model/member_conditions.h"
#include "model/units.h"
#include "report/gui_application.h"
#include "report/report_frame.h"
#include "report/report_pdf.h"
#include "storage/defaults_file.h"

namespace {

using namespace zolk;

void BM_BuildReport50Beams(benchmark::State& state) {
    auto app = report::EnsureGuiApplication();
    const Project original = bench::FiftyBeamProject(ZOLK_SOURCE_DIR);
    const DefaultsRecord defaults = BuiltInDefaults();
    for (auto _ : state) {
        Project project = original;
        report::ProjectReport built;
        report::BuildProjectReport(project, defaults, built);
        const report::ReportContext& context = built.context;
        benchmark::DoNotOptimize(context.totalPages);
    }
}
BENCHMARK(BM_BuildReport50Beams)->Unit(benchmark::kMillisecond);

void BM_BuildAndWritePdf50Beams(benchmark::State& state) {
    auto app = report::EnsureGuiApplication();
    const Project original = bench::FiftyBeamProject(ZOLK_SOURCE_DIR);
    const DefaultsRecord defaults = BuiltInDefaults();
    QTemporaryDir dir;
    const std::string path = dir.filePath("report.pdf").toStdString();
    for (auto _ : state) {
        Project project = original;
        report::ProjectReport built;
        report::BuildProjectReport(project, defaults, built);
        const report::ReportContext& context = built.context;
        if (context.totalPages != 25) state.SkipWithError("expected 25 pages");
        if (!report::WriteReportPdf(context.canvas.document, context.totalPages, path).ok)
            state.SkipWithError("the PDF was not written");
    }
}
BENCHMARK(BM_BuildAndWritePdf50Beams)->Unit(benchmark::kMillisecond);

// The same 50 beams as girders with member conditions: fixed ends, seismic end
// moments and three braces, so every beam is judged in three cases and many
// take a page of their own.
void BM_BuildReport50Members(benchmark::State& state) {
    auto app = report::EnsureGuiApplication();
    Project original = bench::FiftyBeamProject(ZOLK_SOURCE_DIR);
    for (int n = 1; n <= original.Settings.BeamCount; ++n) {
        const BeamRecord& beam = original.Beam(n);
        if (beam.SupportType == CantileverSupport) continue;
        MemberConditions m;
        m.Ends = MemberEnds::FixedFixed;
        m.SeismicEndMoments = std::array<double, 2>{-10.0, 10.0};
        for (int k = 1; k <= 3; ++k) m.Braces.push_back(beam.Span * k / 4);
        original.AuxOf(n).Extension.Member = m;
    }
    const DefaultsRecord defaults = BuiltInDefaults();
    for (auto _ : state) {
        Project project = original;
        report::ProjectReport built;
        report::BuildProjectReport(project, defaults, built);
        benchmark::DoNotOptimize(built.context.totalPages);
    }
}
BENCHMARK(BM_BuildReport50Members)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
