// F of a steel grade by plate thickness, in N/mm2 as the notice on the standard
// strengths of steel gives it (and the AIJ design standard reproduces): up to
// 40 mm, over 40 up to 100 mm; over 100 mm the notice gives none (0).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zolk {

struct PlateStrengthRow {
    std::string Grade;
    float UpTo40 = 0;  // N/mm2
    float UpTo100 = 0;
    float Over100 = 0;  // 0: none
    bool operator==(const PlateStrengthRow&) const = default;
};

struct PlateStrengthTable {
    std::vector<PlateStrengthRow> Rows;

    // The row of a grade name (blanks around it ignored), or nullptr.
    const PlateStrengthRow* Find(std::string_view grade) const;
};

// The thickest plate the notice gives an F for, mm.
inline constexpr float PlateStrengthMaxThickness = 100;

// The F of a row for plates of thickness t (mm); 0 where it gives none.
float PlateStrengthFor(const PlateStrengthRow& row, double t);

// N/mm2 in one t/cm2: 9.80665 kN / 100 mm2.
constexpr double NewtonsPerMm2PerTonPerCm2 = 98.0665;

}  // namespace zolk
