/*
 * Builds the remarks shown beside a beam's figures, from results the check has already filled in.
 * The two single notes return an empty string when they do not apply, and the Japanese list keeps
 * only the non-empty ones before it adds those on typed-in sections and on F. The English list
 * tests the same conditions in the same order with its own wording, so a new note has to go into
 * both.
 */
#include "engine/check_notes.h"

#include <cmath>

#include "common/number_format.h"
#include "engine/beam_maxima.h"

namespace zolk {
namespace {

std::string F3(double v) { return FormatFixed(v, 3); }

}  // namespace

// Only the shear is scaled by the output factor; its place stays in metres. The factor and
// outputUnit must belong together, or the figure gets the wrong unit name.
std::string MaxShearNote(const CheckResults& r, const UnitFactors& factors, int16_t outputUnit) {
    if (!MaxShearExceedsReactions(r)) return "";
    return "最大せん断力 Q = " + F3(std::fabs(r.Largest.Shear) * factors.OutputUnitFactor) + " " +
           (outputUnit == SiUnits ? "kN" : "t") + " (x = " + F3(r.Largest.ShearX) + " m) は支点反力を超えています";
}

std::string MaxDeflectionNote(const CheckResults& r) {
    if (!MaxDeflectionExceedsChecked(r)) return "";
    return "最大たわみ δ = " + F3(r.Largest.Delta) + " cm (x = " + F3(r.Largest.DeltaX) +
           " m) は判定位置の値を超えています";
}

std::vector<std::string> ResultNotes(const BeamRecord& beam, const CheckResults& r, const UnitFactors& factors,
                                     int16_t outputUnit) {
    std::vector<std::string> out;
    // The loop copies each string because the elements of an initializer list are const and could
    // not be moved from.
    for (std::string note : {MaxShearNote(r, factors, outputUnit), MaxDeflectionNote(r)})
        if (!note.empty()) out.push_back(std::move(note));
    if (beam.SectionKind == KindDirect) out.push_back(TypedInSectionNote);
    // GradeCodeF stays 0 when the two F values agree or the code's F is itself in use, so a
    // positive value alone calls for the note.
    if (r.Basis.GradeCodeF > 0)
        out.push_back("鋼種表の F=" + F3(r.Basis.F) + "(t/cm2) は告示の F=" + FormatFixed(r.Basis.GradeCodeF, 0) +
                      "N/mm2 と 1% を超えて異なります");
    return out;
}

// Takes no unit factors: forces are written in t whatever the output unit is.
std::vector<std::string> ResultNotesEnglish(const BeamRecord& beam, const CheckResults& r) {
    std::vector<std::string> out;
    if (MaxShearExceedsReactions(r))
        out.push_back("largest shear |Q| = " + F3(std::fabs(r.Largest.Shear)) + " t at x = " + F3(r.Largest.ShearX) +
                      " m, beyond the reactions (" + F3(std::fmax(std::fabs(r.QL), std::fabs(r.QR))) +
                      " t): tau is taken from it");
    if (MaxDeflectionExceedsChecked(r))
        out.push_back("largest deflection = " + F3(r.Largest.Delta) + " cm at x = " + F3(r.Largest.DeltaX) +
                      " m, beyond the checked delta = " + F3(r.Delta) + " cm");
    if (beam.SectionKind == KindDirect)
        out.push_back("lateral buckling not considered (section properties typed in: fb = ft)");
    if (r.Basis.GradeCodeF > 0)
        out.push_back("the grade table's F " + F3(r.Basis.F) + " t/cm2 differs from the code's F " +
                      FormatFixed(r.Basis.GradeCodeF, 0) + " N/mm2 by more than 1 %");
    return out;
}

}  // namespace zolk
