// The whole-input check of a draft as a typed fault: what is wrong and with
// which field, and whether it keeps the beam from being stored.
#pragma once

#include <string>

#include "draft/beam_draft.h"

namespace zolk {

enum class DraftFaultKind {
    None,
    NumberText,  // a box holds more than a number ("5,000", "7,2", "6m")
    // The chosen load's boxes: they keep no beam from being stored.
    LoadValue,
    LoadLength,
    LoadValueAndLength,
    LoadBeyondSpan,
    LoadHeight,
    // The beam's own boxes.
    SpanOverMaximum,
    MomentPosBeyondSpan,
    MomentPos,
    EffectiveRatio,
    DeflectionLimit,
    Span,
    LbBeyondSpan,
    Lb,
    BuiltUpSize,
    SectionProperty,
};

// The field of a draft a fault is about.
enum class DraftField { None, Span, Lb, MomentPos, Ratios, Properties, Plates, Limits, LoadBoxes };

struct DraftFault {
    DraftFaultKind kind = DraftFaultKind::None;
    DraftField field = DraftField::None;
    int index = -1;  // the box within its field (Ratios 0..2, Plates 0..4, LoadBoxes 0..5), -1 for all
    int code = 0;    // the message's code (input_check.h)

    explicit operator bool() const { return kind != DraftFaultKind::None; }
    // A fault of the beam's own boxes; one of the chosen load lets it be stored.
    bool StopsStore() const;
    // The message to show, line breaks as "\r".
    std::string Message() const;
};

// The first fault of the draft, in the order the input area is checked.
DraftFault CheckDraft(const BeamDraft& draft);
// The typed form of a message code of the check.
DraftFault DraftFaultOfCode(int code);

}  // namespace zolk
