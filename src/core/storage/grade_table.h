// The steel-grade table "Ｈ形鋼Ｆ値.TBL": grade names with their F values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zolk {

inline constexpr const char* SteelGradeFileName = "Ｈ形鋼Ｆ値.TBL";

// Entry n of Names goes with entry n of F (t/cm2).
struct SteelGradeTable {
    std::vector<std::string> Names;
    std::vector<float> F;
};

// Fields in pairs, name then F in kg/cm2 (its leading number; none gives 0). A pair
// whose name begins with "*" is a comment; a name without its value at the end of
// a damaged file is dropped.
SteelGradeTable ParseSteelGradeTable(std::string_view bytes);

// Reads the table from `folder`; a missing or unreadable file gives an empty table.
SteelGradeTable LoadSteelGradeTable(const std::string& folder);

}  // namespace zolk
