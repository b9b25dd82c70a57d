/*
 * Brings a window back to its stored geometry and stores it again when the window closes or hides.
 * RememberWindowPlace tries the INI value first, falls back to a centred first size, and then
 * attaches a PlaceKeeper that writes under the same key. ComfortableSize can supply that first
 * size, and WindowPlaceFile the path.
 */
#include "shared/window_place.h"

#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

#include "common/program_paths.h"

namespace zolk::ui {
namespace {

class PlaceKeeper : public QObject {
public:
    PlaceKeeper(QWidget* window, QString file, QString key)
        : QObject(window), window_(window), file_(std::move(file)), key_(std::move(key)) {
        window->installEventFilter(this);
    }

    void Save() const {
        // With an empty file name nothing is remembered, and the window still works.
        if (!window_ || file_.isEmpty()) return;
        QSettings settings(file_, QSettings::IniFormat);
        settings.setValue(key_ + QStringLiteral("/geometry"), window_->saveGeometry());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // An ordinary close saves twice, at Close and at Hide; the later value replaces the
        // earlier.
        if (watched == window_ && (event->type() == QEvent::Close || event->type() == QEvent::Hide)) Save();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> window_;
    QString file_;
    QString key_;
};

}  // namespace

QString WindowPlaceFile(const QString& settingsPath) {
    if (settingsPath.isEmpty()) return {};
    // For /a/b.ini this gives /a/ followed by WindowPlaceFileName.
    return QFileInfo(settingsPath).absolutePath() + QLatin1Char('/') + QString::fromUtf8(WindowPlaceFileName);
}

QSize ComfortableSize(const QWidget* window, const QSize& base, const QSize& extra) {
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? ComfortableSize(screen->availableGeometry(), base, extra) : base + extra;
}

QSize ComfortableSize(const QRect& room, const QSize& base, const QSize& extra) {
    if (base.isEmpty() || room.isEmpty()) return base + extra;
    // The 60 % includes the extra room. With a base of 800 x 600 and an extra of 0 x 60, a room
    // 1440 high leaves 864 - 60 = 804, which passes the limit of 750; the width becomes 1072 and
    // the result 1072 x 864. A room 1080 high leaves 588, so the result is 800 x 660.
    int height = static_cast<int>(room.height() * 0.6) - extra.height();
    // Only a large screen gives a larger window: a growth of less than a quarter
    // is not worth blurring the layout's own size (1280 x 1024 keeps it).
    if (height < base.height() * 5 / 4) return base + extra;
    int width = static_cast<int>(static_cast<double>(height) * base.width() / base.height());
    if (width + extra.width() > room.width()) {
        // Too wide, so the width leads: a room of 1000 x 2000 with a base of 800 x 600 and no
        // extra first gives 1600 x 1200, then 1000 x 750. Neither side goes below the base.
        width = std::max(base.width(), room.width() - extra.width());
        height = std::max(base.height(), static_cast<int>(static_cast<double>(width) * base.height() / base.width()));
    }
    return QSize(width, height) + extra;
}

void RememberWindowPlace(QWidget* window, const QString& file, const QString& key, const QSize& firstSize) {
    if (!window) return;
    bool restored = false;
    if (!file.isEmpty()) {
        QSettings settings(file, QSettings::IniFormat);
        const QByteArray geometry = settings.value(key + QStringLiteral("/geometry")).toByteArray();
        // Data that Qt cannot read counts as not restored and leads to the first size.
        restored = !geometry.isEmpty() && window->restoreGeometry(geometry);
    }
    if (!restored && firstSize.isValid()) {
        window->resize(firstSize);
        if (const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
            // Before the first showing the frame's size may not be final, so the box to centre is
            // at least firstSize.
            QRect frame(QPoint(0, 0), window->frameGeometry().size().expandedTo(firstSize));
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
    }
    // The window owns the keeper and deletes it. Each call adds another one, so one call per
    // window is enough.
    new PlaceKeeper(window, file, key);
}

}  // namespace zolk::ui
