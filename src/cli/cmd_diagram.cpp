#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "cli/json_format.h"
#include "common/cp932.h"
#include "cli/drawing.h"
#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include "engine/beam_diagrams.h"
#include "engine/member_diagram.h"
#include "engine/check_service.h"
#include "engine/result_tables.h"
#include "engine/unit_factors.h"
#include "model/units.h"

namespace zolk::cli {
namespace {

// A value that is a float (every figure of the check, every length of the
// file) in the float's shortest form, so it reads as the check's own digits;
// any other in the shortest form of its double.
std::string Number(double value) {
    if (!std::isfinite(value)) return "null";
    char buf[64];
    const float f = static_cast<float>(value);
    const auto r = static_cast<double>(f) == value ? std::to_chars(buf, buf + sizeof buf, f)
                                                   : std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string JsonText(const std::string& utf8);

std::string Extreme(const DiagramExtreme& e) {
    return "{\"x\": " + Number(e.x) + ", \"value\": " + Number(e.value) + "}";
}

std::string DiagramJson(int number, const BeamRecord& beam, const BeamDiagramData& d) {
    std::string out = "{" + JsonFormatMember() + ", \"number\": " + std::to_string(number) + ", \"MemberName\": " + JsonText(beam.MemberName) +
                      ", \"SupportType\": " + std::to_string(d.supportType) + ", \"Span\": " + Number(d.span) +
                      ",\n \"checked\": {\"xM\": " + Number(d.xM) + "},\n \"points\": [";
    for (std::size_t i = 0; i < d.points.size(); ++i) {
        const DiagramPoint& p = d.points[i];
        out += std::string(i ? ",\n  " : "\n  ") + "{\"x\": " + Number(p.x) + ", \"M\": " + Number(p.M) +
               ", \"Q\": " + Number(p.Q) + ", \"delta\": " + Number(p.delta) + "}";
    }
    out += "],\n \"maxima\": {\"M\": " + Extreme(d.maxM) + ", \"Q\": " + Extreme(d.maxQ) +
           ", \"delta\": " + Extreme(d.maxDelta) + "},\n \"units\": " + DiagramUnitsJson() + "}\n";
    return out;
}

bool ReadCount(const std::string& text, int low, int high, int& out) {
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && out >= low && out <= high;
}

int Error(const std::string& text) {
    std::fprintf(stderr, "zolktav-cli diagram: %s\n", text.c_str());
    return ExitError;
}

// A member name as JSON; bytes that are not plain CP932 as they are in the file.
std::string JsonText(const std::string& utf8) {
    if (HasRawBytes(utf8)) {
        static const char* const hex = "0123456789abcdef";
        std::string out;
        for (unsigned char c : Utf8ToCp932(utf8)) {
            out += hex[c >> 4];
            out += hex[c & 15];
        }
        return "{\"bytes\": \"" + out + "\"}";
    }
    return nlohmann::json(utf8).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The picture format an output file's extension names ("" for none).
std::string PictureFormatOfPath(const std::string& path) {
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* format : {"svg", "png", "pdf"}) {
        const std::string tail = std::string(".") + format;
        if (lower.size() > tail.size() && lower.compare(lower.size() - tail.size(), tail.size(), tail) == 0) return format;
    }
    return "";
}

}  // namespace

// zolktav-cli diagram PROJECT.Tav --beam N [--points K] [--csv [--encoding E] | --json] [-o OUT.svg|.png|.pdf]
//   [--defaults FILE] [--fb-rule classic|2005] [--thick-plate-f] [--si-code-f]
int RunDiagram(const Args& args) {
    ParsedArgs parsed;
    if (!ParseArgs("diagram", args,
                   std::string("--beam --points --case --csv --json --format --encoding -o? --defaults ") + CheckOptionNames,
                   1, parsed))
        return ExitError;
    CsvEncoding encoding = CsvEncoding::Utf8WithBom;
    if (!parsed.Value("--format") && !CheckCsvOptions("diagram", parsed, encoding)) return ExitError;
    const std::optional<std::string> beamText = parsed.Value("--beam"), pointsText = parsed.Value("--points");
    if (!beamText) return Error("missing --beam N (see --help)");
    int intervals = DiagramOptions{}.intervals;
    if (pointsText && !ReadCount(*pointsText, 1, 100000, intervals))
        return Error("--points takes a whole number of intervals from 1 to 100000, not '" + *pointsText + "'");
    // --format names what is written (and wins over its short forms --csv and
    // --json); without it -o writes the picture its extension names.
    const std::optional<std::string> formatText = parsed.Value("--format");
    std::string format = parsed.csv ? "csv" : "json";
    if (formatText) {
        format = *formatText;
        if (format != "svg" && format != "png" && format != "pdf" && format != "csv" && format != "json")
            return Error("--format takes svg, png, pdf, csv or json, not '" + format + "'");
        if (format != "csv" && parsed.Value("--encoding")) return Error("--encoding goes with the csv format");
    } else if (parsed.output && (parsed.csv || parsed.json)) {
        return Error("-o writes the picture; --csv and --json go to standard output (or use --format)");
    } else if (parsed.output && *parsed.output != "-") {
        format = PictureFormatOfPath(*parsed.output);
        if (format.empty())
            return Error(*parsed.output + ": the picture is written as .svg, .png or .pdf (or give --format)");
    } else if (parsed.output) {
        return Error("-o - writes to standard output in the --format given (svg, png, pdf, csv or json)");
    }
    if (format == "csv" && formatText) {
        encoding = CsvEncoding::Utf8WithBom;
        if (const auto name = parsed.Value("--encoding"); name && !ParseCsvEncoding(*name, encoding))
            return Error("unknown encoding '" + *name + "' (utf-8 or cp932)");
    }
    const bool picture = format == "svg" || format == "png" || format == "pdf";
    if (picture) {
        if (const std::optional<int> handed = HandOverToDrawing("diagram", args)) return *handed;
    }
    const std::string output = parsed.output ? *parsed.output : "-";
    const std::string& path = parsed.positional[0];
    if (parsed.output) {
        std::vector<std::string> inputs = {path};
        if (parsed.defaults) inputs.push_back(*parsed.defaults);
        if (OutputIsAnInput("diagram", *parsed.output, inputs)) return ExitError;
    }

    Project project;
    if (!LoadProject(path, project)) return ExitError;
    DefaultsRecord defaults;
    if (!LoadDefaults(parsed.defaults, defaults)) return ExitError;
    int number = 0;
    const int count = std::clamp<int>(project.Settings.BeamCount, 0, MaxBeams);
    if (!ReadCount(*beamText, 1, MaxBeams, number) || number > count)
        return Error(path + ": no beam '" + *beamText + "' (the project has beams 1 to " + std::to_string(count) +
                    ")");

    int16_t inputUnit = 0, outputUnit = 0;
    DecodeUnitMode(project.Settings.UnitMode, inputUnit, outputUnit);
    const UnitFactors factors = SetUnitFactors(inputUnit, outputUnit);
    // The check as `check` runs it with the same options: they can change the
    // section of the deflection (the width-thickness limits follow F).
    CliCheckOptions checkOptions;
    CheckOptionsOf(parsed, checkOptions);
    const zolk::BeamCheck check =
        CheckProjectBeam(project, number, MakeCheckSetting(defaults, inputUnit, outputUnit, checkOptions.options));
    const CheckResults& results = check.results;
    const BeamRecord& beam = project.Beam(number);
    // A member draws one of its cases (long-term unless --case says otherwise).
    const std::string caseName = parsed.Value("--case").value_or("long");
    MemberCase memberCase = MemberCase::Long;
    if (caseName == "seismic+") memberCase = MemberCase::SeismicPlus;
    else if (caseName == "seismic-") memberCase = MemberCase::SeismicMinus;
    else if (caseName != "long") return Error("--case takes long, seismic+ or seismic-, not '" + caseName + "'");
    const bool member = check.member.Applied;
    if (memberCase != MemberCase::Long && !(member && check.member.SeismicEndMoments))
        return Error(path + ": beam " + std::to_string(number) + " has no seismic end moments, so no case '" +
                     caseName + "'");
    const BeamDiagramData d = member ? MemberCaseDiagrams(beam, factors, results, check.member, memberCase,
                                                          DiagramOptions{intervals})
                                     : BeamDiagrams(beam, factors, results, DiagramOptions{intervals});
    if (!d.valid)
        return Error(path + ": beam " + std::to_string(number) + " has no span to draw along");

    if (picture) return WriteDiagramPicture(output, format, beam, d, inputUnit, outputUnit, factors);
    const std::string text = format == "csv" ? DiagramCsv(d, factors, outputUnit, encoding) : DiagramJson(number, beam, d);
    return WriteOutputText("diagram", output, text) ? ExitOk : ExitError;
}

}  // namespace zolk::cli
