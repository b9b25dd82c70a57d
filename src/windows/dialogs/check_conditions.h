// The 計算条件 dialog: the check options beyond the original rules, kept in the
// settings file (never in the project file).
#pragma once

#include <QDialog>

#include "shared/control_table.h"

namespace zolk {
class ProjectSession;
}

namespace zolk::ui {

class CheckConditions : public QDialog {
    Q_OBJECT
public:
    // Built and filled from session.checkOptions; centred over its owner.
    CheckConditions(QWidget* owner, ProjectSession& session);

    const ControlSet& controls() const { return controls_; }

private:
    void confirm();

    ProjectSession& session_;
    ControlSet controls_;
};

// Shows CheckConditions modally over `owner`.
void ShowCheckConditions(QWidget* owner, ProjectSession& session);

}  // namespace zolk::ui
