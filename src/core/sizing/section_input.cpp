/*
 * Turns a chosen section into the fields of a beam record. A SectionEntry carries the designation,
 * PutSection reads the sizes from it and then has the properties derived, and CopySection repeats
 * the finished result on another beam without reading any text again.
 */
#include "sizing/section_input.h"

#include <array>
#include <cmath>

#include "common/number_format.h"
#include "draft/number_extractor.h"
#include "engine/beam_section.h"

namespace zolk {

SectionEntry RolledEntry(int series, int index, const std::string& entry) {
    SectionEntry s;
    s.kind = series;
    s.listIndex = index;
    // The list shows its entries after one blank.
    s.listText = " " + entry;
    s.designation = s.listText;
    return s;
}

void PutSection(BeamRecord& b, const SectionEntry& section) {
    b.SectionKind = static_cast<int16_t>(section.kind);
    // Typed-in properties have no place in a list, so listIndex is ignored for them and -99 is
    // stored.
    b.SizeIndex = static_cast<int16_t>(section.kind == KindDirect ? -99 : section.listIndex);

    // For KindDirect these stay zero, so no plate size of an earlier section survives in the
    // record.
    std::array<float, 5> sizes{};
    if (section.kind != KindDirect) {
        ExtractNumbers(section.designation, sizes.data(), 5);
        // A hyphen taken for a minus sign, as in "H-400", still gives 400.
        for (float& v : sizes) v = std::fabs(v);
    }
    b.H = sizes[0];
    b.B = sizes[1];
    b.tw = sizes[2];
    b.tf = sizes[3];
    b.r = sizes[4];
    if (section.kind == KindDirect) {
        b.SectionName.clear();
    } else {
        b.SectionName = (section.kind == KindBuiltUp ? "BH-" : "H-") + FormatGeneral(b.H) + "x" +
                        FormatGeneral(b.B) + "x" + FormatGeneral(b.tw) + "x" + FormatGeneral(b.tf) + "x" +
                        FormatGeneral(b.r);
    }
    b.SizeText = section.listText;
    // Typed-in properties weigh as steel of their area (A x 7.85e-4 t/m).
    ApplySectionProperties(b);
}

// A field newly written by PutSection must be added here too, or a copied section would differ
// from one put in directly.
void CopySection(BeamRecord& b, const BeamRecord& placed) {
    b.SectionKind = placed.SectionKind;
    b.SizeIndex = placed.SizeIndex;
    b.H = placed.H;
    b.B = placed.B;
    b.tw = placed.tw;
    b.tf = placed.tf;
    b.r = placed.r;
    b.SectionName = placed.SectionName;
    b.SizeText = placed.SizeText;
    b.Ix = placed.Ix;
    b.Zx = placed.Zx;
    b.A = placed.A;
    b.Asx = placed.Asx;
    b.iy = placed.iy;
    b.SectionConstant = placed.SectionConstant;
    b.SelfWeight = placed.SelfWeight;
}

}  // namespace zolk
