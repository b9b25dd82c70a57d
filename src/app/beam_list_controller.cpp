#include "app/beam_list_controller.h"

#include <QListWidget>

#include "app/app_context.h"
#include "app/main_form.h"
#include "editor/ui/beam_diagram.h"
#include "editor/ui/command_state.h"
#include "editor/ui/input_area.h"
#include "editor/ui/load_input.h"
#include "editor/ui/section_panel.h"

namespace zolk::ui {

BeamListController::BeamListController(MainForm& form) : QObject(&form), form_(form) {
    AppContext& context = form.context();
    view_ = std::make_unique<InputAreaView>(context, form.controls(),
                                            [&form](const QString& name) { return form.action(name); });
    if (InputArea* area = form.inputArea()) {
        SectionPanel* section = &area->section();
        view_->selectJisType = [section](int type) { section->SelectJisType(type); };
        view_->selectKind = [section](int kind) { section->SelectKind(kind); };
        if (BeamDiagram* diagram = area->diagram()) {
            view_->redrawStoredBeam = [diagram, &context](const BeamRecord&) {
                diagram->RedrawStoredBeam(context.state);
            };
            view_->clearDiagram = [diagram] { diagram->ClearDrawing(); };
        }
        if (LoadInput* loads = area->loads()) {
            view_->clearLoadFields = [loads] { loads->ClearLoadFields(); };
            view_->setLoadLines = [loads](const std::vector<std::string>& lines) { loads->SetLoadLines(lines); };
            view_->clearLoadList = [loads] { loads->ClearLoadList(); };
        }
    }
    view_->setCommandState = [&form](int state) { SetCommandState(&form, state); };
    commands_ = std::make_unique<BeamCommands>(context, *view_, &form);
    BeamCommands* c = commands_.get();

    if (QListWidget* list = form.beamList()) {
        // Every selection change is a click, by mouse or by the arrow keys; the
        // program's own selections are made with the signals blocked.
        connect(list, &QListWidget::currentRowChanged, this, [c](int row) { c->SwitchToBeam(row); });
    }
    connect(&form, &MainForm::addBeamRequested, this, [c] { c->AddBeam(); });
    connect(&form, &MainForm::deleteBeamRequested, this, [c] { c->DeleteBeam(); });
    connect(&form, &MainForm::clearInputRequested, this, [c] { c->ClearInputArea(); });
    connect(&form, &MainForm::moveBeamRequested, this, [c](int direction) { c->MoveBeam(direction); });
    connect(&form, &MainForm::reportRequested, this, [c] { c->RunBeamCommand(1); });
    connect(&form, &MainForm::changeRequested, this, [c] { c->RunBeamCommand(2); });
    connect(&form, &MainForm::beamCheckRequested, this, [c] { c->RunBeamCommand(3); });
    suggest_ = std::make_unique<SectionSuggestCommand>(context, *view_,
                                                       form.inputArea() ? &form.inputArea()->section() : nullptr, &form);
    connect(&form, &MainForm::sectionSuggestRequested, this, [this] { suggest_->Run(); });

    form.applyInputBeforeSave = [c] { return c->ApplyInputBeforeSave(); };
    form.afterProjectRead = [c] { c->ShowFirstBeamAfterRead(); };
    form.afterNewProject = [&context, c] {
        context.DetachedInputFlag = 0;
        context.SkipLoadStoreFlag = 0;
        c->ShowFirstBeamAfterRead();
    };
}

BeamListController::~BeamListController() = default;

}  // namespace zolk::ui
