// A window laid out in twips that grows: the controls placed at their twips
// positions under a content widget are moved, sized and given fonts in
// proportion to the room the window gives the content, never below their own
// size (a small screen scrolls instead). Fonts are set in points, so text stays
// crisp at any scale; widgets that paint in logical coordinates (the beam
// diagram, the load pictures drawn at twice their size) follow their size.
//
// Controls the program moves while the content is scaled (the built-up row, the
// shown load picture) are taken in scaled coordinates; code that adds a twips
// offset to such a move multiplies it by ContentScale().
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QFont>
#include <QSize>

class QWidget;

namespace zolk::ui {

class ContentScaler : public QObject {
    Q_OBJECT
public:
    // `content` has its size at scale 1; its placed descendants are taken now.
    explicit ContentScaler(QWidget* content);

    // Scales to fit `room` (keeping the proportions), at least 1; returns the scale.
    double FitTo(const QSize& room);
    void SetScale(double scale);
    double scale() const { return scale_; }
    // Fits the content to `room` now and whenever `room` is resized.
    void Follow(QWidget* room);
    QSize baseSize() const { return baseSize_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        QPointer<QWidget> widget;
        QRect base;      // geometry at scale 1
        QFont baseFont;  // font at scale 1
        QRect applied;   // geometry last set by us
    };
    void Collect(QWidget* parent);
    void Apply(Placed& p);

    QPointer<QWidget> content_;
    QPointer<QWidget> room_;
    QSize baseSize_;
    QFont baseFont_;
    double scale_ = 1.0;
    bool applying_ = false;
    QHash<QWidget*, Placed> placed_;
};

// The scale of the content `widget` sits in (1 outside a scaled content).
double ContentScale(const QWidget* widget);

// The largest scale of a content in `window` (1 when it has none): a message
// box or question over a grown window takes it for its own text.
double WindowContentScale(const QWidget* window);

// `base` in a font `scale` times its size.
QFont ScaledContentFont(const QFont& base, double scale);

}  // namespace zolk::ui
