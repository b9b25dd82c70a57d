// The load list line: the fixed-column text form of one load in the load
// list, composed from numbers, read back into numbers, and checked against
// the span. The window's load commands, FillLoadList and StoreLoadList all go
// through these functions, so a line always has one layout.
//
// Layout, each cell right-aligned by leading blanks in its column:
//   type (1) | value (9) | height (8) | L1 (7) | L2 (7) | L3 (7) | L4 (7)
// A point load (type 1) has an empty height column of 8 blanks and its
// distance a in the L1 column; L2..L4 are left out (no blanks) when unused.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zolk {

// The highest number of loads a beam holds.
inline constexpr int MaxLoadLines = 20;

// One load as its numbers. `value` is the load as typed (kg, kg/m2, N or N/m2:
// a stored LoadValue × 1000). For type 1 lengths[0] is the distance a.
struct LoadLineValues {
    int type = 0;     // 1..6
    double value = 0;
    double height = 0;                // H, types 2..6
    std::array<double, 4> lengths{};  // L1..L4 (type 1: a, 0, 0, 0)
};

// The box texts of a load type by box index:
//   type 1:           0 P, 1 a
//   types 2, 3, 4, 6: 0 w, 1 L1, 2 L2, 3 H
//   type 5:           0 w, 1 L1, 2 L2, 3 L3, 4 L4, 5 H
using LoadBoxTexts = std::array<std::string, 6>;

// Number of boxes of a load type (2, 4 or 6); 0 for a type outside 1..6.
int LoadBoxCount(int type);

// Index of the height box of a type (3, or 5 for type 5); -1 for type 1.
int LoadHeightBox(int type);

// The numbers of the boxes of `type` (leading numeric part, empty gives 0).
LoadLineValues LoadFromBoxes(int type, const LoadBoxTexts& boxes);

// The load list line of a load. A type outside 1..6 gives an empty text.
std::string ComposeLoadLine(const LoadLineValues& load);

// The cells of the line, trimmed, before their leading blanks are added (an
// unused cell is empty).
std::array<std::string, 7> ComposeLoadCells(const LoadLineValues& load);

// The seven numbers of a line as the number extractor reads it (type, value,
// then height and L1..L4, or a for type 1); missing numbers are 0.
std::array<float, 7> LoadLineNumbers(std::string_view line);

// A line read back as a load: type := first number rounded to an integer,
// value := second; type 1: a := third, height := fourth (0 on a proper line);
// other types: height := third, L1..L4 := fourth to seventh.
struct LoadLineRead {
    int type = 0;
    float value = 0;
    float height = 0;
    std::array<float, 4> lengths{};
};
LoadLineRead ReadLoadLine(std::string_view line);

// The box texts of a line, in the general number format, for the boxes of its
// type (unused boxes empty).
LoadBoxTexts LoadLineBoxTexts(std::string_view line);

// True when the composed line reads back as the numbers of its own cells: no
// cell is wider than its column (it would run into its neighbour and the line
// would read as another load) and every number is finite.
bool LoadLineReadsBack(const LoadLineValues& load);

// The 1-based number of the first line whose total length (a; L1 + L2 + L3 + L4
// for type 5; L1 + L2 otherwise) exceeds the span by more than 1e-6; 0 if none.
int CheckLoadExtents(float span, const std::vector<std::string>& lines);

// Every line that exceeds the span, by 1-based number.
std::vector<int> LoadsBeyondSpan(float span, const std::vector<std::string>& lines);

// Message texts of the load commands ("\r" line breaks).
std::string LoadLimitMessage(int maxLoads = MaxLoadLines);
std::string LoadChangeQuestion(int number, std::string_view line);
std::string LoadDeleteQuestion(int number, std::string_view line);
// Shown when a composed line would not read back as the typed load.
std::string LoadLineTooWideMessage();
// The refusal before a report or check: line `number` reaches past the span.
std::string LoadExtentsMessage(int number, std::string_view line);
// The note after a new span: the listed loads that now reach past it.
std::string LoadsBeyondSpanNote(const std::vector<int>& numbers,
                                const std::vector<std::string>& lines);

}  // namespace zolk
