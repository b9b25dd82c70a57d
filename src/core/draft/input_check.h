// The whole-input check of the beam input area and its message texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "draft/beam_draft.h"

namespace zolk {

// The moment-position choice that judges bending where |M| is largest (stored as
// the beam extension's MomentAtMax with the place as a given MomentPos).
constexpr int MomentAtLargest = 2;

// Title of the standard confirmation message box.
inline constexpr std::string_view InputMessageTitle = "確認ﾒｯｾｰｼﾞ";

// Message codes of the check.
enum InputMessageCode : int {
    InputOk = 0,
    MsgLoadValue = 1,
    MsgLoadLength = 2,
    MsgLoadValueAndLength = 3,
    MsgLoadBeyondSpan = 4,
    MsgLoadHeight = 5,
    // The lost-focus rules repeated at store time (menus and shortcuts move no
    // focus, so the boxes' own checks alone would let these through).
    MsgSpanOverMaximum = 91,
    MsgMomentPosBeyondSpan = 92,
    MsgMomentPos = 93,
    MsgEffectiveRatio = 94,
    MsgDeflectionLimit = 98,
    MsgSpan = 99,
    MsgDefaultRestored = 101,
    MsgLbBeyondSpan = 102,
    MsgLb = 103,
    MsgBuiltUpSize = 110,
    MsgSectionProperty = 120,
    // The same for a built-up section, whose properties come from I,Z,A表示.
    MsgSectionPropertyBuiltUp = 121,
    // A box whose text is more than a number ("5,000", "7,2", "6m"): one code
    // a box, so that the message names it. Beam boxes by BeamNumberBox index,
    // load boxes as 10 + 6 * (type - 1) + box index (below 91: they do not
    // stop a beam from being stored, as the other load faults do not).
    MsgNumberTextLoad = 10,
    MsgNumberTextBeam = 130,
};

// The boxes of a beam that hold numbers, in checking order.
enum BeamNumberBox : int {
    BoxSpan, BoxLb, BoxMomentPos,
    BoxRatioIx, BoxRatioZx, BoxRatioAsx,
    BoxIo, BoxZo, BoxAso, BoxAo,
    BoxBuiltUpH, BoxBuiltUpB, BoxBuiltUpTw, BoxBuiltUpTf, BoxBuiltUpR,
    BoxDeflLong, BoxDeflShort, BoxRatioLong, BoxRatioShort,
    BeamNumberBoxCount
};

// The name of a box in messages, as the input area captions it.
std::string BeamNumberBoxName(int box);
std::string LoadBoxName(int type, int index);

// The refusal of a text that is more than a number, naming the box.
std::string NumberTextMessage(std::string_view boxName);

// Checks the input area; 0 or the code of the first failure. A box in use
// whose text is more than a number fails first, with its own code. Besides the
// rules of the whole-input check it repeats every lost-focus rule (span at most
// 50 m, xM within the span, effective ratios given and above 0) and refuses
// values that are not finite; the own deflection limits count only while
// OwnLimits is on.
int ValidateBeamInput(const BeamDraft& input);

// The first box of the chosen load type whose text is more than a number: its
// code, or 0. Also checked alone before a load is added, whatever the beam's boxes hold.
int LoadNumberTextCode(const BeamDraft& input);

// MsgLoadBeyondSpan when the chosen load is a point load placed beyond the
// span, else 0. Adding or changing a load refuses it, as it refuses a
// distributed load running past the end; a stored beam is not judged by it.
int PointLoadBeyondSpanCode(const BeamDraft& input);

// The message of a code, line breaks as "\r"; empty for an unknown code.
std::string InputMessageText(int code);

// True when the text holds nothing but blanks.
bool IsBlankText(std::string_view text);

}  // namespace zolk
