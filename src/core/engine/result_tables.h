// The check and the diagrams as tables for spreadsheets, and the note on a
// largest moment the check did not look at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/beam_diagrams.h"
#include "engine/beam_data_faults.h"
#include "engine/check_options.h"
#include "engine/member_check.h"
#include "engine/check_service.h"
#include "model/check_records.h"
#include "model/records.h"

namespace zolk {

enum class CsvEncoding { Utf8WithBom, Cp932 };

// "utf-8" (also "utf8") or "cp932" (also "shift_jis", "sjis"); false for another name.
bool ParseCsvEncoding(const std::string& name, CsvEncoding& out);

// One checked beam of a project.
struct CheckedBeam {
    int number = 0;
    BeamRecord beam;  // as checked (its allowables stored)
    CheckResults results;
    BeamJudgementRow row;
    std::vector<BeamDataFault> faults;
    BeamDiagramData diagrams;  // for the largest-moment note
    MemberCheck member;        // Applied: judged by its member conditions
};

// Checks beams 1..BeamCount in turn, with the diagrams of each.
std::vector<CheckedBeam> CheckProjectBeams(const Project& project, const CheckSetting& setting);

// The note, in the output unit ("t･m" or "kN･m"), or "" when the checked moment is the largest:
// "最大曲げモーメント M = 4.800 t･m (x = 1.200 m) は算定位置の値を超えています".
// What the lists say of a beam judged OK whose largest moment lies elsewhere.
inline constexpr const char* MomentElsewhereNote = "※ 最大曲げモーメントが算定位置の値を超えています";

std::string MaxMomentNote(const BeamDiagramData& d, const UnitFactors& factors, int16_t outputUnit);

// One row a beam under a Japanese header row, values in the output unit, CRLF
// line ends; UTF-8 with a byte-order mark or CP932. Beams with member
// conditions add, after an empty row, a table of their own: one row for every
// case and position, under a header row of its own.
std::string CheckResultsCsv(const std::vector<CheckedBeam>& beams, const DefaultsRecord& defaults,
                            const UnitFactors& factors, int16_t outputUnit, CsvEncoding encoding);

// x, M, Q, δ of every point, in the output unit; M in the check's sign
// (InCheckSign: a cantilever's root moment positive, as the check gives it).
std::string DiagramCsv(const BeamDiagramData& d, const UnitFactors& factors, int16_t outputUnit,
                       CsvEncoding encoding);

// The envelope of a member's cases on their common points: x, the largest and
// smallest M and Q, and the long-term δ, in the output unit.
std::string EnvelopeCsv(const BeamDiagramData& upper, const BeamDiagramData& lower, const UnitFactors& factors,
                        int16_t outputUnit, CsvEncoding encoding);

// The output unit's words: "t" / "kN" and "t･m" / "kN･m".
std::string ForceUnit(int16_t outputUnit);
std::string MomentUnit(int16_t outputUnit);

}  // namespace zolk
