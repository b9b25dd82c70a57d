// The start-up benchmark's probe: with ZOLKTAV_STARTUP_PROBE set, the program
// writes "shown" to stdout as soon as the main window is first painted and
// leaves again, so a script can time process start to window shown. With
// ZOLKTAV_STARTUP_PROBE=opened it waits for the first paint after the project
// named on the command line has been read.
#pragma once

class QWidget;

namespace zolk::ui {

void WatchStartupProbe(QWidget* mainWindow);
void WatchStartupProbeAfterOpen(QWidget* mainWindow);

}  // namespace zolk::ui
