#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "cli/json_format.h"
#include "cli/section_sizes.h"
#include "draft/number_extractor.h"
#include "engine/calclib/hs_buckling_constants.h"
#include "engine/calclib/vf_hsprps.h"

namespace zolk::cli {
namespace {

// Shortest text that reads back as the same float.
std::string Number(float value) {
    if (!std::isfinite(value)) return "null";
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

}  // namespace

// zolktav-cli section DESIGNATION [--built-up]
int RunSection(const Args& args) {
    ParsedArgs parsed;
    if (!ParseArgs("section", args, "--built-up", 1, parsed)) return ExitError;
    const std::string& designation = parsed.positional[0];

    // H, B, tw, tf, r; the hyphen of "H-" reads as a sign, hence the absolute values.
    float found[6] = {0, 0, 0, 0, 0, 0};
    const int count = ExtractNumbers(designation, found, 6);
    float sizes[5];
    for (int i = 0; i < 5; ++i) sizes[i] = std::fabs(found[i]);
    auto refuse = [&](const std::string& why) {
        std::fprintf(stderr, "zolktav-cli section: '%s': %s\n", designation.c_str(), why.c_str());
        return ExitError;
    };
    // Only the first hyphen is the "H-": a size after it read as negative was typed so.
    static const char* const names[] = {"H", "B", "tw", "tf", "r"};
    for (int i = 1; i < std::min(count, 5); ++i)
        if (found[i] < 0) return refuse(std::string("a size below 0 (") + names[i] + " " + Number(found[i]) + ")");
    if (const std::string fault = SectionSizesFault(sizes, count); !fault.empty()) return refuse(fault);
    // A rolled size has fillets: without its r it would be computed with r = 0.
    if (!parsed.builtUp && count == 4)
        return refuse("a rolled section needs its fillet radius r as well, as in H-400x200x8x13x13 "
                      "(--built-up for plates welded without fillets)");

    calclib::HsprpsInput in;
    in.H = sizes[0];
    in.B = sizes[1];
    in.tw = sizes[2];
    in.tf = sizes[3];
    in.r = sizes[4];
    in.Mode = parsed.builtUp ? calclib::BuiltUpShape : calclib::RolledShape;
    calclib::HsprpsOutput out;
    calclib::VF_HSPRPS(in, out);
    for (float v : {out.Ao, out.Weight, out.Aso, out.Io, out.ib, out.SectionConstant, out.Zo})
        if (!std::isfinite(v) || v <= 0) return refuse("the section gives no usable properties");

    // The constants of lateral-torsional buckling (the 2005 rule): Iy cm4, Iw cm6, J cm4.
    const calclib::HsBucklingConstants k = calclib::HsBucklingConstantsOf(in);
    const std::string json = "{" + JsonFormatMember() + ", \"A\": " + Number(out.Ao) + ", \"weight\": " + Number(out.Weight) +
                             ", \"As\": " + Number(out.Aso) + ", \"Ix\": " + Number(out.Io) +
                             ", \"iy\": " + Number(out.ib) + ", \"SectionConstant\": " +
                             Number(out.SectionConstant) + ", \"Zx\": " + Number(out.Zo) +
                             ", \"Iy\": " + Number(static_cast<float>(k.Iy)) +
                             ", \"Iw\": " + Number(static_cast<float>(k.Iw)) +
                             ", \"J\": " + Number(static_cast<float>(k.J)) +
                             ", \"units\": " + SectionUnitsJson() + "}\n";
    return WriteStandardOutput("section", json) ? ExitOk : ExitError;
}

}  // namespace zolk::cli
