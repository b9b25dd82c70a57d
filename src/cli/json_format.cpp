#include "cli/json_format.h"

#include <initializer_list>
#include <utility>

namespace zolk::cli {
namespace {

using Unit = std::pair<const char*, const char*>;

std::string Units(std::initializer_list<Unit> units) {
    std::string out = "{";
    for (const Unit& u : units) {
        if (out.size() > 1) out += ", ";
        out += std::string("\"") + u.first + "\": \"" + u.second + "\"";
    }
    return out + "}";
}

}  // namespace

std::string JsonFormatMember() { return "\"format\": " + std::to_string(JsonFormat); }

std::string CheckUnitsJson() {
    return Units({{"Span", "m"}, {"Ft", "t/cm2"}, {"Fb", "t/cm2"}, {"Fs", "t/cm2"}, {"E", "t/cm2"},
                  {"G", "t/cm2"}, {"Ix", "cm4"}, {"Zx", "cm3"}, {"Ao", "cm2"}, {"Asx", "cm2"},
                  {"IxEff", "cm4"}, {"ZxEff", "cm3"}, {"AsxEff", "cm2"}, {"iy", "cm"},
                  {"FtCheck", "t/cm2"}, {"FbCheck", "t/cm2"}, {"FsCheck", "t/cm2"}, {"M", "t*m"},
                  {"QL", "t"}, {"QR", "t"}, {"Delta", "cm"}, {"FlangeRatio", "1"}, {"WebRatio", "1"},
                  {"Sigma", "t/cm2"}, {"Tau", "t/cm2"}, {"SpanRatio", "1"}, {"F", "t/cm2"},
                  {"CodeF", "N/mm2"}, {"PlateThickness", "mm"}, {"LambdaB", "1"}, {"x", "m"},
                  {"MaxMoment.value", "t*m"}, {"MaxShear.value", "t"}, {"MaxDeflection.value", "cm"},
                  {"Lb", "m"}, {"C", "1"}, {"SigmaRatio", "1"}, {"TauRatio", "1"}, {"Qmax", "t"},
                  {"xQ", "m"}, {"EndMoments", "t*m"}, {"Value", "cm"}, {"LambdaY", "1"},
                  {"EndLbMax", "m"}, {"Braces", "m"}});
}

std::string SuggestUnitsJson() {
    return Units({{"weight", "kg/m"}, {"SigmaRatio", "1"}, {"TauRatio", "1"}, {"Delta", "cm"},
                  {"SpanRatio", "1"}});
}

std::string DiagramUnitsJson() {
    return Units({{"Span", "m"}, {"x", "m"}, {"xM", "m"}, {"M", "t*m"}, {"Q", "t"}, {"delta", "cm"}});
}

std::string SectionUnitsJson() {
    return Units({{"A", "cm2"}, {"weight", "kg/m"}, {"As", "cm2"}, {"Ix", "cm4"}, {"iy", "cm"},
                  {"SectionConstant", "1"}, {"Zx", "cm3"}, {"Iy", "cm4"}, {"Iw", "cm6"}, {"J", "cm4"}});
}

std::string CmqUnitsJson() {
    return Units({{"Span", "m"}, {"CL", "t*m"}, {"CR", "t*m"}, {"M0", "t*m"}, {"M0max", "t*m"},
                  {"xM0max", "m"}, {"QL", "t"}, {"QR", "t"}});
}

std::string DumpUnitsJson(int inputUnit) {
    const bool si = inputUnit == 1;
    return Units({{"B", "mm"}, {"H", "mm"}, {"tw", "mm"}, {"tf", "mm"}, {"r", "mm"}, {"Span", "m"},
                  {"BucklingLength", "m"}, {"Ft", "t/cm2"}, {"Fb", "t/cm2"}, {"Fs", "t/cm2"},
                  {"E", "t/cm2"}, {"G", "t/cm2"}, {"Poisson", "1"}, {"Density", "kg/cm3"},
                  {"F", "t/cm2"}, {"Ix", "cm4"}, {"Zx", "cm3"}, {"A", "cm2"}, {"Asx", "cm2"},
                  {"iy", "cm"}, {"SectionConstant", "1"}, {"SelfWeight", "t/m"},
                  {"DeflLimitLong", "cm"}, {"DeflLimitShort", "cm"}, {"SpanRatioLong", "1"},
                  {"SpanRatioShort", "1"}, {"IxPercent", "%"}, {"ZxPercent", "%"}, {"AsxPercent", "%"},
                  {"MomentPos", "m"},
                  {"LoadValue", si ? "kN (type 1), kN/m2 (types 2-6)" : "t (type 1), t/m2 (types 2-6)"},
                  {"LoadLengths", "m"}, {"LoadHeight", "m"},
                  {"LongEndMoments", si ? "kN*m" : "t*m"},
                  {"SeismicEndMoments", si ? "kN*m" : "t*m"}, {"Braces", "m"}});
}

}  // namespace zolk::cli
