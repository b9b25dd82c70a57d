// Options of the check beyond the original rules. Every option is off by
// default, so that a project gives the results it always gave; a project file
// holds none of them (they live in the settings and on the command line).
#pragma once

namespace zolk {

struct PlateStrengthTable;

enum class FbRule {
    Classic,  // fb = max{(1 - 0.4 (lb/i)^2 / (C Λ^2)) ft, 900 Af / (lb h)} <= ft
    Aij2005,  // the lateral-buckling rule of the 2005 steel design standard
};

struct CheckOptions {
    FbRule fbRule = FbRule::Classic;
    bool thickPlateF = false;  // F reduced for plates over 40 mm
    bool siCodeF = false;      // in the SI modes, F as the code's N/mm2 values

    // F by grade and plate thickness, which the two F options read (the table
    // file of the program folder); owned by the caller. Without it, or for a
    // grade it does not list, F stays the grade table's and the notes say so.
    const PlateStrengthTable* plateStrengths = nullptr;

    bool AllOff() const { return fbRule == FbRule::Classic && !thickPlateF && !siCodeF; }
};

}  // namespace zolk
