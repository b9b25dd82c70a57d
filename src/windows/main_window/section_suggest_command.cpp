/*
 * Turns the beam being edited into a search request, lets the user pick a section size in a window
 * and passes the pick to the section panel. Run drives this: BeamOnScreen fills the request or
 * ends the command, then the catalogue is loaded if needed, then openWindow returns a size or
 * nothing.
 */
#include "main_window/section_suggest_command.h"

#include "session/project_session.h"
#include "main_window/beam_commands.h"
#include "input_area/section_panel.h"
#include "model/units.h"
#include "common/program_paths.h"

namespace zolk::ui {

SectionSuggestCommand::SectionSuggestCommand(ProjectSession& session, BeamView& view, SectionPanel* section,
                                             QWidget* owner)
    : session_(session), view_(view), section_(section), owner_(owner) {
    openWindow = [this](const SuggestRequest& request, const SectionCatalogue& catalogue) {
        return ShowSectionSuggest(owner_, request, catalogue);
    };
}

SectionSuggestCommand::~SectionSuggestCommand() = default;

bool SectionSuggestCommand::BeamOnScreen(SuggestRequest& out) {
    const ProgramState& s = session_.State();
    const int current = session_.CurrentBeam();
    if (current < 1 || current > session_.BeamCount()) return false;
    TrialBeam trial;
    const CommandResult tried = session_.TryInput(view_.ReadInput(), trial);
    if (!tried.ok()) {
        ShowCommandFault(tried);
        return false;
    }
    // When the trial is marked stored, the beam is read from the session's own project; otherwise
    // it comes from the trial's copy, which holds the input just read.
    const Project& project = trial.stored ? s.project : trial.project;
    out.beam = project.Beam(trial.number);
    out.tableType = project.AuxOf(trial.number).TableType;
    out.extension = project.AuxOf(trial.number).Extension;
    // The units the check window checks in.
    out.unitMode = EncodeUnitMode(s.InputUnit, s.OutputUnit);
    out.defaults = s.defaults;
    out.check = session_.CheckOptionsInUse();
    return true;
}

void SectionSuggestCommand::Run() {
    SuggestRequest request;
    if (!BeamOnScreen(request)) return;
    // The folder is looked up only while there is no catalogue, so a later change of the table
    // folder does not reach this object.
    if (!catalogue_) {
        const std::string folder = section_ ? section_->tableFolder() : ProgramFolder();
        catalogue_ = std::make_unique<SectionCatalogue>(LoadSectionCatalogue(folder));
    }
    const std::optional<SectionCandidate> chosen = openWindow(request, *catalogue_);
    // Without a section panel the window still opens, but the choice goes nowhere.
    if (!chosen || !section_) return;
    section_->ChooseRolledSize(chosen->size.series, chosen->size.edition, chosen->size.index);
}

}  // namespace zolk::ui
