// The transfer between the input area and a beam record, on snapshots.
#include <QtTest>

#include "session/record_transfer.h"
#include "beam_fixtures.h"
#include "common/number_format.h"

using namespace zolk;

// Stores input drafts in beam records and reads them back as texts, without a window. A draft goes
// through StoreInputInBeam, which checks it and writes it to a numbered slot of the session's
// project; ShowBeam turns that slot back into the texts of the input area. Load lines have their
// own pair, StoreLoadList and FillLoadList, tested here on loose records as well. Refusals are
// tested by comparing the whole record with a copy taken before the attempt.
class RecordTransferTest : public QObject {
    Q_OBJECT

    ProjectSession context;

    // Returns a copy of the slot, so a result kept as `before` does not change with later stores.
    // A refused draft only logs its message and the slot is returned as it stands, which leaves
    // the caller's comparisons to fail. The two false flags mean that the loads are taken from the
    // draft and that the slot is not a new beam's.
    BeamRecord Stored(const BeamDraft& in, int number = 1) {
        const StoreOutcome out = StoreInputInBeam(context.state, context.grades, in, number, false, false);
        if (!out.ok) qWarning() << QString::fromStdString(out.message);
        return context.state.project.Beam(number);
    }

private slots:
    // Runs before every test and every data row, so no beam left in the shared session reaches the
    // next one. The grades must be set again because the new session replaces the old one whole.
    void init() {
        context = ProjectSession{};
        test::UseGrades(context);
    }

    void bucklingLengthZeroOrEmptyIsTheSpan_data() {
        QTest::addColumn<QString>("lb");
        QTest::addColumn<float>("stored");
        // The rolled draft has a span of 7.2, which is the value expected wherever no length of
        // its own is given.
        QTest::newRow("zero") << "0" << 7.2f;
        QTest::newRow("empty") << "" << 7.2f;
        QTest::newRow("given") << "3.5" << 3.5f;
    }
    void bucklingLengthZeroOrEmptyIsTheSpan() {
        QFETCH(QString, lb);
        QFETCH(float, stored);
        BeamDraft in = test::RolledInput();
        in.Lb = lb.toStdString();
        QCOMPARE(Stored(in).BucklingLength, stored);
    }

    void rolledSectionStoresItsPlatesAndDesignation() {
        // The blanks around the name are there to show that it is stored trimmed.
        const BeamRecord b = Stored(test::RolledInput("  G1 "));
        QCOMPARE(b.MemberName, std::string("G1"));
        QCOMPARE(b.H, 400.0f);
        QCOMPARE(b.B, 200.0f);
        QCOMPARE(b.tw, 8.0f);
        QCOMPARE(b.tf, 13.0f);
        QCOMPARE(b.r, 13.0f);
        QCOMPARE(b.SectionName, std::string("H-400x200x8x13x13"));
        QCOMPARE(b.SizeText, std::string("H-400x200x8x13x13"));
        QCOMPARE(b.SizeIndex, int16_t(3));
        QCOMPARE(b.F, 2.4f);
        QCOMPARE(b.GradeName, std::string("SS400"));
        QVERIFY(b.Ix > 23000 && b.Ix < 24000);
        QVERIFY(b.iy > 5 && b.iy < 6);
        QVERIFY(b.Material.E > 0);
        // No position was typed, so it is the middle of the span: 7.2 / 2 = 3.6.
        QCOMPARE(b.MomentPos, 3.6f);
    }

    // Typed-in properties: no plates, and the weight of steel of area A.
    void directPropertiesStoreNoPlatesAndSteelWeight() {
        const BeamRecord b = Stored(test::DirectInput());
        QCOMPARE(b.SectionKind, int16_t(KindDirect));
        QCOMPARE(b.SizeIndex, int16_t(-99));
        QCOMPARE(b.H + b.B + b.tw + b.tf + b.r, 0.0f);
        QVERIFY(b.SectionName.empty());
        QCOMPARE(b.Ix, 12000.0);
        QCOMPARE(b.A, 60.0);
        // 60 * 7.85e-4 = 0.0471, worked out from the typed area, since there are no plates to take
        // it from.
        QCOMPARE(b.SelfWeight, 60 * 7.85e-4);
        const ShownBeam shown = ShowBeam(context.state, 1);
        for (const auto& box : shown.input.Plates) QCOMPARE(box, std::string("0"));
        QCOMPARE(shown.input.Properties[0], std::string("12000.0"));
        QCOMPARE(shown.input.Properties[3], std::string("60.00"));
    }

    void hugeSecondMomentShowsTheCap() {
        QCOMPARE(SectionModulusText(2.5e10), std::string("9999999999.9"));
        // 1e10 would already need eleven digits before the point, so the cap applies here too and
        // not only to much larger values.
        QCOMPARE(SectionModulusText(1e10), std::string("9999999999.9"));
        // 23471.25 is exact in binary and still becomes 23471.3: this half is rounded up, where
        // plain printf rounding to even would give 23471.2.
        QCOMPARE(SectionModulusText(23471.25), std::string("23471.3"));
    }

