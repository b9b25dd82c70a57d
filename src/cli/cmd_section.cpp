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
    if (const std::string fault = SectionSizesFault(sizes, count); !fault.empty()) return refuse(fault);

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
