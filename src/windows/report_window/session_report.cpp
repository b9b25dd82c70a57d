#include "report_window/session_report.h"

#include <utility>
#include <vector>

#include "engine/check_options.h"
#include "engine/plate_strength.h"
#include "session/project_session.h"

namespace zolk::ui {

namespace {

struct KeptReport {
    Project project;  // as the build left it, the allowables found kept in it
    DefaultsRecord defaults;
    CheckOptions options;
    std::vector<PlateStrengthRow> plateRows;  // of options.plateStrengths
    report::ProjectReport report;
    std::shared_ptr<KeptPageImage> firstPage;
};

std::unique_ptr<KeptReport>& Kept() {
    static std::unique_ptr<KeptReport> kept;
    return kept;
}

bool BuiltFrom(const KeptReport& kept, const ProjectSession& session, const CheckOptions& options) {
    if (!kept.options.SameChoice(options) || kept.options.plateStrengths != options.plateStrengths) return false;
    if (options.plateStrengths && !(options.plateStrengths->Rows == kept.plateRows)) return false;
    return kept.defaults == session.Defaults() && kept.project == session.Project();
}

void KeepAllowables(ProjectSession& session, const report::ProjectReport& built) {
    for (const report::CheckedAllowables& c : built.allowables) session.KeepCheckedAllowables(c.beamNumber, c.allowables);
}

}  // namespace

SessionReport BuildSessionReport(ProjectSession& session) {
    const CheckOptions options = session.CheckOptionsInUse();
    std::unique_ptr<KeptReport>& kept = Kept();
    if (!kept || !BuiltFrom(*kept, session, options)) {
        // The checks overwrite the allowables before they read them: the
        // report does not depend on those the beams held, and the project is
        // kept as the next press finds it.
        auto built = std::make_unique<KeptReport>();
        report::BuildProjectReport(session.Project(), session.Defaults(), options, built->report);
        KeepAllowables(session, built->report);
        built->project = session.Project();
        built->defaults = session.Defaults();
        built->options = options;
        if (options.plateStrengths) built->plateRows = options.plateStrengths->Rows;
        built->firstPage = std::make_shared<KeptPageImage>();
        kept = std::move(built);
    } else {
        KeepAllowables(session, kept->report);
    }
    SessionReport out(kept->report);
    out.firstPage = kept->firstPage;
    return out;
}

void ForgetKeptSessionReport() { Kept().reset(); }

}  // namespace zolk::ui
