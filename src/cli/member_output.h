// How `check` shows member conditions: the JSON "Member" and "MemberChecks"
// of a beam and the lines of its table.
#pragma once

#include <string>
#include <vector>

#include "engine/member_check.h"
#include "model/records.h"

namespace zolk::cli {

// "Member": {...}, "MemberChecks": {...} as two members of the beam's object,
// each line indented and ended with ",\n"; "" for a beam without conditions.
std::string MemberJsonMembers(const BeamAuxRecord& aux, const MemberCheck& check);

// The notes on the member in English (conditions ignored, set aside, the
// bracing rule not applying).
std::vector<std::string> MemberNotesEnglish(const BeamAuxRecord& aux, const BeamRecord& beam, int number,
                                            const MemberCheck& check);

// The faults of the conditions (the beam is NG), English.
std::vector<std::string> MemberFaultsEnglish(const MemberCheck& check);

// The lines of the readable table under the beam's row: its conditions, every
// case and position, the deflection and the bracing rule.
std::string MemberTableLines(const BeamAuxRecord& aux, const MemberCheck& check);

}  // namespace zolk::cli
