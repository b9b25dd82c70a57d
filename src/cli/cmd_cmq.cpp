/*
 * Prints the CL, CR, M0, QL and QR figures of a project's beams as a table, CSV or JSON. RunCmq
 * checks the options before it loads the project, settles which beam is wanted, derives the unit
 * factors from the project's unit mode and hands them to ProjectCmq. The rows that come back go to
 * one of the three writers, which builds the whole text before it is written to standard output.
 */
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "cli/json_format.h"
#include "cli/json_text.h"
#include "common/number_format.h"
#include "engine/cmq.h"
#include "engine/result_tables.h"
#include "engine/unit_factors.h"
#include "model/units.h"

namespace zolk::cli {
namespace {

int Error(const std::string& text) {
    std::fprintf(stderr, "zolktav-cli cmq: %s\n", text.c_str());
    return ExitError;
}

// A length of the file (a float) in its own shortest form, 3.6 and not 3.5999999046325684.
std::string Number(double value) {
    // The test is whether narrowing loses anything. The double 3.5999999046325684 is exactly the
    // float 3.6 and prints as 3.6; a double 3.6 differs from its float and keeps its own digits.
    const float f = static_cast<float>(value);
    return static_cast<double>(f) == value ? JsonNumber(f) : JsonNumber(value);
}

std::string Json(const std::string& path, const std::vector<CmqRow>& rows) {
    std::string out = "{" + JsonFormatMember() + ", \"file\": " + JsonText(path) + ",\n \"units\": " +
                      CmqUnitsJson() + ",\n \"beams\": [";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CmqRow& r = rows[i];
        // The separator goes before each object, so no comma trails after the last. Moments and
        // shears go out unscaled, unlike those of Table.
        out += std::string(i ? ",\n  " : "\n  ") + "{\"number\": " + std::to_string(r.number) +
               ", \"MemberName\": " + JsonText(r.MemberName) + ", \"Span\": " +
               Number(r.Span) + ", \"CL\": " + JsonNumber(r.CL) + ", \"CR\": " +
               JsonNumber(r.CR) + ", \"M0\": " + JsonNumber(r.M0) + ", \"M0max\": " + JsonNumber(r.M0max) +
               ", \"xM0max\": " + Number(r.xM0max) + ", \"QL\": " + JsonNumber(r.QL) + ", \"QR\": " +
               JsonNumber(r.QR) + "}";
    }
    out += rows.empty() ? "]}\n" : "\n ]}\n";
    return out;
}


std::string Table(const std::vector<CmqRow>& rows, const UnitFactors& factors, int16_t outputUnit) {
    const std::string M = outputUnit == SiUnits ? "kN*m" : "t*m", F = outputUnit == SiUnits ? "kN" : "t";
    std::string out;
    Append(out, "%3s  %-18s %8s %10s %10s %10s %10s %8s %10s %10s\n", "No", "Member", "Span(m)",
           ("CL(" + M + ")").c_str(), ("CR(" + M + ")").c_str(), ("M0(" + M + ")").c_str(),
           ("M0max(" + M + ")").c_str(), "x(m)", ("QL(" + F + ")").c_str(), ("QR(" + F + ")").c_str());
    // One factor serves moments and forces because the length in both is the metre. Span and
    // xM0max are not scaled, which is why their headings are fixed.
    const double k = factors.OutputUnitFactor;
    for (const CmqRow& r : rows) {
        Append(out, "%3d  %-18s %8s %10s %10s %10s %10s %8s %10s %10s\n", r.number, r.MemberName.c_str(),
               FormatFixed(r.Span, 3).c_str(), FormatFixed(r.CL * k, 3).c_str(), FormatFixed(r.CR * k, 3).c_str(),
               FormatFixed(r.M0 * k, 3).c_str(), FormatFixed(r.M0max * k, 3).c_str(),
               FormatFixed(r.xM0max, 3).c_str(), FormatFixed(r.QL * k, 3).c_str(),
               FormatFixed(r.QR * k, 3).c_str());
    }
    return out;
}

}  // namespace

// zolktav-cli cmq PROJECT.Tav [--beam N] [--csv [--encoding E] | --json]
int RunCmq(const Args& args) {
    ParsedArgs parsed;
    if (!ParseArgs("cmq", args, "--beam --csv --json --encoding", 1, parsed)) return ExitError;
    CsvEncoding encoding = CsvEncoding::Utf8WithBom;
    if (!CheckCsvOptions("cmq", parsed, encoding)) return ExitError;
    const std::string& path = parsed.positional[0];
    Project project;
    if (!LoadProject(path, project, ProjectTexts::ReadToCheck)) return ExitError;
    // BeamCount is pulled into 0..MaxBeams before it serves as the upper bound for --beam. With 0
    // beams every --beam is refused.
    const int count = std::clamp<int>(project.Settings.BeamCount, 0, MaxBeams);
    // 0 stands for no beam named, so a typed 0 has to be refused below.
    int only = 0;
    if (const auto beam = parsed.Value("--beam")) {
        const char* end = beam->data() + beam->size();
        const auto r = std::from_chars(beam->data(), end, only);
        // from_chars stops at the first character that is no digit, so "3x" is caught by the
        // pointer test; an empty or overflowing text is caught by the error code.
        if (r.ec != std::errc() || r.ptr != end || only < 1 || only > count)
            return Error(path + ": no beam '" + *beam + "' (the project has beams 1 to " + std::to_string(count) + ")");
        // Must follow the range test, since only is used as the beam number here. Without --beam
        // this refusal does not apply.
        if (project.Beam(only).SupportType != SimpleSupport)
            return Error(path + ": beam " + *beam + " is a cantilever, which has no C, M0, Q0 for frame analysis");
    }
    int16_t inputUnit = 0, outputUnit = 0;
    DecodeUnitMode(project.Settings.UnitMode, inputUnit, outputUnit);
    const UnitFactors factors = SetUnitFactors(inputUnit, outputUnit);
    const std::vector<CmqRow> rows = ProjectCmq(project, factors, only);
    const std::string text = parsed.csv    ? CmqCsv(rows, factors, outputUnit, encoding)
                             : parsed.json ? Json(path, rows)
                                           : Table(rows, factors, outputUnit);
    return WriteStandardOutput("cmq", text) ? ExitOk : ExitError;
}

}  // namespace zolk::cli
