// What assistive technology reads on Linux, where Qt names a combo box after
// its current entry (ignoring its accessible name), a group box inside another
// after the outer caption, and a plain top-level widget a "filler". The control
// tables build the combo boxes and frames below; an accessibility factory gives
// them, and our plain top-level windows, interfaces that read as the screen shows.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QString>

class QLabel;

namespace zolk::ui {

// A combo box read as its caption (the accessible name) and its current entry:
// "断面 H-400x200x8x13x13"; the entry alone is its value.
class CaptionedComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};

// A frame read as its own caption, also when it sits in another frame.
class CaptionedGroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
};

// Installs the factory once; SetUpApplication calls it.
void InstallAccessibility();

// A label that shows a value: its text, and the accessible name "caption value",
// so a screen reader reads both ("曲げ応力度 σ 1.764"), not the caption alone.
void SetValueLabelText(QLabel* label, const QString& caption, const QString& value);

}  // namespace zolk::ui
