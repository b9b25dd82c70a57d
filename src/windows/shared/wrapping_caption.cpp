/*
 * Draws a push button's caption on several lines when one line is too wide. WrapCaption attaches
 * an event filter that acts on paint events: a caption that fits is left to the button, otherwise
 * the filter paints frame, text and focus mark itself and stops the event.
 */
#include "shared/wrapping_caption.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace zolk::ui {

namespace {

// Paints the button's frame through the style and the caption word-wrapped.
class CaptionWrapper : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || event->type() != QEvent::Paint) return false;
        const QFontMetrics metrics(button->font());
        const QString text = button->text();
        const int room = button->width() - 6;
        // The mnemonic's & is not drawn, so it is left out of the measuring. A button 80 wide has
        // room for 74: a caption of 74 is left to the button, one of 75 is wrapped.
        if (metrics.horizontalAdvance(QString(text).remove(QLatin1Char('&'))) <= room) return false;
        QStylePainter painter(button);
        QStyleOptionButton option;
        option.initFrom(button);
        option.features = QStyleOptionButton::None;
        if (button->isDown()) option.state |= QStyle::State_Sunken;
        if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
        if (!button->isFlat() && !button->isDown()) option.state |= QStyle::State_Raised;
        // Only the bevel is asked of the style; the whole button control would draw its label too.
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        QRect area = button->rect().adjusted(2, 1, -2, -1);
        painter.setPen(button->palette().color(button->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                               QPalette::ButtonText));
        // Lines break at the caption's blanks; a part still too wide wraps as Qt wraps.
        QString lines = text.simplified();
        // Runs of blanks are already single here, so two blanks in a row make one break and no
        // empty line.
        lines.replace(QLatin1Char(' '), QLatin1Char('\n'));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, lines);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.initFrom(button);
            focus.rect = button->rect().adjusted(3, 3, -3, -3);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
        // Keeps the button's own painting from covering what was drawn here.
        return true;
    }
};

}  // namespace

void WrapCaption(QPushButton* button) {
    if (!button) return;
    // The button owns its filter, which is deleted with it.
    button->installEventFilter(new CaptionWrapper(button));
}

}  // namespace zolk::ui
