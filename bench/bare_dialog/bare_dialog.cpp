// The yardstick of a click as a user sees it: a bare main window with one
// button where the program has 計算書, which opens a bare dialog with a label
// where the program opens its report window (85 % of the screen, centred).
// Esc closes the dialog. bench/click_to_still.py clicks both the same way.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare dialog yardstick"));
    window.resize(688, 575);
    auto* button = new QPushButton(QStringLiteral("計算書"), &window);
    button->setGeometry(455, 484, 70, 34);
    QObject::connect(button, &QPushButton::clicked, &window, [&window] {
        QDialog dialog(&window);
        dialog.setWindowTitle(QStringLiteral("bare dialog yardstick"));
        new QLabel(QStringLiteral("計算書"), &dialog);
        if (QScreen* screen = window.screen()) {
            const QRect all = screen->geometry();
            dialog.resize(all.width() * 85 / 100, all.height() * 85 / 100);
            dialog.move(all.center() - dialog.rect().center());
        }
        dialog.exec();
    });
    if (QScreen* screen = window.screen()) window.move(screen->geometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
