// The plausibility check of a built-up H-section and the plate-thickness rule
// of the steel grades' design strength.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zolk {

// The five sizes H, B, tw, tf, r (mm) of a designation: the first five numbers
// of the number extractor, as absolute values ("H-" and "BH-" read as a minus).
struct SectionSizes {
    float H = 0, B = 0, tw = 0, tf = 0, r = 0;
};
SectionSizes SizesOfDesignation(std::string_view designation);

// "BH-" + the five box texts joined by "x", as typed.
std::string BuiltUpDesignation(std::span<const std::string, 5> boxes);

// The first violated rule of a built-up section (1..9), 0 when none; `message`
// receives its text (two parts separated by "\r\r").
int CheckBuiltUpSection(std::string_view designation, std::string* message = nullptr);

// The design strength F of a grade holds for plates up to 40 mm.
inline constexpr float PlateThicknessLimit = 40.0f;
inline constexpr std::string_view ThickPlateMessage = "板厚が 40mm を超えています。";

// Under the thickness F option the code's F reaches plates up to 100 mm.
inline constexpr float ThickPlateFLimit = 100.0f;
inline constexpr std::string_view ThickPlateFMessage = "板厚が 100mm を超えています。";
// The limit of a plate and its message, with the thickness F option on or off.
inline float PlateLimit(bool thickPlateF) { return thickPlateF ? ThickPlateFLimit : PlateThicknessLimit; }
inline std::string_view PlateLimitMessage(bool thickPlateF) {
    return thickPlateF ? ThickPlateFMessage : ThickPlateMessage;
}

// True when the web or the flange of the designation is thicker than `limit` mm.
bool HasThickPlates(std::string_view designation, float limit = PlateThicknessLimit);

}  // namespace zolk
