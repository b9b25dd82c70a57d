// How the section block puts a section into a beam record: the kind, the list
// position, the plate sizes read from the designation, the designation the
// record keeps, the text of the list box and the properties with the self
// weight. The input transfer and the section suggestions both go through it,
// so a suggested size is checked exactly as it is checked once it is chosen.
#pragma once

#include <string>

#include "model/records.h"

namespace zolk {

// The section as the section block holds it.
struct SectionEntry {
    int kind = KindNarrow;  // 0..5
    int listIndex = -1;     // the entry's place in the rolled list (kinds 0..3)
    std::string listText;   // the list box's text as shown (kinds 0..3), kept as the size text
    std::string designation;  // what the sizes are read from: the list text or "BH-..."
};

// The rolled entry `entry` (as the table lists it) at `index` of series 0..3,
// as the list box shows it.
SectionEntry RolledEntry(int series, int index, const std::string& entry);

// Puts `section` into `beam`: SectionKind, SizeIndex, H, B, tw, tf, r,
// SectionName, SizeText and the properties with the self weight. For typed-in
// properties (kind 5) the caller has put Ix, Zx, Asx and A in first; they stay.
void PutSection(BeamRecord& beam, const SectionEntry& section);

// The fields PutSection writes, copied from a beam that has the section put in:
// for a plate section (kinds 0..4) they depend on the section alone, so a
// section put in once serves every beam.
void CopySection(BeamRecord& beam, const BeamRecord& placed);

}  // namespace zolk
