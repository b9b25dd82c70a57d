// The report's link to the beam check of the engine, kept apart so that the
// layout code builds and is tested on its own with results made by hand.
#include "engine/check_service.h"
#include "model/units.h"
#include "report/report_frame.h"

namespace zolk::report {

ReportSources EngineReportSources(const Project& project, const DefaultsRecord& defaults, const ReportUnits& units,
                                  CheckResults& results, BeamJudgementTable& judgements) {
    return EngineReportSources(project, defaults, units, CheckOptions{}, results, judgements);
}

ReportSources EngineReportSources(const Project& project, const DefaultsRecord& defaults, const ReportUnits& units,
                                  const CheckOptions& options, CheckResults& results,
                                  BeamJudgementTable& judgements, std::vector<CheckedAllowables>* checked) {
    ReportSources s{project, defaults, units, results, judgements, {}, std::make_shared<MemberCheck>()};
    s.check = [&project, setting = MakeCheckSetting(defaults, units.inputUnit, units.outputUnit, options), &results,
               &judgements, checked, member = s.member](int beamNumber) {
        if (beamNumber < 1 || beamNumber > MaxBeams) return;
        BeamCheck check = CheckProjectBeam(project, beamNumber, setting);
        results = check.results;
        judgements[static_cast<std::size_t>(beamNumber - 1)] = check.row;
        *member = std::move(check.member);
        if (checked) checked->push_back({beamNumber, check.allowables});
    };
    return s;
}

ReportUnits ReportUnitsForMode(int16_t unitMode) {
    ReportUnits u;
    DecodeUnitMode(unitMode, u.inputUnit, u.outputUnit);
    u.factors = SetUnitFactors(u.inputUnit, u.outputUnit);
    return u;
}

void BuildProjectReport(const Project& project, const DefaultsRecord& defaults, ProjectReport& out) {
    BuildProjectReport(project, defaults, CheckOptions{}, out);
}

void BuildProjectReport(const Project& project, const DefaultsRecord& defaults, const CheckOptions& options,
                        ProjectReport& out) {
    ReportPageSetup(out.context);
    ReportSources sources = EngineReportSources(project, defaults,
                                                ReportUnitsForMode(project.Settings.UnitMode), options,
                                                out.results, out.judgements, &out.allowables);
    BuildReport(out.context, sources, out.beamPages);
}

}  // namespace zolk::report
