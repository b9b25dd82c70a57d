// The 断面自動選定 window: what it lists, how its options search again, the
// keys, the busy state and the names assistive technology reads.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include "main_window/ui_setup.h"
#include "common/number_format.h"
#include "engine/check_display.h"
#include "model/units.h"
#include "section_suggest/section_suggest.h"
#include "sizing/section_input.h"

using namespace zolk;

namespace {

// Loaded on the first call and kept until the program ends, so the windows and the direct searches
// work on the same catalogue and the files are read once.
const SectionCatalogue& Catalogue() {
    static const SectionCatalogue catalogue = LoadSectionCatalogue(ZOLK_BIN_DIR);
    return catalogue;
}

// A narrow-series beam of 7.2 m that its H-250x125 does not carry.
ui::SuggestRequest Request() {
    // Each call builds a new request, so a window cannot affect the next test, and the direct
    // SuggestSections calls start from the same beam and defaults as the window.
    ui::SuggestRequest r;
    BeamRecord& b = r.beam;
    b.MemberName = "G4";
    b.F = 2.4f;
    SetMaterialConstants(b.Material, 0);
    b.Span = 7.2f;
    // The buckling length is a third of the 7.2 m span, and the moment position 3.6 is its middle.
    b.BucklingLength = 2.4f;
    b.MomentPos = 3.6f;
    b.IxPercent = b.ZxPercent = b.AsxPercent = 100;
    // The series of this section decides what the window offers first: CheckSeries_0 is checked
    // and only 細幅 rows are listed.
    PutSection(b, RolledEntry(KindNarrow, 7, "H-250x125x6x9x8"));
    b.LoadCount = 1;
    b.LoadType[0] = UniformLoad;
    b.LoadValue[0] = 0.4f;
    b.LoadLengths[0] = {0, 7.2f, 0, 0};
    b.LoadHeight[0] = 3.0f;
    r.tableType = 1;
    r.defaults.SimpleDeflLong = 2.0f;
    r.defaults.SimpleDeflShort = 3.0f;
    r.defaults.SimpleRatioLong = 300;
    r.defaults.SimpleRatioShort = 200;
    return r;
}

// Handles events while it waits, for up to ten seconds. It returns at once when no search is
// running and gives false on a timeout, so callers put it in QVERIFY.
bool WaitForSearch(ui::SectionSuggest& w) {
    return QTest::qWaitFor([&w] { return !w.busy(); }, 10000);
}

// Reads the shown text from the top row down. Every row must have an item in the column, since the
// pointer is used without a check.
QStringList Column(const QTableWidget* t, int column) {
    QStringList texts;
    for (int row = 0; row < t->rowCount(); ++row) texts << t->item(row, column)->text();
    return texts;
}

// Keeps the order of the candidates, so comparing it with Column(table, 0) checks the sorting as
// well as which sizes are listed.
QStringList Designations(const SuggestResult& r) {
    QStringList names;
    for (const SectionCandidate& c : r.candidates) names << QString::fromStdString(c.beam.SectionName);
    return names;
}

QString Status(ui::SectionSuggest& w) {
    return w.controls().get<QLabel>(QStringLiteral("LabelStatus"))->text();
}

}  // namespace

// A window begins its first search when it is constructed, so a test waits for it before reading
// the table. The expected rows come from calling SuggestSections directly with equal input, not
// from fixed lists, so they follow the catalogue.
class SectionSuggestTest : public QObject {
    Q_OBJECT
private slots:
    // The application is set up before the first window is made; QTEST_MAIN has already created
    // qApp by then.
    void initTestCase() { ui::SetUpApplication(*qApp); }

