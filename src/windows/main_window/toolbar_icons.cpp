/*
 * Draws toolbar pictures as vectors through a QIconEngine, so no image files are needed.
 * ToolbarIcon wraps an engine for one picture in a QIcon; Qt then calls paint, or pixmap, which
 * runs paint on a transparent pixmap. paint maps the 16 x 16 grid to the target rectangle and
 * hands the painter to the matching Draw function.
 */
#include "main_window/toolbar_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace zolk::ui {

namespace {

// Every picture is drawn on a 16 x 16 grid and scaled to the size asked for.
void DrawNewSheet(QPainter& p) {
    QPainterPath sheet;
    // A line at 1.5 with a pen 1 wide covers 1 to 2 on the grid, which is one full pixel row at
    // size 16.
    sheet.moveTo(3, 1.5);
    sheet.lineTo(10, 1.5);
    sheet.lineTo(13, 4.5);
    sheet.lineTo(13, 14.5);
    sheet.lineTo(3, 14.5);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    // The path is left open: the fill closes it by itself, while the pen draws just the two inner
    // edges. The slanted edge is already there from the sheet.
    QPainterPath fold;
    fold.moveTo(10, 1.5);
    fold.lineTo(10, 4.5);
    fold.lineTo(13, 4.5);
    p.setBrush(QColor(210, 210, 210));
    p.drawPath(fold);
    p.setPen(QPen(QColor(120, 150, 200), 1));
    for (double y : {7.5, 9.5, 11.5}) p.drawLine(QPointF(5, y), QPointF(11, y));
}

void DrawOpenFolder(QPainter& p) {
    p.setPen(QPen(QColor(120, 90, 20), 1));
    QPainterPath back;
    back.moveTo(1.5, 3.5);
    back.lineTo(5.5, 3.5);
    back.lineTo(7, 5);
    back.lineTo(12.5, 5);
    back.lineTo(12.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    p.setBrush(QColor(230, 190, 80));
    p.drawPath(back);
    // Drawn after the back so that it covers it. Both share the bottom corners, and the front's
    // top edge leans out to x = 15.
    QPainterPath front;
    front.moveTo(1.5, 13.5);
    front.lineTo(4, 7.5);
    front.lineTo(15, 7.5);
    front.lineTo(12.5, 13.5);
    front.closeSubpath();
    p.setBrush(QColor(250, 215, 110));
    p.drawPath(front);
}

void DrawSaveDisk(QPainter& p) {
    p.setPen(QPen(QColor(30, 40, 90), 1));
    p.setBrush(QColor(60, 90, 170));
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(12.5, 1.5);
    body.lineTo(14.5, 3.5);
    body.lineTo(14.5, 14.5);
    body.lineTo(1.5, 14.5);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(60, 90, 170));
    // The small slot is filled without an outline; the pen has to be set again for the label
    // below.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(9, 2.5, 1.5, 3));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(30, 40, 90), 1));
    p.drawRect(QRectF(3.5, 9.5, 9, 5));
}

class PictureEngine : public QIconEngine {
public:
    explicit PictureEngine(ToolbarPicture picture) : picture_(picture) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // For a 32 x 32 rectangle the factor is 2, so pens of width 1 become 2 pixels wide as
        // well. Width and height scale separately.
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        if (mode == QIcon::Disabled) painter->setOpacity(0.4);
        switch (picture_) {
        case ToolbarPicture::NewSheet: DrawNewSheet(*painter); break;
        case ToolbarPicture::OpenFolder: DrawOpenFolder(*painter); break;
        case ToolbarPicture::SaveDisk: DrawSaveDisk(*painter); break;
        }
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pm(size);
        // A new QPixmap has undefined content, so it must be filled before the picture is drawn on
        // it.
        pm.fill(Qt::transparent);
        QPainter painter(&pm);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }
    QIconEngine* clone() const override { return new PictureEngine(picture_); }

private:
    ToolbarPicture picture_;
};

}  // namespace

// The QIcon takes ownership of the engine.
QIcon ToolbarIcon(ToolbarPicture picture) { return QIcon(new PictureEngine(picture)); }

}  // namespace zolk::ui
