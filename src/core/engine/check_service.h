// The one way the program checks a beam: the windows, the report, the command
// line and the section search all come here. A check reads the beam and a
// setting (defaults, units, options) and writes nothing back: it runs on a
// copy, so that looking at a beam never changes a project. The allowable
// stresses a project file keeps of the last check the check window or the
// report showed are written by the session (ProjectSession::KeepCheckedAllowables).
//
// To add to what a check gives: put a field into BeamCheck (or an entry into
// its `notes`), fill it in the .cpp's Finish, which every check passes through,
// and, when the new figure depends on something besides the beam, put that
// into CheckSetting and its comparison, so that every cache keyed by the
// setting stays right.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/beam_data_faults.h"
#include "engine/beam_loads.h"
#include "engine/check_options.h"
#include "engine/member_check.h"
#include "engine/unit_factors.h"
#include "model/check_records.h"
#include "model/records.h"

namespace zolk {

// Everything besides the beam that changes a result.
struct CheckSetting {
    DefaultsRecord defaults;
    int16_t inputUnit = ConventionalUnits;   // the unit the loads are typed in
    int16_t outputUnit = ConventionalUnits;  // the unit the figures are shown in
    CheckOptions options;                    // its F table is owned by the caller

    UnitFactors Factors() const { return SetUnitFactors(inputUnit, outputUnit); }
    // The same setting: the same defaults, units and options (the F table by its address).
    bool operator==(const CheckSetting& other) const;
};

// A setting of the given units; of a project's unit mode.
CheckSetting MakeCheckSetting(const DefaultsRecord& defaults, int16_t inputUnit, int16_t outputUnit,
                              const CheckOptions& options = {});
CheckSetting CheckSettingForMode(const DefaultsRecord& defaults, int unitMode, const CheckOptions& options = {});

// What a check of one beam gives.
struct BeamCheck {
    int number = 0;               // the beam's slot (1-based); 1 for a beam on its own
    CheckResults results;
    BeamJudgementRow row;
    AllowableSet allowables;      // the long-term allowable stresses the check found
    std::vector<BeamDataFault> faults;  // what in the beam's data the check could not use
    std::vector<std::string> notes;     // said about the check besides its figures (none yet)
    MemberCheck member;                 // of a simple beam with member conditions (Applied), whose verdict it is
};

// Beam `number` (1..MaxBeams) of the project; another number gives an empty check.
BeamCheck CheckProjectBeam(const Project& project, int number, const CheckSetting& setting);
// A beam on its own (a trial, a beam not in a project yet), with its extension.
BeamCheck CheckBeamRecord(const BeamRecord& beam, const BeamExtension& extension, const CheckSetting& setting,
                          int number = 1);

// One beam against many sections (the section search): the beam is copied
// once; each trial changes that copy (a section put in) and checks it. What the
// beam's loads do is worked out once and kept while they stay the same, each
// check adding only the section's own part: every figure is that of
// CheckBeamRecord of the copy as it stands, to the bit.
class BeamTrials {
public:
    BeamTrials(const BeamRecord& beam, const BeamExtension& extension, CheckSetting setting);
    // The copy, to change before the next Check.
    BeamRecord& beam() { return beam_; }
    // Its extension (member conditions, options), to change before the next Check.
    BeamExtension& extension() { return extension_; }
    const BeamRecord& beam() const { return beam_; }
    // Checks the copy as it stands (its allowables become the check's).
    const BeamCheck& Check();
    // True when Check would judge the copy NG (DesignNG), found from the
    // figures that cost least (bending, δ, L/δ); false says nothing, and is all
    // a beam with member conditions gets. Its allowables become the check's.
    bool SurelyNG();
    const BeamCheck& last() const { return last_; }
    // The exact analysis of the copy's loads and self weight (AnalyseBeam).
    const BeamAnalysis& Analysis();

private:
    BeamRecord beam_;
    BeamExtension extension_;
    CheckSetting setting_;
    UnitFactors factors_;
    BeamLoadEffects loads_;
    BeamCheck last_;
};

}  // namespace zolk