    void momentPositionOnlyForASimpleBeam_data() {
        QTest::addColumn<int>("support");
        QTest::addColumn<float>("stored");
        QTest::newRow("simple") << 0 << 3.5f;
        // The same 3.5 is typed for both rows. The cantilever ignores it and gets half the span,
        // 3.6.
        QTest::newRow("cantilever") << 1 << 3.6f;
    }
    void momentPositionOnlyForASimpleBeam() {
        QFETCH(int, support);
        QFETCH(float, stored);
        BeamDraft in = test::RolledInput();
        in.SupportType = support;
        in.MomentPosMode = 1;
        in.MomentPos = "3.5";
        QCOMPARE(Stored(in).MomentPos, stored);
    }

    void spanRatiosRoundHalvesToEven() {
        BeamDraft in = test::RolledInput();
        // The two halves are chosen as a pair: 250.5 goes down to 250 and 251.5 goes up to 252.
        // Rounding halves up would give 251 for the first, and cutting off would give 251 for the
        // second.
        in.Limits = {"2.04", "3", "250.5", "251.5"};
        const BeamRecord b = Stored(in);
        QCOMPARE(b.SpanRatioLong, 250);
        QCOMPARE(b.SpanRatioShort, 252);
        QCOMPARE(b.DeflLimitLong, 2.04f);
        const ShownBeam shown = ShowBeam(context.state, 1);
        // The record keeps 2.04 while the shown text has one decimal, so the text is coarser than
        // the value stored.
        QCOMPARE(shown.input.Limits[0], std::string("2.0"));
        QCOMPARE(shown.input.Limits[2], std::string("250"));
    }

    void pointLoadLineStoresTypeValueAndDistance() {
        BeamRecord b;
        std::string fault;
        QVERIFY(StoreLoadList(b, {"1   1500.0         2.0000"}, fault));
        QCOMPARE(b.LoadCount, int16_t(1));
        QCOMPARE(b.LoadType[0], int16_t(1));
        // The line's value is divided by 1000 on storing, 1500.0 to 1.5; the distance is taken as
        // it is.
        QCOMPARE(b.LoadValue[0], 1.5f);
        QCOMPARE(b.LoadLengths[0][0], 2.0f);
        QCOMPARE(b.LoadHeight[0], 0.0f);
    }

