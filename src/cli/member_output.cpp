#include "cli/member_output.h"

#include <cmath>
#include <cstdio>

#include "cli/cli_common.h"
#include "cli/json_text.h"
#include "common/number_format.h"
#include "storage/beam_extension_text.h"

namespace zolk::cli {
namespace {

// A length that is a float of the file reads as that float: 3.6, not 3.5999999046325684.
std::string Place(double v) {
    const float f = static_cast<float>(v);
    return static_cast<double>(f) == v ? JsonNumber(f) : JsonNumber(v);
}

std::string Pair(const std::array<double, 2>& m) {
    return "[" + JsonNumber(m[0]) + ", " + JsonNumber(m[1]) + "]";
}

std::string Bool(bool b) { return b ? "true" : "false"; }

std::string Fixed(double v, int decimals) { return std::isfinite(v) ? FormatFixed(v, decimals) : "-"; }


}  // namespace

std::string MemberJsonMembers(const BeamAuxRecord& aux, const MemberCheck& check) {
    std::string member;
    for (const BeamExtensionFieldValue& f : BeamExtensionFields(aux.Extension))
        if (f.name == "Member") member = f.json;
    if (member.empty() || !check.Applied) return "";
    std::string out = "     \"Member\": " + member + ",\n";
    out += "     \"MemberChecks\": {\"EndMoments\": {\"Long\": " + Pair(check.LongEndMoments) + ", \"Seismic\": " +
           (check.SeismicEndMoments ? Pair(*check.SeismicEndMoments) : std::string("null")) + "},\n";
    out += "      \"Cases\": [";
    for (std::size_t i = 0; i < check.Cases.size(); ++i) {
        const MemberCaseCheck& c = check.Cases[i];
        out += std::string(i ? ",\n       " : "\n       ") + "{\"Case\": \"" + MemberCaseName(c.Case) +
               "\", \"Positions\": [";
        for (std::size_t k = 0; k < c.Positions.size(); ++k) {
            const MemberPosition& p = c.Positions[k];
            out += std::string(k ? ",\n         " : "\n         ") + "{\"Where\": \"" + p.Where + "\", \"x\": " +
                   Place(p.x) + ", \"M\": " + JsonNumber(p.M) + ", \"Sigma\": " + JsonNumber(p.Sigma) +
                   ", \"Fb\": " + JsonNumber(p.Fb) + ", \"Lb\": " + Place(p.Lb) + ", \"C\": " +
                   JsonNumber(p.C) + ", \"SigmaRatio\": " + JsonNumber(p.SigmaRatio) + "}";
        }
        out += "],\n        \"Qmax\": " + JsonNumber(c.Qmax) + ", \"xQ\": " + Place(c.xQ) + ", \"Tau\": " +
               JsonNumber(c.Tau) + ", \"Fs\": " + JsonNumber(c.Fs) + ", \"TauRatio\": " + JsonNumber(c.TauRatio) +
               ", \"OK\": " + Bool(c.OK) + "}";
    }
    out += "],\n";
    out += "      \"Delta\": {\"x\": " + Place(check.Delta.x) + ", \"Value\": " + JsonNumber(check.Delta.Value) +
           ", \"SpanRatio\": " + JsonNumber(check.Delta.SpanRatio) + "},\n";
    const BracingCheck& b = check.Bracing;
    out += "      \"Bracing\": {";
    if (b.Applies)
        out += "\"LambdaY\": " + JsonNumber(b.LambdaY) + ", \"EvenRequired\": " + std::to_string(b.EvenRequired) +
               ", \"Given\": " + std::to_string(b.Given) + ", \"EvenOK\": " + Bool(b.EvenOK) +
               ", \"EndLbMax\": " + JsonNumber(b.EndLbMax) + ", \"EndOK\": " + Bool(b.EndOK) + ", ";
    else
        out += "\"Given\": " + std::to_string(b.Given) + ", ";
    out += "\"Applies\": " + Bool(b.Applies) + ", \"OK\": " + Bool(b.OK) + "},\n";
    out += "      \"OK\": " + Bool(check.OK) + "},\n";
    return out;
}

std::vector<std::string> MemberNotesEnglish(const BeamAuxRecord& aux, const BeamRecord& beam, int number,
                                            const MemberCheck& check) {
    std::vector<std::string> notes;
    const MemberSetAsideNote aside = SetAsideNote(aux, beam, number);
    if (!aside.english.empty()) notes.push_back(aside.english);
    for (const MemberNote& n : check.Notes) notes.push_back(n.english);
    if (check.Applied && !check.Bracing.Applies)
        notes.push_back("bracing rule for ductility: does not apply (grade outside the 400 N and 490 N classes, "
                        "or a section without plate sizes)");
    return notes;
}

std::vector<std::string> MemberFaultsEnglish(const MemberCheck& check) {
    std::vector<std::string> faults;
    for (const MemberNote& n : check.Faults) faults.push_back("member conditions: " + n.english);
    return faults;
}

std::string MemberTableLines(const BeamAuxRecord& aux, const MemberCheck& check) {
    if (!check.Applied || !aux.Extension.Member) return "";
    const MemberConditions& m = *aux.Extension.Member;
    std::string out;
    std::string braces;
    for (double x : m.Braces) braces += (braces.empty() ? "" : " ") + FormatGeneral(x);
    static const char* const ends[] = {"pin-pin", "fixed-fixed", "fixed-pin", "pin-fixed"};
    Append(out, "%3s  member %s, end moments long %s %s t*m", "", ends[static_cast<int>(m.Ends)],
           Fixed(check.LongEndMoments[0], 3).c_str(), Fixed(check.LongEndMoments[1], 3).c_str());
    if (check.SeismicEndMoments)
        Append(out, ", seismic %s %s t*m", Fixed((*check.SeismicEndMoments)[0], 3).c_str(),
               Fixed((*check.SeismicEndMoments)[1], 3).c_str());
    if (!braces.empty()) Append(out, ", braces at %s m", braces.c_str());
    out += "\n";
    Append(out, "%3s  %-9s %-8s %7s %9s %8s %7s %6s %5s %8s\n", "", "case", "where", "x(m)", "M(t*m)", "sigma",
           "fb", "Lb(m)", "C", "sigma/fb");
    for (const MemberCaseCheck& c : check.Cases) {
        for (const MemberPosition& p : c.Positions)
            Append(out, "%3s  %-9s %-8s %7s %9s %8s %7s %6s %5s %8s\n", "", MemberCaseName(c.Case), p.Where.c_str(),
                   Fixed(p.x, 3).c_str(), Fixed(p.M, 3).c_str(), Fixed(p.Sigma, 3).c_str(), Fixed(p.Fb, 3).c_str(),
                   Fixed(p.Lb, 3).c_str(), Fixed(p.C, 2).c_str(), Fixed(p.SigmaRatio, 3).c_str());
        Append(out, "%3s  %-9s shear Qmax %s t at x = %s m, tau %s, fs %s, tau/fs %s: %s\n", "",
               MemberCaseName(c.Case), Fixed(c.Qmax, 3).c_str(), Fixed(c.xQ, 3).c_str(), Fixed(c.Tau, 3).c_str(),
               Fixed(c.Fs, 3).c_str(), Fixed(c.TauRatio, 3).c_str(), c.OK ? "OK" : "NG");
    }
    Append(out, "%3s  long-term delta %s cm at x = %s m, L/delta %s\n", "", Fixed(check.Delta.Value, 3).c_str(),
           Fixed(check.Delta.x, 3).c_str(), Fixed(check.Delta.SpanRatio, 0).c_str());
    const BracingCheck& b = check.Bracing;
    if (b.Applies)
        Append(out, "%3s  bracing: lambda_y %s, %d evenly needed, %d given; near the ends at most %s m: %s%s\n", "",
               Fixed(b.LambdaY, 1).c_str(), b.EvenRequired, b.Given, Fixed(b.EndLbMax, 3).c_str(),
               b.OK ? "OK" : "NG", m.BracingInVerdict ? "" : " (information)");
    return out;
}

}  // namespace zolk::cli
