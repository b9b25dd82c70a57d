#include "app/section_suggest_command.h"

#include <algorithm>

#include "app/app_context.h"
#include "app/beam_commands.h"
#include "common/leading_number.h"
#include "common/ui/message_service.h"
#include "common/ui/qt_text.h"
#include "editor/input_check.h"
#include "editor/load_line.h"
#include "editor/ui/field_behaviour.h"
#include "editor/ui/section_panel.h"
#include "model/units.h"
#include "storage/program_paths.h"

namespace zolk::ui {

SectionSuggestCommand::SectionSuggestCommand(AppContext& context, BeamView& view, SectionPanel* section,
                                             QWidget* owner)
    : context_(context), view_(view), section_(section), owner_(owner) {
    openWindow = [this](const SuggestRequest& request, const SectionCatalogue& catalogue) {
        return ShowSectionSuggest(owner_, request, catalogue);
    };
}

SectionSuggestCommand::~SectionSuggestCommand() = default;

bool SectionSuggestCommand::BeamOnScreen(SuggestRequest& out) {
    ProgramState& s = context_.state;
    const int count = std::clamp<int>(s.project.Settings.BeamCount, 0, MaxBeams);
    const int current = s.CurrentBeam;
    if (count == 0 || current < 1 || current > count) return false;
    BeamRecord beam = s.project.Beam(current);
    int tableType = s.project.AuxOf(current).TableType;
    if (s.InputDirtyFlag) {
        const InputAreaSnapshot input = view_.ReadInput();
        const int line = CheckLoadExtents(LeadingSingle(input.texts.Text7[1]), input.LoadLines);
        if (line > 0) {
            ShowMessage(Q(LoadExtentsMessage(line, input.LoadLines[static_cast<std::size_t>(line - 1)])), StyleOk,
                        TitleHalf);
            return false;
        }
        const int code = ValidateBeamInput(input.texts);
        if (code >= 91) {
            ShowInputMessage(code);
            return false;
        }
        BeamRecord built;
        std::string fault;
        if (!BuildBeamFromInput(beam, input, context_.grades, s.InputUnit, built, fault) ||
            !StoreLoadList(built, input.LoadLines, fault)) {
            if (!fault.empty()) ShowMessage(Q(fault), StyleOk, TitleHalf);
            return false;
        }
        beam = built;
        tableType = input.TableType;
    }
    out.beam = beam;
    out.tableType = tableType;
    // The units the check window checks in.
    out.unitMode = EncodeUnitMode(s.InputUnit, s.OutputUnit);
    out.defaults = s.defaults;
    return true;
}

void SectionSuggestCommand::Run() {
    SuggestRequest request;
    if (!BeamOnScreen(request)) return;
    if (!catalogue_) {
        const std::string folder = section_ ? section_->tableFolder() : ProgramFolder();
        catalogue_ = std::make_unique<SectionCatalogue>(LoadSectionCatalogue(folder));
    }
    const std::optional<SectionCandidate> chosen = openWindow(request, *catalogue_);
    if (!chosen || !section_) return;
    section_->ChooseRolledSize(chosen->size.series, chosen->size.edition, chosen->size.index);
}

}  // namespace zolk::ui
