// The About window: the program's name, purpose, version and picture.
#pragma once

#include <QDialog>
#include <QString>

namespace zolk::ui {

// "Ver." major "." minor "." revision, from the one version source.
QString VersionText();

class Tav_Ver : public QDialog {
    Q_OBJECT
public:
    explicit Tav_Ver(QWidget* owner);
};

// Opens Tav_Ver modally over `owner` (window-modal, deleted when closed) and
// returns at once; the window is the owner's child named "Tav_Ver".
Tav_Ver* ShowTavVer(QWidget* owner);

}  // namespace zolk::ui
