// The transfer between a draft of the input area and a beam record.
#include "session/record_transfer.h"

#include <gtest/gtest.h>

#include "common/number_format.h"
#include "support/test_beams.h"

namespace zolk {
namespace {

class RecordTransfer : public ::testing::Test {
protected:
    BeamRecord Stored(const BeamDraft& in, int number = 1) {
        const StoreOutcome out = StoreInputInBeam(state, grades, in, number, false, false);
        EXPECT_TRUE(out.ok) << out.message;
        return state.project.Beam(number);
    }

    // The records the transfer writes into, and the grades it reads F from.
    ProgramState state;
    SteelGradeTable grades = test::TwoGrades();
};

TEST_F(RecordTransfer, BucklingLengthZeroOrEmptyIsTheSpan) {
    const struct {
        const char* lb;
        float stored;
    } cases[] = {{"0", 7.2f}, {"", 7.2f}, {"3.5", 3.5f}};
    for (const auto& c : cases) {
        BeamDraft in = test::RolledInput();
        in.Lb = c.lb;
        EXPECT_EQ(Stored(in).BucklingLength, c.stored) << "Lb \"" << c.lb << '"';
    }
}

TEST_F(RecordTransfer, RolledSectionStoresItsPlatesAndDesignation) {
    const BeamRecord b = Stored(test::RolledInput("  G1 "));
    EXPECT_EQ(b.MemberName, std::string("G1"));
    EXPECT_EQ(b.H, 400.0f);
    EXPECT_EQ(b.B, 200.0f);
    EXPECT_EQ(b.tw, 8.0f);
    EXPECT_EQ(b.tf, 13.0f);
    EXPECT_EQ(b.r, 13.0f);
    EXPECT_EQ(b.SectionName, std::string("H-400x200x8x13x13"));
    EXPECT_EQ(b.SizeText, std::string("H-400x200x8x13x13"));
    EXPECT_EQ(b.SizeIndex, int16_t(3));
    EXPECT_EQ(b.F, 2.4f);
    EXPECT_EQ(b.GradeName, std::string("SS400"));
    EXPECT_TRUE(b.Ix > 23000 && b.Ix < 24000);
    EXPECT_TRUE(b.iy > 5 && b.iy < 6);
    EXPECT_TRUE(b.Material.E > 0);
    EXPECT_EQ(b.MomentPos, 3.6f);
}

// Typed-in properties: no plates, and the weight of steel of area A.
TEST_F(RecordTransfer, DirectPropertiesStoreNoPlatesAndSteelWeight) {
    const BeamRecord b = Stored(test::DirectInput());
    EXPECT_EQ(b.SectionKind, int16_t(KindDirect));
    EXPECT_EQ(b.SizeIndex, int16_t(-99));
    EXPECT_EQ(b.H + b.B + b.tw + b.tf + b.r, 0.0f);
    EXPECT_TRUE(b.SectionName.empty());
    EXPECT_EQ(b.Ix, 12000.0);
    EXPECT_EQ(b.A, 60.0);
    EXPECT_EQ(b.SelfWeight, 60 * 7.85e-4);
    const ShownBeam shown = ShowBeam(state, 1);
    for (const auto& box : shown.input.Plates) EXPECT_EQ(box, std::string("0"));
    EXPECT_EQ(shown.input.Properties[0], std::string("12000.0"));
    EXPECT_EQ(shown.input.Properties[3], std::string("60.00"));
}

TEST_F(RecordTransfer, HugeSecondMomentShowsTheCap) {
    EXPECT_EQ(SectionModulusText(2.5e10), std::string("9999999999.9"));
    EXPECT_EQ(SectionModulusText(1e10), std::string("9999999999.9"));
    EXPECT_EQ(SectionModulusText(23471.25), std::string("23471.3"));
}

TEST_F(RecordTransfer, MomentPositionOnlyForASimpleBeam) {
    const struct {
        int support;
        float stored;
    } cases[] = {{0, 3.5f}, {1, 3.6f}};  // simple beam, cantilever
    for (const auto& c : cases) {
        BeamDraft in = test::RolledInput();
        in.SupportType = c.support;
        in.MomentPosMode = 1;
        in.MomentPos = "3.5";
        EXPECT_EQ(Stored(in).MomentPos, c.stored) << "support " << c.support;
    }
}

TEST_F(RecordTransfer, SpanRatiosRoundHalvesToEven) {
    BeamDraft in = test::RolledInput();
    in.Limits = {"2.04", "3", "250.5", "251.5"};
    const BeamRecord b = Stored(in);
    EXPECT_EQ(b.SpanRatioLong, 250);
    EXPECT_EQ(b.SpanRatioShort, 252);
    EXPECT_EQ(b.DeflLimitLong, 2.04f);
    const ShownBeam shown = ShowBeam(state, 1);
    EXPECT_EQ(shown.input.Limits[0], std::string("2.0"));
    EXPECT_EQ(shown.input.Limits[2], std::string("250"));
}

TEST_F(RecordTransfer, PointLoadLineStoresTypeValueAndDistance) {
    BeamRecord b;
    std::string fault;
    EXPECT_TRUE(StoreLoadList(b, {"1   1500.0         2.0000"}, fault));
    EXPECT_EQ(b.LoadCount, int16_t(1));
    EXPECT_EQ(b.LoadType[0], int16_t(1));
    EXPECT_EQ(b.LoadValue[0], 1.5f);
    EXPECT_EQ(b.LoadLengths[0][0], 2.0f);
    EXPECT_EQ(b.LoadHeight[0], 0.0f);
}

// Lines of every type, composed from a stored beam and read back the same.
TEST_F(RecordTransfer, LoadLinesHaveFixedColumnsAndReadBack) {
    const struct {
        int type;
        const char* line;
    } cases[] = {
        {1, "1   1500.0         2.0000"},
        {4, "4   1000.0  3.0000 0.0000 7.2000"},
        {5, "5    500.0   12.50 1.0000  12.50  100.0 10.000"},
        {2, "2  1500000  100000 0.0000 3.0000"},  // a big value
    };
    for (const auto& c : cases) {
        BeamRecord b;
        std::string fault;
        ASSERT_TRUE(StoreLoadList(b, {c.line}, fault)) << c.line;
        EXPECT_EQ(b.LoadType[0], int16_t(c.type)) << c.line;
        const LoadListContent back = FillLoadList(b);
        ASSERT_EQ(back.lines.size(), std::size_t(1)) << c.line;
        EXPECT_EQ(back.lines[0], c.line);
        EXPECT_EQ(back.lastType, c.type) << c.line;
    }
}

TEST_F(RecordTransfer, MoreThanTwentyLoadsAreRefused) {
    BeamRecord b;
    b.LoadCount = 1;
    std::string fault;
    EXPECT_FALSE(StoreLoadList(b, std::vector<std::string>(21, "1 1000 1"), fault));
    EXPECT_EQ(b.LoadCount, int16_t(1));
    EXPECT_NE(fault.find("20"), std::string::npos) << fault;
    EXPECT_TRUE(StoreLoadList(b, std::vector<std::string>(20, "1 1000 1"), fault));
    EXPECT_EQ(b.LoadCount, int16_t(20));
}

// A 45 t point load at 9 m on a 7.2 m span never reaches a check.
TEST_F(RecordTransfer, LoadBeyondTheSpanIsNotStored) {
    const BeamRecord before = Stored(test::RolledInput());
    BeamDraft in = test::RolledInput();
    in.Loads = {LoadListLine(PointLoad, 45000, 0, 9, 0, 0, 0)};
    const StoreOutcome out = StoreInputInBeam(state, grades, in, 1, false, false);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.message.rfind("スパン長と荷重長さに矛盾があります。", 0), 0u) << out.message;
    EXPECT_TRUE(state.project.Beam(1) == before);
    // Kept loads (a read file's first switch) are not the list's to check.
    EXPECT_TRUE(StoreInputInBeam(state, grades, in, 1, true, false).ok);
}

// A beam is stored whole or not at all: a BH that fails its check leaves
// the old beam (name, span, kind, plates, properties) as it was.
TEST_F(RecordTransfer, FailedBuiltUpLeavesTheOldBeam) {
    const BeamRecord before = Stored(test::RolledInput());
    BeamDraft in = test::BuiltUpInput("NEW");
    in.Span = "9.0";
    in.Plates = {"600", "12", "12", "22", "0"};  // tw >= B
    const StoreOutcome out = StoreInputInBeam(state, grades, in, 1, false, false);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.message, std::string("ウェブ厚(tw)に矛盾があります。\r\rtw < B にして下さい。"));
    EXPECT_TRUE(state.project.Beam(1) == before);
}

