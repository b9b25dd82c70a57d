// What the input area shows, as plain values: the texts of its boxes, its
// choices and the lines of its load list. The beam commands and the transfer
// between the input area and a record work on this, so they run without widgets.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "draft/input_check.h"

namespace zolk {

struct InputAreaSnapshot {
    // Texts of Text7..Text12 and the load boxes of the chosen type, as typed.
    // texts.BuiltUp follows SectionKind, texts.LoadType the chosen load type.
    BeamInputSnapshot texts;
    int TableType = 0;    // Option3: 0 旧ＪＩＳ, 1 G3192-2000
    int SectionKind = 0;  // Option1: 0..5
    std::string Combo1Text;  // section designation (kinds 0..3)
    int Combo1Index = -1;
    std::string Combo2Text;  // steel grade
    int Combo2Index = -1;
    std::array<bool, 3> Check1{};  // この梁は計算しない, 短期, 自重を無視
    int SupportType = 0;    // Option5: 0 simple beam, 1 cantilever
    int MomentPosMode = 0;  // Option6: 0 mid-span, 1 at Text8, 2 where |M| is largest (MomentAtLargest)
    std::vector<std::string> LoadLines;  // List2
};

}  // namespace zolk
