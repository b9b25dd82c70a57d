// The transfer between the input area (as a snapshot) and a beam record:
// storing the input into a beam, its load list, and showing a stored beam.
#pragma once

#include <string>
#include <vector>

#include "draft/beam_draft.h"
#include "draft/input_check.h"
#include "model/program_state.h"
#include "storage/grade_table.h"

namespace zolk {

// One line of the load list, from a load's numbers (the value as the list
// shows it: kg, N, kg/m2 or N/m2).
std::string LoadListLine(int type, float value, float height, float l1, float l2, float l3, float l4);

// Builds the beam the input area describes on top of `previous` (what the area
// does not show, such as the stored allowables, is kept; the loads are taken
// from the load list). Fails with the message to show, leaving `out` unusable.
// `previousExt` is the extension stored with `previous` (whether its Lb was typed).
bool BeamFromDraft(const BeamRecord& previous, const BeamDraft& input,
                        const SteelGradeTable& grades, int16_t inputUnit, BeamRecord& out,
                        std::string& fault, const BeamExtension& previousExt = {});

// The load list lines into the load arrays of `beam`; more lines than a beam
// holds are refused (message in `fault`) and change nothing.
bool StoreLoadList(BeamRecord& beam, const std::vector<std::string>& lines, std::string& fault);

// Input area -> beam `number` (and its auxiliary slot) of the project, the load
// list too unless `keepLoads`. All or nothing: the slot is replaced only when
// every step succeeded. A `freshSlot` is built from an empty record, so nothing
// of a beam that used the slot before comes back.
struct StoreOutcome {
    bool ok = false;
    std::string message;  // why it was refused
};
StoreOutcome StoreInputInBeam(ProgramState& state, const SteelGradeTable& grades,
                              const BeamDraft& input, int number, bool keepLoads,
                              bool freshSlot);

// The load list of a stored beam and the type of its last load (0: no loads).
struct LoadListContent {
    std::vector<std::string> lines;
    int lastType = 0;
};
LoadListContent FillLoadList(const BeamRecord& beam);

// The draft of a stored beam: every text formatted as the input area shows
// it, the load list and, as the chosen load type, the type of its last load.
BeamDraft DraftFromBeam(const BeamRecord& beam, const BeamAuxRecord& aux);

// The input area showing beam `number`: every text formatted as the area
// shows it. Plates are filled for kinds 4 and 5 only, MomentPos only when the
// moment position is given (other boxes keep their text on screen).
struct ShownBeam {
    BeamDraft input;
    int lastLoadType = 0;  // the load type to choose afterwards; 0 keeps the current one
    std::string counter;   // the position under the list: "2/5"
};
ShownBeam ShowBeam(const ProgramState& state, int number);

// Ix and Zx as the property boxes show them.
std::string SectionModulusText(double value);

}  // namespace zolk