// A slot taken by a new beam starts empty: nothing of the beam that had it comes back.
TEST_F(RecordTransfer, FreshSlotForgetsTheDeletedBeam) {
    BeamRecord& old = state.project.Beam(2);
    old.Allowables = {9, 9, 9};
    old.LoadCount = 3;
    old.LoadType = {4, 4, 4};
    state.project.AuxOf(2).ReservedTexts[0] = "stale";
    BeamDraft in = test::RolledInput();
    in.Loads.clear();
    EXPECT_TRUE(StoreInputInBeam(state, grades, in, 2, false, true).ok);
    EXPECT_EQ(state.project.Beam(2).LoadCount, int16_t(0));
    EXPECT_EQ(state.project.Beam(2).LoadType[1], int16_t(0));
    EXPECT_EQ(state.project.Beam(2).Allowables.Fb, 0.0f);
    EXPECT_TRUE(state.project.AuxOf(2).ReservedTexts[0].empty());
}

// A grade that is not in the grade list keeps its F.
TEST_F(RecordTransfer, UnknownGradeKeepsItsF) {
    BeamRecord& old = state.project.Beam(1);
    old.F = 3.6f;
    BeamDraft in = test::RolledInput();
    in.Grade = "SN490B";
    in.GradeIndex = 2;
    const BeamRecord b = Stored(in);
    EXPECT_EQ(b.F, 3.6f);
    EXPECT_EQ(b.GradeName, std::string("SN490B"));
}

