// What a beam holds beyond the original's records. In a project file it is one
// tagged text among the reserved texts of the beam's auxiliary slot, which
// older programs keep as read (storage/beam_extension_text.h). Every field's
// default is what a beam without the text means, so such a beam checks, stores
// and prints exactly as it always did.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/member_conditions.h"

namespace zolk {

// The check options as a beam stores them (all off in an older project).
struct BeamCheckOptions {
    bool Fb2005 = false;       // fb by the 2005 rule instead of the classic one
    bool ThickPlateF = false;  // F by plate thickness
    bool SICodeF = false;      // in the SI modes, F as the code's N/mm2 values

    bool AllOff() const { return !Fb2005 && !ThickPlateF && !SICodeF; }
    bool operator==(const BeamCheckOptions&) const = default;
};

struct BeamExtension {
    // Bending judged where |M| is largest (stored with MomentPosMode 1 and
    // MomentPos at that place, so an older program checks the same place).
    bool MomentAtMax = false;
    // Lb was typed; false: left empty, it follows the span.
    bool LbGiven = true;
    BeamCheckOptions CheckOptions;
    // Member conditions of a simple beam (none: the plain simple beam).
    std::optional<MemberConditions> Member;
    // The fingerprint of the beam the member conditions were stored with (its
    // name, span, support and loads), so that a beam an older program changed
    // or replaced is recognised; the writer sets it from the beam it stores.
    uint64_t MemberBeam = 0;
    // Member conditions read with a beam they were not stored for: kept as read
    // (their text) until that beam is stored again, and never applied.
    std::string MemberSetAside;

    bool IsDefault() const { return *this == BeamExtension{}; }
    bool operator==(const BeamExtension&) const = default;
};

}  // namespace zolk
