// The 計算条件 dialog: the check options beyond the original rules. OK gives
// them to every beam of the project and to new beams, and keeps them in the
// settings file as the choice for new projects.
#pragma once

#include <QDialog>

#include "session/project_session.h"
#include "shared/control_table.h"

namespace zolk::ui {

class CheckConditions : public QDialog {
    Q_OBJECT
public:
    // Built and filled from the project's check options; centred over its owner.
    CheckConditions(QWidget* owner, ProjectSession& session);

    const ControlSet& controls() const { return controls_; }
    // What OK changed; nothing after キャンセル.
    const Changes& changes() const { return changes_; }

private:
    void confirm();

    ProjectSession& session_;
    ControlSet controls_;
    Changes changes_;
};

// Shows CheckConditions modally over `owner`.
// What the project's change of options changed (the beams, the title), for the main window to show.
Changes ShowCheckConditions(QWidget* owner, ProjectSession& session);

}  // namespace zolk::ui
