// The typed fault of a draft: what is wrong, with which box, and whether it
// keeps the beam from being stored.
#include "draft/draft_check.h"

#include "draft/input_check.h"

#include <gtest/gtest.h>

#include <functional>

namespace zolk {
namespace {

// This draft must pass CheckDraft as it stands, because each case below changes one thing in it
// and takes the fault found as the result of that edit. The load is a uniform one from 0 over 6 m,
// which just fills the span.
BeamDraft Valid() {
    BeamDraft d;
    d.MemberName = "B1";
    d.Span = "6";
    d.Ratios = {"100", "100", "100"};
    d.Properties = {"7210", "481", "2.97", "5.5"};
    d.Limits = {"2.0", "2.5", "300", "200"};
    d.LoadType = 4;
    d.LoadBoxes = {"500", "0", "6", "3", "", ""};
    return d;
}

TEST(CheckDraft, NamesTheKindTheFieldAndWhetherTheBeamMayBeStored) {
    // The index is the position within a group of boxes and is -1 for a single box or for a fault
    // of the group as a whole: "90%" in Ratios[2] gives 2, yet a 0 in Ratios[0] gives -1.
    const struct {
        const char* what;
        std::function<void(BeamDraft&)> edit;
        DraftFaultKind kind;
        DraftField field;
        int index;
        // Both load faults leave this false: the beam may be stored while the load boxes are
        // unfinished.
        bool stops;
    } cases[] = {
        {"valid", [](BeamDraft&) {}, DraftFaultKind::None, DraftField::None, -1, false},
        {"span over 50 m", [](BeamDraft& d) { d.Span = "51"; }, DraftFaultKind::SpanOverMaximum, DraftField::Span, -1, true},
        {"span blank", [](BeamDraft& d) { d.Span = ""; }, DraftFaultKind::Span, DraftField::Span, -1, true},
        {"Lb past the span", [](BeamDraft& d) { d.Lb = "7"; }, DraftFaultKind::LbBeyondSpan, DraftField::Lb, -1, true},
        {"a comma in Zo", [](BeamDraft& d) { d.Properties[1] = "4,81"; }, DraftFaultKind::NumberText,
         DraftField::Properties, 1, true},
        {"a unit after the ratio", [](BeamDraft& d) { d.Ratios[2] = "90%"; }, DraftFaultKind::NumberText,
         DraftField::Ratios, 2, true},
        {"a ratio of 0", [](BeamDraft& d) { d.Ratios[0] = "0"; }, DraftFaultKind::EffectiveRatio, DraftField::Ratios,
         -1, true},
        {"built-up without plates", [](BeamDraft& d) { d.SectionKind = KindBuiltUp; }, DraftFaultKind::BuiltUpSize,
         DraftField::Plates, -1, true},
        {"no load value", [](BeamDraft& d) { d.LoadBoxes[0] = ""; }, DraftFaultKind::LoadValue, DraftField::LoadBoxes,
         0, false},
        {"a comma in the load", [](BeamDraft& d) { d.LoadBoxes[0] = "5,000"; }, DraftFaultKind::NumberText,
         DraftField::LoadBoxes, 0, false},
    };
    for (const auto& c : cases) {
        BeamDraft d = Valid();
        c.edit(d);
        const DraftFault f = CheckDraft(d);
        EXPECT_EQ(f.kind, c.kind) << c.what;
        EXPECT_EQ(f.field, c.field) << c.what;
        EXPECT_EQ(f.index, c.index) << c.what;
        EXPECT_EQ(f.StopsStore(), c.stops) << c.what;
        // The conversion to bool and the message must agree with the kind, so that a caller may
        // test any of the three.
        EXPECT_EQ(static_cast<bool>(f), c.kind != DraftFaultKind::None) << c.what;
        EXPECT_EQ(f.Message().empty(), c.kind == DraftFaultKind::None) << c.what;
    }
}

TEST(CheckDraft, TheMessageNamesTheBox) {
    BeamDraft d = Valid();
    // "7,2" starts with a number, so only the check of the whole text can refuse it.
    d.Span = "7,2";
    EXPECT_EQ(CheckDraft(d).Message(), NumberTextMessage(BeamNumberBoxName(BoxSpan)));
}

}  // namespace
}  // namespace zolk
