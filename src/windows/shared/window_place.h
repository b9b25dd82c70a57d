// The size and place of a window that grows, kept between runs in a small INI
// file beside the program's settings file (the settings file itself keeps the
// layout the original program reads).
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace zolk::ui {

// The file of the window places for the settings file `settingsPath`.
QString WindowPlaceFile(const QString& settingsPath);

// Gives `window` its remembered place under `key`, or on a first start `firstSize`
// centred on its screen; remembers the place whenever the window is closed or hidden.
void RememberWindowPlace(QWidget* window, const QString& file, const QString& key, const QSize& firstSize);

// A first size for a window whose content is `base` at scale 1: about 60 % of the
// screen's height in the content's proportions, never beyond the screen; `base`
// itself unless that is at least a quarter larger (a large screen). `extra` is the room the frame, menu and toolbar take.
QSize ComfortableSize(const QRect& screenRoom, const QSize& base, const QSize& extra);
// The same on the window's screen (the available part of it).
QSize ComfortableSize(const QWidget* window, const QSize& base, const QSize& extra);

}  // namespace zolk::ui
