// F of a steel grade by plate thickness, in N/mm2 as the building code gives
// it: up to 40 mm, over 40 up to 75 mm, over 75 mm.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zolk {

struct PlateStrengthRow {
    std::string Grade;
    float UpTo40 = 0;  // N/mm2
    float UpTo75 = 0;
    float Over75 = 0;
    bool operator==(const PlateStrengthRow&) const = default;
};

struct PlateStrengthTable {
    std::vector<PlateStrengthRow> Rows;

    // The row of a grade name (blanks around it ignored), or nullptr.
    const PlateStrengthRow* Find(std::string_view grade) const;
};

// The F of a row for plates of thickness t (mm).
float PlateStrengthFor(const PlateStrengthRow& row, double t);

// N/mm2 in one t/cm2: 9.80665 kN / 100 mm2.
constexpr double NewtonsPerMm2PerTonPerCm2 = 98.0665;

}  // namespace zolk
