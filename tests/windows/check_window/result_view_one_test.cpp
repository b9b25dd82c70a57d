// The one-beam check window: figures, signs, colours, units, faults, the
// reduced-section line, a check on every activation, and closing.
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "main_window/beam_fixtures.h"
#include "engine/check_beam.h"
#include "engine/check_display.h"
#include "engine/judge_beam.h"
#include "check_window/check_view_texts.h"
#include "check_window/result_view_one.h"
#include "shared/qt_text.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;

// Drives the check window against a project session that holds one beam. A test usually stores a
// draft, may then edit the stored record, opens a window on the session and reads its controls by
// name. Expected figures often come from Checked(), which runs the engine apart from the window,
// and go through the engine's own text functions; such comparisons pin which label shows which
// figure, not the figure's value. A window built before an edit must be refreshed or activated
// before its labels are read again. edgesOfTheVerdict does without a window and feeds hand-made
// results to the judging and text functions.
class ResultViewOneTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProjectSession> context;

    // A failed QVERIFY marks the test as failed but returns only from this helper, so the caller's
    // next lines still run.
    void Store(const BeamDraft& in) {
        QVERIFY(test::StoreDraft(*context, in));
    }
    // Gives the label's text untrimmed: the section name in Label5, for one, has a space on either
    // side.
    QString Text(ui::ResultView_One& w, const char* name) {
        return w.controls().get<QLabel>(QString::fromLatin1(name))->text();
    }
    // The check's results as the command line computes them.
    CheckResults Checked() {
        // CheckBeam gets a copy, so whatever it writes into the project stays out of the session
        // the window reads.
        Project copy = context->Project();
        CheckResults r;
        BeamJudgementTable j{};
        // This overload takes no check options, so its results match the window's only while the
        // session has none switched on. checkOptionsAreUsedAndStated calls the overload with
        // options instead.
        CheckBeam(copy, 1, context->Defaults(), SetUnitFactors(0, 0), r, j);
        return r;
    }

