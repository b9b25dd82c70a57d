// The lateral bracing a beam needs for its ductility, in the technical
// standard's two ways: braces spread evenly along the span, or braces near
// the ends. Information with its own verdict.
#pragma once

#include <string>
#include <vector>

#include "model/records.h"

namespace zolk {

enum class SteelClass { Other, N400, N490 };

// 400 N or 490 N steel from the grade name ("SN400B", "SM490A").
SteelClass SteelClassOf(const std::string& gradeName);

struct BracingCheck {
    bool Applies = false;   // false: grade outside both classes, or no plate sizes
    double LambdaY = 0;     // L / iy, iy = sqrt(Iy / A) of the whole section
    double iy = 0;          // cm
    int EvenRequired = 0;   // braces needed when spread evenly
    int Given = 0;
    bool EvenOK = false;    // as many as needed and no gap wider than even spacing gives
    double EndLbMax = 0;    // m, the largest spacing of braces near the ends
    bool EndOK = false;     // both end segments within EndLbMax
    bool OK = false;        // either way met (true where the rule does not apply)
};

// `braces` in m from the left end, ascending, inside the span.
BracingCheck BracingRule(const BeamRecord& beam, const std::vector<double>& braces);

}  // namespace zolk
