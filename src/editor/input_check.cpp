#include "editor/input_check.h"

#include "common/leading_number.h"

#include <cmath>

namespace zolk {
namespace {

// Lengths may exceed the span by this much (single-precision noise of typed sums).
constexpr float kLengthTolerance = 1e-6f;

float Value(std::string_view text) { return LeadingSingle(text); }

}  // namespace

bool IsBlankText(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

int ValidateBeamInput(const BeamInputSnapshot& in) {
    const float span = Value(in.Text7[1]);
    const float lb = Value(in.Text7[2]);
    // Written as !(x > 0) so that a NaN fails as well.
    if (!(span > 0)) return MsgSpan;
    if (lb > span) return MsgLbBeyondSpan;
    if (!IsBlankText(in.Text7[2]) && !(lb > 0)) return MsgLb;

    if (!(Value(in.Text12[0]) >= 0) || !(Value(in.Text12[1]) >= 0) ||
        !(Value(in.Text12[2]) > 0) || !(Value(in.Text12[3]) > 0)) {
        return MsgDeflectionLimit;
    }
    if (in.BuiltUp) {
        for (int i = 0; i < 4; ++i) {
            if (!(Value(in.Text11[i]) > 0)) return MsgBuiltUpSize;
        }
        if (!(Value(in.Text11[4]) >= 0)) return MsgBuiltUpSize;
    }
    for (const auto& text : in.Text10) {
        if (!(Value(text) > 0)) return MsgSectionProperty;
    }

    const auto box = [&](int i) { return Value(in.LoadBoxes[i]); };
    if (in.LoadType == 1) {
        // A point load has no length to compare with the span.
        return std::fabs(box(0)) == 0 ? MsgLoadValue : InputOk;
    }

    const bool trapezoid = in.LoadType == 5;
    int code = InputOk;
    if (std::fabs(box(0)) == 0) code += MsgLoadValue;
    const float mainLength = trapezoid ? box(2) + box(3) + box(4) : box(2);
    if (!(mainLength > 0)) code += MsgLoadLength;
    if (code == InputOk && !(box(trapezoid ? 5 : 3) > 0)) code = MsgLoadHeight;

    const float total = trapezoid ? box(1) + box(2) + box(3) + box(4) : box(1) + box(2);
    const float excess = span - total;
    if (excess < 0 && std::fabs(excess) > kLengthTolerance) code = MsgLoadBeyondSpan;
    return code;
}

std::string InputMessageText(int code) {
    switch (code) {
        case MsgLoadValue: return "荷重データを入力してください。";
        case MsgLoadLength: return "長さデータを入力してください。";
        case MsgLoadValueAndLength: return "荷重、及び長さデータを入力(訂正)してください。";
        case MsgLoadBeyondSpan:
            return "スパン長と荷重長さデータに矛盾があります。\r\r"
                   "  ( スパン長 < 荷重長さの合計 )\r\r"
                   "まず、荷重長さデータを修正してください。";
        case MsgLoadHeight: return "荷重高さデータを入力してください。";
        case MsgDeflectionLimit: return "たわみ許容値の数値に誤りがあります。";
        case MsgSpan: return "スパン長が入力されていないか、数値に誤りがあります。";
        case MsgDefaultRestored: return "入力した数値に誤りがあります。\r\rデフォルト値に戻します。";
        case MsgLbBeyondSpan: return "横座屈長(Lb)がスパン長を超えています。";
        case MsgLb: return "横座屈長(Lb)が入力されていないか、数値に誤りがあります。";
        case MsgBuiltUpSize: return "ＢＨ材の断面サイズが入力されていないか、数値に誤りがあります。";
        case MsgSectionProperty: return "断面性能が入力されていないか、数値に誤りがあります。";
        default: return {};
    }
}

}  // namespace zolk