private slots:
    // Qt Test runs init() before each test function, so a unit, option or load changed in one test
    // never reaches the next.
    void init() {
        context = std::make_unique<ProjectSession>();
        test::UseGrades(*context);
    }

    void figuresAreTheChecksFormatted() {
        test::ScriptedAnswers answers;
        BeamDraft in = test::RolledInput("G1");
        in.Lb = "1.8";  // braced: every row OK
        Store(in);
        const CheckResults r = Checked();
        ui::ResultView_One w(nullptr, *context);
        w.show();
        QCOMPARE(w.controls().get<QGroupBox>("Frame1")->title(), QStringLiteral("[ G1 ] の断面チェック"));
        QCOMPARE(Text(w, "Label5"), QStringLiteral(" H-400x200x8x13x13 "));
        // The label numbers do not follow the order on screen: 0 and 4 are the bending stress and
        // its ratio, 1 and 5 the shear stress and its ratio, 2 the deflection, 3 the span ratio.
        QCOMPARE(Text(w, "Label1_0"), QString::fromStdString(StressText(r.Sigma)));
        QCOMPARE(Text(w, "Label1_4"), QString::fromStdString(StressRatioText(r.Sigma, r.FbCheck)));
        QCOMPARE(Text(w, "Label1_1"), QString::fromStdString(StressText(r.Tau)));
        QCOMPARE(Text(w, "Label1_5"), QString::fromStdString(StressRatioText(r.Tau, r.FsCheck)));
        QCOMPARE(Text(w, "Label1_2"), QString::fromStdString(DeflectionText(r.Delta)));
        QCOMPARE(Text(w, "Label1_3"), QString::fromStdString(SpanRatioText(r.SpanRatio)));
        // The limit's leading sign follows the verdict: ≦ when the figure passes, ＞ when it does
        // not, as upliftBeamReadsAsAMagnitude expects.
        QVERIFY(Text(w, "Label3_0").startsWith(QStringLiteral("≦ fb= ")));
        QVERIFY(Text(w, "Label3_0").endsWith(QStringLiteral(" (t/cm2)")));
        QCOMPARE(Text(w, "Label3_2"), QStringLiteral("≦ 2.0 (cm)"));
        QCOMPARE(Text(w, "Label3_3"), QStringLiteral("≦ L/300"));
        auto* ok = w.controls().get<QLabel>("Label4_0");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(ok->font().bold());
        QCOMPARE(w.windowTitle(), ui::AppTitle());
        QVERIFY(Text(w, "LabelReduced").isEmpty());
        // isVisible() is false for every child of a window that is not shown, so this line says
        // something only because of the show() above.
        QVERIFY(!w.controls().widget("LabelFaults")->isVisible());
    }

    // t/cm2 whatever the output unit.
    void siOutputStillShowsTonnesPerSquareCentimetre() {
        Store(test::RolledInput());
        ui::ResultView_One conventional(nullptr, *context);
        conventional.Refresh();
        // The first window has to be refreshed before the unit changes. It is not refreshed again,
        // so its labels keep the text made under the old unit for the comparison below.
        context->SetOutputUnit(1, false);
        ui::ResultView_One si(nullptr, *context);
        si.Refresh();
        for (const char* name : {"Label1_0", "Label1_1", "Label3_0", "Label3_1"})
            QCOMPARE(Text(si, name), Text(conventional, name));
    }

    // An uplift beam: the stress keeps its sign, the ratio is its magnitude and
    // the verdict is NG in light red.
    void upliftBeamReadsAsAMagnitude() {
        BeamDraft in = test::RolledInput();
        in.Loads = {LoadListLine(UniformLoad, -30000, 3, 0, 7.2f, 0, 0)};
        Store(in);
        const CheckResults r = Checked();
        // Makes sure the beam really tests the sign. Compared as signed numbers, a negative σ is
        // below a positive fb and would pass; only the comparison of |σ| with fb gives NG.
        QVERIFY(r.Sigma < -r.FbCheck);
        ui::ResultView_One w(nullptr, *context);
        w.Refresh();
        QVERIFY(Text(w, "Label1_0").startsWith('-'));
        QVERIFY(!Text(w, "Label1_4").startsWith('-'));
        // Follows from the condition above: |σ| is greater than fb, so their ratio is greater than
        // 1.
        QVERIFY(Text(w, "Label1_4").toDouble() > 1.0);
        QVERIFY(Text(w, "Label3_0").startsWith(QStringLiteral("＞ ")));
        auto* ng = w.controls().get<QLabel>("Label4_0");
        QCOMPARE(ng->text(), QStringLiteral("NG"));
        QCOMPARE(ng->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }

    // Judged as the report judges: equal passes, the span ratio 300.04 passes 300.
    void edgesOfTheVerdict() {
        BeamRecord beam;
        beam.MemberName = "E";
        beam.SectionKind = KindDirect;  // properties typed in: no plates to size
        CheckResults r;
        r.FbCheck = 1.6f;
        // The same float literal as FbCheck, so the two are equal to the last bit and the test
        // meets the edge itself, not a value near it.
        r.Sigma = 1.6f;
        r.FsCheck = 0.9f;
        r.Tau = 0.2f;
        r.Delta = 2.0f;
        // The limit L/300 means δ/L ≦ 1/300, so a larger number passes: 1/300.04 is just under
        // 1/300. With one decimal the text reads L/300.0.
        r.SpanRatio = 300.04f;
        BeamJudgementRow row;
        JudgeBeam(beam, context->Defaults(), r, row);
        const CheckViewTexts t = ComposeCheckView(beam, r, row, context->Defaults());
        // All four arrays' places are numbered as the window's labels are: 0 for σ, 1 for τ, 2 for
        // δ, 3 for the span ratio. Here τ is well inside its limit, 0.2 against 0.9; the other
        // three sit on or next to theirs.
        QCOMPARE(t.ng, (std::array<bool, 4>{false, false, false, false}));
        QCOMPARE(QString::fromStdString(t.limits[0]), QStringLiteral("≦ fb= 1.600 (t/cm2)"));
        QCOMPARE(QString::fromStdString(t.values[3]), QStringLiteral("L/300.0"));
        // δ = 2.0 exactly is 2.000, σ = fb exactly 1.600 under fb = 1.600, OK.
        QCOMPARE(QString::fromStdString(t.values[2]), QStringLiteral("2.000"));
        QCOMPARE(QString::fromStdString(t.values[0]), QStringLiteral("1.600"));
    }

    // No deflection: the span ratio is 10^7 and passes.
    void beamWithoutDeflectionPassesTheSpanRatio() {
        BeamDraft in = test::RolledInput();
        // Both steps are needed for δ = 0: with the list empty the self weight would still bend
        // the beam.
        in.Loads.clear();
        in.IgnoreSelfWeight = true;  // no self weight either
        Store(in);
        ui::ResultView_One w(nullptr, *context);
        w.Refresh();
        QCOMPARE(Text(w, "Label4_3"), QStringLiteral("OK"));
        // A zero δ gives no quotient L/δ, so the ratio is a large finite number, and its text
        // stops one tenth short of 10000000.0.
        QCOMPARE(Text(w, "Label1_3"), QStringLiteral("L/9999999.9"));
    }

    void reducedSectionIsNoted() {
        BeamDraft in = test::BuiltUpInput();
        // The ratio is taken on half the flange: 400 / 2 = 200, and 200 / 8 = 25.
        in.Plates = {"400", "400", "6", "8", "0"};  // b/tf = 25
        Store(in);
        ui::ResultView_One w(nullptr, *context);
        w.Refresh();
        QCOMPARE(Text(w, "LabelReduced"), QStringLiteral("幅厚比 NG のため断面性能低減"));
    }

    // An off-centre point load has its largest moment away from mid-span, where
    // the check judges: a note under the frame says so; the verdicts stay.
    void largestMomentBeyondTheJudgedOneIsNoted() {
        // This window shows the beam before the edit. It proves that the note is absent without
        // cause and gives the heights the later window must exceed.
        Store(test::RolledInput());
        ui::ResultView_One plain(nullptr, *context);
        plain.show();
        QVERIFY(!plain.controls().widget("LabelMaxMoment")->isVisible());
        const int plainHeight = plain.height();

        test::EditProject(*context, [&](Project& p) {
            BeamRecord& b = p.Beam(1);
            b.LoadType[0] = PointLoad;
            b.LoadValue[0] = 5.0f;
            // A single point load on a simple beam has its largest moment under the load, which is
            // why the note must name x = 1.200 m.
            b.LoadLengths[0] = {1.2f, 0, 0, 0};
            b.LoadHeight[0] = 0;
        });
        const CheckResults r = Checked();
        ui::ResultView_One w(nullptr, *context);
        w.show();
        auto* note = w.controls().get<QLabel>("LabelMaxMoment");
        QVERIFY(note->isVisible());
        // The largest deflection lies off mid-span as well: its note follows.
        const QStringList lines = note->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(QStringLiteral("最大曲げモーメント M = ")), qPrintable(note->text()));
        QVERIFY2(lines[0].endsWith(QStringLiteral(" t･m (x = 1.200 m) は算定位置の値を超えています")),
                 qPrintable(note->text()));
        QVERIFY2(lines[1].startsWith(QStringLiteral("最大たわみ δ = ")), qPrintable(note->text()));
        QVERIFY2(lines[1].endsWith(QStringLiteral(" m) は判定位置の値を超えています")), qPrintable(note->text()));
        // The hidden label of the plain window is the measure: the note has to grow to hold two
        // lines, and the window with it, or the text would be cut off.
        QVERIFY(note->height() > plain.controls().widget("LabelMaxMoment")->height());
        QVERIFY(w.height() > plainHeight);
        QVERIFY(note->geometry().bottom() <= w.height());
        // The note only informs. σ must still be the engine's figure for the judged place, not one
        // worked out from the larger moment.
        QCOMPARE(Text(w, "Label1_0"), QString::fromStdString(StressText(r.Sigma)));

        // Ctrl+C takes the note with the figures, after them.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Emptied first, so that text left from an earlier copy cannot pass for the result of this
        // one.
        QApplication::clipboard()->clear();
        QTest::keySequence(&w, QKeySequence::Copy);
        const QStringList copied = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        // Nine lines are fixed: title, section, column heads and six figures, at 0 to 8. With the
        // two lines of the note that makes 11, so the reads up to index 10 stay in range.
        QVERIFY(copied.size() > 10);
        QVERIFY(copied.at(8).startsWith(QStringLiteral("たわみスパン比\t")));
        QCOMPARE(copied.mid(9, lines.size()), lines);
    }

    // Two opposed point loads near mid-span of a typed-in section: the largest
    // |Q| between them is τ's, and both notes stand above the options' line.
    void largestShearAndTypedInSectionAreNoted() {
        Store(test::DirectInput());
        test::EditProject(*context, [&](Project& p) {
            BeamRecord& b = p.Beam(1);
            b.LoadCount = 2;
            b.LoadType[0] = b.LoadType[1] = PointLoad;
            b.LoadValue[0] = 10.0f;
            b.LoadValue[1] = -10.0f;
            // The opposed loads nearly cancel at the supports: RL = 10·3.7/7.2 − 10·3.5/7.2 =
            // 0.278 t. Over the 0.2 m between them the shear is 10 − 0.278 = 9.722 t, far above
            // either reaction.
            b.LoadLengths[0] = {3.5f, 0, 0, 0};
            b.LoadLengths[1] = {3.7f, 0, 0, 0};
            b.LoadHeight[0] = b.LoadHeight[1] = 0;
            // Without self weight the shear is constant between the loads, so the note's figure is
            // exactly the one statics gives.
            b.IgnoreSelfWeight = 1;
        });
        ui::ResultView_One w(nullptr, *context);
        w.show();
        auto* note = w.controls().get<QLabel>("LabelMaxMoment");
        const QStringList lines = note->text().split(QLatin1Char('\n'));
        // RL = 10·0.2/7.2 t; between the loads |Q| = 10 − RL.
        QVERIFY2(lines.contains(QStringLiteral("最大せん断力 Q = 9.722 t (x = 3.600 m) は支点反力を超えています")),
                 qPrintable(note->text()));
        // Says that lateral buckling is not considered because the section properties were typed
        // in. The test looks for the line anywhere in the note, so its place among the lines is
        // free.
        QVERIFY(lines.contains(QStringLiteral("横座屈未考慮（断面性能直接入力）")));
        QVERIFY(note->geometry().bottom() <= w.height());
    }

    // 応力図 beside OK hands on the beam and the figures just checked; a beam
    // the check cannot judge has no diagrams.
    void diagramButtonOpensTheCheckedBeam() {
        Store(test::RolledInput());
        const CheckResults r = Checked();
        ui::ResultView_One w(nullptr, *context);
        int opened = 0;
        BeamRecord beam;
        CheckResults results;
        // The callback must be set before the click. It keeps copies of what it is given, so they
        // can be compared after the call has returned.
        w.openDiagrams = [&](const BeamRecord& b, const CheckResults& c) {
            ++opened;
            beam = b;
            results = c;
        };
        w.show();
        auto* button = w.controls().get<QPushButton>("Command1_1");
        QCOMPARE(button->text(), QStringLiteral("応力図"));
        QVERIFY(button->isEnabled());
        QVERIFY(!button->geometry().intersects(w.controls().widget("Command1_0")->geometry()));
        QVERIFY(!button->geometry().intersects(w.controls().widget("LabelReduced")->geometry()));
        button->click();
        QCOMPARE(opened, 1);
        QCOMPARE(beam.MemberName, std::string("G1"));
        QCOMPARE(results.M, r.M);
        QCOMPARE(results.IxEff, r.IxEff);

        // Load type 7 is one the check refuses. The button stays as it was until Refresh() has run
        // the check again.
        test::EditProject(*context, [](Project& p) { p.Beam(1).LoadType[0] = 7; });
        w.Refresh();
        QVERIFY(!button->isEnabled());
    }

    // With a check option on, the window checks by it and says which rule and F
    // it used (F in t/cm2, as the window's stresses); all off, nothing is added.
    void checkOptionsAreUsedAndStated() {
        Store(test::RolledInput());
        ui::ResultView_One plain(nullptr, *context);
        plain.show();
        QVERIFY(!plain.controls().widget("LabelBasis")->isVisible());
        const int plainHeight = plain.height();
        const QString plainRatio = Text(plain, "Label1_4");

        CheckOptions chosen;
        chosen.fbRule = FbRule::Aij2005;
        chosen.thickPlateF = true;
        // The options are set in the session after the plain window has been read and before the
        // next one is built, so the two windows differ in nothing else.
        context->SetProjectCheckOptions(chosen);
        ui::ResultView_One w(nullptr, *context);
        w.show();
        auto* basis = w.controls().get<QLabel>("LabelBasis");
        QVERIFY(basis->isVisible());
        QVERIFY2(basis->text().startsWith(QStringLiteral("横座屈:2005年版規準式 λb=")), qPrintable(basis->text()));
        QVERIFY2(basis->text().endsWith(QStringLiteral("\nF=2.400(t/cm2) 鋼種表の値")), qPrintable(basis->text()));
        QVERIFY(w.height() > plainHeight);
        QVERIFY(basis->geometry().bottom() <= w.height());
        // fb of the 2005 rule: the ratio is the engine's under the same options.
        Project copy = context->Project();
        CheckResults r;
        BeamJudgementTable j{};
        // Takes the options from the session as the window does; Checked() would leave them out
        // and give the fb of the other rule.
        CheckBeam(copy, 1, context->Defaults(), SetUnitFactors(0, 0), context->CheckOptionsInUse(), r, j);
        QCOMPARE(Text(w, "Label1_4"), QString::fromStdString(StressRatioText(r.Sigma, r.FbCheck)));
        // Shows that the rule changes the figure for this beam. If both rules gave the same ratio,
        // the comparison above would pass even with the option ignored.
        QVERIFY(Text(w, "Label1_4") != plainRatio);
        // Saving a picture does not create its folder, so the folder is made first. The pictures
        // are for looking at; no test depends on them.
        QDir().mkpath(QStringLiteral(ZOLK_BIN_DIR "/../screenshots"));
        w.grab().save(QStringLiteral(ZOLK_BIN_DIR "/../screenshots/check_window_options.png"));

        // With the moment note as well: the basis goes under it, at any size of the window.
        test::EditProject(*context, [&](Project& p) {
            BeamRecord& b = p.Beam(1);
            b.LoadType[0] = PointLoad;
            b.LoadValue[0] = 5.0f;
            b.LoadLengths[0] = {1.2f, 0, 0, 0};
            b.LoadHeight[0] = 0;
        });
        ui::ResultView_One both(nullptr, *context);
        both.show();
        auto* note = both.controls().get<QLabel>("LabelMaxMoment");
        auto* under = both.controls().get<QLabel>("LabelBasis");
        QVERIFY(note->isVisible() && under->isVisible());
        QVERIFY(under->geometry().top() >= note->geometry().bottom());
        QVERIFY(under->geometry().bottom() <= both.height());
        // Ctrl+C: both notes follow the figures, in the window's order.
        QVERIFY(QTest::qWaitForWindowExposed(&both));
        QTest::keySequence(&both, QKeySequence::Copy);
        const QString copied = QApplication::clipboard()->text();
        // Matching the end of the text fixes the order, the moment note before the basis, and also
        // that nothing but one newline comes after them.
        QVERIFY(copied.endsWith(note->text() + '\n' + under->text() + '\n'));
        both.resize(both.width() * 2, both.height() * 2);
        // Lets pending resize and layout events run, so that the geometry read next belongs to the
        // doubled window.
        QCoreApplication::processEvents();
        QVERIFY(under->geometry().top() >= note->geometry().bottom());
        QVERIFY(under->geometry().bottom() <= both.height());
        both.grab().save(QStringLiteral(ZOLK_BIN_DIR "/../screenshots/check_window_options_note_x2.png"));
    }

    void beamTheCheckCannotJudgeSaysWhy() {
        Store(test::RolledInput());
        test::EditProject(*context, [&](Project& p) {
            BeamRecord& b = p.Beam(1);
            b.LoadType[0] = 7;
        });
        ui::ResultView_One w(nullptr, *context);
        w.show();
        auto* faults = w.controls().get<QLabel>("LabelFaults");
        QVERIFY(faults->isVisible());
        QVERIFY(faults->text().startsWith(QStringLiteral("この梁は算定できません。\n")));
        QVERIFY(faults->text().contains(QStringLiteral("荷重")));
        // Figures and verdicts are hidden along with the fault text, so no number can be read as
        // the result of a check that did not take place.
        QVERIFY(!w.controls().widget("Label1_0")->isVisible());
        QVERIFY(!w.controls().widget("Label4_0")->isVisible());
    }

    // Ctrl+C copies what the window shows: a tab-separated row per figure with
    // its Japanese caption, or why the beam cannot be judged.
    void copyGivesTheFiguresAsTabSeparatedText() {
        Store(test::RolledInput("G1"));
        ui::ResultView_One w(nullptr, *context);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::clipboard()->clear();
        QTest::keySequence(&w, QKeySequence::Copy);
        // Empty parts are kept here, so each index below is the real line number in the copied
        // text.
        const QStringList lines = QApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.at(0), QStringLiteral("[ G1 ] の断面チェック"));
        QCOMPARE(lines.at(1), QStringLiteral("H-400x200x8x13x13"));
        QCOMPARE(lines.at(2), QStringLiteral("項目\t数値\t許容値\t判定"));
        // Builds the expected line from the labels themselves. A null limit gives a row of two
        // cells, as for the stress ratios; otherwise there are four, with limit and verdict.
        // Values and limits are trimmed because the labels may be padded with spaces.
        const auto row = [&](const QString& caption, const char* value, const char* limit, const char* verdict) {
            QStringList cells{caption, Text(w, value).trimmed()};
            if (limit) cells << Text(w, limit).trimmed() << Text(w, verdict);
            return cells.join('\t');
        };
        QCOMPARE(lines.at(3), row("曲げ応力度 σ", "Label1_0", "Label3_0", "Label4_0"));
        QCOMPARE(lines.at(4), row("曲げ応力比", "Label1_4", nullptr, nullptr));
        QCOMPARE(lines.at(5), row("せん断応力度 τ", "Label1_1", "Label3_1", "Label4_1"));
        QCOMPARE(lines.at(6), row("せん断応力比", "Label1_5", nullptr, nullptr));
        QCOMPARE(lines.at(7), row("たわみ量 δ", "Label1_2", "Label3_2", "Label4_2"));
        QCOMPARE(lines.at(8), row("たわみスパン比", "Label1_3", "Label3_3", "Label4_3"));
        // The expected rows come from the window, so empty labels and an empty copy would agree.
        // This line rules that out: three tabs, hence four cells, and a σ that is not blank.
        QVERIFY(lines.at(3).count('\t') == 3 && !Text(w, "Label1_0").isEmpty());

        test::EditProject(*context, [](Project& p) { p.Beam(1).LoadType[0] = 7; });
        w.Refresh();
        QTest::keySequence(&w, QKeySequence::Copy);
        const QString faults = QApplication::clipboard()->text();
        QVERIFY(faults.contains(QStringLiteral("この梁は算定できません。")));
        QVERIFY(!faults.contains('\t'));
    }

    // The window can be enlarged: its figures, captions and button grow with it.
    void growsWithTheWindow() {
        Store(test::RolledInput("G1"));
        ui::ResultView_One w(nullptr, *context);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* sigma = w.controls().get<QLabel>("Label1_0");
        auto* ok = w.controls().get<QPushButton>("Command1_0");
        // The geometry is recorded only once the window is exposed, so that it is the settled
        // layout the doubled one is measured against.
        const QRect sigmaBase = sigma->geometry();
        const QRect okBase = ok->geometry();
        const double pointsBase = sigma->font().pointSizeF();
        const double frameFont = w.controls().widget("Frame1")->font().pointSizeF();
        const QSize base = w.size();
        w.resize(base * 2);
        // The window system may apply a resize later, so the test waits for the size instead of
        // reading it at once.
        QTRY_COMPARE(w.size(), base * 2);
        QVERIFY(std::abs(sigma->x() - 2 * sigmaBase.x()) <= 1);
        QVERIFY(std::abs(sigma->width() - 2 * sigmaBase.width()) <= 1);
        // QRect::bottom() is the last row inside the rectangle, one less than its edge, so the
        // edge is what doubles: a bottom of 99 is an edge at 100, which becomes 200, giving a
        // bottom of 199. One pixel is allowed for rounding.
        QVERIFY(std::abs(ok->geometry().bottom() - (2 * (okBase.bottom() + 1) - 1)) <= 1);
        QVERIFY(ok->geometry().bottom() < w.height());
        QCOMPARE(sigma->font().pointSizeF(), 2 * pointsBase);
        auto* frame = w.controls().widget("Frame1");
        QCOMPARE(frame->font().pointSizeF(), 2 * frameFont);
        w.resize(base);
        // Back at the first size the geometry must be exactly the first one, so rounding from the
        // enlarged layout must not be carried along.
        QTRY_COMPARE(sigma->geometry(), sigmaBase);
    }

    // Every activation checks the current beam again.
    void activationChecksAgain() {
        Store(test::RolledInput());
        ui::ResultView_One w(nullptr, *context);
        w.show();
        const QString before = Text(w, "Label1_0");
        test::EditProject(*context, [](Project& p) { p.Beam(1).LoadValue[0] *= 2; });
        // The event is made by hand and delivered at once by sendEvent, so the test does not
        // depend on the window system giving the window focus. The edit before it does not call
        // Refresh(), so the activation has to bring the new σ.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activate);
        QVERIFY(Text(w, "Label1_0") != before);
    }

    void escapeAndOkClose() {
        Store(test::RolledInput());
        {
            ui::ResultView_One w(nullptr, *context);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // The key goes to the button, not to the dialog: Escape has to close the window from
            // the control that has it too.
            QTest::keyClick(w.controls().widget("Command1_0"), Qt::Key_Escape);
            QVERIFY(!w.isVisible());
        }
        {
            ui::ResultView_One w(nullptr, *context);
            w.show();
            QTest::mouseClick(w.controls().get<QPushButton>("Command1_0"), Qt::LeftButton);
            QVERIFY(!w.isVisible());
            // The window must close as accepted, not merely disappear; for Escape only the closing
            // is checked.
            QCOMPARE(w.result(), int(QDialog::Accepted));
        }
    }
};

// Makes a main() that runs the private slots as tests. The class has Q_OBJECT in a .cpp file, so
// the moc output must be included after it.
QTEST_MAIN(ResultViewOneTest)
#include "result_view_one_test.moc"
