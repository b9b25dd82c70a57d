/*
 * Checks a whole beam draft, returns a code for what is wrong and supplies the message for each
 * code. ValidateBeamInput first rejects beam boxes in use whose text is not a plain number,
 * because the value readers after it see only the leading number. The beam's own values follow and
 * the chosen load comes last, both measured against a span already known to be positive and
 * finite. Number-text codes carry the box number inside them, and InputMessageText undoes that
 * arithmetic to name the box.
 */
#include "draft/input_check.h"

#include "common/leading_number.h"
#include "draft/box_values.h"
#include "model/records.h"
#include "model/span_tolerance.h"

#include <cmath>

namespace zolk {
namespace {

// A box value that is not finite ("9e99" overflows single precision) is no value.
bool Finite(float value) { return std::isfinite(value); }

// Indexed by box number, so the order here must match the BeamNumberBox constants; a new box needs
// its name at the same position.
constexpr const char* kBeamBoxNames[BeamNumberBoxCount] = {
    "ｽﾊﾟﾝ長(m)", "Lb(m)", "曲げモーメント算定位置 任意位置(m)",
    "有効率 断面二次モーメント(Ix)", "有効率 断面係数(Zx)", "有効率 せん断断面積(Asx)",
    "断面性能 Io(cm4)", "断面性能 Zo(cm3)", "断面性能 Aso(cm2)", "断面性能 Ao(cm2)",
    "ＢＨ材の断面サイズ H", "ＢＨ材の断面サイズ B", "ＢＨ材の断面サイズ tw", "ＢＨ材の断面サイズ tf",
    "ＢＨ材の断面サイズ r",
    "たわみ許容値 長期δ(cm)", "たわみ許容値 短期δ(cm)", "たわみ許容値 長期変形角 L/",
    "たわみ許容値 短期変形角 L/",
};

// The text of a beam box, or null when the box is not in use.
const std::string* BeamBoxText(const BeamDraft& in, int box) {
    // A box out of use yields null and is skipped, so text left in a hidden choice, such as plate
    // sizes while a rolled section is chosen, cannot block the input.
    switch (box) {
    case BoxSpan: return &in.Span;
    case BoxLb: return &in.Lb;
    case BoxMomentPos: return in.SupportType == 0 && in.MomentPosMode == 1 ? &in.MomentPos : nullptr;
    case BoxRatioIx: case BoxRatioZx: case BoxRatioAsx: return &in.Ratios[box - BoxRatioIx];
    case BoxIo: case BoxZo: case BoxAso: case BoxAo: return &in.Properties[box - BoxIo];
    case BoxBuiltUpH: case BoxBuiltUpB: case BoxBuiltUpTw: case BoxBuiltUpTf: case BoxBuiltUpR:
        return in.BuiltUp() ? &in.Plates[box - BoxBuiltUpH] : nullptr;
    case BoxDeflLong: case BoxDeflShort: case BoxRatioLong: case BoxRatioShort:
        return in.OwnLimits ? &in.Limits[box - BoxDeflLong] : nullptr;
    default: return nullptr;
    }
}

// An unknown type has 0 boxes, which makes the loops over them do nothing and their names empty.
int LoadBoxCountOf(int type) { return type == 1 ? 2 : type == 5 ? 6 : (type >= 2 && type <= 6 ? 4 : 0); }

}  // namespace

std::string BeamNumberBoxName(int box) {
    return box >= 0 && box < BeamNumberBoxCount ? kBeamBoxNames[box] : std::string();
}

std::string LoadBoxName(int type, int index) {
    if (index < 0 || index >= LoadBoxCountOf(type)) return {};
    if (index == 0) return type == 1 ? "荷重 P" : "荷重 w";
    if (type == 1) return "荷重長さ a(m)";
    // The height is the last box of types 2 to 6: index 5 for type 5, index 3 for the others.
    // Index 3 of type 5 is therefore a length, L3.
    if (index == LoadBoxCountOf(type) - 1) return "荷重高さ H(m)";
    return "荷重長さ L" + std::to_string(index) + "(m)";
}

std::string NumberTextMessage(std::string_view boxName) {
    return std::string(boxName) +
           " に、数値として読めない文字があります。\r\r"
           "数値だけを入力してください。（小数点は「.」です。桁区切りの「,」は付けないでください。）";
}

int LoadNumberTextCode(const BeamDraft& in) {
    for (int i = 0; i < LoadBoxCountOf(in.LoadType); ++i) {
        // Each type owns six codes even when it has fewer boxes, so the type and box can be
        // recovered by / 6 and % 6. Type 5, box 5 gives an offset of 6 * 4 + 5 = 29.
        if (!IsPlainNumberText(in.LoadBoxes[i])) return MsgNumberTextLoad + 6 * (in.LoadType - 1) + i;
    }
    return InputOk;
}

bool IsBlankText(std::string_view text) {
    // Only ASCII spaces and tabs count as blank; a full-width space is text.
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

int ValidateBeamInput(const BeamDraft& in) {
    for (int box = 0; box < BeamNumberBoxCount; ++box) {
        const std::string* text = BeamBoxText(in, box);
        if (text && !IsPlainNumberText(*text)) return MsgNumberTextBeam + box;
    }
    const float span = SpanValue(in.Span);
    const float lb = LbValue(in.Lb);
    // Written as !(x > 0) so that a NaN fails as well.
    if (!(span > 0) || !std::isfinite(span)) return MsgSpan;
    if (span > SpanLimit) return MsgSpanOverMaximum;
    if (lb > span || !std::isfinite(lb)) return MsgLbBeyondSpan;
    // A blank Lb also reads 0 but is allowed, since it stands for the span. A typed 0 or a
    // negative length is refused, which is why the text is looked at as well as the value.
    if (!IsBlankText(in.Lb) && !(lb > 0)) return MsgLb;

    if (in.SupportType == 0 && in.MomentPosMode == 1) {
        const float position = MomentPosValue(in.MomentPos);
        // A position slightly above the span is left to the tolerance of PastSpanEnd. A NaN fails
        // the first comparison and is then caught by name.
        if (!(position <= span) && (std::isnan(position) || PastSpanEnd(position, span))) return MsgMomentPosBeyondSpan;
        if (!(position >= 0)) return MsgMomentPos;
    }
    for (const auto& text : in.Ratios) {
        const float ratio = RatioValue(text);
        if (IsBlankText(text) || !(ratio > 0) || !std::isfinite(ratio)) return MsgEffectiveRatio;
    }

    if (in.OwnLimits) {
        const auto ok = [&](int i, bool zeroAllowed) {
            const float v = LimitValue(in.Limits[i]);
            return std::isfinite(v) && (zeroAllowed ? v >= 0 : v > 0);
        };
        // A span ratio is stored as an integer: one that rounds to 0 would divide by zero.
        const auto ratioOk = [&](int i) { return ok(i, false) && std::nearbyint(LimitValue(in.Limits[i])) >= 1; };
        // The two δ limits may be 0, the two span ratios may not. A ratio of 0.4 is above 0 but
        // rounds to 0, so it is refused too.
        if (!ok(0, true) || !ok(1, true) || !ratioOk(2) || !ratioOk(3)) return MsgDeflectionLimit;
    }
    if (in.BuiltUp()) {
        for (int i = 0; i < 4; ++i) {
            if (!(PlateValue(in.Plates[i]) > 0) || !Finite(PlateValue(in.Plates[i]))) return MsgBuiltUpSize;
        }
        // Unlike the four sizes above, the radius r may be 0.
        if (!(PlateValue(in.Plates[4]) >= 0) || !Finite(PlateValue(in.Plates[4]))) return MsgBuiltUpSize;
    }
    for (const auto& text : in.Properties) {
        // The properties are checked for every section kind, shown or typed in. For a built-up
        // section the code differs, because its message points to the button that calculates them.
        if (!(PropertyValue(text) > 0) || !Finite(PropertyValue(text))) return in.BuiltUp() ? MsgSectionPropertyBuiltUp : MsgSectionProperty;
    }

    // Load faults are looked for only once the beam's own boxes have passed.
    // DraftFault::StopsStore lets a beam with a load fault be stored, so moving this up could hide
    // a beam fault behind a load fault.
    if (const int code = LoadNumberTextCode(in)) return code;
    const auto box = [&](int i) { return LoadBoxValue(in.LoadBoxes[i]); };
    // Only zero and non-finite values count as missing; a negative load is accepted.
    const auto valueMissing = [&] { return std::fabs(box(0)) == 0 || !std::isfinite(box(0)); };
    if (in.LoadType == 1) {
        // A point load has no length to compare with the span.
        return valueMissing() ? MsgLoadValue : InputOk;
    }

    const bool trapezoid = in.LoadType == 5;
    int code = InputOk;
    // The codes are added when both value and length fail, so the numbers behind these constants
    // matter: their sum has to be the code that reports both.
    if (valueMissing()) code += MsgLoadValue;
    // L1 is left out, since it may be 0 without the load vanishing. For type 5 it is enough that
    // L2, L3 and L4 together are positive, so 0, 2 and 0 pass.
    const float mainLength = trapezoid ? box(2) + box(3) + box(4) : box(2);
    if (!(mainLength > 0)) code += MsgLoadLength;
    const float height = box(trapezoid ? 5 : 3);
    if (code == InputOk && (!(height > 0) || !std::isfinite(height))) code = MsgLoadHeight;

    const float total = trapezoid ? box(1) + box(2) + box(3) + box(4) : box(1) + box(2);
    // This replaces any load code found above. L1 = 2 and L2 = 5 on a span of 6 reach 7 and are
    // reported as beyond the span, even with the load value missing. Infinite lengths of opposite
    // sign add up to NaN, which is tested separately.
    if (std::isnan(total) || PastSpanEnd(total, span)) code = MsgLoadBeyondSpan;
    return code;
}

// ValidateBeamInput does not compare the position of a point load with the span, so a caller that
// wants that check has to ask for it here.
int PointLoadBeyondSpanCode(const BeamDraft& in) {
    if (in.LoadType != 1) return InputOk;
    const float span = SpanValue(in.Span), at = LoadBoxValue(in.LoadBoxes[1]);
    return PastSpanEnd(at, span) ? MsgLoadBeyondSpan : InputOk;
}

std::string InputMessageText(int code) {
    if (code >= MsgNumberTextBeam && code < MsgNumberTextBeam + static_cast<int>(BeamNumberBoxCount)) {
        return NumberTextMessage(BeamNumberBoxName(code - MsgNumberTextBeam));
    }
    if (code >= MsgNumberTextLoad && code < MsgNumberTextLoad + 36) {
        const std::string name = LoadBoxName((code - MsgNumberTextLoad) / 6 + 1, (code - MsgNumberTextLoad) % 6);
        // Types with fewer than six boxes leave codes without a name, such as offset 4 for type 1.
        // These drop through to the switch instead of giving a message with no box in it.
        if (!name.empty()) return NumberTextMessage(name);
    }
    switch (code) {
        case MsgLoadValue: return "荷重データを入力してください。";
        case MsgLoadLength: return "長さデータを入力してください。";
        case MsgLoadValueAndLength: return "荷重、及び長さデータを入力(訂正)してください。";
        case MsgLoadBeyondSpan:
            return "スパン長と荷重長さデータに矛盾があります。\r\r"
                   "  ( スパン長 < 荷重長さの合計 )\r\r"
                   "まず、荷重長さデータを修正してください。";
        case MsgLoadHeight: return "荷重高さデータを入力してください。";
        case MsgSpanOverMaximum: return "スパン長が最大値を超えています。 (Max: 50m)";
        case MsgMomentPosBeyondSpan: return "曲げモーメント算定位置がスパン長を超えています。";
        case MsgMomentPos: return "曲げモーメント算定位置に誤りがあります。";
        case MsgEffectiveRatio: return "有効率の数値に誤りがあります。";
        case MsgDeflectionLimit: return "たわみ許容値の数値に誤りがあります。";
        case MsgSpan: return "スパン長が入力されていないか、数値に誤りがあります。";
        case MsgDefaultRestored: return "入力した数値に誤りがあります。\r\rデフォルト値に戻します。";
        case MsgLbBeyondSpan: return "横座屈長(Lb)がスパン長を超えています。";
        case MsgLb: return "横座屈長(Lb)が入力されていないか、数値に誤りがあります。";
        case MsgBuiltUpSize: return "ＢＨ材の断面サイズが入力されていないか、数値に誤りがあります。";
        case MsgSectionProperty: return "断面性能が入力されていないか、数値に誤りがあります。";
        case MsgSectionPropertyBuiltUp:
            return "断面性能が入力されていないか、数値に誤りがあります。\r\r"
                   "「I,Z,A表示」ボタンで断面性能を算定してください。";
        // InputOk and unknown codes give an empty text.
        default: return {};
    }
}

}  // namespace zolk
