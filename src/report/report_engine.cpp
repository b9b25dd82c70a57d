// The report's link to the beam check of the engine, kept apart so that the
// layout code builds and is tested on its own with results made by hand.
#include "engine/check_beam.h"
#include "model/units.h"
#include "report/report_frame.h"

namespace zolk::report {

ReportSources EngineReportSources(Project& project, const DefaultsRecord& defaults, const ReportUnits& units,
                                  CheckResults& results, BeamJudgementTable& judgements) {
    ReportSources s{project, defaults, units, results, judgements, {}};
    s.check = [&project, &defaults, factors = units.factors, &results, &judgements](int beamNumber) {
        CheckBeam(project, beamNumber, defaults, factors, results, judgements);
    };
    return s;
}

ReportSources EngineReportSources(Project& project, const DefaultsRecord& defaults, const ReportUnits& units,
                                  const CheckOptions& options, CheckResults& results,
                                  BeamJudgementTable& judgements) {
    ReportSources s{project, defaults, units, results, judgements, {}};
    s.check = [&project, &defaults, factors = units.factors, options, &results, &judgements](int beamNumber) {
        CheckBeam(project, beamNumber, defaults, factors, options, results, judgements);
    };
    return s;
}

ReportUnits ReportUnitsForMode(int16_t unitMode) {
    ReportUnits u;
    DecodeUnitMode(unitMode, u.inputUnit, u.outputUnit);
    u.factors = SetUnitFactors(u.inputUnit, u.outputUnit);
    return u;
}

void BuildProjectReport(Project& project, const DefaultsRecord& defaults, ProjectReport& out) {
    ReportPageSetup(out.context);
    ReportSources sources = EngineReportSources(project, defaults,
                                                ReportUnitsForMode(project.Settings.UnitMode),
                                                out.results, out.judgements);
    BuildReport(out.context, sources, out.beamPages);
}

void BuildProjectReport(Project& project, const DefaultsRecord& defaults, const CheckOptions& options,
                        ProjectReport& out) {
    ReportPageSetup(out.context);
    ReportSources sources = EngineReportSources(project, defaults,
                                                ReportUnitsForMode(project.Settings.UnitMode), options,
                                                out.results, out.judgements);
    BuildReport(out.context, sources, out.beamPages);
}

}  // namespace zolk::report
