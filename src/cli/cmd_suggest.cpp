#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "cli/json_format.h"
#include "cli/json_text.h"
#include "common/number_format.h"
#include "engine/beam_data_faults.h"
#include "engine/check_display.h"
#include "sizing/suggest_sections.h"
#include "common/program_paths.h"

namespace zolk::cli {
namespace {

constexpr const char* Command = "suggest";
constexpr const char* SeriesWords[RolledSeriesCount] = {"narrow", "medium", "wide", "fixed"};

bool Refuse(const std::string& text) {
    std::fprintf(stderr, "zolktav-cli %s: %s (see --help)\n", Command, text.c_str());
    return false;
}

bool ReadNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

bool ReadInteger(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}

struct Request {
    int beam = 0;  // 0: every beam that is calculated
    SuggestOptions options;
};

// The suggest options among the parsed ones; a message and false for one that cannot be used.
bool ReadRequest(const std::map<std::string, std::string>& values, Request& out) {
    for (const auto& [option, text] : values) {
        if (option == "--beam") {
            long n = 0;
            if (!ReadInteger(text, n) || n < 1 || n > MaxBeams)
                return Refuse("--beam takes a beam number 1.." + std::to_string(MaxBeams) + ", not '" + text + "'");
            out.beam = static_cast<int>(n);
        } else if (option == "--top") {
            long k = 0;
            if (!ReadInteger(text, k) || k < 1 || k > 10000)
                return Refuse("--top takes a count of 1 or more, not '" + text + "'");
            out.options.top = static_cast<int>(k);
        } else if (option == "--max-depth" || option == "--max-width") {
            double mm = 0;
            if (!ReadNumber(text, mm) || !(mm > 0))
                return Refuse(option + " takes a size in mm greater than 0, not '" + text + "'");
            (option == "--max-depth" ? out.options.maxDepth : out.options.maxWidth) = static_cast<float>(mm);
        } else if (option == "--edition") {
            if (text != "new" && text != "old") return Refuse("--edition is new or old, not '" + text + "'");
            out.options.edition = text == "new" ? 1 : 0;
        } else if (option == "--series") {
            std::array<bool, RolledSeriesCount> series{};
            std::size_t start = 0;
            while (start <= text.size()) {
                const std::size_t comma = std::min(text.find(',', start), text.size());
                const std::string word = text.substr(start, comma - start);
                if (word == "all") {
                    series.fill(true);
                } else {
                    const auto* found = std::find(std::begin(SeriesWords), std::end(SeriesWords), word);
                    if (found == std::end(SeriesWords))
                        return Refuse("unknown series '" + word + "' (narrow, medium, wide, fixed or all)");
                    series[static_cast<std::size_t>(found - std::begin(SeriesWords))] = true;
                }
                start = comma + 1;
            }
            out.options.series = series;
        }
    }
    return true;
}

const char* EditionWord(int edition) { return edition == 0 ? "old" : "new"; }

// Columns a text takes in a terminal: CJK characters two, half-width kana one.
int Columns(const std::string& text) {
    int columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t cp = c;
        int length = 1;
        if (c >= 0xF0) length = 4, cp = c & 0x07;
        else if (c >= 0xE0) length = 3, cp = c & 0x0F;
        else if (c >= 0xC0) length = 2, cp = c & 0x1F;
        for (int k = 1; k < length && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        i += static_cast<std::size_t>(length);
        const bool halfWidthKana = cp >= 0xFF61 && cp <= 0xFF9F;
        columns += cp >= 0x1100 && !halfWidthKana ? 2 : 1;
    }
    return columns;
}

std::string Padded(const std::string& text, int width) {
    const int pad = width - Columns(text);
    return pad > 0 ? text + std::string(static_cast<std::size_t>(pad), ' ') : text;
}


struct BeamSuggestion {
    int number = 0;
    const BeamRecord* beam = nullptr;
    SingleCheck current;
    SuggestResult result;
};

double WeightOf(const BeamRecord& beam) { return beam.SelfWeight * 1000; }

std::string SearchedText(const SuggestResult& r, const SuggestOptions& o) {
    std::string text;
    for (int s = 0; s < RolledSeriesCount; ++s)
        if (r.series[static_cast<std::size_t>(s)]) text += (text.empty() ? "" : ", ") + std::string(SeriesName(s));
    text += std::string(", ") + EditionWord(r.edition);
    if (o.maxDepth) text += ", H <= " + FormatGeneral(*o.maxDepth) + " mm";
    if (o.maxWidth) text += ", B <= " + FormatGeneral(*o.maxWidth) + " mm";
    return text;
}

std::string ResultColumns(const CheckResults& r) {
    std::string out;
    Append(out, " %8s %8s %10s %12s", StressRatioText(r.Sigma, r.FbCheck).c_str(),
           StressRatioText(r.Tau, r.FsCheck).c_str(), DeflectionText(r.Delta).c_str(),
           SpanRatioText(r.SpanRatio).c_str());
    return out;
}

// "; Ｈ形鋼(細幅)_New.TBL が見つかりません" for the searched tables that gave no
// size, so that "no size fits" is not read as a verdict on the beam.
std::string EmptyTablesText(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
    return text.empty() ? text : "; " + text + " が見つかりません";
}

std::string Table(const std::vector<BeamSuggestion>& beams, const SuggestOptions& options,
                  const SectionCatalogue& catalogue) {
    std::string out;
    Append(out, "%3s  %s  %-24s %7s %8s %8s %10s %12s  %-6s %s\n", "No", Padded("Member", 18).c_str(), "Section",
           "kg/m", "sigma/fb", "tau/fs", "delta(cm)", "L/delta", "Result", "saved(kg/m)");
    for (const BeamSuggestion& b : beams) {
        const std::string section = b.beam->SectionName.empty() ? "(properties typed in)" : b.beam->SectionName;
        Append(out, "%3d  %s  %-24s %7s%s  %s\n", b.number, Padded(b.beam->MemberName, 18).c_str(), section.c_str(),
               FormatFixed(WeightOf(*b.beam), 1).c_str(), ResultColumns(b.current.results).c_str(),
               b.current.row.DesignNG ? "NG" : "OK");
        // What in the beam's data the check cannot use fails every size as well.
        for (const BeamDataFault& f : BeamCheckFaults(*b.beam, b.current.results)) Append(out, "%3s  fault: %s\n", "", f.english.c_str());
        if (b.result.candidates.empty()) {
            Append(out, "%3s  適合する断面なし (%s%s)\n", "", SearchedText(b.result, options).c_str(),
                   EmptyTablesText(EmptyTablesSearched(catalogue, b.result.series, b.result.edition)).c_str());
        }
        int rank = 0;
        for (const SectionCandidate& c : b.result.candidates) {
            const std::string label = "  " + std::to_string(++rank) + ". " + SeriesName(c.size.series) + " " +
                                      EditionWord(c.size.edition);
            Append(out, "%3s  %s  %-24s %7s%s  %-6s %11s\n", "", Padded(label, 18).c_str(),
                   c.beam.SectionName.c_str(), FormatFixed(c.size.weight, 1).c_str(),
                   ResultColumns(c.results).c_str(), "OK",
                   FormatFixed(WeightOf(*b.beam) - c.size.weight, 1).c_str());
        }
    }
    return out;
}

std::string Json(const std::string& path, const std::vector<BeamSuggestion>& beams) {
    std::string out = "{" + JsonFormatMember() + ", \"file\": " + JsonText(path) +
                      ",\n \"units\": " + SuggestUnitsJson() + ",\n \"beams\": [";
    for (std::size_t i = 0; i < beams.size(); ++i) {
        const BeamSuggestion& b = beams[i];
        out += i ? ",\n" : "\n";
        out += "  {\"number\": " + std::to_string(b.number) + ", \"MemberName\": " + JsonText(b.beam->MemberName) +
               ",\n   \"current\": {\"SectionName\": " + JsonText(b.beam->SectionName) +
               ", \"weight\": " + JsonNumber(WeightOf(*b.beam)) +
               ", \"ok\": " + (b.current.row.DesignNG ? "false" : "true") + "},\n   \"candidates\": [";
        for (std::size_t k = 0; k < b.result.candidates.size(); ++k) {
            const SectionCandidate& c = b.result.candidates[k];
            out += k ? ",\n    " : "\n    ";
            out += "{\"SectionName\": " + JsonText(c.beam.SectionName) +
                   ", \"series\": \"" + SeriesWords[c.size.series] + "\"" +
                   ", \"SeriesCaption\": " + JsonText(SeriesName(c.size.series)) +
                   ", \"edition\": \"" + EditionWord(c.size.edition) + "\"" +
                   ", \"weight\": " + JsonNumber(c.size.weight) +
                   ", \"SigmaRatio\": " + JsonNumber(SigmaRatio(c.results)) +
                   ", \"TauRatio\": " + JsonNumber(TauRatio(c.results)) +
                   ", \"Delta\": " + JsonNumber(c.results.Delta) +
                   ", \"SpanRatio\": " + JsonNumber(c.results.SpanRatio) + "}";
        }
        out += b.result.candidates.empty() ? "]}" : "]}";
    }
    out += beams.empty() ? "]}\n" : "\n]}\n";
    return out;
}

}  // namespace

// zolktav-cli suggest PROJECT.Tav [--beam N] [--series LIST] [--edition new|old]
//   [--max-depth MM] [--max-width MM] [--top K] [--defaults FILE] [--json]
//   [--fb-rule classic|2005] [--thick-plate-f] [--si-code-f]
int RunSuggest(const Args& args) {
    ParsedArgs parsed;
    if (!ParseArgs(Command, args,
                   std::string("--beam --series --edition --max-depth --max-width --top --defaults --json ") +
                       CheckOptionNames,
                   1, parsed))
        return ExitError;
    Request request;
    if (!ReadRequest(parsed.values, request)) return ExitError;
    CliCheckOptions checkOptions;
    CheckOptionsOf(parsed, checkOptions);
    request.options.check = checkOptions.options;
    const std::string& path = parsed.positional[0];
    Project project;
    if (!LoadProject(path, project)) return ExitError;
    DefaultsRecord defaults;
    if (!LoadDefaults(parsed.defaults, defaults)) return ExitError;
    const int count = std::clamp<int>(project.Settings.BeamCount, 0, MaxBeams);
    if (request.beam > count) {
        std::fprintf(stderr, "zolktav-cli %s: %s: there is no beam %d (the project has %d)\n", Command, path.c_str(),
                     request.beam, count);
        return ExitError;
    }
    const SectionCatalogue catalogue = LoadSectionCatalogue(ProgramFolder());
    if (catalogue.sizes.empty()) {
        std::fprintf(stderr, "zolktav-cli %s: no section tables in %s\n", Command, ProgramFolder().c_str());
        return ExitError;
    }

    SingleBeamCheck check(defaults, project.Settings.UnitMode, request.options.check);
    std::vector<BeamSuggestion> beams;
    bool someWithout = false;
    for (int n = 1; n <= count; ++n) {
        const BeamRecord& beam = project.Beam(n);
        if (request.beam ? n != request.beam : beam.NoCalc != 0) continue;
        BeamSuggestion s;
        s.number = n;
        s.beam = &beam;
        s.current = check.Run(beam, project.AuxOf(n).Extension);
        s.result = SuggestSections(beam, project.AuxOf(n).TableType, defaults, project.Settings.UnitMode, catalogue,
                                   request.options, project.AuxOf(n).Extension);
        if (s.result.candidates.empty()) someWithout = true;
        beams.push_back(std::move(s));
    }
    // A table that is not there is said once, on the error stream (JSON output too).
    std::set<std::string> told;
    for (const BeamSuggestion& b : beams)
        for (const std::string& name : EmptyTablesSearched(catalogue, b.result.series, b.result.edition))
            if (told.insert(name).second)
                std::fprintf(stderr, "zolktav-cli %s: the section table %s is missing or empty in %s: its sizes were not searched\n",
                             Command, name.c_str(), ProgramFolder().c_str());
    const std::string out = parsed.json ? Json(path, beams) : Table(beams, request.options, catalogue);
    if (!WriteStandardOutput(Command, out)) return ExitError;
    return someWithout ? ExitNg : ExitOk;
}

}  // namespace zolk::cli
