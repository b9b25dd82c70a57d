/*
 * Turns one load into a fixed-column text line and back, and judges such lines against a span. Box
 * texts become numbers, numbers become cells, and cells are joined into the line; the other way,
 * the number extractor splits the line and ReadLoadLine assigns the numbers by type, feeding both
 * the box texts and the span tests. Reading goes by the order of the numbers, not by column
 * position, so the blanks between cells are what keeps them apart. LoadLineReadsBack tests that
 * they do.
 */
#include "draft/load_line.h"

#include <cmath>

#include "common/leading_number.h"
#include "common/number_format.h"
#include "draft/number_extractor.h"
#include "model/span_tolerance.h"

namespace zolk {
namespace {

constexpr std::array<int, 7> kColumnWidth = {1, 9, 8, 7, 7, 7, 7};

// From 1000000 on the decimal is dropped: "1000000.0" would fill all 9 columns and touch the type
// digit, while "1000000" leaves two blanks.
std::string ValueCell(double v) { return FormatFixed(v, v >= 1000000 ? 0 : 1); }

// Decimals shrink as the number grows, to stay within 8 columns: 3.5 gives 3.5000, 12.5 gives
// 12.50, 150 gives 150.0. The limit is 99.994 and not 100 so that a number two decimals would
// round up to 100.00 already takes the one-decimal form.
std::string HeightCell(double v) {
    if (v >= 100000) return FormatFixed(v, 0);
    if (v > 99.994) return FormatFixed(v, 1);
    if (v >= 10) return FormatFixed(v, 2);
    return FormatFixed(v, 4);
}

// L1..L3 keep two decimals from 10 on, L4 three.
std::string LengthCell(double v, bool fourth) {
    if (v > 99.994) return FormatFixed(v, 1);
    if (v >= 10) return FormatFixed(v, fourth ? 3 : 2);
    return FormatFixed(v, 4);
}

// A cell that is too wide is returned uncut and pushes the later cells to the right; one that just
// fills its column has no blank before it. LoadLineReadsBack detects numbers that ran together
// this way.
std::string Padded(const std::string& cell, int width) {
    const int blanks = width - static_cast<int>(cell.size());
    return blanks > 0 ? std::string(static_cast<std::size_t>(blanks), ' ') + cell : cell;
}

bool ValidType(int type) { return type >= 1 && type <= 6; }

float TotalLength(const LoadLineRead& load) {
    if (load.type == 1) return load.lengths[0];
    if (load.type == 5) return load.lengths[0] + load.lengths[1] + load.lengths[2] + load.lengths[3];
    return load.lengths[0] + load.lengths[1];
}

bool BeyondSpan(float span, std::string_view line) {
    const float end = TotalLength(ReadLoadLine(line));
    // A NaN length is reported as beyond the span. It needs its own test because ordering
    // comparisons with NaN are false.
    return std::isnan(end) || PastSpanEnd(end, span);
}

}  // namespace

int LoadBoxCount(int type) {
    if (type == 1) return 2;
    if (type == 5) return 6;
    return ValidType(type) ? 4 : 0;
}

int LoadHeightBox(int type) {
    if (type == 5) return 5;
    return ValidType(type) && type != 1 ? 3 : -1;
}

LoadLineValues LoadFromBoxes(int type, const LoadBoxTexts& boxes) {
    LoadLineValues load;
    load.type = type;
    const auto box = [&](int i) { return LeadingNumber(boxes[static_cast<std::size_t>(i)]); };
    load.value = box(0);
    if (type == 1) {
        load.lengths[0] = box(1);
    } else if (type == 5) {
        // Box 0 is the load value, so box i + 1 holds lengths[i]. The height is the last box but
        // stands before the lengths in the line.
        for (int i = 0; i < 4; ++i) load.lengths[static_cast<std::size_t>(i)] = box(i + 1);
        load.height = box(5);
    } else if (ValidType(type)) {
        load.lengths[0] = box(1);
        load.lengths[1] = box(2);
        load.height = box(3);
    }
    return load;
}

std::array<std::string, 7> ComposeLoadCells(const LoadLineValues& load) {
    std::array<std::string, 7> cells;
    if (!ValidType(load.type)) return cells;
    cells[0] = std::to_string(load.type);
    cells[1] = ValueCell(load.value);
    cells[3] = LengthCell(load.lengths[0], false);
    if (load.type != 1) {
        cells[2] = HeightCell(load.height);
        cells[4] = LengthCell(load.lengths[1], false);
    }
    if (load.type == 5) {
        cells[5] = LengthCell(load.lengths[2], false);
        cells[6] = LengthCell(load.lengths[3], true);
    }
    return cells;
}

std::string ComposeLoadLine(const LoadLineValues& load) {
    const auto cells = ComposeLoadCells(load);
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The point load's empty height column still takes its width; the
        // other unused cells are left out.
        if (cells[i].empty() && !(i == 2 && load.type == 1)) continue;
        // A point load of 1500 at 2.5 becomes "1", three blanks and "1500.0", eight blanks, then
        // one blank and "2.5000": 25 characters.
        line += Padded(cells[i], kColumnWidth[i]);
    }
    return line;
}

