#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "cli/json_format.h"
#include "cli/member_output.h"
#include "common/cp932.h"
#include "common/number_format.h"
#include "engine/beam_data_faults.h"
#include "engine/beam_diagrams.h"
#include "engine/beam_maxima.h"
#include "engine/check_notes.h"
#include "engine/result_tables.h"
#include "engine/check_display.h"
#include "engine/check_service.h"
#include "engine/member_check.h"
#include "engine/check_strength.h"
#include "engine/unit_factors.h"
#include "model/units.h"

namespace zolk::cli {
namespace {

struct BeamCheck {
    int number = 0;
    const BeamRecord* beam = nullptr;
    CheckResults results;
    BeamJudgementRow row;
    std::vector<BeamDataFault> faults;
    BeamDiagramData diagrams;  // the largest moment alone, for where the check did not look
    const BeamAuxRecord* aux = nullptr;
    MemberCheck member;         // Applied for a simple beam with member conditions
    std::vector<std::string> memberNotes, memberFaults;
};

// Numbers in the shortest text that reads back as the same value of their own
// type, so a float is never shown with the digits of its widened double.
template <typename T>
std::string Number(T value) {
    if (!std::isfinite(value)) return "null";
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string Text(const std::string& utf8) {
    if (HasRawBytes(utf8)) {
        // Bytes that are not plain CP932, given as they are in the file.
        static const char* const hex = "0123456789abcdef";
        std::string bytes = Utf8ToCp932(utf8), out;
        for (unsigned char c : bytes) {
            out += hex[c >> 4];
            out += hex[c & 15];
        }
        return "{\"bytes\": \"" + out + "\"}";
    }
    return nlohmann::json(utf8).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// {"a": 1, "b": 2} from name/value pairs already written as JSON.
class Object {
public:
    Object& Add(const char* name, const std::string& json) {
        text_ += (text_.empty() ? "{" : ", ") + std::string("\"") + name + "\": " + json;
        return *this;
    }
    template <typename T>
    Object& Num(const char* name, T value) { return Add(name, Number(value)); }
    std::string Str() const { return text_.empty() ? "{}" : text_ + "}"; }

private:
    std::string text_;
};

const char* FOriginName(int16_t origin) {
    switch (origin) {
        case FFromCodeSi: return "code SI value";
        case FFromPlateThickness: return "plate thickness";
        case FGradeNotListed: return "grade not in the plate table";
        default: return "grade table";
    }
}

// The same as an ASCII word, for the JSON (format 1 enumerations).
const char* FOriginWord(int16_t origin) {
    switch (origin) {
        case FFromCodeSi: return "code-si";
        case FFromPlateThickness: return "plate-thickness";
        case FGradeNotListed: return "grade-not-listed";
        default: return "grade-table";
    }
}

// Which rule and F the check used; only said when a check option is on.
std::string BasisJson(const CheckBasis& b) {
    Object basis;
    basis.Add("FbRule", b.Fb2005 ? "\"2005\"" : "\"classic\"");
    if (b.Fb2005Declined) basis.Add("FbRuleNote", "\"section properties typed in\"");
    if (b.Fb2005) basis.Num("LambdaB", b.LambdaB);
    basis.Num("F", b.F).Add("FOrigin", Text(FOriginWord(b.FOrigin))).Num("PlateThickness", b.PlateThickness);
    if (b.CodeF > 0) basis.Num("CodeF", b.CodeF);
    return basis.Str();
}

std::string BasisText(const CheckBasis& b) {
    std::string rule = b.Fb2005 ? "2005 rule, lambda_b " + FormatFixed(b.LambdaB, 3)
                       : b.Fb2005Declined ? std::string("classic (section properties typed in)")
                                          : std::string("classic");
    std::string f = "F " + FormatFixed(b.F, 3) + " t/cm2 (" + FOriginName(b.FOrigin);
    if (b.FOrigin == FFromPlateThickness)
        f += ", " + FormatFixed(b.PlateThickness, 0) + " mm: " + FormatFixed(b.CodeF, 0) + " N/mm2";
    else if (b.FOrigin == FFromCodeSi)
        f += ", " + FormatFixed(b.CodeF, 0) + " N/mm2";
    else if (b.ThicknessUnknown)
        f += ", plate thickness unknown: section properties typed in";
    return "fb " + rule + "; " + f + ")";
}

// "MaxMoment" when the largest |M| along the beam is beyond the judged one.
std::string MaxMomentJson(const BeamCheck& c) {
    if (!MaxMomentExceedsChecked(c.diagrams)) return "";
    Object m;
    // A place that is a length of the file reads as that length.
    const double x = c.diagrams.maxM.x;
    if (static_cast<double>(static_cast<float>(x)) == x) m.Num("x", static_cast<float>(x));
    else m.Num("x", x);
    m.Num("value", c.diagrams.maxM.value);
    return "     \"MaxMoment\": " + m.Str() + ",\n";
}

// "MaxShear" and "MaxDeflection" where the largest |Q| exceeds the reactions
// and the largest |δ| the judged δ; "LateralBuckling" for a typed-in section.
std::string ResultNotesJson(const BeamCheck& c) {
    const CheckResults& r = c.results;
    std::string out;
    auto place = [](Object& o, double x) {
        if (static_cast<double>(static_cast<float>(x)) == x) o.Num("x", static_cast<float>(x));
        else o.Num("x", x);
    };
    if (MaxShearExceedsReactions(r)) {
        Object q;
        place(q, r.Largest.ShearX);
        q.Num("value", r.Largest.Shear);
        out += "     \"MaxShear\": " + q.Str() + ",\n";
    }
    if (MaxDeflectionExceedsChecked(r)) {
        Object d;
        place(d, r.Largest.DeltaX);
        d.Num("value", r.Largest.Delta);
        out += "     \"MaxDeflection\": " + d.Str() + ",\n";
    }
    if (c.beam->SectionKind == KindDirect)
        out += "     \"LateralBuckling\": " + Text("not considered (section properties typed in)") + ",\n";
    return out;
}

std::string BeamJson(const BeamCheck& c) {
    const BeamRecord& b = *c.beam;
    const CheckResults& r = c.results;
    const BeamJudgementRow& j = c.row;
    Object allowables;
    allowables.Num("Ft", b.Allowables.Ft).Num("Fb", b.Allowables.Fb).Num("Fs", b.Allowables.Fs);
    Object results;
    results.Num("E", r.E).Num("G", r.G).Num("Ix", r.Ix).Num("Zx", r.Zx).Num("Ao", r.Ao)
        .Num("Asx", r.Asx).Num("IxEff", r.IxEff).Num("ZxEff", r.ZxEff).Num("AsxEff", r.AsxEff)
        .Num("iy", r.iy).Num("FtCheck", r.FtCheck).Num("FbCheck", r.FbCheck)
        .Num("FsCheck", r.FsCheck).Num("M", r.M).Num("QL", r.QL).Num("QR", r.QR)
        .Num("Delta", r.Delta).Num("FlangeRatio", r.FlangeRatio).Num("WebRatio", r.WebRatio)
        .Num("Sigma", r.Sigma).Num("Tau", r.Tau).Num("SpanRatio", r.SpanRatio);
    Object judgement;
    judgement.Num("BendingNG", int(j.BendingNG)).Num("ShearNG", int(j.ShearNG))
        .Num("DeflectionNG", int(j.DeflectionNG)).Num("SpanRatioNG", int(j.SpanRatioNG))
        .Num("FlangeRatioNG", int(j.FlangeRatioNG)).Num("WebRatioNG", int(j.WebRatioNG))
        .Num("DesignNG", int(j.DesignNG));
    std::string faults = "[";
    for (const BeamDataFault& f : c.faults) faults += (faults.size() > 1 ? ", " : "") + Text(f.english);
    for (const std::string& f : c.memberFaults) faults += (faults.size() > 1 ? ", " : "") + Text(f);
    faults += "]";
    std::string notes;
    for (const std::string& n : c.memberNotes) notes += (notes.empty() ? "" : ", ") + Text(n);
    const std::string member = MemberJsonMembers(*c.aux, c.member) +
                               (notes.empty() ? std::string() : "     \"notes\": [" + notes + "],\n");
    return "    {\"number\": " + std::to_string(c.number) +
           ", \"MemberName\": " + Text(b.MemberName) +
           ", \"NoCalc\": " + std::to_string(b.NoCalc ? 1 : 0) +
           ", \"SectionName\": " + Text(b.SectionName) + ",\n" +
           "     \"Allowables\": " + allowables.Str() + ",\n" +
           "     \"CheckResults\": " + results.Str() + ",\n" + MaxMomentJson(c) + ResultNotesJson(c) +
           "     \"BeamJudgement\": " + judgement.Str() + ",\n" +
           (r.Basis.Stated ? "     \"Basis\": " + BasisJson(r.Basis) + ",\n" : std::string()) + member +
           "     \"faults\": " + faults + "}";
}



std::string Table(const std::vector<BeamCheck>& checks, const std::string& options) {
    std::string out;
    if (!options.empty()) out += "Check options: " + options + "\n";
    Append(out, "%3s  %-18s  %-24s %8s %8s %10s %12s  %s\n", "No", "Member", "Section", "sigma/fb",
           "tau/fs", "delta(cm)", "L/delta", "Result");
    for (const BeamCheck& c : checks) {
        const CheckResults& r = c.results;
        const std::string section =
            c.beam->SectionName.empty() ? "(properties typed in)" : c.beam->SectionName;
        // The figures as the check window shows them.
        const std::string delta = DeflectionText(r.Delta);
        const std::string ratio = SpanRatioText(r.SpanRatio);
        std::string verdict = c.row.DesignNG ? "NG" : "OK";
        if (c.beam->NoCalc) verdict += " (not calculated in the report)";
        Append(out, "%3d  %-18s  %-24s %8s %8s %10s %12s  %s\n", c.number, c.beam->MemberName.c_str(),
               section.c_str(), StressRatioText(r.Sigma, r.FbCheck).c_str(),
               StressRatioText(r.Tau, r.FsCheck).c_str(), delta.c_str(), ratio.c_str(),
               verdict.c_str());
        if (r.Basis.Stated) Append(out, "%3s  %s\n", "", BasisText(r.Basis).c_str());
        for (const BeamDataFault& f : c.faults) Append(out, "%3s  fault: %s\n", "", f.english.c_str());
        if (MaxMomentExceedsChecked(c.diagrams))
            Append(out, "%3s  note: largest moment M = %.3f t*m at x = %.3f m, beyond the checked M = %.3f t*m\n", "",
                   InCheckSign(c.diagrams, c.diagrams.maxM.value), c.diagrams.maxM.x,
                   InCheckSign(c.diagrams, CheckedMomentInDiagram(c.diagrams)));
        for (const std::string& line : ResultNotesEnglish(*c.beam, r)) Append(out, "%3s  note: %s\n", "", line.c_str());
        for (const std::string& f : c.memberFaults) Append(out, "%3s  fault: %s\n", "", f.c_str());
        out += MemberTableLines(*c.aux, c.member);
        for (const std::string& n : c.memberNotes) Append(out, "%3s  note: %s\n", "", n.c_str());
    }
    return out;
}


// The options that are on, as the command line names them; empty when all are off.
std::string OptionsText(const CheckOptions& o) {
    std::string text;
    auto add = [&](const char* s) { text += (text.empty() ? "" : " ") + std::string(s); };
    if (o.fbRule == FbRule::Aij2005) add("--fb-rule 2005");
    if (o.thickPlateF) add("--thick-plate-f");
    if (o.siCodeF) add("--si-code-f");
    return text;
}

std::string OptionsJson(const CheckOptions& o) {
    Object options;
    options.Add("FbRule", o.fbRule == FbRule::Aij2005 ? "\"2005\"" : "\"classic\"")
        .Add("ThickPlateF", o.thickPlateF ? "true" : "false")
        .Add("SICodeF", o.siCodeF ? "true" : "false");
    return options.Str();
}

}  // namespace

// zolktav-cli check PROJECT.Tav [--defaults FILE] [--json | --csv [--encoding utf-8|cp932]]
//   [--fb-rule classic|2005] [--thick-plate-f] [--si-code-f]
int RunCheck(const Args& args) {
    ParsedArgs parsed;
    if (!ParseArgs("check", args, std::string("--defaults --json --csv --encoding ") + CheckOptionNames, 1, parsed))
        return ExitError;
    CsvEncoding encoding = CsvEncoding::Utf8WithBom;
    if (!CheckCsvOptions("check", parsed, encoding)) return ExitError;
    CliCheckOptions checkOptions;
    CheckOptionsOf(parsed, checkOptions);
    const CheckOptions& options = checkOptions.options;
    const std::string& path = parsed.positional[0];
    Project project;
    if (!LoadProject(path, project, ProjectTexts::ReadToCheck)) return ExitError;
    DefaultsRecord defaults;
    if (!LoadDefaults(parsed.defaults, defaults)) return ExitError;

    int16_t inputUnit = 0, outputUnit = 0;
    DecodeUnitMode(project.Settings.UnitMode, inputUnit, outputUnit);
    const UnitFactors factors = SetUnitFactors(inputUnit, outputUnit);

    const int count = std::clamp<int>(project.Settings.BeamCount, 0, MaxBeams);
    std::vector<BeamCheck> checks(count);
    const CheckSetting setting = MakeCheckSetting(defaults, inputUnit, outputUnit, options);
    bool anyNg = false;
    for (int n = 1; n <= count; ++n) {
        BeamCheck& c = checks[n - 1];
        c.number = n;
        c.beam = &project.Beam(n);
        // A trial of the beam on its own, whose analysis serves the note as well.
        BeamTrials trials(project.Beam(n), project.AuxOf(n).Extension, setting);
        const zolk::BeamCheck& check = trials.Check();
        c.results = check.results;
        c.row = check.row;
        // The beams are told as checked: this copy of the file is the command's own.
        project.Beam(n).Allowables = check.allowables;
        c.aux = &project.AuxOf(n);
        c.member = check.member;
        c.memberNotes = MemberNotesEnglish(*c.aux, *c.beam, n, c.member);
        c.memberFaults = MemberFaultsEnglish(c.member);
        c.faults = check.faults;
        c.diagrams = LargestMomentOfDiagrams(*c.beam, factors, c.results, nullptr, &trials.Analysis());
        if (!c.beam->NoCalc && c.row.DesignNG) anyNg = true;
    }

    // The verdict holds where M was judged; a larger moment elsewhere is said
    // on stderr too, so a script that reads only the exit code is warned.
    for (const BeamCheck& c : checks) {
        if (c.beam->NoCalc || !MaxMomentExceedsChecked(c.diagrams)) continue;
        std::fprintf(stderr,
                     "zolktav-cli check: %s: warning: beam %d (%s): the largest moment M = %.3f t*m at x = %.3f m "
                     "exceeds the one judged at x = %.3f m (M = %.3f t*m)\n",
                     path.c_str(), c.number, c.beam->MemberName.c_str(), c.diagrams.maxM.value, c.diagrams.maxM.x,
                     c.diagrams.xM, CheckedMomentInDiagram(c.diagrams));
    }

    if (parsed.csv) {
        std::vector<CheckedBeam> rows;
        for (const BeamCheck& c : checks)
            rows.push_back({c.number, *c.beam, c.results, c.row, c.faults, c.diagrams, c.member});
        if (!WriteStandardOutput("check", CheckResultsCsv(rows, defaults, factors, outputUnit, encoding)))
            return ExitError;
    } else if (parsed.json) {
        std::string out = "{" + JsonFormatMember() + ", \"file\": " + Text(path) +
                          ", \"UnitMode\": " + std::to_string(project.Settings.UnitMode) +
                          (options.AllOff() ? std::string() : ", \"Options\": " + OptionsJson(options)) +
                          ",\n \"units\": " + CheckUnitsJson() + ",\n \"beams\": [";
        for (std::size_t i = 0; i < checks.size(); ++i)
            out += (i ? ",\n" : "\n") + BeamJson(checks[i]);
        out += checks.empty() ? "]}\n" : "\n]}\n";
        if (!WriteStandardOutput("check", out)) return ExitError;
    } else if (!WriteStandardOutput("check", Table(checks, OptionsText(options)))) {
        return ExitError;
    }
    return anyNg ? ExitNg : ExitOk;
}

}  // namespace zolk::cli
