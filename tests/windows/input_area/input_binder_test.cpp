// The binder between the input area and a beam draft: a draft shown is read
// back field for field, for each kind of section and support; reading takes
// the boxes of the load type asked for; clearing empties the beam's boxes.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

#include "draft/input_check.h"
#include "draft/load_line.h"
#include "input_area/input_binder.h"
#include "input_area/input_area.h"
#include "input_area_fixture.h"
#include "main_window/ui_setup.h"
#include "shared/qt_text.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;

namespace {

std::string Line(int type, double value, double height, std::array<double, 4> lengths) {
    LoadLineValues load;
    load.type = type;
    load.value = value;
    load.height = height;
    load.lengths = lengths;
    return ComposeLoadLine(load);
}

// The texts a user would have typed for a beam, with the load list.
BeamDraft TypedBeam() {
    BeamDraft d;
    d.MemberName = "G12";
    d.Span = "7.2";
    d.Lb = "3.6";
    d.Ratios = {"90", "95", "80"};
    d.Limits = {"1.5", "2.0", "350", "250"};
    d.OwnLimits = true;
    d.ShortTerm = true;
    d.IgnoreSelfWeight = true;
    d.TableType = 1;
    d.Loads = {Line(1, 20000, 0, {2.4, 0, 0, 0}), Line(4, 500, 3.0, {0, 7.2, 0, 0})};
    // Shown, the list makes its last line's type the chosen one; the boxes are left empty.
    d.LoadType = 4;
    return d;
}

}  // namespace

class InputBinderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }

    void aShownDraftReadsBackFieldForField_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("support");
        QTest::addColumn<int>("momentMode");
        QTest::newRow("rolled, simple, at the largest moment") << 1 << 0 << 2;
        QTest::newRow("rolled, simple, at a given place") << 2 << 0 << 1;
        // A cantilever's moment options are off: it still keeps its own choice,
        // not the one the area showed before (at the largest moment).
        QTest::newRow("built-up, cantilever") << int(KindBuiltUp) << 1 << 0;
        QTest::newRow("typed-in properties, simple, mid-span") << int(KindDirect) << 0 << 0;
    }
    void aShownDraftReadsBackFieldForField() {
        QFETCH(int, kind);
        QFETCH(int, support);
        QFETCH(int, momentMode);
        test::ScriptedAnswers answers;
        test::AreaFixture f;
        ui::InputBinder& binder = f.area->binder();

        BeamDraft d = TypedBeam();
        d.SectionKind = kind;
        d.SupportType = support;
        d.MomentPosMode = momentMode;
        if (momentMode == 1) d.MomentPos = "2.5";
        if (kind == KindBuiltUp || kind == KindDirect) {
            d.Plates = {"400", "200", "8", "13", "13"};
        }
        d.Properties = {"23500", "1170", "30.4", "83.4"};
        auto* grades = f.get<QComboBox>(names::GradeCombo);
        QVERIFY(grades->count() > 1);
        d.Grade = ui::U8(grades->itemText(1));
        d.GradeIndex = 1;
        if (kind < KindBuiltUp) {
            // A designation of the list the kind and edition show.
            f.get<QRadioButton>(names::EditionOptions[1])->click();
            f.get<QRadioButton>(names::KindOptions[static_cast<std::size_t>(kind)])->click();
            auto* list = f.get<QComboBox>(names::DesignationCombo);
            QVERIFY(list->count() > 3);
            d.Designation = ui::U8(list->itemText(3));
            d.DesignationIndex = 3;
        }

        f.clearFlags();
        binder.Show(d, 1, 0);
        BeamDraft back = binder.Read({});
        if (kind >= KindBuiltUp) {
            // The list is not this kind's field; what it shows is not compared.
            back.Designation = d.Designation;
            back.DesignationIndex = d.DesignationIndex;
        }
        QCOMPARE(back.MemberName, d.MemberName);
        QCOMPARE(back.Span, d.Span);
        QCOMPARE(back.Lb, d.Lb);
        QCOMPARE(back.MomentPos, d.MomentPos);
        QVERIFY(back.Ratios == d.Ratios);
        QVERIFY(back.Limits == d.Limits);
        QVERIFY(back.Properties == d.Properties);
        if (kind == KindBuiltUp || kind == KindDirect) QVERIFY(back.Plates == d.Plates);
        QCOMPARE(back.SectionKind, d.SectionKind);
        QCOMPARE(back.TableType, d.TableType);
        QCOMPARE(back.Grade, d.Grade);
        QCOMPARE(back.GradeIndex, d.GradeIndex);
        QCOMPARE(back.SupportType, d.SupportType);
        QCOMPARE(back.MomentPosMode, d.MomentPosMode);
        QCOMPARE(back.LoadType, d.LoadType);
        QVERIFY(back.Loads == d.Loads);
        QVERIFY(back == d);
        // The units shown went through the unit options.
        QVERIFY(f.get<QRadioButton>(names::InputUnitOptions[1])->isChecked());
        QVERIFY(f.get<QRadioButton>(names::OutputUnitOptions[0])->isChecked());
        // Showing is the program's writing, not the user's edit.
        QVERIFY(!f.ctx.InputEdited());
    }

    // A load is checked with the boxes of the type it is added as, whatever
    // type option the area shows.
    void theBoxesOfTheTypeAskedFor() {
        test::ScriptedAnswers answers;
        test::AreaFixture f;
        ui::InputBinder& binder = f.area->binder();
        f.get<QRadioButton>(names::LoadTypeOptions[3])->click();
        const char* const uniform[] = {"500", "0", "7.2", "3"};
        for (int i = 0; i < 4; ++i) f.box(names::LoadBox(4, i))->setText(uniform[i]);
        f.box(names::LoadBox(1, 0))->setText("3000");
        f.box(names::LoadBox(1, 1))->setText("2.5");

        const BeamDraft chosen = binder.Read({});
        QCOMPARE(chosen.LoadType, 4);
        QVERIFY(chosen.LoadBoxes == (std::array<std::string, 6>{"500", "0", "7.2", "3", "", ""}));
        BeamDraft point = chosen;
        binder.ReadLoadBoxes(1, point);
        QCOMPARE(point.LoadType, 1);
        QVERIFY(point.LoadBoxes == (std::array<std::string, 6>{"3000", "2.5", "", "", "", ""}));
    }

    void clearingEmptiesTheBeamBoxesAndKeepsTheRatios() {
        test::ScriptedAnswers answers;
        test::AreaFixture f;
        ui::InputBinder& binder = f.area->binder();
        BeamDraft d = TypedBeam();
        d.SectionKind = KindBuiltUp;
        d.Plates = {"400", "200", "8", "13", "13"};
        d.Properties = {"23500", "1170", "30.4", "83.4"};
        binder.Show(d, 0, 0);
        binder.Clear();
        const BeamDraft after = binder.Read({});
        QVERIFY(after.MemberName.empty() && after.Span.empty() && after.Lb.empty());
        QVERIFY(after.Plates == (std::array<std::string, 5>{}));
        // The properties came from the plates and go with them.
        QVERIFY(after.Properties == (std::array<std::string, 4>{}));
        QVERIFY(after.Ratios == d.Ratios);
        QVERIFY(!after.OwnLimits && !after.ShortTerm && !after.IgnoreSelfWeight);
        QCOMPARE(after.MomentPosMode, int(MomentAtLargest));
        QVERIFY(after.Loads.empty());
        QCOMPARE(binder.SpanText(), QString());
    }
};

QTEST_MAIN(InputBinderTest)
#include "input_binder_test.moc"
