#include "editor/ui/command_state.h"

#include <QAction>
#include <QListWidget>
#include <QWidget>

namespace zolk::ui {

void SetCommandState(QWidget* anyWidget, int state) {
    if (!anyWidget) return;
    QWidget* window = anyWidget->window();
    const auto enable = [&](const char* name, bool on) {
        if (auto* w = window->findChild<QWidget*>(QLatin1String(name))) w->setEnabled(on);
    };
    const auto enableAction = [&](const char* name, bool on) {
        if (auto* a = window->findChild<QAction*>(QLatin1String(name))) a->setEnabled(on);
    };
    bool loadCommands = false;
    if (state == InputState) {
        const auto* list = window->findChild<QListWidget*>(QStringLiteral("List2"));
        loadCommands = list && list->count() > 0;
    }
    enable("Command5_1", loadCommands);
    enable("Command5_3", loadCommands);
    enable("Label18", loadCommands);
    const bool beamCommands = state != InputState;
    for (const char* name : {"Command1_1", "Command1_2", "Command1_3"}) enable(name, beamCommands);
    enableAction("MenuJob_Go", beamCommands);
    enableAction("MenuJob_BuzaiCheck", beamCommands);
}

}  // namespace zolk::ui