    void listsTheLightestPassingSizesOfTheBeamsSeries() {
        ui::SectionSuggest w(nullptr, Request(), Catalogue());
        QCOMPARE(w.windowTitle(), QStringLiteral("断面自動選定"));
        QVERIFY(WaitForSearch(w));
        SuggestOptions options;
        // The direct search needs the same limit as the window, or the two lists could differ in
        // length though both are right.
        options.top = ui::SectionSuggest::ListedSizes;
        const SuggestResult want = SuggestSections(Request().beam, 1, Request().defaults, 0, Catalogue(), options);
        // Without a lower bound, two empty lists would compare equal and the test would pass with
        // nothing found.
        QVERIFY(want.candidates.size() >= 5);
        QCOMPARE(Column(w.table(), 0), Designations(want));
        for (const QString& series : Column(w.table(), 1)) QCOMPARE(series, QStringLiteral("細幅"));
        QCOMPARE(w.table()->item(0, 2)->text(), QString::fromStdString(FormatFixed(want.candidates[0].size.weight, 1)));
        QCOMPARE(w.table()->item(0, 3)->text(),
                 QString::fromStdString(StressRatioText(want.candidates[0].results.Sigma, want.candidates[0].results.FbCheck)));
        // The first row is selected without any user action, which is why the apply button can be
        // enabled as soon as the search ends.
        QCOMPARE(w.table()->currentRow(), 0);
        QVERIFY(w.controls().get<QPushButton>(QStringLiteral("CommandApply"))->isEnabled());
        // The beam's own section and its verdict above the options.
        QVERIFY(w.controls().get<QLabel>(QStringLiteral("LabelBeam"))->text().contains("H-250x125x6x9x8"));
        QCOMPARE(w.controls().get<QLabel>(QStringLiteral("LabelCurrentVerdict"))->text(), QStringLiteral("NG"));
        QVERIFY(w.controls().get<QCheckBox>(QStringLiteral("CheckSeries_0"))->isChecked());
        QVERIFY(!w.controls().get<QCheckBox>(QStringLiteral("CheckSeries_3"))->isChecked());
        QVERIFY(w.controls().get<QRadioButton>(QStringLiteral("OptionEdition_1"))->isChecked());
    }

    // The window can be made larger: the table takes the room, the commands
    // stay under it at the right, nothing leaves the window.
    void resizingGrowsTheTable() {
        ui::SectionSuggest w(nullptr, Request(), Catalogue());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(WaitForSearch(w));
        // A window of fixed size has equal minimum and maximum sizes.
        QVERIFY(w.minimumSize() != w.maximumSize());
        const QSize start = w.size();
        const QRect table = w.table()->geometry();
        auto* apply = w.controls().get<QPushButton>(QStringLiteral("CommandApply"));
        auto* close = w.controls().get<QPushButton>(QStringLiteral("CommandClose"));
        // QRect::right() is left + width - 1, so the gap is one more than the free pixels: in a
        // window 400 wide, a button at 300 with width 80 gives 400 - 379 = 21. The same formula is
        // used after the resize, so only a change counts.
        const int gapRight = start.width() - close->geometry().right();
        const int gapBelow = start.height() - close->geometry().bottom();
        w.resize(start + QSize(300, 200));
        // Lets the resize and layout events take effect before the geometry is read.
        QCoreApplication::processEvents();
        QCOMPARE(w.size(), start + QSize(300, 200));
        // The top left corner stays and the other two edges move by the full growth, so the table
        // takes all of the added room.
        QCOMPARE(w.table()->geometry(), table.adjusted(0, 0, 300, 200));
        QCOMPARE(w.width() - close->geometry().right(), gapRight);
        QCOMPARE(w.height() - close->geometry().bottom(), gapBelow);
        QVERIFY(apply->geometry().bottom() < w.height() && apply->geometry().top() > w.table()->geometry().bottom());
        // Not below its own size.
        w.resize(start / 2);
        QCoreApplication::processEvents();
        // The resize to half is held at the opening size, so that size is also the minimum. The
        // table must return to its first geometry exactly, with nothing left over from growing.
        QCOMPARE(w.size(), start);
        QCOMPARE(w.table()->geometry(), table);
    }