TEST_F(RecordTransfer, ShowBeamGivesTheAreaTexts) {
    BeamDraft in = test::BuiltUpInput();
    in.TableType = 1;
    in.NoCalc = true;
    in.IgnoreSelfWeight = true;
    in.Span = "6.5";
    in.Loads = {LoadListLine(1, 2000, 0, 2, 0, 0, 0), LoadListLine(4, 1000, 3, 0, 6.5f, 0, 0)};
    Stored(in);
    state.project.Settings.BeamCount = 1;
    const ShownBeam s = ShowBeam(state, 1);
    EXPECT_EQ(s.counter, std::string("1/1"));
    EXPECT_EQ(s.input.TableType, 1);
    EXPECT_EQ(s.input.SectionKind, int(KindBuiltUp));
    EXPECT_EQ(s.input.Span, std::string("6.5"));
    EXPECT_EQ(s.input.Lb, std::string());  // Lb not given: empty, not the span
    EXPECT_EQ(s.input.Plates[1], std::string("250"));
    EXPECT_EQ(s.input.Grade, std::string("SM490"));
    EXPECT_EQ(s.input.NoCalc, true);
    EXPECT_EQ(s.input.IgnoreSelfWeight, true);
    EXPECT_EQ(s.input.Loads, in.Loads);
    EXPECT_EQ(s.lastLoadType, 4);
    EXPECT_EQ(s.input.LoadType, 4);
}

}  // namespace
}  // namespace zolk
