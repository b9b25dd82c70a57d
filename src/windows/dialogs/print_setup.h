// The print settings dialog: report heading and page numbering of the project.
#pragma once

#include <QDialog>

#include "shared/control_table.h"

class QButtonGroup;

namespace zolk {
class ProjectSession;
}

namespace zolk::ui {


class PrintSetup : public QDialog {
    Q_OBJECT
public:
    // Built and filled from the project settings of `session`; centred on the screen.
    PrintSetup(QWidget* owner, ProjectSession& session);

    const ControlSet& controls() const { return controls_; }

private:
    void buildWindow();
    void fillFromSettings();
    void applyPageNumberRule();
    void confirm();

    ProjectSession& session_;
    ControlSet controls_;
    QButtonGroup* numbering_ = nullptr;  // Option1
};

// Shows PrintSetup modally over `owner`.
void ShowPrintSetup(QWidget* owner, ProjectSession& session);

}  // namespace zolk::ui
