// Which load box texts count as a load typed but not added to the list.
#include "session/pending_load.h"

#include <gtest/gtest.h>

#include "draft/load_line.h"

namespace zolk {
namespace {

// Builds a listed entry with ComposeLoadLine from numbers, so the cases don't depend on a
// hand-written line format.
std::string Line(int type, double value, double height, std::array<double, 4> lengths) {
    LoadLineValues load;
    load.type = type;
    load.value = value;
    load.height = height;
    load.lengths = lengths;
    return ComposeLoadLine(load);
}

TEST(PendingLoad, TypedButUnlistedLoads) {
    const std::string uniform = Line(4, 500, 3, {0, 7.2, 0, 0});
    const std::string point = Line(1, 3000, 0, {2.5, 0, 0, 0});
    struct Case {
        const char* what;
        int type;
        LoadBoxTexts boxes;
        std::vector<std::string> listed;
        bool pending;
    };
    // For the uniform load the boxes run value, start, end, height, so {"500", "0", "7.2", "3"}
    // matches Line(4, 500, 3, {0, 7.2, 0, 0}). Matching goes by type and numbers, not text:
    // "500.0" equals 500 and an empty start counts as 0, while 600 or type 3 matches nothing
    // listed. A position without a value is already pending.
    const Case cases[] = {
        {"empty boxes", 4, {}, {uniform}, false},
        {"blanks only", 1, {"  ", " "}, {}, false},
        {"a value, empty list", 1, {"3000", ""}, {}, true},
        {"a listed load shown again", 4, {"500", "0", "7.2", "3"}, {point, uniform}, false},
        {"the same load in another form", 4, {"500.0", "", "7.20", "3"}, {uniform}, false},
        {"a listed load edited", 4, {"600", "0", "7.2", "3"}, {uniform}, true},
        {"the same numbers as a load of another type", 3, {"500", "0", "7.2", "3"}, {uniform}, true},
        {"only a position typed", 1, {"", "2.5"}, {uniform}, true},
    };
    for (const Case& c : cases) {
        BeamDraft input;
        input.LoadType = c.type;
        // Boxes a case leaves out are copied as empty texts.
        for (std::size_t i = 0; i < 6; ++i) input.LoadBoxes[i] = c.boxes[i];
        input.Loads = c.listed;
        EXPECT_EQ(HoldsUnlistedLoad(input), c.pending) << c.what;
    }
}

}  // namespace
}  // namespace zolk
