// The calculation report of a full project: 50 beams on 25 pages, composed with
// the real beam check and written as PDF. Goal: well under half a second.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

#include "engine/beam_section.h"
#include "model/units.h"
#include "report/gui_application.h"
#include "report/report_frame.h"
#include "report/report_pdf.h"
#include "storage/defaults_file.h"

namespace {

using namespace zolk;

// Fifty beams of mixed supports, sections and load types, 1 to 12 loads each.
Project FullProject() {
    Project p;
    p.Settings.BeamCount = MaxBeams;
    p.Settings.UnitMode = 1;
    p.Settings.ReportHeading = "梁断面算定結果";
    p.Settings.PageNumbering = 2;
    p.Settings.FirstPageNumber = 1;
    for (int n = 1; n <= MaxBeams; ++n) {
        BeamRecord& b = p.Beam(n);
        b.MemberName = std::string("G").append(std::to_string(n));
        b.SectionKind = KindWide;
        b.H = 400 + 50 * static_cast<float>(n % 5), b.B = 200, b.tw = 9, b.tf = 14, b.r = 13;
        b.SectionName = "H-" + std::to_string(static_cast<int>(b.H)) + "x200x9x14x13";
        b.Span = 4 + 0.2f * static_cast<float>(n % 20);
        b.BucklingLength = b.Span / 2;
        b.MomentPos = b.Span / 2;
        b.SupportType = static_cast<int16_t>(n % 4 == 0);
        b.ShortTerm = static_cast<int16_t>(n % 7 == 0);
        b.F = 2.4f;
        b.GradeName = "SN400B";
        b.IxPercent = b.ZxPercent = b.AsxPercent = 100;
        SetMaterialConstants(b.Material, 0);
        ApplySectionProperties(b);
        const int loads = 1 + n % 12;
        for (int i = 0; i < loads; ++i) {
            const auto k = static_cast<std::size_t>(b.LoadCount++);
            b.LoadType[k] = static_cast<int16_t>(1 + i % 6);
            b.LoadValue[k] = 0.2f + 0.1f * static_cast<float>(i);
            const float start = b.Span * static_cast<float>(i) / static_cast<float>(loads + 1);
            b.LoadLengths[k] = {start, (b.Span - start) / 2, 0, 0};
            if (b.LoadType[k] == TrapezoidLoad) b.LoadLengths[k] = {start, 0.1f, 0.2f, 0.1f};
            b.LoadHeight[k] = b.LoadType[k] == PointLoad ? 0 : 2.5f;
        }
    }
    return p;
}

void BM_BuildReport50Beams(benchmark::State& state) {
    auto app = report::EnsureGuiApplication();
    const Project original = FullProject();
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
    const Project original = FullProject();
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

}  // namespace

BENCHMARK_MAIN();
