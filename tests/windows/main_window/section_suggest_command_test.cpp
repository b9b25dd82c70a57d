// 断面自動選定 in the main window: it searches for the beam on screen without
// storing it, puts the chosen size into the section block (kind and edition
// switched, the input marked edited), and 変  更 then stores a beam whose check
// is the suggestion's.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "main_window/beam_list_controller.h"
#include "main_window/ui_setup.h"
#include "engine/check_beam.h"
#include "engine/check_display.h"
#include "engine/unit_factors.h"
#include "report/report_frame.h"
#include "report/report_fixtures.h"
#include "check_window/result_view_one.h"
#include "shell_fixture.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;

namespace names = zolk::ui::names;

// Drives the real main window through its menu actions and signals, with the suggestion window
// replaced by a function each test assigns to openWindow. The shell and the controller found in
// its form are rebuilt before every test, with the sample project loaded and beam 7 on screen.
// From there one test follows a picked size from the request through the input area, the stored
// record, a fresh check, the result view and the report. The others cover enabling, a window
// closed without a pick, and input that cannot be searched.
class SectionSuggestCommandTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Shell> shell;
    // Borrowed from the form, so it dangles once cleanup resets the shell; init looks it up again.
    ui::BeamListController* controller = nullptr;

    // Finds a control of the form by name and type. A miss ends the whole run through qFatal,
    // because QVERIFY expands to a bare return and cannot be used in a function that returns a
    // value.
    template <class T>
    T* get(const char* name) {
        T* control = shell->form->controls().get<T>(QString::fromLatin1(name));
        if (!control) qFatal("no control %s", name);
        return control;
    }