    void seriesEditionAndLimitsSearchAgain() {
        ui::SectionSuggest w(nullptr, Request(), Catalogue());
        QVERIFY(WaitForSearch(w));
        // Five options change before a single wait. That is enough because changes made during a
        // search are gathered into one later search, and busy() holds until that one is done too.
        w.controls().get<QCheckBox>(QStringLiteral("CheckSeries_0"))->setChecked(false);
        w.controls().get<QCheckBox>(QStringLiteral("CheckSeries_3"))->setChecked(true);
        w.controls().get<QLineEdit>(QStringLiteral("TextMaxDepth"))->setText(QStringLiteral("500"));
        w.controls().get<QLineEdit>(QStringLiteral("TextMaxWidth"))->setText(QStringLiteral("200"));
        // click() emits clicked as a user's press does; setChecked would emit only toggled.
        w.controls().get<QRadioButton>(QStringLiteral("OptionEdition_0"))->click();
        QVERIFY(WaitForSearch(w));
        QCOMPARE(w.suggestions().edition, 0);
        QVERIFY(w.table()->rowCount() > 0);
        // The limits are inclusive: a depth of exactly 500 or a width of exactly 200 still passes.
        for (const SectionCandidate& c : w.suggestions().candidates) {
            QCOMPARE(c.size.series, int(KindConstantOuter));
            QVERIFY(c.beam.H <= 500 && c.beam.B <= 200);
        }
        SuggestOptions options;
        // The positions match the numbers of the CheckSeries boxes, so only the fourth flag, for
        // CheckSeries_3, is set.
        options.series = {{false, false, false, true}};
        options.edition = 0;
        options.maxDepth = 500;
        options.maxWidth = 200;
        options.top = ui::SectionSuggest::ListedSizes;
        QCOMPARE(Column(w.table(), 0),
                 Designations(SuggestSections(Request().beam, 1, Request().defaults, 0, Catalogue(), options)));
        // Letters are not taken into a size box.
        QLineEdit* depth = w.controls().get<QLineEdit>(QStringLiteral("TextMaxDepth"));
        depth->clear();
        // Typed key by key because setText would bypass the box's input check. The 3 is taken, the
        // a refused and the 0 taken, which leaves 30, a depth that no listed size meets.
        QTest::keyClicks(depth, QStringLiteral("3a0"));
        QCOMPARE(depth->text(), QStringLiteral("30"));
        QVERIFY(WaitForSearch(w));
        QCOMPARE(w.table()->rowCount(), 0);
        QCOMPARE(Status(w), QStringLiteral("適合する断面なし"));
        QVERIFY(!w.controls().get<QPushButton>(QStringLiteral("CommandApply"))->isEnabled());
        // No series: nothing to search.
        w.controls().get<QCheckBox>(QStringLiteral("CheckSeries_3"))->setChecked(false);
        QVERIFY(WaitForSearch(w));
        QCOMPARE(Status(w), QStringLiteral("系列を選んでください"));
    }

    void busyWhileTheSearchRuns() {
        ui::SectionSuggest w(nullptr, Request(), Catalogue());
        // The spy is attached after the constructor has begun the first search and still counts
        // its end, since that is reported only once events are handled.
        QSignalSpy finished(&w, &ui::SectionSuggest::searchFinished);
        QVERIFY(WaitForSearch(w));
        QCOMPARE(finished.size(), 1);
        w.StartSearch();
        // No events are handled between StartSearch and these checks, so they see the state that
        // StartSearch itself sets.
        QVERIFY(w.busy());
        QCOMPARE(Status(w), QStringLiteral("検索中..."));
        QVERIFY(!w.controls().get<QPushButton>(QStringLiteral("CommandApply"))->isEnabled());
        QCOMPARE(w.cursor().shape(), Qt::BusyCursor);
        // A change while the search runs is searched after it, once.
        w.StartSearch();
        QVERIFY(WaitForSearch(w));
        // One finish from opening the window and one for both StartSearch calls together: 1 + 1 =
        // 2, not 3.
        QCOMPARE(finished.size(), 2);
        QVERIFY(Status(w).startsWith(QStringLiteral("軽い順に")));
        QVERIFY(w.controls().get<QPushButton>(QStringLiteral("CommandApply"))->isEnabled());
    }

