// The report window: opening, zoom entries, page turns, the jump from the
// result list, the PDF export, closing, and what it says about reports that
// cannot be printed as they are. Printing on a real queue is in
// report_printing_test.cpp; here no printer is reachable.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QPointer>
#include <QtTest>
#include <cmath>

#include "engine/check_service.h"
#include "session/project_session.h"
#include "shared/modal_dialogs.h"
#include "main_window/ui_setup.h"
#include "report/report_frame.h"
#include "shared/qt_text.h"
#include "shared/window_helpers.h"
#include "report_window/prt_paper.h"
#include "report_window/report_preview.h"
#include "report_window_fixtures.h"
#include "result_list/prt_result.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;
using ui::PrtPaper;
using ui::U8;
using ui::ReportPreview;

namespace {

// Reads the page counter the user sees, "current / total", so the tests compare the label itself
// and not the window's numbers. On a report without pages the text is empty, as
// reportWithoutPagesSaysSoOnce() expects.
QString Counter(const PrtPaper& w) { return w.controls().get<QLabel>("Label1")->text(); }

// QPushButton::click() runs the connected slots before it returns, so a test can check the outcome
// on its next line. A disabled button ignores it. The name must exist, as the pointer is used
// untested.
void Click(const PrtPaper& w, const char* name) { w.controls().get<QPushButton>(name)->click(); }

// Looks the action up by object name among the window's children at any depth. findChild gives
// null for an unknown name and the callers use the result directly, so renaming an action in the
// window means renaming it here too.
QAction* Action(const PrtPaper& w, const char* name) { return w.findChild<QAction*>(QString::fromLatin1(name)); }

// Answers the next modal dialog with `act`, then restores the real ones.
struct ModalScript {
    // The hook in force before is kept in `previous` and put back by the destructor, so scripts
    // must end in the reverse order of their making. What `act` returns stands as the dialog's
    // result. The lambdas passed in capture locals by reference, so those locals must be declared
    // before the script and outlive it.
    explicit ModalScript(std::function<int(QDialog&)> act) { previous = ui::SetModalDialogHook(std::move(act)); }
    ~ModalScript() { ui::SetModalDialogHook(std::move(previous)); }
    ui::ModalDialogHook previous;
};

}  // namespace

