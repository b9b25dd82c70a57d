// The boxes of the 部材条件 dialog read as the input area reads its boxes:
// full-width digits and signs taken in their ASCII forms, a text that is more
// than a number refused naming the box, each box's own rule on leaving it,
// and the dialog's texts made into member conditions, refused at the first
// faulty box.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/member_conditions.h"

namespace zolk {

enum MemberBox : int {
    MemberBoxFixity,
    MemberBoxLongLeft,
    MemberBoxLongRight,
    MemberBoxSeismicLeft,
    MemberBoxSeismicRight,
    MemberBoxBraces,
    MemberBoxCount
};

// The caption of a box, as messages name it: "固定度(%)", "長期端部M 左" ...
std::string MemberBoxName(int box);

// The text as the box takes it: full-width digits, signs and periods in their
// ASCII forms, and in the brace box the full-width comma and "、" as ",".
std::string MemberBoxText(int box, std::string_view text);

// The rule of a box on leaving it: "" when the text passes. A blank box
// passes (its meaning is that of no value). `span`: the span the input area
// holds (m), 0 when it holds none; braces must lie inside it.
std::string MemberBoxFault(int box, std::string_view text, double span);

// The refusal of one moment box of a pair left blank while the other is typed.
std::string MemberPairMessage(int blankBox);

struct MemberFieldsRead {
    std::optional<MemberConditions> conditions;  // none: the plain simple beam
    int faultyBox = -1;                          // the box to go back to; -1: none
    std::string message;                         // why, when faultyBox >= 0
    bool ok() const { return faultyBox < 0; }
};

// The dialog's choice of ends, its six box texts (MemberBox order) and the
// bracing tick. Every box rule, then the pair rule: a long or a seismic pair
// is given in both boxes or in neither. Braces sorted.
MemberFieldsRead ReadMemberFields(int ends, const std::array<std::string, MemberBoxCount>& texts,
                                  bool bracingInVerdict, double span);

}  // namespace zolk
