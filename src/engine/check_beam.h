// The allowable-stress check of one beam.
#pragma once

#include "engine/unit_factors.h"
#include "model/check_records.h"
#include "model/records.h"

namespace zolk {

// Checks beam `beamIndex` (1..50) of the project: fills `results`, the beam's row
// of `judgements` and the beam's stored allowable stresses (nothing else changes).
void CheckBeam(Project& project, int beamIndex, const DefaultsRecord& defaults,
               const UnitFactors& factors, CheckResults& results,
               BeamJudgementTable& judgements);

}  // namespace zolk
