/*
 * Ends the process at the first paint of the main window, for timing. Both functions install the
 * same event filter; the value of the environment variable decides which of them does so, and the
 * other returns at once.
 */
#include "main_window/startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace zolk::ui {

namespace {

class FirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint) {
            // More paints can arrive before the timer fires; the flag keeps it to one timer.
            done_ = true;
            // After this paint has finished, not inside it.
            QTimer::singleShot(0, [] {
                std::fputs("shown\n", stdout);
                // _Exit does not flush stdio buffers, so without this the line could be lost.
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

}  // namespace

void WatchStartupProbe(QWidget* mainWindow) {
    if (!mainWindow || qEnvironmentVariableIsEmpty("ZOLKTAV_STARTUP_PROBE")) return;
    if (qgetenv("ZOLKTAV_STARTUP_PROBE") == "opened") return;
    mainWindow->installEventFilter(new FirstPaint(mainWindow));
}

void WatchStartupProbeAfterOpen(QWidget* mainWindow) {
    if (!mainWindow || qgetenv("ZOLKTAV_STARTUP_PROBE") != "opened") return;
    mainWindow->installEventFilter(new FirstPaint(mainWindow));
    // The window may already be painted by now, so a new paint is requested.
    mainWindow->update();
}

}  // namespace zolk::ui
