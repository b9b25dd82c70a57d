// A load typed into the load boxes but never added to the load list: the beam
// commands ask about it before they store or check the beam without it.
#pragma once

#include "draft/beam_draft.h"
#include "draft/input_check.h"

namespace zolk {

// True when a load box of the chosen type holds text and the boxes do not show
// a load of the list (the same texts, or the same numbers, as a listed line).
bool HoldsUnlistedLoad(const BeamDraft& input);

// The question about such a load, asked by the beam commands and by a click
// on another line of the load list; line breaks as "\r".
inline constexpr const char* UnlistedLoadQuestionText =
    "荷重入力欄に、荷重データリストに追加されていない荷重があります。\r\r追加しますか？";

}  // namespace zolk
