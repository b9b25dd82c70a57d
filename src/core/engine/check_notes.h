// The notes that go with a beam's results wherever the verdict is shown (the
// check window, the report's 備考, the command line's table, the CSV): the
// largest shear and deflection where they lie beyond the judged ones, and a
// typed-in section's fb. The largest moment's note reads the diagrams
// (result_tables.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/unit_factors.h"
#include "model/check_records.h"
#include "model/records.h"

namespace zolk {

// With 断面性能 the check takes fb = ft whatever Lb is.
inline constexpr const char* TypedInSectionNote = "横座屈未考慮（断面性能直接入力）";

// In the output unit ("t" or "kN"), or "" when the reactions are the largest:
// "最大せん断力 Q = 14.786 t (x = 3.000 m) は支点反力を超えています" (|Q|).
std::string MaxShearNote(const CheckResults& results, const UnitFactors& factors, int16_t outputUnit);

// Downward positive, or "" when the judged δ is the largest:
// "最大たわみ δ = 1.234 cm (x = 2.500 m) は判定位置の値を超えています".
std::string MaxDeflectionNote(const CheckResults& results);

// The notes above that apply, in this order: shear, deflection, typed-in
// section, and the grade table's F where it differs from the code's by more
// than 1 % ("鋼種表の F=3.600(t/cm2) は告示の F=325N/mm2 と 1% を超えて異なります").
std::vector<std::string> ResultNotes(const BeamRecord& beam, const CheckResults& results,
                                     const UnitFactors& factors, int16_t outputUnit);

// The same for the command line, in English.
std::vector<std::string> ResultNotesEnglish(const BeamRecord& beam, const CheckResults& results);

}  // namespace zolk
