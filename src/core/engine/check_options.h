// Options of the check beyond the original rules. Every option is off by
// default, so that a project gives the results it always gave. A project keeps
// them per beam (its extension); the command line may replace them for a run.
#pragma once

#include <optional>

#include "model/beam_extension.h"

namespace zolk {

struct PlateStrengthTable;

enum class FbRule {
    Classic,  // fb = max{(1 - 0.4 (lb/i)^2 / (C Λ^2)) ft, 900 Af / (lb h)} <= ft
    Aij2005,  // the lateral-buckling rule of the 2005 steel design standard
};

struct CheckOptions {
    FbRule fbRule = FbRule::Classic;
    bool thickPlateF = false;  // F reduced for plates over 40 mm
    bool siCodeF = false;      // in the SI modes, F as the code's N/mm2 values

    // F by grade and plate thickness, which the two F options read (the table
    // file of the program folder); owned by the caller. Without it, or for a
    // grade it does not list, F stays the grade table's and the notes say so.
    const PlateStrengthTable* plateStrengths = nullptr;

    // Each beam checked with the options it stores; then the overrides below,
    // where given, replace its own (the command line's flags, for one run).
    // Without it the three fields above hold for every beam.
    bool fromBeam = false;
    std::optional<FbRule> fbRuleOverride;
    std::optional<bool> thickPlateFOverride, siCodeFOverride;

    bool AllOff() const { return fbRule == FbRule::Classic && !thickPlateF && !siCodeF; }
    bool AnyOverride() const { return fbRuleOverride || thickPlateFOverride || siCodeFOverride; }
    // The same choice: every field but the table.
    bool SameChoice(const CheckOptions& o) const {
        return fbRule == o.fbRule && thickPlateF == o.thickPlateF && siCodeF == o.siCodeF && fromBeam == o.fromBeam &&
               fbRuleOverride == o.fbRuleOverride && thickPlateFOverride == o.thickPlateFOverride &&
               siCodeFOverride == o.siCodeFOverride;
    }
};

// The options a beam is checked with: its stored ones when `options.fromBeam`
// (with the overrides), else `options` as they are.
CheckOptions OptionsForBeam(const CheckOptions& options, const BeamCheckOptions& stored);

// As a beam stores them, and back (the table and the overrides left out).
BeamCheckOptions StoredCheckOptions(const CheckOptions& options);
CheckOptions CheckOptionsOfStored(const BeamCheckOptions& stored);

}  // namespace zolk