    // Lines of every type, composed from a stored beam and read back the same.
    void loadLinesHaveFixedColumnsAndReadBack_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("line");
        QTest::newRow("point") << 1 << "1   1500.0         2.0000";
        QTest::newRow("uniform") << 4 << "4   1000.0  3.0000 0.0000 7.2000";
        QTest::newRow("trapezoid") << 5 << "5    500.0   12.50 1.0000  12.50  100.0 10.000";
        // 1500000 and 100000 give up their decimals to fit the nine and eight characters that
        // 1000.0 and 3.0000 take in the uniform line, so the columns stay in place.
        QTest::newRow("big value") << 2 << "2  1500000  100000 0.0000 3.0000";
    }
    void loadLinesHaveFixedColumnsAndReadBack() {
        QFETCH(int, type);
        QFETCH(QString, line);
        BeamRecord b;
        std::string fault;
        QVERIFY(StoreLoadList(b, {line.toStdString()}, fault));
        QCOMPARE(b.LoadType[0], int16_t(type));
        const LoadListContent back = FillLoadList(b);
        QCOMPARE(back.lines.size(), std::size_t(1));
        // Compares the whole line, blanks included, after text has become numbers and text again.
        // A changed width or number of decimals on either side shows up here.
        QCOMPARE(QString::fromStdString(back.lines[0]), line);
        QCOMPARE(back.lastType, type);
    }

    void moreThanTwentyLoadsAreRefused() {
        BeamRecord b;
        b.LoadCount = 1;
        std::string fault;
        QVERIFY(!StoreLoadList(b, std::vector<std::string>(21, "1 1000 1"), fault));
        // The list is refused before the record is touched, so the earlier count of 1 is still
        // there.
        QCOMPARE(b.LoadCount, int16_t(1));
        QVERIFY(QString::fromStdString(fault).contains("20"));
        QVERIFY(StoreLoadList(b, std::vector<std::string>(20, "1 1000 1"), fault));
        // 20 and not 21: a stored list replaces the loads the record had and is not added to them.
        QCOMPARE(b.LoadCount, int16_t(20));
    }

    // A 45 t point load at 9 m on a 7.2 m span never reaches a check.
    void loadBeyondTheSpanIsNotStored() {
        const BeamRecord before = Stored(test::RolledInput());
        BeamDraft in = test::RolledInput();
        // For a point load the distance is the fourth argument; the third stays 0 and has no
        // column in the line.
        in.Loads = {LoadListLine(PointLoad, 45000, 0, 9, 0, 0, 0)};
        const StoreOutcome out = StoreInputInBeam(context.state, context.grades, in, 1, false, false);
        QVERIFY(!out.ok);
        QVERIFY(QString::fromStdString(out.message).startsWith(QStringLiteral("スパン長と荷重長さに矛盾があります。")));
        QVERIFY(context.state.project.Beam(1) == before);
        // Kept loads (a read file's first switch) are not the list's to check.
        QVERIFY(StoreInputInBeam(context.state, context.grades, in, 1, true, false).ok);
    }

    // A beam is stored whole or not at all: a BH that fails its check leaves
    // the old beam (name, span, kind, plates, properties) as it was.
    void failedBuiltUpLeavesTheOldBeam() {
        const BeamRecord before = Stored(test::RolledInput());
        BeamDraft in = test::BuiltUpInput("NEW");
        // Name and span differ from the old beam's and are valid in themselves, so a store that
        // wrote them before the plates were checked would show in the comparison below.
        in.Span = "9.0";
        in.Plates = {"600", "12", "12", "22", "0"};  // tw >= B
        const StoreOutcome out = StoreInputInBeam(context.state, context.grades, in, 1, false, false);
        QVERIFY(!out.ok);
        QCOMPARE(QString::fromStdString(out.message), QStringLiteral("ウェブ厚(tw)に矛盾があります。\r\rtw < B にして下さい。"));
        QVERIFY(context.state.project.Beam(1) == before);
    }

    // A slot taken by a new beam starts empty: nothing of the beam that had it comes back.
    void freshSlotForgetsTheDeletedBeam() {
        BeamRecord& old = context.state.project.Beam(2);
        // Leftovers are written straight into slot 2, in the record and in its auxiliary data,
        // because both have to be emptied.
        old.Allowables = {9, 9, 9};
        old.LoadCount = 3;
        old.LoadType = {4, 4, 4};
        context.state.project.AuxOf(2).ReservedTexts[0] = "stale";
        BeamDraft in = test::RolledInput();
        in.Loads.clear();
        // The last flag marks the slot as a new beam's, which is what resets it before the draft
        // goes in.
        QVERIFY(StoreInputInBeam(context.state, context.grades, in, 2, false, true).ok);
        QCOMPARE(context.state.project.Beam(2).LoadCount, int16_t(0));
        // Looks at an entry past the load count, which held a 4: the arrays must be cleared too,
        // not just the count.
        QCOMPARE(context.state.project.Beam(2).LoadType[1], int16_t(0));
        QCOMPARE(context.state.project.Beam(2).Allowables.Fb, 0.0f);
        QVERIFY(context.state.project.AuxOf(2).ReservedTexts[0].empty());
    }

    // A grade that is not in the grade list keeps its F.
    void unknownGradeKeepsItsF() {
        BeamRecord& old = context.state.project.Beam(1);
        // Put in the slot that Stored writes to. Finding 3.6 again means F was left alone and not
        // taken from the list entry at GradeIndex 2.
        old.F = 3.6f;
        BeamDraft in = test::RolledInput();
        in.Grade = "SN490B";
        in.GradeIndex = 2;
        const BeamRecord b = Stored(in);
        QCOMPARE(b.F, 3.6f);
        QCOMPARE(b.GradeName, std::string("SN490B"));
    }

    void showBeamGivesTheAreaTexts() {
        BeamDraft in = test::BuiltUpInput();
        in.TableType = 1;
        in.NoCalc = true;
        in.IgnoreSelfWeight = true;
        in.Span = "6.5";
        in.Loads = {LoadListLine(1, 2000, 0, 2, 0, 0, 0), LoadListLine(4, 1000, 3, 0, 6.5f, 0, 0)};
        Stored(in);
        // Set by hand for the counter text, which reads beam 1 of 1.
        context.state.project.Settings.BeamCount = 1;
        const ShownBeam s = ShowBeam(context.state, 1);
        QCOMPARE(s.counter, std::string("1/1"));
        QCOMPARE(s.input.TableType, 1);
        QCOMPARE(s.input.SectionKind, int(KindBuiltUp));
        QCOMPARE(s.input.Span, std::string("6.5"));
        QCOMPARE(s.input.Lb, std::string());  // Lb not given: empty, not the span
        QCOMPARE(s.input.Plates[1], std::string("250"));
        QCOMPARE(s.input.Grade, std::string("SM490"));
        QCOMPARE(s.input.NoCalc, true);
        QCOMPARE(s.input.IgnoreSelfWeight, true);
        QCOMPARE(s.input.Loads, in.Loads);
        QCOMPARE(s.lastLoadType, 4);
        // The type of the last load line, 4, is also preselected for the next load, although the
        // first line has type 1.
        QCOMPARE(s.input.LoadType, 4);
    }
};

QTEST_MAIN(RecordTransferTest)
#include "record_transfer_test.moc"
