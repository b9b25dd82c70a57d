/*
 * Judges the values of a defaults record and words the Japanese notes about defaults and settings
 * files that could not be used as they were. The judging has two levels: DefaultsRecordFault names
 * the first value that rules out the whole record, while ReplaceUnusableDefaults repairs single
 * fields in place and collects their captions. Values such as a ratio of 0 pass the first level
 * and are caught by the second. The captions go on to UnusableDefaultsNote, and the notes on
 * damaged files share the ending built by SetAsideText.
 */
#include "storage/defaults_check.h"

#include <cmath>
#include <utility>

#include "storage/defaults_file.h"

namespace zolk {
namespace {

// The comparison alone would already refuse NaN, but positive infinity would pass it.
bool UsableLimit(float value) { return std::isfinite(value) && value > 0; }

// The boxes of the defaults dialog hold three characters (the first page number two).
constexpr int32_t LargestRatio = 999;
constexpr float LargestLimit = 999;

}  // namespace

std::string DefaultsRecordFault(const DefaultsRecord& d) {
    if (d.DefaultsMarker != 1) return "DefaultsMarker is " + std::to_string(d.DefaultsMarker) + ", not 1";
    const std::pair<const char*, int32_t> ratios[] = {
        {"IxPercentDefault", d.IxPercentDefault}, {"ZxPercentDefault", d.ZxPercentDefault},
        {"AsxPercentDefault", d.AsxPercentDefault}, {"SimpleRatioLong", d.SimpleRatioLong},
        {"SimpleRatioShort", d.SimpleRatioShort}, {"CantRatioLong", d.CantRatioLong},
        {"CantRatioShort", d.CantRatioShort},
    };
    // Only the upper end is tested: 1000 is a fault, while 0 or a negative ratio passes and is
    // left to ReplaceUnusableDefaults.
    for (const auto& [name, value] : ratios)
        if (value > LargestRatio) return std::string(name) + " " + std::to_string(value) + " is above 999";
    const std::pair<const char*, float> limits[] = {
        {"SimpleDeflLong", d.SimpleDeflLong}, {"SimpleDeflShort", d.SimpleDeflShort},
        {"CantDeflLong", d.CantDeflLong}, {"CantDeflShort", d.CantDeflShort},
    };
    // NaN compares false with everything, so value > LargestLimit would let it through; hence the
    // separate test. A limit of 1000 reads "SimpleDeflLong 1000.000000 is above 999", NaN reads
    // "SimpleDeflLong is not a number".
    for (const auto& [name, value] : limits)
        if (!std::isfinite(value) || value > LargestLimit)
            return std::string(name) + " " + (std::isfinite(value) ? std::to_string(value) : "is not a number") +
                   (std::isfinite(value) ? " is above 999" : "");
    if (d.FirstPageDefault < -9 || d.FirstPageDefault > 99)
        return "FirstPageDefault " + std::to_string(d.FirstPageDefault) + " is outside -9..99";
    return {};
}

std::vector<std::string> ReplaceUnusableDefaults(DefaultsRecord& d) {
    const DefaultsRecord builtIn = BuiltInDefaults();
    std::vector<std::string> replaced;
    // Both lambdas change the field in place and note its caption only when they replace it, so
    // the list matches the changes made. Neither tests an upper bound.
    auto ratio = [&](int32_t& field, int32_t fallback, const char* caption) {
        if (field <= 0) {
            field = fallback;
            replaced.emplace_back(caption);
        }
    };
    auto limit = [&](float& field, float fallback, const char* caption) {
        if (!UsableLimit(field)) {
            field = fallback;
            replaced.emplace_back(caption);
        }
    };
    // The order of these calls is the order of the captions in the returned list and so in the
    // note.
    ratio(d.IxPercentDefault, builtIn.IxPercentDefault, "有効率 断面二次モーメント(Ix)");
    ratio(d.ZxPercentDefault, builtIn.ZxPercentDefault, "有効率 断面係数(Zx)");
    ratio(d.AsxPercentDefault, builtIn.AsxPercentDefault, "有効率 せん断断面積(Asx)");
    limit(d.SimpleDeflLong, builtIn.SimpleDeflLong, "単純梁 長期たわみ量");
    limit(d.SimpleDeflShort, builtIn.SimpleDeflShort, "単純梁 短期たわみ量");
    ratio(d.SimpleRatioLong, builtIn.SimpleRatioLong, "単純梁 長期変形角");
    ratio(d.SimpleRatioShort, builtIn.SimpleRatioShort, "単純梁 短期変形角");
    limit(d.CantDeflLong, builtIn.CantDeflLong, "片持梁 長期たわみ量");
    limit(d.CantDeflShort, builtIn.CantDeflShort, "片持梁 短期たわみ量");
    ratio(d.CantRatioLong, builtIn.CantRatioLong, "片持梁 長期変形角");
    ratio(d.CantRatioShort, builtIn.CantRatioShort, "片持梁 短期変形角");
    // Modes 0 to 3 are all accepted here, 0 included, unlike the ratios above, where 0 counts as
    // unusable.
    if (d.UnitModeDefault < 0 || d.UnitModeDefault > 3) {
        d.UnitModeDefault = builtIn.UnitModeDefault;
        replaced.emplace_back("入出力単位");
    }
    if (d.PageNumberingDefault != 1 && d.PageNumberingDefault != 2) {
        d.PageNumberingDefault = builtIn.PageNumberingDefault;
        replaced.emplace_back("ページ番号");
    }
    return replaced;
}

std::string UnusableDefaultsNote(const std::vector<std::string>& fields, const std::string& path) {
    if (fields.empty()) return {};
    std::string text = "デフォルト値のファイルに使用できない数値がありました。\r\r(" + path + ")\r\r";
    for (const std::string& field : fields) text += "  " + field + "\r";
    text += "\rこれらの項目は、初期値を使用します。\r終了時に、デフォルト値のファイルを書き直します。";
    return text;
}

namespace {

// An empty `copy` means that the file is still in its place; `rewritten` is then ignored, and the
// note says only that the file was left alone.
std::string SetAsideText(const std::string& copy, bool rewritten, const char* file) {
    if (copy.empty()) return std::string("\r\r") + file + "は移動できなかったため、そのままにしてあります。";
    std::string text = std::string("\r\r元のファイルは次の名前で残してあります。\r\r(") + copy + ")";
    if (rewritten) text += std::string("\r\r") + file + "は書き直しました。";
    return text;
}

}  // namespace

std::string DamagedDefaultsNote(const std::string& path, const std::string& copy, bool rewritten) {
    return UnreadableDefaultsNote(path) + SetAsideText(copy, rewritten, "デフォルト値のファイル");
}

// The count is put into the text even when it is 0, so the user sees how much of the recent list
// survived.
std::string DamagedSettingsNote(const std::string& path, const std::string& copy, bool rewritten,
                                std::size_t recentFilesKept) {
    return "設定ファイルが壊れています。\r\r(" + path + ")\r\r読み取れた内容 (データフォルダと、最近使ったファイル " +
           std::to_string(recentFilesKept) + " 件) を使います。" + SetAsideText(copy, rewritten, "設定ファイル");
}

std::string UnreadableDefaultsNote(const std::string& path) {
    return "デフォルト値のファイルを使用できません（デフォルト値のファイルではないか、壊れています）。\r\r(" + path +
           ")\r\rすべての項目に、初期値を使用します。";
}

}  // namespace zolk
