// The diagrams of one case of a member: M, Q and δ along the beam with the
// case's end moments, for the diagram command and window; and the envelope
// of M and Q over every case.
#pragma once

#include <string>
#include <vector>

#include "engine/beam_analysis.h"
#include "engine/beam_diagrams.h"
#include "engine/member_check.h"

namespace zolk {

// "長期", "長期＋地震(正)", "長期＋地震(負)", as the windows and the report name them.
std::string MemberCaseCaption(MemberCase c);

// "ピン－ピン", "固定－固定", "固定－ピン", "ピン－固定".
std::string MemberEndsCaption(MemberEnds ends);

// The cases the member was checked in, long-term first.
std::vector<MemberCase> MemberCasesOf(const MemberCheck& check);

// Points from 0 to the span: the uniform sampling, every load edge (both sides
// of a point load), the ends, the checked positions of the case, the braces
// and the exact largest values. `results` gives E and IxEff for δ (NaN without a stiffness).
BeamDiagramData MemberCaseDiagrams(const BeamRecord& beam, const UnitFactors& factors, const CheckResults& results,
                                   const MemberCheck& check, MemberCase c, const DiagramOptions& options = {});

// The envelope over every case: two lines on the same points, `upper` with
// the largest M and Q of the cases at each point, `lower` with the smallest;
// δ is the long-term one in both (the only case whose deflection is judged).
// upper.maxM / maxQ are the largest values along the beam, lower.maxM / maxQ
// the smallest, each with the case that gives it; maxDelta the long-term
// largest. The checked places are those of every case.
struct MemberEnvelope {
    BeamDiagramData upper, lower;
};
MemberEnvelope MemberCaseEnvelope(const BeamRecord& beam, const UnitFactors& factors, const CheckResults& results,
                                  const MemberCheck& check, const DiagramOptions& options = {});

}  // namespace zolk
