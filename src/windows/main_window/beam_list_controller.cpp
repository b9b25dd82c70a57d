/*
 * Connects the main window's signals to the objects that carry out the beam commands. The
 * constructor builds the view first, because the commands, the section suggestion and the live
 * results all work through that one view. Each signal then leads to a short lambda that calls a
 * single command, so the rules and questions stay in BeamCommands and none are decided here.
 */
#include "main_window/beam_list_controller.h"

#include <QListWidget>

#include "main_window/beam_csv_menu.h"
#include "main_window/main_form.h"
#include "input_area/beam_diagram.h"
#include "input_area/command_state.h"
#include "input_area/input_area.h"
#include "input_area/load_input.h"
#include "input_area/options_panel.h"
#include "input_area/section_panel.h"
#include "session/project_session.h"

namespace zolk::ui {

BeamListController::BeamListController(MainForm& form) : QObject(&form), form_(form) {
    ProjectSession& session = form.session();
    InputArea& area = *form.inputArea();
    view_ = std::make_unique<InputAreaView>(session, area, form.controls(),
                                            [&form](const QString& name) { return form.action(name); });
    // Both hooks are set before BeamCommands receives the view, so its first refresh can already
    // reach the form's title and undo commands.
    view_->refreshTitle = [&form] { form.UpdateTitle(); };
    view_->refreshUndo = [&form] { form.UpdateUndoCommands(); };
    commands_ = std::make_unique<BeamCommands>(session, *view_, &form);
    // The lambdas below copy this raw pointer, so commands_ must not be reset or replaced while
    // they are connected.
    BeamCommands* c = commands_.get();

    // The signal's row is 0-based, as SwitchToBeam expects; Qt sends -1 when no row is current.
    if (QListWidget* list = form.beamList()) {
        // Every selection change is a click, by mouse or by the arrow keys; the
        // program's own selections are made with the signals blocked.
        connect(list, &QListWidget::currentRowChanged, this, [c](int row) { c->SwitchToBeam(row); });
    }
    connect(&form, &MainForm::addBeamRequested, this, [c] { c->AddBeam(); });
    connect(&form, &MainForm::deleteBeamRequested, this, [c] { c->DeleteBeam(); });
    connect(&form, &MainForm::clearInputRequested, this, [c] { c->ClearInputArea(); });
    connect(&form, &MainForm::moveBeamRequested, this, [c](int direction) { c->MoveBeam(direction); });
    connect(&form, &MainForm::undoRequested, this, [c] { c->Undo(); });
    connect(&form, &MainForm::redoRequested, this, [c] { c->Redo(); });
    // The table folder is asked of the section panel at each import, not once at construction, so
    // a folder changed in between is the one used.
    connect(&form, &MainForm::beamsCsvImportRequested, this, [c, &form, &area] {
        ImportBeamsCsv(&form, form.session(), *c, area.section().tableFolder());
    });
    connect(&form, &MainForm::reportRequested, this, [c] { c->RunBeamCommand(BeamCommand::Report); });
    connect(&form, &MainForm::changeRequested, this, [c] { c->RunBeamCommand(BeamCommand::Change); });
    connect(&form, &MainForm::beamCheckRequested, this, [c] { c->RunBeamCommand(BeamCommand::Check); });
    connect(&form, &MainForm::diagramRequested, this, [c] { c->RunBeamCommand(BeamCommand::Diagrams); });
    // This lambda captures the controller and looks up suggest_ at each click, unlike those that
    // hold a copied pointer.
    suggest_ = std::make_unique<SectionSuggestCommand>(session, *view_, &area.section(), &form);
    connect(&form, &MainForm::sectionSuggestRequested, this, [this] { suggest_->Run(); });
    live_ = new LiveResults(session, *view_, form.resultsStrip(), form.content(),
                            area.loads()->list(), this);
    // The modified mark follows the user's edits.
    connect(&area, &InputArea::inputEdited, &form, &MainForm::UpdateTitle);
}

// Members are destroyed in reverse order of declaration: suggest_ and commands_ go before view_,
// which both were given by reference. Keep view_ declared first of the three.
BeamListController::~BeamListController() = default;

}  // namespace zolk::ui
