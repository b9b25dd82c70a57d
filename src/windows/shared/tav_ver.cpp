/*
 * Builds a fixed-size window with the program's name and version from a table of controls and
 * shows it without blocking the caller. BuildControls turns the table into widgets, and the
 * constructor then fetches some of them by name to set fonts, version text, picture and the OK
 * action. The names in kControls and in those get calls must therefore agree.
 */
#include "shared/tav_ver.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "shared/control_table.h"
#include "shared/qt_text.h"
#include "shared/window_helpers.h"
#include "model/version.h"

namespace zolk::ui {

namespace {

// Label1_1 and Image1 have empty captions because the constructor fills them.
const ControlSpec kControls[] = {
    {"Frame1", ControlKind::Frame, "", 60, 0, 6435, 2475},
    {"Label1_2", ControlKind::Label, "鉄骨Ｈ形鋼梁断面算定プログラム", 720, 240, 2565, 180, "Frame1"},
    {"Label1_0", ControlKind::Label, "ZOLK-Tav／鉄骨梁断面算定", 720, 480, 4860, 360, "Frame1"},
    // Wider than 825: "Ver.2.0.2" in IPA Gothic bold needs it.
    {"Label1_1", ControlKind::Label, "", 4560, 840, 1245, 225, "Frame1"},
    {"Label1_3", ControlKind::Label, "for Linux", 3780, 1080, 2445, 225, "Frame1"},
    {"Image1", ControlKind::Label, "", 90, 1620, 780, 780, "Frame1"},
    {"Command1", ControlKind::Button, "OK", 5280, 2100, 1095, 315, "Frame1"},
};

QFont NamedFont(const char* family, double points, bool bold) {
    QFont font(QString::fromUtf8(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

QString VersionText() {
    return Q(VersionLabel());
}

Tav_Ver::Tav_Ver(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("Tav_Ver"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(TwipsToPixels(6540), TwipsToPixels(2535));
    ControlSet controls;
    BuildControls(this, kControls, controls);
    controls.get<QLabel>(QStringLiteral("Label1_0"))->setFont(NamedFont("ＭＳ Ｐ明朝", 18, true));
    auto* version = controls.get<QLabel>(QStringLiteral("Label1_1"));
    version->setFont(NamedFont("ＭＳ ゴシック", 11.25, true));
    version->setText(VersionText());
    controls.get<QLabel>(QStringLiteral("Label1_3"))->setFont(NamedFont("ＭＳ Ｐ明朝", 11.25, false));
    auto* image = controls.get<QLabel>(QStringLiteral("Image1"));
    // The label stretches its pixmap to its own size, so the 128 by 128 asked for below need not
    // match the table.
    image->setScaledContents(true);
    image->setAccessibleName(AppTitle());
    const QIcon icon = ProgramIcon();
    if (!icon.isNull()) image->setPixmap(icon.pixmap(QSize(128, 128)));
    auto* ok = controls.get<QPushButton>(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Has to follow BuildControls, since the hand pointer goes only to buttons that already exist.
    ApplyWindowConventions(this, AppTitle());
}

Tav_Ver* ShowTavVer(QWidget* owner) {
    auto* window = new Tav_Ver(owner);
    // Closing deletes the object, so the returned pointer must not be used after that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    window->show();
    if (owner) {
        // Centred on the screen, as the window has always opened.
        if (QScreen* screen = owner->screen()) {
            // Half the window's inner size is taken from the screen's centre. On a 1920 by 1080
            // screen at the origin the centre is (959, 539); the window of 436 by 169 has its own
            // at (217, 84), so it moves to (742, 455).
            window->move(screen->geometry().center() - window->rect().center());
        }
    }
    return window;
}

}  // namespace zolk::ui
