// The table "Ｈ形鋼Ｆ値(板厚別).TBL": F of each steel grade by plate thickness,
// in N/mm2, read by the two F options of the check.
#pragma once

#include <string>
#include <string_view>

#include "engine/plate_strength.h"

namespace zolk {

inline constexpr const char* PlateStrengthFileName = "Ｈ形鋼Ｆ値(板厚別).TBL";

// Fields in fours, as the grade table is in pairs: the grade name, then F for
// plates up to 40 mm, over 40 up to 100 mm and over 100 mm (N/mm2, the leading
// number of each; none gives 0, as the notice gives none over 100 mm). A group whose name begins with "*" is a
// comment; an incomplete group at the end of a damaged file is dropped.
PlateStrengthTable ParsePlateStrengthTable(std::string_view bytes);

// Reads the table from `folder`; a missing or unreadable file gives an empty table.
PlateStrengthTable LoadPlateStrengthTable(const std::string& folder);

}  // namespace zolk