// Each test makes its own session and window, but the remembered window state is shared by the
// whole process, so a test that depends on it sets it first. Where `answers` is declared ahead of
// the window it is destroyed after it, so it is still in place while the window goes away.
class PrtPaperTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this once before the other tests. The environment variable has to be set before
    // anything asks for printers, hence ahead of the application set-up and the first window.
    void initTestCase() {
        // No printer anywhere, whatever the machine runs.
        qputenv("CUPS_SERVER", "/nonexistent/zolk-no-cups.sock");
        ui::SetUpApplication(*qApp);
    }

    void opensInItsOrder() {
        test::ScriptedAnswers answers;
        ProjectSession context;
        test::LoadExample(context);
        // The hourglass lasts while the report is built and the window made.
        std::unique_ptr<PrtPaper> made;
        {
            // The inner block ends the wait cursor's life, so the check after it can tell that no
            // override cursor is left behind once the window exists.
            const ui::WaitCursor wait;
            // Here the report is built first and handed over; the other tests let the one-argument
            // constructor see to it.
            made = std::make_unique<PrtPaper>(context, ui::BuildSessionReport(context));
        }
        PrtPaper& w = *made;
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(w.windowTitle(), QStringLiteral("ZOLK-Tav /鉄骨梁断面算定   office-floor.Tav"));
        const QRect screen = w.screen()->geometry();
        // The expected size repeats the float factor and the cut to a whole number, since another
        // rounding could differ by a pixel. A screen 800 pixels wide gives 680.
        QCOMPARE(w.width(), int(0.85f * screen.width()));
        QCOMPARE(w.height(), int(0.85f * screen.height()));
        QCOMPARE(w.controls().get<QComboBox>("Combo1")->currentText(), QStringLiteral("幅合わせ"));
        QCOMPARE(w.preview()->zoomMode(), ReportPreview::ZoomPageWidth);
        QCOMPARE(w.totalPages(), 4);
        QCOMPARE(w.currentPage(), 1);
        // Jump rows count from 1, so a new window stands on the first line of the result list.
        QCOMPARE(w.jumpRow(), 1);
        QCOMPARE(Counter(w), QStringLiteral("1 / 4"));
        QCOMPARE(w.preview()->pageCount(), 4);
        // The zoom limits were measured on the page setup's sheet at the window's size.
        QCOMPARE(w.zoomAtPageWidth(), std::round(w.preview()->zoom()));
        // The maximum is three times the page-width zoom already rounded, so the order of rounding
        // matters: a fit of 95.4 becomes 95 and the limit 285, not 286.
        QCOMPARE(w.preview()->zoomMaximum(), std::round(3 * w.zoomAtPageWidth()));
        // The height is turned into twips at 15 to the pixel, 360 are taken off, and the rest is
        // set against a sheet 16838 twips high. A preview 600 pixels high gives (9000 - 360) /
        // 16838 * 100 = 51.3, so the minimum is 51.
        const double minimum = std::round((w.preview()->height() * 15.0 - 360) / 16838 * 100);
        QCOMPARE(w.preview()->zoomMinimum(), minimum);
        QCOMPARE(w.preview()->zoomStep(), 10.0);
        QVERIFY(!w.isMaximized());
        QVERIFY(answers.unexpected.isEmpty());
    }

    // "CMQ一覧を印刷する" on: one more page after the beams, which the counter,
    // the page turns and the PDF all count.
    void cmqListPageIsCountedEverywhere() {
        test::ScriptedAnswers answers;
        ProjectSession context;
        test::LoadExample(context);
        ReportSettings settings = context.ReportSettingsOfProject();
        // The setting has to be in the session before the window is made, because the page count
        // is fixed from the report built at that point.
        settings.printCmqPage = true;
        context.SetReportSettings(settings);
        PrtPaper w(context);
        QCOMPARE(w.totalPages(), 5);
        QCOMPARE(w.preview()->pageCount(), 5);
        QCOMPARE(Counter(w), QStringLiteral("1 / 5"));
        Click(w, "Command2_3");
        QCOMPARE(Counter(w), QStringLiteral("5 / 5"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cmq.pdf"));
        answers.file(path);
        // The only question on this path is whether to show the finished PDF. No keeps the export
        // from opening it.
        answers.answer(ui::ResultNo);
        Action(w, "MenuFile_Pdf")->trigger();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString pdf = QString::fromLatin1(file.readAll());
        // Counts the page objects in the raw file. The lookahead leaves out "/Type /Pages", the
        // node of the page tree, which would add one to the count. Latin-1 maps each byte to one
        // character, so binary streams do not upset the search. This works as long as the page
        // dictionaries are written as plain text.
        QCOMPARE(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 5);
        QVERIFY(answers.unexpected.isEmpty());
    }

    void toolStripAndMenusAsLaidOut() {
        test::ScriptedAnswers answers;
        ProjectSession context;
        test::LoadExample(context);
        PrtPaper w(context);
        // Option 1 governs the question asked on closing: with it on the window closes unasked, as
        // closingQuestion() checks. Tests that show the window for another purpose switch it on so
        // that no question gets in their way.
        context.SetMessageSuppression(1, true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Resized after it is shown, so the checks below hold for a layout that has followed the
        // window and not merely for the opening one.
        w.resize(900, 600);
        const auto& c = w.controls();
        QCOMPARE(c.get<QPushButton>("Command1_1")->text(), QStringLiteral("印 刷"));
        QCOMPARE(c.get<QPushButton>("Command1_1")->x(), ui::TwipsToPixels(240));
        QWidget* strip = c.widget("Frame1");
        QPushButton* close = c.get<QPushButton>("Command1_0");
        // The close button hangs on the right edge of the strip, so its place is worked out from
        // the strip's current width, while the print button keeps a fixed distance from the left.
        QCOMPARE(close->x(), strip->width() - close->width() - ui::TwipsToPixels(180));
        QCOMPARE(strip->width(), w.width() - ui::TwipsToPixels(60));
        QCOMPARE(c.widget("vsPrinter")->width(), w.width() - ui::TwipsToPixels(60));
        QStringList zoom;
        for (int i = 0; i < c.get<QComboBox>("Combo1")->count(); ++i) zoom << c.get<QComboBox>("Combo1")->itemText(i);
        // The order is part of the contract: an entry's index is also the number given to
        // ApplyZoomChoice() and the suffix of the MenuZoom_ actions.
        QCOMPARE(zoom, (QStringList{"全体表示", "幅合わせ", "150%", "200%", "2ﾍﾟｰｼﾞ表示", "ｻﾑﾈｲﾙ"}));
        QStringList menus;
        for (QAction* top : w.menuBar()->actions()) {
            QStringList items;
            // Separators have no text of their own, so they are written as "-"; their places are
            // then compared along with the items.
            for (QAction* a : top->menu()->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
            menus << top->text() + QStringLiteral(": ") + items.join(QLatin1Char('|'));
        }
        QCOMPARE(menus, (QStringList{
                            "ﾌｧｲﾙ(&F): このﾍﾟｰｼﾞのみ印刷(&A)|印刷(&P)...|-|計算書のPDF出力(&O)|-|ﾌﾟﾘﾝﾀｰの変更(&U)...|-|閉じる(&C)",
                            "表示(&V): 結果一覧(&R)",
                            "ｽﾞｰﾑ(&Z): 全体表示(&1)|幅合わせ(&2)|150%(&3)|200%(&4)|2ﾍﾟｰｼﾞ表示(&5)|ｻﾑﾈｲﾙ(&6)",
                            "ﾍﾙﾌﾟ(&H): 目次(&C)|-|ﾊﾞｰｼﾞｮﾝ情報(&V)"}));
        QCOMPARE(c.get<QPushButton>("Command2_2")->toolTip(), QStringLiteral("先頭ﾍﾟｰｼﾞ"));
        QVERIFY(c.get<QPushButton>("Command2_2")->font().bold());
    }

    // Of the remembered states only 2 is carried over. A window last seen minimized (1) opens at
    // its normal size and not as an icon.
    void rememberedStateOpensMaximized_data() {
        QTest::addColumn<int>("remembered");
        QTest::addColumn<bool>("maximized");
        QTest::newRow("maximized") << 2 << true;
        QTest::newRow("minimized") << 1 << false;
        QTest::newRow("normal") << 0 << false;
    }
    void rememberedStateOpensMaximized() {
        QFETCH(int, remembered);
        QFETCH(bool, maximized);
        test::ScriptedAnswers answers;
        ProjectSession context;
        test::LoadExample(context);
        // The value is read when a window is made, so it must be set before the constructors
        // below. It stays set after this test, for the process has a single copy.
        ui::RememberedPreviewState() = static_cast<int16_t>(remembered);
        PrtPaper normal(context);
        const double widthZoom = normal.zoomAtPageWidth();
        PrtPaper w(context);
        // The window is never shown here; the flag is already in its state after construction.
        QCOMPARE(bool(w.windowState() & Qt::WindowMaximized), maximized);
        // Measured before the window grew.
        QCOMPARE(w.zoomAtPageWidth(), widthZoom);
    }

    // The page counts rest on the example's four pages: a fit or a percentage shows one, the
    // two-page entry two, the thumbnails the whole report. A factor of 0 also tells the checks to
    // expect no horizontal scrolling.
    void zoomEntries_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("factor");  // of the page-width fit; 0 for a mode
        QTest::addColumn<int>("pagesShown");
        QTest::newRow("全体表示") << 0 << int(ReportPreview::ZoomWholePage) << 0.0 << 1;
        QTest::newRow("幅合わせ") << 1 << int(ReportPreview::ZoomPageWidth) << 0.0 << 1;
        QTest::newRow("150%") << 2 << int(ReportPreview::ZoomPercent) << 1.5 << 1;
        QTest::newRow("200%") << 3 << int(ReportPreview::ZoomPercent) << 2.0 << 1;
        QTest::newRow("2ﾍﾟｰｼﾞ表示") << 4 << int(ReportPreview::ZoomTwoPages) << 0.0 << 2;
        QTest::newRow("ｻﾑﾈｲﾙ") << 5 << int(ReportPreview::ZoomThumbnails) << 0.0 << 4;
    }
    void zoomEntries() {
        QFETCH(int, entry);
        QFETCH(int, mode);
        QFETCH(double, factor);
        QFETCH(int, pagesShown);
        test::ScriptedAnswers answers;
        ProjectSession context;
        test::LoadExample(context);
        context.SetMessageSuppression(1, true);
        PrtPaper w(context);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Enlarged after opening: the percentages follow the new width.
        const int widthBefore = w.preview()->width();
        w.resize(w.width() + 200, w.height() + 100);
        QCOMPARE(w.preview()->width(), widthBefore + 200);
        ReportPreview* p = w.preview();
        // The compare macros return from this lambda alone, so after a failure the test is marked
        // failed but the steps that follow still run.
        auto check = [&] {
            QCOMPARE(int(p->zoomMode()), mode);
            QCOMPARE(p->pageRects().size(), pagesShown);
            // The fitting modes never need the horizontal scroll bar.
            if (factor == 0) QCOMPARE(p->horizontalScrollBar()->maximum(), 0);
            if (factor > 0) {
                // The percentages are of the page-width fit and not of the paper's real size. A
                // preview 1000 pixels wide gives (15000 - 350) / 11906 * 100 = 123.0, so "150%"
                // shows at about 184.6, unless the limits measured when the window opened cut it
                // off.
                const double fit = (p->width() * 15.0 - 350) / 11906 * 100;
                QCOMPARE(p->zoom(), std::clamp(fit * factor, p->zoomMinimum(), p->zoomMaximum()));
            }
        };
        // Through the list.
        QComboBox* list = w.controls().get<QComboBox>("Combo1");
        list->setCurrentIndex(entry);
        // Setting the index from code does not emit activated(), which Qt keeps for a choice by
        // the user, so the signal is sent by hand.
        emit list->activated(entry);
        check();
        // Through the menu, from another entry.
        w.ApplyZoomChoice(entry == 1 ? 0 : 1);
        // The action names count from 0 although the shortcuts in the labels count from 1:
        // "150%(&3)" is MenuZoom_2. Another entry was applied just before, so a menu action that
        // did nothing would be noticed.
        Action(w, qPrintable(QStringLiteral("MenuZoom_%1").arg(entry)))->trigger();
        check();
        // A choice made in the menu has to move the list as well, or the two would show different
        // zooms.
        QCOMPARE(list->currentIndex(), entry);
        if (mode == ReportPreview::ZoomPageWidth) {
            // At page width the margin of 350 twips is 23.3 pixels. A view 900 pixels wide should
            // therefore show a page of about 876.7, and one pixel either way is allowed for
            // rounding to whole pixels.
            const QRect page = p->pageRects().first().second;
            QVERIFY(qAbs(page.width() - (p->viewSize().width() - 350.0 / 15)) <= 1);
        }
    }

    void rightClickPopsUpTheZoomMenu() {
        test::ScriptedAnswers answers;
        ProjectSession context;
        test::LoadExample(context);
        PrtPaper w(context);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The click goes to the viewport, because a scroll area gets its mouse events there and
        // not on its frame. The menu must pop up without waiting for a choice, or this call would
        // not return while it is open.
        QTest::mouseClick(w.preview()->viewport(), Qt::RightButton, {}, QPoint(50, 50));
        QTRY_VERIFY(w.zoomMenu()->isVisible());
        // An open popup takes mouse and keyboard input, so it is put away before the test ends.
        w.zoomMenu()->hide();
        context.SetMessageSuppression(1, true);
    }

    // Stepping past either end beeps and stays on the page, whereas asking for the first or last
    // page while already on it is silent. The rows in the middle show that ordinary turns make no
    // sound.
    void turnPageAtBothEnds_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("beeps");
        QTest::newRow("> on the last page beeps") << 4 << "Command2_1" << 4 << 1;
        QTest::newRow(">| on the last page") << 4 << "Command2_3" << 4 << 0;
        QTest::newRow("< on the first page beeps") << 1 << "Command2_0" << 1 << 1;
        QTest::newRow("|< on the first page") << 1 << "Command2_2" << 1 << 0;
        QTest::newRow(">") << 2 << "Command2_1" << 3 << 0;
        QTest::newRow("<") << 3 << "Command2_0" << 2 << 0;
        QTest::newRow(">|") << 1 << "Command2_3" << 4 << 0;
        QTest::newRow("|<") << 3 << "Command2_2" << 1 << 0;
    }
    void turnPageAtBothEnds() {
        QFETCH(int, start);
        QFETCH(QString, button);
        QFETCH(int, page);
        QFETCH(int, beeps);
        test::ScriptedAnswers answers;
        ProjectSession context;
        test::LoadExample(context);
        PrtPaper w(context);
        // The preview is moved, the window is sent to page 1, and the preview is moved again
        // behind its back. The click must then count from the page shown: from 2, ">" has to give
        // 3, where a stale counter of 1 would give 2.
        w.preview()->setPreviewPage(start);
        w.TurnPage(PrtPaper::First);  // counts from the page shown
        w.preview()->setPreviewPage(start);
        // Only the beeps of the click count, so those made while setting up are taken off.
        const int before = answers.beeps;
        Click(w, qPrintable(button));
        QCOMPARE(answers.beeps - before, beeps);
        QCOMPARE(w.currentPage(), page);
        QCOMPARE(w.preview()->previewPage(), page);
        QCOMPARE(Counter(w), QStringLiteral("%1 / 4").arg(page));
    }

    void keysAndWheelTurnAndZoom() {
        test::ScriptedAnswers answers;
        ProjectSession context;
        test::LoadExample(context);
        context.SetMessageSuppression(1, true);
        PrtPaper w(context);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Key shortcuts work in the active window, so it is activated before the first key is
        // sent.
        w.activateWindow();
        QTest::keyClick(&w, Qt::Key_PageDown);
        QCOMPARE(Counter(w), QStringLiteral("2 / 4"));
        QTest::keyClick(&w, Qt::Key_End);
        QCOMPARE(Counter(w), QStringLiteral("4 / 4"));
        QTest::keyClick(&w, Qt::Key_PageDown);
        // The beep comes from PageDown on page 4, since the two earlier keys moved without one.
        // The second, counted below, comes from PageUp after Home has gone back to page 1.
        QCOMPARE(answers.beeps, 1);
        QTest::keyClick(&w, Qt::Key_Home);
        QTest::keyClick(&w, Qt::Key_PageUp);
        QCOMPARE(Counter(w), QStringLiteral("1 / 4"));
        QCOMPARE(answers.beeps, 2);

        // Rolling past the foot of a page shows the next; the counter follows the preview.
        ReportPreview* p = w.preview();
        // The wheel turns the page only when the view has no further to scroll, so the bar is
        // first set to its end.
        p->verticalScrollBar()->setValue(p->verticalScrollBar()->maximum());
        // An angle of -120 is one notch towards the user. The event is built by hand and sent
        // straight to the viewport, so it has been handled when sendEvent() returns.
        QWheelEvent down(QPointF(40, 40), p->mapToGlobal(QPointF(40, 40)), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(p->viewport(), &down);
        QCOMPARE(p->previewPage(), 2);
        QCOMPARE(Counter(w), QStringLiteral("2 / 4"));
        QCOMPARE(w.currentPage(), 2);

        const double widthZoom = p->zoom();
        QWheelEvent zoomIn(QPointF(40, 40), p->mapToGlobal(QPointF(40, 40)), QPoint(), QPoint(0, 120), Qt::NoButton,
                           Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(p->viewport(), &zoomIn);
        // One notch with Ctrl adds one zoom step of 10, held at the maximum.
        QCOMPARE(p->zoom(), std::min(widthZoom + 10, p->zoomMaximum()));
        QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier);
        // Follows the steps with their limits: from 100 the wheel gives 110, two Ctrl+Minus give
        // 90, and Ctrl+Plus then gives 100. If the minimum were 95, the two steps down would stop
        // there and the last would give 105.
        QCOMPARE(p->zoom(), std::max(std::min(widthZoom + 10, p->zoomMaximum()) - 20, p->zoomMinimum()));
        QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(p->zoom(), std::max(std::min(widthZoom + 10, p->zoomMaximum()) - 20, p->zoomMinimum()) + 10);

        // A thumbnail click shows that page.
        w.ApplyZoomChoice(PrtPaper::Thumbnails);
        // The rectangles follow the page order and are in viewport coordinates, so the centre of
        // entry 2 is a click on page 3.
        const QRect third = p->pageRects().at(2).second;
        QTest::mouseClick(p->viewport(), Qt::LeftButton, {}, third.center());
        QCOMPARE(Counter(w), QStringLiteral("3 / 4"));
        QVERIFY(answers.unexpected.isEmpty());
    }

    // A girder judged by its member conditions that fails only under the
    // seismic moments: the list says NG over all its cases and names the
    // case; its block takes a page of its own, so its row (the second) jumps
    // to the top of page 2, and the beam after it is on page 3.
    void resultListOfAMemberNgOnlyInASeismicCase() {
        test::ScriptedAnswers answers;
        ProjectSession context;
        test::SetBeams(context, 3);
        context.SetMessageSuppression(1, true);
        MemberConditions m;
        m.Ends = MemberEnds::FixedFixed;
        m.SeismicEndMoments = std::array<double, 2>{-30.0, 30.0};
        m.Braces = {1, 2, 3, 4, 5};
        test::EditProject(context, [&](Project& p) {
            p.Beam(2).MemberName = "G2";
            p.AuxOf(2).Extension.Member = m;
        });
        const Project& p = context.Project();
        // Long term: ends about -wL²/12 = -1.57·36/12 = -4.7 t·m, σ ≈ 0.40 t/cm2 against
        // fb 1.6; with the seismic moments the left end has -34.7 t·m, σ ≈ 2.96 > 2.4.
        const BeamCheck check = CheckProjectBeam(p, 2, CheckSettingForMode(context.Defaults(), 0));
        QCOMPARE(check.member.Cases.size(), std::size_t(3));
        QVERIFY(check.member.Cases[0].OK);
        QVERIFY(!check.member.Cases[1].OK);
        QVERIFY(!check.member.Cases[2].OK);

        PrtPaper w(context);
        // Three beams would fit on two pages at two to a page. The girder's full page leaves the
        // lower half of page 1 empty and pushes the last beam to page 3.
        QCOMPARE(w.totalPages(), 3);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(1000, 400);
        QStringList lines;
        QString description;
        // Stands in for the user: reads the lines, picks the second and presses OK. The cast
        // relies on the result list being the dialog that ShowResultList() opens.
        ModalScript script([&](QDialog& d) {
            auto& list = static_cast<ui::PrtResult&>(d);
            auto* rows = list.controls().get<QListWidget>("List1");
            for (int i = 0; i < rows->count(); ++i) lines << rows->item(i)->text();
            // The item carries the longer explanation as its accessible description, apart from
            // the short text of the line.
            description = rows->item(1)->data(Qt::AccessibleDescriptionRole).toString();
            rows->setCurrentRow(1);
            list.controls().get<QPushButton>("Command1_1")->click();
            return d.result();
        });
        w.ShowResultList();
        QCOMPARE(lines.size(), 3);
        // Plain beams: their line as ever, no case named.
        QVERIFY(lines[0].startsWith(QStringLiteral(" B1 ")) && lines[0].endsWith(QStringLiteral("   1")));
        // The spaces are compared too, as the columns are lined up with them. Both seismic cases
        // fail, yet the line and the description name just one as governing.
        QCOMPARE(lines[1], QStringLiteral(" G2                設計不可     2 地震(正)"));
        QVERIFY(lines[2].startsWith(QStringLiteral(" B3 ")) && lines[2].endsWith(QStringLiteral("   3")));
        QCOMPARE(description, QStringLiteral("部材条件: 全ケースで NG (支配ケース 地震(正))"));
        QCOMPARE(w.currentPage(), 2);
        QCOMPARE(w.preview()->scrollTwips(), 0);
        QVERIFY(answers.unexpected.isEmpty());
    }

    // Rows count only the printed beams: beam 2 is not printed, so row 2 is
    // beam 3 on the lower half of page 1, row 3 beam 4 on page 2.
    void jumpFromTheResultList_data() {
        // Rows count from 1 and two beams share a page, so row r is on page (r + 1) / 2 in whole
        // numbers, with even rows in the lower half: row 2 gives page 1, row 3 gives page 2. Row 0
        // stands for a cancelled list, which leaves the window on the last page.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("lowerHalf");
        QTest::newRow("even row") << 2 << 1 << true;
        QTest::newRow("odd row") << 3 << 2 << false;
        QTest::newRow("cancelled") << 0 << 3 << false;
    }
    void jumpFromTheResultList() {
        QFETCH(int, row);
        QFETCH(int, page);
        QFETCH(bool, lowerHalf);
        test::ScriptedAnswers answers;
        ProjectSession context;
        // Seven beams with the second left out make six rows, hence three pages.
        test::SetBeams(context, 7, {2});
        context.SetMessageSuppression(1, true);
        PrtPaper w(context);
        QCOMPARE(w.totalPages(), 3);
        // Wide and low, so that the lower half can come to the top of the view.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(1000, 400);
        w.TurnPage(PrtPaper::Last);
        // The starting place differs from the target of either jump, so a jump that does nothing
        // fails, and a cancel can be seen to keep both the page and the scroll position.
        w.preview()->setScrollTwips(3000);
        QStringList lines;
        int preselected = -1;
        {
            ModalScript script([&](QDialog& d) {
                auto& list = static_cast<ui::PrtResult&>(d);
                auto* rows = list.controls().get<QListWidget>("List1");
                for (int i = 0; i < rows->count(); ++i) lines << rows->item(i)->text();
                preselected = rows->currentRow();
                if (row == 0) {
                    list.controls().get<QPushButton>("Command1_0")->click();
                } else {
                    // The list widget counts from 0, the jump row from 1.
                    rows->setCurrentRow(row - 1);
                    list.controls().get<QPushButton>("Command1_1")->click();
                }
                return d.result();
            });
            w.ShowResultList();
        }
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines[1].startsWith(QStringLiteral(" B3 ")));
        QCOMPARE(preselected, 0);
        QCOMPARE(w.jumpRow(), row);
        QCOMPARE(w.currentPage(), page);
        QCOMPARE(w.preview()->previewPage(), page);
        QCOMPARE(Counter(w), QStringLiteral("%1 / 3").arg(page));
        // The lower block starts halfway down the sheet, taken as the printable height with 2 cm
        // above and below. For 25 cm that is 29 / 2 = 14.5 cm, about 8220 twips.
        const int lowerBlock = report::CmToTwips(2.0f + w.report().context.printableHeight + 2.0f) / 2;
        const int expected = row == 0 ? 3000 : (lowerHalf ? lowerBlock : 0);
        QVERIFY2(qAbs(w.preview()->scrollTwips() - expected) <= 20, qPrintable(QString::number(w.preview()->scrollTwips())));

        // The next list preselects the row chosen (the first after a cancel).
        ModalScript again([&](QDialog& d) {
            preselected = static_cast<ui::PrtResult&>(d).controls().get<QListWidget>("List1")->currentRow();
            return QDialog::Rejected;
        });
        w.ShowResultList();
        // After a cancel the jump row is 0, and taking 1 off would select nothing, so the list has
        // to fall back to its first line.
        QCOMPARE(preselected, row == 0 ? 0 : row - 1);
    }

    void printingWithoutPrinterPointsToThePdf_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("印 刷") << "Command1_1";
        QTest::newRow("このﾍﾟｰｼﾞのみ印刷") << "MenuFile_PrintPage";
        QTest::newRow("ﾌﾟﾘﾝﾀｰの変更") << "MenuFile_Printer";
        QTest::newRow("Ctrl+P") << "Ctrl+P";
    }
    // The data name is tried as the key combination, then as a button, and otherwise as a menu
    // action. It relies on the control lookup giving null for a name that is not a button.
    void printingWithoutPrinterPointsToThePdf() {
        QFETCH(QString, action);
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultOk);
        ProjectSession context;
        test::LoadExample(context);
        context.SetMessageSuppression(1, true);
        PrtPaper w(context);
        if (action == QStringLiteral("Ctrl+P")) {
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.activateWindow();
            QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        } else if (auto* b = w.controls().get<QPushButton>(action)) {
            b->click();
        } else {
            Action(w, qPrintable(action))->trigger();
        }
        // One message per attempt: the path to the printer must stop there and not go on to a
        // second complaint.
        QCOMPARE(answers.asked.size(), std::size_t(1));
        QVERIFY(answers.lastText().contains(QStringLiteral("プリンターがありません")));
        QVERIFY(answers.lastText().contains(QStringLiteral("PDF")));
        QVERIFY(answers.allAnswered());
    }

    // The answers are used in the order the questions come: first whether to overwrite, if the
    // file exists, then whether to show the result. A cancelled overwrite ends the export, so no
    // second answer is given.
    void pdfExportAnswers_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QList<int>>("script");  // answers in order
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("opened");
        QTest::newRow("new file, show it") << false << QList<int>{ui::ResultYes} << true << true;
        QTest::newRow("new file, do not show") << false << QList<int>{ui::ResultNo} << true << false;
        QTest::newRow("overwrite OK") << true << QList<int>{ui::ResultOk, ui::ResultNo} << true << false;
        QTest::newRow("overwrite Cancel") << true << QList<int>{ui::ResultCancel} << false << false;
    }
    void pdfExportAnswers() {
        QFETCH(bool, exists);
        QFETCH(QList<int>, script);
        QFETCH(bool, written);
        QFETCH(bool, opened);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("計算書.pdf"));
        if (exists) {
            QFile old(path);
            // The file object closes at the end of this block, so the old bytes are on disk before
            // the export looks at the path.
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        test::ScriptedAnswers answers;
        answers.file(path);
        for (int a : script) answers.answer(a);
        ProjectSession context;
        test::LoadExample(context);
        PrtPaper w(context);
        Action(w, "MenuFile_Pdf")->trigger();
        QVERIFY(answers.allAnswered());
        QVERIFY(answers.unexpected.isEmpty());
        const ui::FileDialogRequest& request = answers.dialogs.at(0);
        QCOMPARE(request.title, QStringLiteral("『 ZOLK-Tav 計算書の PDF 出力 』"));
        // The suggested name is "Tav_" with the project's file name, less its extension. The
        // folder in front is not compared.
        QVERIFY(request.initialPath.endsWith(QStringLiteral("/Tav_office-floor")));
        QCOMPARE(request.defaultSuffix, QStringLiteral("pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Covers both outcomes: a written file starts with the PDF signature, while after Cancel
        // it still starts with the old text.
        QCOMPARE(bytes.startsWith("%PDF"), written);
        if (exists)
            QCOMPARE(answers.asked.at(0).text,
                     path + QStringLiteral("\r\rはすでに存在します。\r\r上書きしてもよろしいですか。"));
        if (written)
            QCOMPARE(answers.lastText(), path + QStringLiteral("\n\nを作成しました。\n\n作成した PDF を表示しますか？"));
        QCOMPARE(answers.opened, opened ? QStringList{path} : QStringList{});
    }

    // A PDF chosen over a file the program uses (the open project, by any
    // spelling; the defaults file; the settings file) is refused with a message
    // naming it, before the overwrite question, and the file keeps its bytes.
    void pdfExportRefusesTheFilesInUse() {
        QTemporaryDir dir;
        ProjectSession context;
        test::LoadExample(context);
        const QString project = dir.filePath(QStringLiteral("梁.Tav"));
        // Works on a copy in the temporary folder, so an export that wrongly went through could
        // not destroy the example itself.
        QVERIFY(QFile::copy(QString::fromStdString(context.FileName()), project));
        test::SetProject(context, context.Project(), U8(project));
        // The two paths are set together, so each call passes the other one on unchanged: first
        // the defaults file is replaced, then the settings file.
        context.SetProgramFiles(context.IniPath(), U8(dir.filePath(QStringLiteral("ZolkTav.Def"))));
        context.SetProgramFiles(U8(dir.filePath(QStringLiteral("ZOLKTav.INI"))), context.DefaultsPath());
        for (const std::string& f : {context.DefaultsPath(), context.IniPath()}) {
            QFile out(QString::fromStdString(f));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("in use");
        }
        // On Unix this makes a symbolic link, so comparing the path texts would not be enough to
        // recognise the open project behind it.
        QVERIFY(QFile::link(project, dir.filePath(QStringLiteral("link.Tav"))));
        const std::pair<QString, QString> cases[] = {
            {project, QStringLiteral("開いているデータファイル")},
            {dir.path() + QStringLiteral("/./梁.Tav"), QStringLiteral("開いているデータファイル")},
            {dir.filePath(QStringLiteral("link.Tav")), QStringLiteral("開いているデータファイル")},
            {dir.filePath(QStringLiteral("ZolkTav.Def")), QStringLiteral("デフォルト値のファイル")},
            {dir.filePath(QStringLiteral("ZOLKTav.INI")), QStringLiteral("設定ファイル")},
        };
        // A file that cannot be opened reads as empty, so a lost defaults or settings file fails
        // the comparison at the end.
        auto bytes = [](const QString& f) {
            QFile in(f);
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        };
        const QByteArray projectBytes = bytes(project);
        PrtPaper w(context);
        for (const auto& [path, what] : cases) {
            test::ScriptedAnswers answers;
            answers.file(path).answer(ui::ResultOk);
            Action(w, "MenuFile_Pdf")->trigger();
            QVERIFY(answers.allAnswered());
            // Exactly one message, answered with OK: the refusal. Had the overwrite question come
            // as well, there would be two.
            QCOMPARE(answers.asked.size(), std::size_t(1));
            QCOMPARE(answers.asked.at(0).text,
                     path + QStringLiteral("\r\rは、") + what + QStringLiteral("です。\r\rPDF で上書きすることはできません。"));
        }
        QCOMPARE(bytes(project), projectBytes);
        QCOMPARE(bytes(dir.filePath(QStringLiteral("ZolkTav.Def"))), QByteArray("in use"));
        QCOMPARE(bytes(dir.filePath(QStringLiteral("ZOLKTav.INI"))), QByteArray("in use"));
    }

    void pdfExportCancelledAndFailed() {
        ProjectSession context;
        SetBeamsUnsaved(context);
        PrtPaper w(context);
        {
            test::ScriptedAnswers answers;
            answers.file(QString());
            Action(w, "MenuFile_Pdf")->trigger();
            QVERIFY(answers.asked.empty());
            QVERIFY(answers.dialogs.at(0).initialPath.endsWith(QStringLiteral("/Tav_")));
        }
        {
            test::ScriptedAnswers answers;
            const QString path = QStringLiteral("/nonexistent-folder/x.pdf");
            // The single OK belongs to the failure message. Neither the question about showing the
            // PDF nor an attempt to open it may follow.
            answers.file(path).answer(ui::ResultOk);
            Action(w, "MenuFile_Pdf")->trigger();
            QCOMPARE(answers.asked.size(), std::size_t(1));
            QVERIFY(answers.lastText().startsWith(path));
            QVERIFY(!answers.lastText().contains(QStringLiteral("を作成しました")));
            // Japanese only: the reason, not the command line's English message.
            QVERIFY2(answers.lastText().endsWith(QStringLiteral("にファイルを作れません（フォルダがないか、書き込みの許可がありません）。")),
                     qPrintable(answers.lastText()));
            QVERIFY(!answers.lastText().contains(QStringLiteral("cannot")));
            QVERIFY(!answers.lastText().contains(QStringLiteral("the PDF file")));
            QVERIFY(answers.opened.isEmpty());
        }
    }

    void closingQuestion_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QList<int>>("script");
        QTest::addColumn<bool>("closed");
        QTest::newRow("option on: no question") << 1 << QList<int>{} << true;
        QTest::newRow("option off, Yes") << 0 << QList<int>{ui::ResultYes} << true;
        QTest::newRow("option off, No") << 0 << QList<int>{ui::ResultNo} << false;
    }
    void closingQuestion() {
        QFETCH(int, option);
        QFETCH(QList<int>, script);
        QFETCH(bool, closed);
        test::ScriptedAnswers answers;
        for (int a : script) answers.answer(a);
        ProjectSession context;
        test::LoadExample(context);
        context.SetMessageSuppression(1, option != 0);
        ui::RememberedPreviewState() = 0;
        PrtPaper w(context);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Maximized so that an accepted close has a state to remember that differs from the 0 set
        // above.
        w.showMaximized();
        Click(w, "Command1_0");
        QCOMPARE(!w.isVisible(), closed);
        QVERIFY(answers.allAnswered());
        QVERIFY(answers.unexpected.isEmpty());
        if (!script.isEmpty()) {
            QCOMPARE(answers.asked.at(0).text, QStringLiteral("プレビュー画面を閉じて、メイン画面へ戻ります。"));
            QCOMPARE(answers.asked.at(0).title, QStringLiteral("確認メッセージ"));
        }
        // The window state is remembered only when the close goes through: 2 for the maximized
        // window, still 0 after No.
        QCOMPARE(ui::RememberedPreviewState(), int16_t(closed ? 2 : 0));
        // Esc asks the same question.
        if (!closed) {
            // The script is extended while the window is open; this answer serves the question
            // that Esc brings up.
            answers.answer(ui::ResultYes);
            QTest::keyClick(&w, Qt::Key_Escape);
            QVERIFY(!w.isVisible());
        }
    }

    // Closing the report and answering いいえ keeps it in place of the main
    // window: the caller stays hidden and the wait goes on until a close is
    // accepted; only then the caller comes back.
    void refusedCloseKeepsTheReportInPlaceOfTheCaller() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultNo).answer(ui::ResultYes);
        ProjectSession context;
        test::LoadExample(context);
        context.SetMessageSuppression(1, false);
        QWidget caller;
        caller.show();
        // Turns null by itself when the window is deleted, so the timers and the last check can
        // test it without touching a dead window.
        QPointer<QWidget> report;
        bool heldAfterNo = false, callerHiddenAfterNo = false;
        // Queued before the call because OpenReportWindow() does not return until the report is
        // closed; the timer runs inside its wait. The captured locals stay alive for the same
        // reason.
        QTimer::singleShot(0, &caller, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<PrtPaper*>(w) && w->isVisible()) report = w;
            if (!report) return;
            report->close();  // いいえ
            // The pause lets a wrongly ended wait bring the caller back before the two states are
            // noted. The second close() then uses the answer Yes and lets the call below return.
            QTimer::singleShot(30, &caller, [&] {
                heldAfterNo = report && report->isVisible();
                callerHiddenAfterNo = !caller.isVisible();
                if (report) report->close();  // はい
            });
        });
        // The printer of the run is made when the window first prints, not at the press.
        int printerAsked = 0;
        ui::OpenReportWindow(&caller, context, [&printerAsked]() -> QPrinter* {
            ++printerAsked;
            return nullptr;
        });
        QCOMPARE(printerAsked, 0);
        QVERIFY(heldAfterNo);
        QVERIFY(callerHiddenAfterNo);
        QVERIFY(caller.isVisible());
        QVERIFY(answers.allAnswered());
        // The deletion may still be pending when the call returns, so the check keeps the event
        // loop running until the pointer is null.
        QTRY_VERIFY(!report);  // closed for good: deleted
    }

    void reportWithoutPagesSaysSoOnce() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultOk);
        ProjectSession context;
        // Both beams are marked as not printed, which leaves a report of no pages although the
        // project is not empty.
        test::SetBeams(context, 2, {1, 2});
        context.SetMessageSuppression(1, true);
        PrtPaper w(context);
        w.show();
        QTRY_COMPARE(answers.asked.size(), std::size_t(1));
        QVERIFY(answers.lastText().contains(QStringLiteral("ページはありません")));
        QCOMPARE(w.totalPages(), 0);
        QCOMPARE(Counter(w), QString());
        QVERIFY(!w.controls().get<QPushButton>("Command1_1")->isEnabled());
        QVERIFY(!Action(w, "MenuFile_Print")->isEnabled());
        QVERIFY(!Action(w, "MenuFile_PrintPage")->isEnabled());
        QVERIFY(!Action(w, "MenuFile_Pdf")->isEnabled());
        // With no page to go to, these calls must neither fail nor put something like "1 / 0" in
        // the counter.
        w.TurnPage(PrtPaper::Next);
        w.TurnPage(PrtPaper::Last);
        w.ApplyZoomChoice(PrtPaper::Percent200);
        QCOMPARE(Counter(w), QString());
        // Showing the window again must not repeat the message. The short wait gives a late one
        // time to arrive before the count is checked.
        w.hide();
        w.show();
        QTest::qWait(20);
        QCOMPARE(answers.asked.size(), std::size_t(1));
    }

    void loadsBeyondTheSpanAreNamed() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultOk);
        ProjectSession context;
        test::SetBeams(context, 3, {3});
        test::EditProject(context, [](Project& p) {
            // A load at 7.5 on a span of 6 lies beyond the end, so beam 2 is named. Beam 3 has the
            // same trouble at 9.0 but is not printed, so the message has to pass it over.
            p.Beam(2).LoadLengths[0] = {0, 7.5f, 0, 0};  // span 6
            p.Beam(3).LoadLengths[0] = {0, 9.0f, 0, 0};  // not printed
        });
        context.SetMessageSuppression(1, true);
        PrtPaper w(context);
        w.show();
        QTRY_COMPARE(answers.asked.size(), std::size_t(1));
        QVERIFY(answers.lastText().contains(QStringLiteral("スパン長を超える荷重")));
        QVERIFY(answers.lastText().contains(QStringLiteral("No.2 B2")));
        QVERIFY(!answers.lastText().contains(QStringLiteral("B3")));
    }

    // A span of 0 or one that is not a number is named as the span, not as
    // loads beyond it.
    void anUnusableSpanIsNamedAsTheSpan() {
        // The values need different tests: zero and minus six fail a check for a positive length,
        // a NaN makes any ordering comparison false, and infinity is positive yet still no length.
        const float spans[] = {0.0f, std::nanf(""), -6.0f, INFINITY};
        for (float span : spans) {
            test::ScriptedAnswers answers;
            answers.answer(ui::ResultOk);
            ProjectSession context;
            test::SetBeams(context, 3);
            test::EditProject(context, [&](Project& p) { p.Beam(2).Span = span; });
            context.SetMessageSuppression(1, true);
            PrtPaper w(context);
            w.show();
            QTRY_COMPARE(answers.asked.size(), std::size_t(1));
            QVERIFY(answers.lastText().startsWith(QStringLiteral("次の梁は、スパン長が正しくありません")));
            QVERIFY(answers.lastText().contains(QStringLiteral("No.2 B2")));
            QVERIFY(!answers.lastText().contains(QStringLiteral("No.1")));
            // A second message would come after the first has been answered, so the event loop
            // runs a little longer before the count is taken again.
            QTest::qWait(20);
            QCOMPARE(answers.asked.size(), std::size_t(1));  // no note about the loads
        }
    }

private:
    // SetBeams() provides the contents; the same project is then set again under the name of a new
    // one, so that the window treats it as never saved.
    static void SetBeamsUnsaved(ProjectSession& context) {
        test::SetBeams(context, 3);
        test::SetProject(context, context.Project(), NewProjectName);
        context.SetMessageSuppression(1, true);
    }
};

// Makes the QApplication before the test object runs, which is why initTestCase() can use qApp.
// The moc file is included after it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(PrtPaperTest)
#include "prt_paper_test.moc"