private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }

    void init() {
        shell = std::make_unique<test::Shell>();
        test::ScriptedAnswers answers;
        // The file answer has to be queued before the action is triggered, since the read command
        // asks for its file while it runs.
        answers.file(shell->copyExample("office-floor.Tav"));
        shell->form->action("MenuFile_Read")->trigger();
        controller = shell->form->findChild<ui::BeamListController*>();
        QVERIFY(controller);
        // SwitchToBeam counts from 0 while CurrentBeam and Project::Beam count from 1: row 6 is
        // beam 7.
        QVERIFY(controller->commands().SwitchToBeam(6));  // G4, NG with its H-250x125
        QCOMPARE(shell->state().CurrentBeam, 7);
    }
    void cleanup() { shell.reset(); }

    void enabledWithTheCheckOfOneBeam() {
        QAction* suggest = shell->form->action("MenuJob_Suggest");
        QAction* check = shell->form->action("MenuJob_BuzaiCheck");
        QVERIFY(suggest);
        QCOMPARE(suggest->text(), QStringLiteral("断面自動選定(&A)"));
        QVERIFY(suggest->isEnabled());
        // Only the check action is touched here; the suggest action has to follow it both ways.
        check->setEnabled(false);
        QVERIFY(!suggest->isEnabled());
        check->setEnabled(true);
        QVERIFY(suggest->isEnabled());
        shell->form->SetBeamCommandsEnabled(false);
        QVERIFY(!suggest->isEnabled());
    }

    void appliedSizeStoredWithChangeChecksAsSuggested() {
        // A reference, so later reads through it see the live state, whereas the record below is a
        // copy that keeps beam 7 as it was before the search.
        const ProgramState& s = shell->state();
        const BeamRecord stored = s.project.Beam(7);
        // An edit on screen that is not stored: a longer span.
        get<QLineEdit>(names::SpanBox)->setText(QStringLiteral("7.8"));
        // setText does not emit textEdited as typing does, so the edit is reported by hand.
        shell->context.NoteInputEdit();

        std::optional<ui::SuggestRequest> seen;
        std::optional<SectionCandidate> picked;
        // Stands in for the window and runs the real search on the request it receives. It
        // captures locals by reference, so the action must not be triggered after this method
        // returns.
        controller->suggest().openWindow = [&](const ui::SuggestRequest& r, const SectionCatalogue& catalogue) {
            seen = r;
            // Another series and the old edition: the block switches both.
            SuggestOptions options;
            // Only the fourth series is searched, index 3, which is why KindOptions[3] is expected
            // to be checked afterwards; edition 0 likewise matches EditionOptions[0].
            options.series = {{false, false, false, true}};
            options.edition = 0;
            const SuggestResult found = SuggestSections(r.beam, r.tableType, r.defaults, r.unitMode, catalogue, options);
            // The second candidate is taken, so a command that applied the first one regardless
            // would fail below. With fewer than two found, picked stays empty and QVERIFY(picked)
            // fails.
            if (found.candidates.size() > 1) picked = found.candidates[1];
            return picked;
        };
        test::ScriptedAnswers answers;
        shell->form->action("MenuJob_Suggest")->trigger();
        // No answer is queued yet, so a message during the search would show up as unexpected.
        QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join("|")));
        QVERIFY(seen);
        QVERIFY(picked);
        // The request carries the span on screen, not the stored one, while the section is still
        // the stored one.
        QCOMPARE(seen->beam.Span, 7.8f);
        QCOMPARE(seen->beam.SectionName, stored.SectionName);
        QCOMPARE(seen->tableType, 1);
        // Nothing stored by the search itself.
        QCOMPARE(s.project.Beam(7), stored);

        // The section block shows the size, the input is marked edited.
        QVERIFY(get<QRadioButton>(names::KindOptions[3])->isChecked());
        QVERIFY(get<QRadioButton>(names::EditionOptions[0])->isChecked());
        QCOMPARE(get<QComboBox>(names::DesignationCombo)->currentText().trimmed(),
                 QString::fromStdString(picked->size.entry));
        QCOMPARE(shell->context.InputEdited(), true);
        QCOMPARE(shell->context.Modified(), true);
        QCOMPARE(get<QLineEdit>(names::SpanBox)->text(), QStringLiteral("7.8"));

        // 変  更 stores it; the stored beam checks as the suggestion did.
        answers.answer(ui::ResultOk);
        emit shell->form->changeRequested();
        const BeamRecord& now = s.project.Beam(7);
        QCOMPARE(now.SectionKind, picked->beam.SectionKind);
        QCOMPARE(now.SectionName, picked->beam.SectionName);
        QCOMPARE(now.SizeText, picked->beam.SizeText);
        QCOMPARE(now.SizeIndex, picked->beam.SizeIndex);
        QCOMPARE(now.SelfWeight, picked->beam.SelfWeight);
        QCOMPARE(now.Ix, picked->beam.Ix);
        QCOMPARE(now.Span, 7.8f);
        // The table type was 1 in the request and is now 0, so the edition was stored along with
        // the size.
        QCOMPARE(s.project.AuxOf(7).TableType, 0);
        CheckResults results;
        BeamJudgementTable judgements{};
        // The check runs on a copy, which keeps the session's own project out of its reach.
        Project checked = s.project;
        CheckBeam(checked, 7, s.defaults, SetUnitFactors(s.InputUnit, s.OutputUnit), results, judgements);
        QCOMPARE(results.Sigma, picked->results.Sigma);
        QCOMPARE(results.Tau, picked->results.Tau);
        QCOMPARE(results.Delta, picked->results.Delta);
        QCOMPARE(results.SpanRatio, picked->results.SpanRatio);
        // Judgements are indexed from 0, so beam 7 is at index 6.
        QCOMPARE(judgements[6].DesignNG, int16_t(0));
        // The check window shows the same figures.
        ui::ResultView_One view(shell->form.get(), shell->context);
        view.Refresh();
        QCOMPARE(view.controls().get<QLabel>(QStringLiteral("Label1_4"))->text(),
                 QString::fromStdString(StressRatioText(picked->results.Sigma, picked->results.FbCheck)));
        QCOMPARE(view.controls().get<QLabel>(QStringLiteral("Label4_0"))->text(), QStringLiteral("OK"));
        // So does the report: G4's calculation table holds the suggested ratios.
        Project reported = s.project;
        report::ProjectReport built;
        report::BuildProjectReport(reported, s.defaults, built);
        const std::string sigma = "[" + StressRatioText(picked->results.Sigma, picked->results.FbCheck) + " ≦1.0]";
        const std::string tau = "[" + StressRatioText(picked->results.Tau, picked->results.FsCheck) + " ≦1.0]";
        int blocks = 0;
        for (const report::ReportPage& page : built.context.canvas.document.pages) {
            const auto cells = report::testing::CellsOf(page, report::CalculationTableTag);
            for (std::size_t i = 0; i < cells.size(); ++i) {
                // A block starts at the cell in row 0, column 1 that holds the beam's name.
                if (!(cells[i]->row == 0 && cells[i]->column == 1 && cells[i]->text.text == "G4")) continue;
                ++blocks;
                bool sigmaFound = false, tauFound = false;
                // Scans from the name cell up to the next row 0 cell, where another table begins;
                // k == i lets the start cell through, being in row 0 itself. This relies on the
                // name being the last row 0 cell of its table.
                for (std::size_t k = i; k < cells.size() && (k == i || cells[k]->row != 0); ++k) {
                    sigmaFound = sigmaFound || cells[k]->text.text.find(sigma) != std::string::npos;
                    tauFound = tauFound || cells[k]->text.text.find(tau) != std::string::npos;
                }
                QVERIFY2(sigmaFound, sigma.c_str());
                QVERIFY2(tauFound, tau.c_str());
            }
        }
        // Without this count, a report lacking G4 would pass, as the checks inside the loop would
        // never run.
        QCOMPARE(blocks, 1);
    }

    void closedWindowChangesNothing() {
        const ProgramState& s = shell->state();
        const Project before = s.project;
        // An empty optional is what the command receives when no size is picked.
        controller->suggest().openWindow = [](const ui::SuggestRequest&, const SectionCatalogue&) {
            return std::optional<SectionCandidate>();
        };
        // Clears the marks first, so the two flags checked below can only come from the command.
        shell->context.MarkClean();
        shell->form->action("MenuJob_Suggest")->trigger();
        QCOMPARE(s.project, before);
        QCOMPARE(shell->context.InputEdited(), false);
        QCOMPARE(shell->context.Modified(), false);
        QCOMPARE(get<QComboBox>(names::DesignationCombo)->currentText().trimmed(), QStringLiteral("H-250x125x6x9x8"));
    }

    void faultyInputIsNamedAndNoWindowOpens() {
        const ProgramState& s = shell->state();
        // An empty span makes the input unusable for a search.
        get<QLineEdit>(names::SpanBox)->setText(QString());
        shell->context.NoteInputEdit();
        bool opened = false;
        controller->suggest().openWindow = [&](const ui::SuggestRequest&, const SectionCatalogue&) {
            opened = true;
            return std::optional<SectionCandidate>();
        };
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultOk);
        shell->form->action("MenuJob_Suggest")->trigger();
        QVERIFY(!opened);
        // Exactly one message, and it used up the one queued answer.
        QCOMPARE(answers.asked.size(), std::size_t(1));
    }
};

QTEST_MAIN(SectionSuggestCommandTest)
#include "section_suggest_command_test.moc"
