/*
 * Translates the integer code of the input check into a fault that names a kind, a field and a
 * box. CheckDraft runs the check and hands its code to DraftFaultOfCode, which takes the two
 * ranges of number-text codes apart by arithmetic and maps the rest by a switch. The code stays in
 * the fault, so Message can look up the text from it later.
 */
#include "draft/draft_check.h"

#include "draft/input_check.h"

namespace zolk {
namespace {

// The field and index of a box of BeamNumberBox order.
void FieldOfBox(int box, DraftFault& f) {
    // Each test relies on the ones before it having failed, so their order must follow the box
    // numbers. Asx still counts as a ratio, with index 2, and Io starts again at 0.
    if (box == BoxSpan) f.field = DraftField::Span;
    else if (box == BoxLb) f.field = DraftField::Lb;
    else if (box == BoxMomentPos) f.field = DraftField::MomentPos;
    else if (box <= BoxRatioAsx) f.field = DraftField::Ratios, f.index = box - BoxRatioIx;
    else if (box <= BoxAo) f.field = DraftField::Properties, f.index = box - BoxIo;
    else if (box <= BoxBuiltUpR) f.field = DraftField::Plates, f.index = box - BoxBuiltUpH;
    else f.field = DraftField::Limits, f.index = box - BoxDeflLong;
}

}  // namespace

bool DraftFault::StopsStore() const {
    // The field decides, not the kind, because NumberText can concern a beam box as well as a load
    // box.
    return kind != DraftFaultKind::None && field != DraftField::LoadBoxes;
}

std::string DraftFault::Message() const { return InputMessageText(code); }

DraftFault DraftFaultOfCode(int code) {
    DraftFault f;
    f.code = code;
    using K = DraftFaultKind;
    if (code >= MsgNumberTextBeam && code < MsgNumberTextBeam + static_cast<int>(BeamNumberBoxCount)) {
        f.kind = K::NumberText;
        FieldOfBox(code - MsgNumberTextBeam, f);
        return f;
    }
    // Six load types with six codes apiece: offset 25 is type 5, box 1. Only the box is kept, 25 %
    // 6 = 1.
    if (code >= MsgNumberTextLoad && code < MsgNumberTextLoad + 36) {
        f.kind = K::NumberText;
        f.field = DraftField::LoadBoxes;
        f.index = (code - MsgNumberTextLoad) % 6;
        return f;
    }
    const auto set = [&](K kind, DraftField field, int index = -1) {
        f.kind = kind;
        f.field = field;
        f.index = index;
    };
    switch (code) {
        case InputOk: f.code = 0; break;
        // The value is box 0 in every load type. The other load faults keep index -1: the lengths
        // can take several boxes, and the height is box 3 or 5 depending on a load type that the
        // code does not carry.
        case MsgLoadValue: set(K::LoadValue, DraftField::LoadBoxes, 0); break;
        case MsgLoadLength: set(K::LoadLength, DraftField::LoadBoxes); break;
        case MsgLoadValueAndLength: set(K::LoadValueAndLength, DraftField::LoadBoxes); break;
        case MsgLoadBeyondSpan: set(K::LoadBeyondSpan, DraftField::LoadBoxes); break;
        case MsgLoadHeight: set(K::LoadHeight, DraftField::LoadBoxes); break;
        case MsgSpanOverMaximum: set(K::SpanOverMaximum, DraftField::Span); break;
        case MsgMomentPosBeyondSpan: set(K::MomentPosBeyondSpan, DraftField::MomentPos); break;
        case MsgMomentPos: set(K::MomentPos, DraftField::MomentPos); break;
        case MsgEffectiveRatio: set(K::EffectiveRatio, DraftField::Ratios); break;
        case MsgDeflectionLimit: set(K::DeflectionLimit, DraftField::Limits); break;
        case MsgSpan: set(K::Span, DraftField::Span); break;
        case MsgLbBeyondSpan: set(K::LbBeyondSpan, DraftField::Lb); break;
        case MsgLb: set(K::Lb, DraftField::Lb); break;
        case MsgBuiltUpSize: set(K::BuiltUpSize, DraftField::Plates); break;
        case MsgSectionProperty: case MsgSectionPropertyBuiltUp: set(K::SectionProperty, DraftField::Properties); break;
        // An unlisted code leaves the kind at None, so the fault tests false although its code is
        // kept.
        default: f.code = code; break;
    }
    return f;
}

DraftFault CheckDraft(const BeamDraft& draft) { return DraftFaultOfCode(ValidateBeamInput(draft)); }

}  // namespace zolk
