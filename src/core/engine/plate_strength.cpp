/*
 * Finds a grade's row by its trimmed name, the first match winning, and picks F from it by
 * thickness.
 */
#include "engine/plate_strength.h"

namespace zolk {
namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

const PlateStrengthRow* PlateStrengthTable::Find(std::string_view grade) const {
    const std::string_view name = Trimmed(grade);
    if (name.empty()) return nullptr;
    for (const PlateStrengthRow& row : Rows)
        if (Trimmed(row.Grade) == name) return &row;
    return nullptr;
}

float PlateStrengthFor(const PlateStrengthRow& row, double t) {
    // Each bound belongs to the thinner band: t = 40 gives UpTo40, t = 100 gives UpTo100, t =
    // 100.5 gives Over100.
    if (t > PlateStrengthMaxThickness) return row.Over100;
    if (t > 40) return row.UpTo100;
    return row.UpTo40;
}

}  // namespace zolk
