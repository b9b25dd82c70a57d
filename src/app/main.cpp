// The windows program. The main window is not built yet: until then it says so.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMessageBox::information(nullptr, QString::fromUtf8("ZOLK-Tav /鉄骨梁断面算定"),
                             QString::fromUtf8("メインウィンドウはまだありません。\n"
                                               "zolktav-cli をお使いください。"));
    return 0;
}
