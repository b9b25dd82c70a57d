// The report of a session, kept between presses of 計算書: the same pages while
// nothing it is built from changed, built anew as soon as anything did, and the
// first page's picture drawn once for a build.
#include <QApplication>
#include <QtTest>
#include <functional>
#include <memory>

#include "main_window/ui_setup.h"
#include "report/display_list_text.h"
#include "report/report_frame.h"
#include "report_window/prt_paper.h"
#include "report_window/report_preview.h"
#include "report_window/session_report.h"
#include "report_window_fixtures.h"
#include "session/project_session.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;

namespace {

// The report as the report module builds it from the session now.
std::string FreshText(const ProjectSession& s) {
    // Builds directly through the report module and so goes past the kept report, giving the kept
    // one something independent to be measured against.
    report::ProjectReport built;
    report::BuildProjectReport(s.Project(), s.Defaults(), s.CheckOptionsInUse(), built);
    return report::testing::DisplayListText(built.context.canvas.document);
}

std::string TextOf(const ui::SessionReport& r) { return report::testing::DisplayListText(r.report.context.canvas.document); }

}  // namespace

class SessionReportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Points CUPS at a socket that does not exist, so the windows opened here do not depend on
        // the printers of the machine.
        qputenv("CUPS_SERVER", "/nonexistent/zolk-no-cups.sock");
        ui::SetUpApplication(*qApp);
    }

    void keptWhileNothingItIsBuiltFromChanged() {
        // The kept report is not tied to one session object, so each test first drops what an
        // earlier one may have left.
        ui::ForgetKeptSessionReport();
        ProjectSession s;
        test::LoadExample(s);
        const ui::SessionReport first = ui::BuildSessionReport(s);
        const ui::SessionReport again = ui::BuildSessionReport(s);
        QVERIFY(first.firstPage);
        // Two separate builds would have equal text as well; only the identity of firstPage shows
        // that the report was kept and not built twice.
        QCOMPARE(again.firstPage, first.firstPage);  // the same build
        QCOMPARE(TextOf(again), FreshText(s));
        QCOMPARE(again.report.context.totalPages, first.report.context.totalPages);
    }

    void builtAnewWhenAnythingItIsBuiltFromChanged() {
        struct Case {
            const char* what;
            std::function<void(ProjectSession&)> change;
        };
        // One entry for each source FreshText hands to the builder: the project (twice), the
        // defaults and the check options. A new source needs an entry here.
        const Case cases[] = {
            {"a beam's span", [](ProjectSession& s) { test::EditProject(s, [](Project& p) { p.Beam(1).Span += 1.5f; }); }},
            {"a beam not computed", [](ProjectSession& s) { test::EditProject(s, [](Project& p) { p.Beam(2).NoCalc = 1; }); }},
            {"the defaults", [](ProjectSession& s) {
                 DefaultsRecord d = s.Defaults();
                 d.SimpleDeflLong += 50;
                 s.TakeDefaults(d);
             }},
            {"the check options", [](ProjectSession& s) {
                 CheckOptions o = s.CheckOptionsInUse();
                 // Switches to the other rule whichever is in use, so the options really change
                 // whatever the example holds.
                 o.fbRule = o.fbRule == FbRule::Classic ? FbRule::Aij2005 : FbRule::Classic;
                 s.SetProjectCheckOptions(o);
             }},
        };
        for (const Case& c : cases) {
            ui::ForgetKeptSessionReport();
            ProjectSession s;
            test::LoadExample(s);
            const ui::SessionReport before = ui::BuildSessionReport(s);
            c.change(s);
            const ui::SessionReport after = ui::BuildSessionReport(s);
            // The three checks belong together: a new build was made, the change shows in its
            // text, and that text is what a direct build gives. The second guards against a change
            // that never reaches the report.
            QVERIFY2(after.firstPage != before.firstPage, c.what);
            QVERIFY2(TextOf(after) != TextOf(before), c.what);
            QVERIFY2(TextOf(after) == FreshText(s), c.what);
        }
    }

    void theFirstPageIsDrawnOnceForABuild() {
        ui::ForgetKeptSessionReport();
        test::ScriptedAnswers answers;
        ProjectSession s;
        test::LoadExample(s);
        // Opens a window on the session's report and returns it with a picture of its preview. The
        // window is handed back so that the caller decides when it closes.
        auto open = [&s] {
            auto w = std::make_unique<ui::PrtPaper>(s, ui::BuildSessionReport(s));
            w->show();
            QCoreApplication::processEvents();
            QImage shown = w->preview()->viewport()->grab().toImage();
            return std::make_pair(std::move(w), std::move(shown));
        };
        auto [first, firstShown] = open();
        // Fetched after the window has painted. Nothing changed since, so it is the same build,
        // and its firstPage already holds the image the preview drew.
        const ui::SessionReport kept = ui::BuildSessionReport(s);
        QVERIFY(kept.firstPage && !kept.firstPage->image.isNull());
        // Copying a QImage shares its data and its cacheKey. If the kept image were drawn again or
        // replaced, its key would differ from this copy's, which the last check would notice.
        const QImage drawn = kept.firstPage->image;
        // Drawn by the painter as the preview draws it.
        QCOMPARE(drawn, ui::RenderReportPage(first->report().context.canvas.document, 0, kept.firstPage->size,
                                             kept.firstPage->dpr));
        // The first window goes before the second opens, so the picture must survive in the kept
        // report and not in a window.
        first.reset();
        auto [second, secondShown] = open();
        QCOMPARE(secondShown, firstShown);
        QCOMPARE(kept.firstPage->image.cacheKey(), drawn.cacheKey());  // not drawn again
    }
};

QTEST_MAIN(SessionReportTest)
#include "session_report_test.moc"
