/*
 * Finds the load lines tied to the old span and rewrites them for a new one. LoadsFollowingSpan
 * and StretchLoadLine share the test FollowsSpan, so a line picked by the first is recognised by
 * the second when both get the same old span. Line numbers count from 1, and the message texts
 * look them up in the list of lines passed along.
 */
#include "draft/span_stretch.h"

#include <cmath>

#include "draft/load_line.h"

namespace zolk {

namespace {

// A list line holds its lengths to four decimals.
constexpr float Tolerance = 5e-5f;

bool Near(float a, float b) { return std::fabs(a - b) <= Tolerance; }

double Round4(double x) { return std::round(x * 10000.0) / 10000.0; }

bool FollowsSpan(const LoadLineRead& load, float span) {
    if (load.type == 1) return Near(load.lengths[0], span);
    if (load.type < 2 || load.type > 6) return false;
    const auto& l = load.lengths;
    // Type 5 has three parts after its start, the other distributed types are measured by
    // lengths[1] alone.
    const float total = load.type == 5 ? l[0] + l[1] + l[2] + l[3] : l[0] + l[1];
    return Near(l[0], 0) && Near(total, span);
}

std::string ListedLines(const std::vector<int>& numbers, const std::vector<std::string>& lines) {
    std::string text;
    for (int n : numbers) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        // A number outside the list, 0 included, gives empty brackets instead of a read out of
        // bounds.
        const std::string line = i < lines.size() ? lines[i] : std::string();
        text += "\r荷重データ No." + std::to_string(n) + "  [ " + line + " ]";
    }
    return text;
}

}  // namespace

std::vector<int> LoadsFollowingSpan(float oldSpan, const std::vector<std::string>& lines) {
    std::vector<int> numbers;
    // The negated form refuses a NaN span too. With a span of 0, a point load at 0 would count as
    // following it.
    if (!(oldSpan > 0)) return numbers;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (FollowsSpan(ReadLoadLine(lines[i]), oldSpan)) numbers.push_back(static_cast<int>(i + 1));
    }
    return numbers;
}

std::string StretchLoadLine(std::string_view line, float oldSpan, float newSpan) {
    const LoadLineRead read = ReadLoadLine(line);
    if (!(newSpan > 0) || !FollowsSpan(read, oldSpan)) return std::string(line);
    LoadLineValues load;
    load.type = read.type;
    load.value = read.value;
    load.height = read.height;
    for (std::size_t i = 0; i < 4; ++i) load.lengths[i] = read.lengths[i];
    const double span = newSpan;
    if (load.type == 1) {
        load.lengths[0] = span;
    } else if (load.type == 5) {
        const double slopes = load.lengths[1] + load.lengths[3];
        load.lengths[0] = 0;
        // The flat part takes up the change: parts 1, 4, 1 on a span of 6 become 1, 6, 1 on a span
        // of 8.
        if (span - slopes >= 0) {
            load.lengths[2] = span - slopes;
        } else {
            // Here slopes > span > 0, so the divisor is positive. Slopes 1 and 1 on a span of 1.5
            // become 0.75 each; the falling part is taken as the remainder, so rounding the rising
            // part does not change the sum.
            load.lengths[1] = Round4(load.lengths[1] * span / slopes);
            load.lengths[2] = 0;
            load.lengths[3] = span - load.lengths[1];
        }
    } else {
        load.lengths[0] = 0;
        load.lengths[1] = span;
    }
    return ComposeLoadLine(load);
}

std::vector<int> TipLoadsLeftBehind(float oldSpan, float newSpan, const std::vector<std::string>& lines) {
    std::vector<int> numbers;
    // Growth within the tolerance does not count, since a load at the old end would still match
    // the new one.
    if (!(oldSpan > 0) || !(newSpan > oldSpan + Tolerance)) return numbers;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LoadLineRead load = ReadLoadLine(lines[i]);
        if (load.type == 1 && Near(load.lengths[0], oldSpan)) numbers.push_back(static_cast<int>(i + 1));
    }
    return numbers;
}

std::string SpanStretchQuestion(std::string_view oldSpan, std::string_view newSpan,
                                const std::vector<int>& numbers, const std::vector<std::string>& lines) {
    return "スパン長が " + std::string(oldSpan) + "m から " + std::string(newSpan) +
           "m に変わりました。\r\r全スパン荷重・端部の集中荷重を新しいスパン長に合わせますか？\r" +
           "（いいえ：荷重データはそのままです）\r" + ListedLines(numbers, lines);
}

std::string TipLoadsLeftNote(const std::vector<int>& numbers, const std::vector<std::string>& lines) {
    return "次の荷重は片持梁の先端から外れています。\r" + ListedLines(numbers, lines);
}

}  // namespace zolk
