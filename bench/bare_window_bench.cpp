// The yardstick of the start-up time: a bare QMainWindow with a label. With
// ZOLKTAV_STARTUP_PROBE set it writes "shown" after its first paint and
// leaves, as the program does; without, it stays (bench/spawn_to_still.py).
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint) {
            done_ = true;
            QTimer::singleShot(0, [] {
                std::fputs("shown\n", stdout);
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

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("鉄骨梁断面算定"), &window));
    window.resize(800, 600);
    if (!qEnvironmentVariableIsEmpty("ZOLKTAV_STARTUP_PROBE")) window.installEventFilter(new FirstPaint(&window));
    window.show();
    return app.exec();
}
