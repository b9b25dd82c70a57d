// C, M0 and Q0 of a simple beam for frame analysis: the fixed-end moments of its
// loads, its moment as a simple beam and its end reactions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/result_tables.h"
#include "engine/unit_factors.h"
#include "model/records.h"

namespace zolk {

struct CmqRow {
    int number = 0;
    std::string MemberName;
    double Span = 0;          // m
    double CL = 0, CR = 0;    // t·m, sagging positive: negative for downward loads
    double M0 = 0;            // t·m, the simple beam at mid-span
    double M0max = 0;         // t·m, its largest
    double xM0max = 0;        // m
    double QL = 0, QR = 0;    // t, the simple beam's reactions, upward positive
};

// The beam's loads and self weight as the check applies them; false for a
// cantilever or a beam without a positive span (no row).
bool CmqOf(const BeamRecord& beam, const UnitFactors& factors, CmqRow& out);

// Every simple beam 1..BeamCount (or beam `only` when not 0).
std::vector<CmqRow> ProjectCmq(const Project& project, const UnitFactors& factors, int only = 0);

// A Japanese header row and one row a beam, in the output unit.
std::string CmqCsv(const std::vector<CmqRow>& rows, const UnitFactors& factors, int16_t outputUnit,
                   CsvEncoding encoding);

}  // namespace zolk