    void enterAppliesTheSelectedSizeEscCloses() {
        {
            ui::SectionSuggest w(nullptr, Request(), Catalogue());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(WaitForSearch(w));
            w.table()->setFocus();
            // Row 0 is selected after the search, so Down moves to row 1, and the chosen section
            // must be the one shown there.
            QTest::keyClick(w.table(), Qt::Key_Down);
            QTest::keyClick(w.table(), Qt::Key_Return);
            QCOMPARE(w.result(), int(QDialog::Accepted));
            QVERIFY(w.chosen());
            QCOMPARE(QString::fromStdString(w.chosen()->beam.SectionName), w.table()->item(1, 0)->text());
        }
        {
            ui::SectionSuggest w(nullptr, Request(), Catalogue());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(WaitForSearch(w));
            // The key goes to the table, so this also checks that the table does not keep Esc from
            // the dialog.
            QTest::keyClick(w.table(), Qt::Key_Escape);
            QCOMPARE(w.result(), int(QDialog::Rejected));
            QVERIFY(!w.chosen());
        }
        {
            // 閉じる chooses nothing; a double click applies its row.
            ui::SectionSuggest w(nullptr, Request(), Catalogue());
            w.show();
            QVERIFY(WaitForSearch(w));
            QTest::mouseClick(w.controls().get<QPushButton>(QStringLiteral("CommandClose")), Qt::LeftButton);
            QVERIFY(!w.chosen());
            QCOMPARE(w.result(), int(QDialog::Rejected));
        }
        {
            ui::SectionSuggest w(nullptr, Request(), Catalogue());
            w.show();
            QVERIFY(WaitForSearch(w));
            // The rectangle is in viewport coordinates, so the mouse events go to the viewport and
            // not to the table. Row 2 is not the row selected at first, so the result must come
            // from the click.
            const QRect cell = w.table()->visualItemRect(w.table()->item(2, 0));
            QTest::mouseClick(w.table()->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(w.table()->viewport(), Qt::LeftButton, {}, cell.center());
            QVERIFY(w.chosen());
            QCOMPARE(QString::fromStdString(w.chosen()->beam.SectionName), w.table()->item(2, 0)->text());
        }
    }

    void everyControlIsReachedAndNamed() {
        ui::SectionSuggest w(nullptr, Request(), Catalogue());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(WaitForSearch(w));
        QCOMPARE(w.table()->accessibleName(), QStringLiteral("候補断面"));
        // The accessible name joins the caption and the verdict, as the label's own text is only
        // NG.
        QCOMPARE(w.controls().widget(QStringLiteral("LabelCurrentVerdict"))->accessibleName(),
                 QStringLiteral("現断面の判定 NG"));
        QCOMPARE(w.controls().widget(QStringLiteral("TextMaxDepth"))->accessibleName(), QStringLiteral("最大せい H(mm)"));
        QCOMPARE(w.controls().widget(QStringLiteral("TextMaxWidth"))->accessibleName(), QStringLiteral("最大幅 B(mm)"));
        QCOMPARE(w.controls().get<QLabel>(QStringLiteral("LabelMaxDepth"))->buddy(),
                 w.controls().widget(QStringLiteral("TextMaxDepth")));
        // Tab from the first box visits every control and comes back.
        QSet<QString> visited;
        QWidget* first = w.controls().widget(QStringLiteral("CheckSeries_0"));
        first->setFocus();
        QWidget* at = first;
        // Normally the walk ends on returning to the first box. The bound of 20 stops it if the
        // chain never does, and leaves room for the 11 controls expected here.
        for (int i = 0; i < 20; ++i) {
            visited.insert(at->objectName());
            at = at->nextInFocusChain();
            // The focus chain also holds labels and hidden or disabled widgets, which Tab passes
            // over. The loop ends at the first box at the latest, as that one can take the focus.
            while (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisible() || !at->isEnabled())
                at = at->nextInFocusChain();
            if (at == first) break;
        }
        for (const char* name : {"CheckSeries_1", "CheckSeries_2", "CheckSeries_3", "OptionEdition_0",
                                 "OptionEdition_1", "TextMaxDepth", "TextMaxWidth", "TableCandidates",
                                 "CommandApply", "CommandClose"})
            QVERIFY2(visited.contains(QString::fromLatin1(name)), name);
    }
};

// The generated .moc file is included below because the class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_MAIN(SectionSuggestTest)
#include "section_suggest_test.moc"
