/*
 * Enlarges a window's content in proportion to the room it gets. The constructor records the
 * geometry and font of each widget it places, and SetScale computes every placement from these
 * records, so rounding does not build up over many resizes. Follow watches the room and refits on
 * its resize; the same event filter notices when the program moves a recorded widget and updates
 * its record. The scale is also left on the content as a property, where the functions at the end
 * find it.
 */
#include "shared/content_scaler.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zolk::ui {
namespace {

constexpr const char* kScaleProperty = "zolkContentScale";

// Composite controls place their own parts: only their own rectangle is ours.
bool PlacesItsOwnParts(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QTabWidget*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QLabel*>(w);
}

QRect Scaled(const QRect& r, double s) {
    // Edges rounded, not sizes, so that neighbours stay flush.
    const int left = static_cast<int>(std::lround(r.left() * s));
    const int top = static_cast<int>(std::lround(r.top() * s));
    // Uses left plus width because QRect::right() is one less. At 1.5, neighbours 0 to 5 and 5 to
    // 10 become 0 to 8 and 8 to 15; rounding the width 5 to 8 for both would make them overlap.
    const int right = static_cast<int>(std::lround((r.left() + r.width()) * s));
    const int bottom = static_cast<int>(std::lround((r.top() + r.height()) * s));
    return {left, top, right - left, bottom - top};
}

QFont ScaledFont(const QFont& base, double s) {
    QFont f = base;
    // A font has either a point size or a pixel size, and the other one reads -1.
    if (base.pointSizeF() > 0) {
        f.setPointSizeF(base.pointSizeF() * s);
    } else if (base.pixelSize() > 0) {
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(base.pixelSize() * s))));
    }
    return f;
}

}  // namespace

// Takes the present size, font and positions as scale 1, so the content has to be complete by now;
// widgets added later are not recorded. As a child of the content, the scaler is deleted with it.
ContentScaler::ContentScaler(QWidget* content)
    : QObject(content), content_(content), baseSize_(content->size()), baseFont_(content->font()) {
    content->setProperty(kScaleProperty, 1.0);
    Collect(content);
}

void ContentScaler::Collect(QWidget* parent) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow()) continue;
        // Widgets in a layout are the layout's to place; their children may be ours.
        if (!parent->layout()) {
            Placed p{w, w->geometry(), w->font(), w->geometry()};
            placed_.insert(w, p);
            w->installEventFilter(this);
        }
        if (!PlacesItsOwnParts(w)) Collect(w);
    }
}

double ContentScaler::FitTo(const QSize& room) {
    if (baseSize_.isEmpty()) return scale_;
    // The tighter direction decides, and the scale does not go below 1. Content of 800x600 in a
    // room of 1000x700 gives 1.1667, rounded down to 1.165 so that it still fits.
    const double s = std::min(room.width() / double(baseSize_.width()), room.height() / double(baseSize_.height()));
    // A quarter-percent grain: a resize by one pixel need not place every control again.
    const double stepped = std::floor(std::max(1.0, s) * 400.0) / 400.0;
    SetScale(stepped);
    return scale_;
}

void ContentScaler::SetScale(double scale) {
    if (!content_ || scale <= 0 || scale == scale_) return;
    scale_ = scale;
    // Placing the widgets sends move, resize and font events to the filter below; the flag keeps
    // them from being taken for changes by the program.
    applying_ = true;
    content_->setProperty(kScaleProperty, scale);
    content_->setFixedSize(Scaled(QRect(QPoint(0, 0), baseSize_), scale).size());
    content_->setFont(ScaledFont(baseFont_, scale));
    for (auto it = placed_.begin(); it != placed_.end();) {
        // The widget has been deleted since it was recorded.
        if (!it->widget) {
            it = placed_.erase(it);
            continue;
        }
        Apply(*it);
        ++it;
    }
    applying_ = false;
}

void ContentScaler::Apply(Placed& p) {
    p.applied = Scaled(p.base, scale_);
    p.widget->setGeometry(p.applied);
    // Fonts of their own only where the widget had one; others inherit the scaled one.
    if (p.widget->testAttribute(Qt::WA_SetFont)) p.widget->setFont(ScaledFont(p.baseFont, scale_));
}

// Replaces the room watched so far; null only stops watching. The first fit is made at once,
// without waiting for a resize.
void ContentScaler::Follow(QWidget* room) {
    if (room_) room_->removeEventFilter(this);
    room_ = room;
    if (!room) return;
    room->installEventFilter(this);
    FitTo(room->size());
}

bool ContentScaler::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == room_ && type == QEvent::Resize) {
        FitTo(room_->size());
        return QObject::eventFilter(watched, event);
    }
    if (!applying_ && (type == QEvent::Move || type == QEvent::Resize)) {
        auto it = placed_.find(static_cast<QWidget*>(watched));
        if (it != placed_.end() && it->widget && it->widget->geometry() != it->applied) {
            // Moved by the program: in scaled coordinates, kept in proportion from now on.
            const QRect now = it->widget->geometry();
            const double s = scale_;
            // Converts back to scale 1: at scale 1.25 a control moved to x = 100 gets the base 80,
            // and at 1.5 it will stand at 120.
            it->base = QRect(static_cast<int>(std::lround(now.x() / s)), static_cast<int>(std::lround(now.y() / s)),
                             static_cast<int>(std::lround(now.width() / s)),
                             static_cast<int>(std::lround(now.height() / s)));
            it->applied = now;
        }
    }
    if (!applying_ && type == QEvent::FontChange) {
        auto it = placed_.find(static_cast<QWidget*>(watched));
        // baseFont is the unscaled font, so a new font is recorded only while the scale is 1.
        if (it != placed_.end() && it->widget && it->widget->testAttribute(Qt::WA_SetFont) && scale_ == 1.0) {
            it->baseFont = it->widget->font();
        }
    }
    return QObject::eventFilter(watched, event);
}

// The nearest marked ancestor decides, the widget itself included.
double ContentScale(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kScaleProperty);
        if (v.isValid()) return v.toDouble();
    }
    return 1.0;
}

double WindowContentScale(const QWidget* window) {
    if (!window) return 1.0;
    double scale = ContentScale(window);
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const QVariant v = w->property(kScaleProperty);
        // Child dialogs are found among the descendants too, but belong to another window and do
        // not count.
        if (v.isValid() && w->window() == window) scale = std::max(scale, v.toDouble());
    }
    return std::max(1.0, scale);
}

QFont ScaledContentFont(const QFont& base, double scale) { return ScaledFont(base, scale); }

}  // namespace zolk::ui
