// The diagrams of one case of a member: M, Q and δ along the beam with the
// case's end moments, for the diagram command and window.
#pragma once

#include "engine/beam_analysis.h"
#include "engine/beam_diagrams.h"
#include "engine/member_check.h"

namespace zolk {

// Points from 0 to the span: the uniform sampling, every load edge (both sides
// of a point load), the ends, the checked positions of the case and the exact
// largest values. `results` gives E and IxEff for δ (NaN without a stiffness).
BeamDiagramData MemberCaseDiagrams(const BeamRecord& beam, const UnitFactors& factors, const CheckResults& results,
                                   const MemberCheck& check, MemberCase c, const DiagramOptions& options = {});

}  // namespace zolk