std::array<float, 7> LoadLineNumbers(std::string_view line) {
    std::array<float, 7> numbers{};
    ExtractNumbers(line, numbers.data(), static_cast<int>(numbers.size()));
    return numbers;
}

LoadLineRead ReadLoadLine(std::string_view line) {
    const auto n = LoadLineNumbers(line);
    LoadLineRead load;
    const float type = std::nearbyint(n[0]);
    // NaN fails the comparison and gives type 0, as do infinities and numbers from 32768 up, so
    // the conversion to int stays within its range.
    load.type = std::fabs(type) < 32768 ? static_cast<int>(type) : 0;
    load.value = n[1];
    if (load.type == 1) {
        // The blank height column yields no number, so the distance comes third here, not fourth.
        load.lengths[0] = n[2];
        load.height = n[3];
    } else {
        load.height = n[2];
        for (int i = 0; i < 4; ++i) load.lengths[static_cast<std::size_t>(i)] = n[static_cast<std::size_t>(i + 3)];
    }
    return load;
}

LoadBoxTexts LoadLineBoxTexts(std::string_view line) {
    const LoadLineRead load = ReadLoadLine(line);
    LoadBoxTexts boxes;
    if (!ValidType(load.type)) return boxes;
    boxes[0] = FormatGeneral(load.value);
    if (load.type == 1) {
        boxes[1] = FormatGeneral(load.lengths[0]);
        return boxes;
    }
    const int lengthBoxes = load.type == 5 ? 4 : 2;
    for (int i = 0; i < lengthBoxes; ++i) {
        boxes[static_cast<std::size_t>(i + 1)] = FormatGeneral(load.lengths[static_cast<std::size_t>(i)]);
    }
    boxes[static_cast<std::size_t>(LoadHeightBox(load.type))] = FormatGeneral(load.height);
    return boxes;
}

bool LoadLineReadsBack(const LoadLineValues& load) {
    if (!ValidType(load.type)) return false;
    if (!std::isfinite(load.value) || !std::isfinite(load.height)) return false;
    for (double length : load.lengths) {
        if (!std::isfinite(length)) return false;
    }
    // What each cell says on its own, in line order.
    std::array<float, 7> expected{};
    int count = 0;
    // The comparison is with the rounded cells, so 12.3456 written as 12.35 still passes. What
    // fails is a merge: an L1 of 12345.7 fills its 7 columns, and after a height of 3.5000 the
    // line holds 3.500012345.7.
    for (const std::string& cell : ComposeLoadCells(load)) {
        if (cell.empty()) continue;
        float number = 0;
        if (ExtractNumbers(cell, &number, 1) != 1) return false;
        expected[static_cast<std::size_t>(count++)] = number;
    }
    std::array<float, 7> read{};
    const int readCount = ExtractNumbers(ComposeLoadLine(load), read.data(), 7);
    // Both arrays start as zeros, so the counts are compared too; a number missing at the end
    // would otherwise look like a genuine 0.
    return readCount == count && read == expected;
}

int CheckLoadExtents(float span, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (BeyondSpan(span, lines[i])) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::vector<int> LoadsBeyondSpan(float span, const std::vector<std::string>& lines) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (BeyondSpan(span, lines[i])) numbers.push_back(static_cast<int>(i) + 1);
    }
    return numbers;
}

std::string LoadLimitMessage(int maxLoads) {
    return "これ以上荷重データ数を増やすことはできません。\r   (最大荷重データ数 " +
           std::to_string(maxLoads) + ")";
}

std::string LoadChangeQuestion(int number, std::string_view line) {
    return "荷重データ No." + std::to_string(number) + "  を変更します。\r\r[ " + std::string(line) + " ]";
}

std::string LoadDeleteQuestion(int number, std::string_view line) {
    return "荷重データ (No." + std::to_string(number) + ") を削除します。\r\r[ " + std::string(line) + " ]";
}

std::string LoadLineTooWideMessage() {
    return "荷重データの数値の桁数が多すぎるため、荷重データリストに書き込めません。\r\r"
           "数値を確認してください。";
}

std::string LoadExtentsMessage(int number, std::string_view line) {
    return "スパン長と荷重長さに矛盾があります。\r\rデータを修正してください。\r\r荷重データ No." +
           std::to_string(number) + "  [ " + std::string(line) + " ]";
}

std::string LoadsBeyondSpanNote(const std::vector<int>& numbers, const std::vector<std::string>& lines) {
    std::string text = "スパン長を超える荷重データがあります。\r";
    for (int n : numbers) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        // A number outside the list, including 0, which wraps to a huge index, gives empty
        // brackets instead of a read past the end.
        const std::string line = i < lines.size() ? lines[i] : std::string();
        text += "\r荷重データ No." + std::to_string(n) + "  [ " + line + " ]";
    }
    return text;
}

}  // namespace zolk
