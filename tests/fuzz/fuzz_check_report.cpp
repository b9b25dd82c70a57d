// The beam check and the calculation report on a damaged project: every beam the
// reader lets through is checked, its faults listed, its report composed and
// every page painted.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/beam_data_faults.h"
#include "engine/beam_diagrams.h"
#include "report/diagram_figure.h"
#include "engine/check_beam.h"
#include "engine/plate_strength.h"
#include "engine/unit_factors.h"
#include "fuzz_support.h"
#include "model/units.h"
#include "report/gui_application.h"
#include "report/report_frame.h"
#include "report/report_painter.h"
#include "storage/defaults_file.h"
#include "storage/project_file.h"

using namespace zolk;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static std::unique_ptr<QGuiApplication> app = report::EnsureGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    auto project = std::make_unique<Project>();
    if (!ParseProject(fuzz::Bytes(data, size), "fuzz.Tav", *project)) return 0;
    const DefaultsRecord defaults = BuiltInDefaults();

    int16_t inputUnit = 0, outputUnit = 0;
    DecodeUnitMode(project->Settings.UnitMode, inputUnit, outputUnit);
    const UnitFactors factors = SetUnitFactors(inputUnit, outputUnit);
    CheckResults results;
    BeamJudgementTable judgements{};
    for (int n = 1; n <= project->Settings.BeamCount; ++n) {
        CheckBeam(*project, n, defaults, factors, results, judgements);
        const bool faulty = !BeamDataFaults(project->Beam(n)).empty();
        fuzz::Require(!faulty || judgements[n - 1].DesignNG, "a beam with data faults is NG");
        fuzz::Require(CheckResultsFinite(results) || judgements[n - 1].DesignNG,
                      "a beam with a result that is not finite is NG");
        // Under every check option the same holds, and the all-off check is unchanged.
        {
            static const PlateStrengthTable plates{{{"SS400", 235, 215, 215}, {"SN490B", 325, 295, 295}}};
            CheckOptions all;
            all.fbRule = FbRule::Aij2005;
            all.thickPlateF = all.siCodeF = true;
            all.plateStrengths = &plates;
            Project copy = *project;
            CheckResults withOptions;
            BeamJudgementTable optionJudgements{};
            CheckBeam(copy, n, defaults, factors, all, withOptions, optionJudgements);
            fuzz::Require(!faulty || optionJudgements[n - 1].DesignNG, "a beam with data faults is NG under the options");
            fuzz::Require(CheckResultsFinite(withOptions) || optionJudgements[n - 1].DesignNG,
                          "a beam with a result that is not finite is NG under the options");
            fuzz::Require(withOptions.Basis.Stated, "the options are stated");
        }
        // The diagrams of the beam and their picture.
        const BeamDiagramData d = BeamDiagrams(project->Beam(n), factors, results, DiagramOptions{20});
        for (std::size_t i = 1; i < d.points.size(); ++i)
            fuzz::Require(d.points[i - 1].x <= d.points[i].x, "diagram points are ordered by x");
        if (d.valid) {
            const report::DiagramFigure figure =
                report::ComposeDiagramFigure(project->Beam(n), d, {inputUnit, outputUnit, factors});
            fuzz::Require(!report::DocumentPageSvg(figure.document, 0).empty(), "the figure has an SVG");
        }
    }

    auto built = std::make_unique<report::ProjectReport>();
    report::BuildProjectReport(*project, defaults, *built);
    const report::ReportDocument& document = built->context.canvas.document;
    QImage sheet(120, 170, QImage::Format_RGB32);
    for (int page = 0; page < static_cast<int>(document.pages.size()); ++page) {
        QPainter painter(&sheet);
        report::PaintReportPage(painter, document, page, QRectF(0, 0, sheet.width(), sheet.height()));
    }
    return 0;
}
