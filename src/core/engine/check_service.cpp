/*
 * Runs the engine's check on private copies of a beam and gathers what it yields into a BeamCheck.
 * A single check copies the beam, runs the engine and then completes the result from that copy.
 * BeamTrials instead keeps one copy, its load effects and its last result across many checks, so a
 * caller changes the copy and checks again. Both paths end in the same finishing step.
 */
#include "engine/check_service.h"

#include <utility>

#include "engine/check_beam.h"
#include "model/units.h"

namespace zolk {
namespace {

// The one place the engine's check runs for the rest of the program. `beam`
// is the caller's own copy: the engine writes its allowables into it.
// What a check gives besides its results, once the engine has run.
void Finish(const BeamRecord& beam, BeamCheck& out) {
    // Must run after the engine, which leaves the allowables in the beam record and not in the
    // results.
    out.allowables = beam.Allowables;
    out.faults = BeamCheckFaults(beam, out.results);
    // BeamTrials reuses one BeamCheck, so notes of the previous trial would otherwise carry over.
    out.notes.clear();
}

void RunCheck(BeamRecord& beam, const BeamExtension& extension, const CheckSetting& setting, BeamCheck& out) {
    CheckBeam(beam, extension, setting.defaults, setting.Factors(), setting.options, out.results, out.row,
              &out.member);
    Finish(beam, out);
}

}  // namespace

bool CheckSetting::operator==(const CheckSetting& other) const {
    const CheckOptions& a = options;
    const CheckOptions& b = other.options;
    // SameChoice leaves the F table out, so its pointer is compared separately; two tables with
    // equal contents at different addresses count as different.
    return inputUnit == other.inputUnit && outputUnit == other.outputUnit && a.SameChoice(b) &&
           a.plateStrengths == b.plateStrengths && defaults == other.defaults;
}

CheckSetting MakeCheckSetting(const DefaultsRecord& defaults, int16_t inputUnit, int16_t outputUnit,
                              const CheckOptions& options) {
    CheckSetting s;
    s.defaults = defaults;
    s.inputUnit = inputUnit;
    s.outputUnit = outputUnit;
    s.options = options;
    return s;
}

CheckSetting CheckSettingForMode(const DefaultsRecord& defaults, int unitMode, const CheckOptions& options) {
    int16_t inputUnit = 0, outputUnit = 0;
    DecodeUnitMode(unitMode, inputUnit, outputUnit);
    return MakeCheckSetting(defaults, inputUnit, outputUnit, options);
}

BeamCheck CheckBeamRecord(const BeamRecord& beam, const BeamExtension& extension, const CheckSetting& setting,
                          int number) {
    BeamCheck out;
    out.number = number;
    BeamRecord copy = beam;
    RunCheck(copy, extension, setting, out);
    return out;
}

BeamCheck CheckProjectBeam(const Project& project, int number, const CheckSetting& setting) {
    // Tested before the project is read, so an invalid slot is never looked up; the caller gets
    // default results with its number kept.
    if (number < 1 || number > MaxBeams) {
        BeamCheck none;
        none.number = number;
        return none;
    }
    return CheckBeamRecord(project.Beam(number), project.AuxOf(number).Extension, setting, number);
}

// Members are initialised in their declared order, which matters here: the factors come from the
// stored setting, and the load effects from the stored beam and those factors.
BeamTrials::BeamTrials(const BeamRecord& beam, const BeamExtension& extension, CheckSetting setting)
    : beam_(beam), extension_(extension), setting_(std::move(setting)), factors_(setting_.Factors()),
      loads_(beam_, factors_) {
    last_.number = 1;
}

// The returned reference is to the one stored result, which the next Check overwrites; copy it to
// keep it.
const BeamCheck& BeamTrials::Check() {
    CheckBeam(beam_, extension_, setting_.defaults, factors_, setting_.options, loads_, last_.results, last_.row,
              &last_.member);
    Finish(beam_, last_);
    return last_;
}

const BeamAnalysis& BeamTrials::Analysis() {
    // The copy may have been changed since the last check, so load effects that no longer fit it
    // are rebuilt first.
    if (!loads_.Fits(beam_, factors_)) loads_ = BeamLoadEffects(beam_, factors_);
    return loads_.Analysis(beam_);
}

bool BeamTrials::SurelyNG() {
    // The qualifier is needed because the member of the same name hides the free function.
    return zolk::SurelyNG(beam_, extension_, setting_.defaults, factors_, setting_.options, loads_);
}

}  // namespace zolk
