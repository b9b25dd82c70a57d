// The application a window benchmark runs in: offscreen unless a platform is
// given, set up as the program sets itself up, made on first use.
#pragma once

#include <QApplication>
#include <QtGlobal>

#include "main_window/ui_setup.h"

namespace zolk::bench {

inline QApplication& WindowBenchApp() {
    static int argc = 1;
    static char name[] = "window_bench";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    static bool once = [] {
        ui::SetUpApplication(app);
        return true;
    }();
    (void)once;
    return app;
}

}  // namespace zolk::bench
