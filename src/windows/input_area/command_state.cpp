/*
 * Finds the controls by object name in the window that holds the given widget, so any widget of
 * that window will do, and a name not found is skipped.
 */
#include "input_area/command_state.h"

#include <QAction>
#include <QListWidget>
#include <QWidget>

#include "session/project_session.h"

namespace zolk::ui {

void SetCommandState(QWidget* anyWidget, int state, const ProjectSession& session) {
    if (!anyWidget) return;
    QWidget* window = anyWidget->window();
    const auto enable = [&](const char* name, bool on) {
        if (auto* w = window->findChild<QWidget*>(QLatin1String(name))) w->setEnabled(on);
    };
    const auto enableAction = [&](const char* name, bool on) {
        if (auto* a = window->findChild<QAction*>(QLatin1String(name))) a->setEnabled(on);
    };
    bool loadCommands = false;
    // In the beam state the list is not even looked at, so the load commands go off however many
    // lines it has.
    if (state != BeamState) {
        const auto* list = window->findChild<QListWidget*>(QStringLiteral("List2"));
        loadCommands = list && list->count() > 0;
    }
    enable("Command5_1", loadCommands);
    enable("Command5_3", loadCommands);
    // The hint tells how to get the locked commands back: only while they are locked.
    enable("Label18", loadCommands && state == InputState);
    // The session decides on the beam commands and is told only whether a load is being edited;
    // states 1 and 2 are the same to it.
    const EnabledCommands allowed = session.Enabled(state == InputState);
    enable("Command1_1", allowed.report);
    enable("Command1_2", allowed.change);
    enable("Command1_3", allowed.check);
    enableAction("MenuJob_Go", allowed.report);
    enableAction("MenuJob_BuzaiCheck", allowed.check);
}

}  // namespace zolk::ui
