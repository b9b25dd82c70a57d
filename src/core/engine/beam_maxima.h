// The largest moment, shear and deflection along a beam as the check reports
// them, and whether each goes beyond what the check judged.
#pragma once

#include "engine/unit_factors.h"
#include "model/check_records.h"
#include "model/records.h"

namespace zolk {

// From the exact analysis of the beam's loads as the check applies them;
// `results` gives E and IxEff for δ. Known is false without a positive finite span.
BeamLargestValues LargestValuesAlong(const BeamRecord& beam, const UnitFactors& factors,
                                     const CheckResults& results);
// The same from the beam's analysis (AnalyseBeam).
struct BeamAnalysis;
BeamLargestValues LargestValuesAlong(const BeamAnalysis& analysis, const CheckResults& results);

// The larger of |QL| and |QR|, or the largest |Q| along the member where that
// exceeds them beyond the rounding of their single-precision sums (1e-5 of
// them): with downward loads only, the reactions themselves, to the bit.
float ShearForTau(const CheckResults& results);

// The notes' rules: the largest along the beam exceeds the judged value by more
// than 0.5 % (the reactions for Q; the judged δ at mid-span or the free end).
bool MaxShearExceedsReactions(const CheckResults& results);
bool MaxDeflectionExceedsChecked(const CheckResults& results);

}  // namespace zolk
