/*
 * Turns the rows of a control table into live widgets. BuildControls walks them in order, looks up
 * each row's parent in the control set, has MakeControl create the widget for its kind, then
 * names, places and registers it so that later rows can be put inside it. Qt parents own the
 * widgets; the set holds plain pointers.
 */
#include "shared/control_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "shared/accessibility.h"
#include "shared/window_helpers.h"

namespace zolk::ui {

// Does not return, so ControlSet::require can hand out its pointer as never null.
void MissingControl(const QString& name) { qFatal("control %s is missing from its window", qPrintable(name)); }


// Each value is converted by itself: at 15 twips per pixel, 1500 by 300 twips becomes 100 by 20
// pixels.
QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

namespace {

QWidget* MakeControl(const ControlSpec& spec, QWidget* parent) {
    const QString caption = QString::fromUtf8(spec.caption);
    switch (spec.kind) {
    case ControlKind::Label: return new QLabel(caption, parent);
    case ControlKind::TextBox: {
        auto* box = new QLineEdit(parent);
        // A line edit has no caption of its own, so the text goes to assistive technology.
        box->setAccessibleName(caption);
        return box;
    }
    case ControlKind::Button: return new QPushButton(caption, parent);
    case ControlKind::Option: return new QRadioButton(caption, parent);
    case ControlKind::Check: return new QCheckBox(caption, parent);
    case ControlKind::Combo: {
        auto* combo = new CaptionedComboBox(parent);
        combo->setAccessibleName(caption);
        return combo;
    }
    case ControlKind::List: {
        auto* list = new QListWidget(parent);
        list->setAccessibleName(caption);
        return list;
    }
    case ControlKind::Frame: return new CaptionedGroupBox(caption, parent);
    case ControlKind::Panel: {
        auto* panel = new QWidget(parent);
        if (!caption.isEmpty()) panel->setAccessibleName(caption);
        return panel;
    }
    }
    return nullptr;
}

}  // namespace

void BuildControls(QWidget* root, std::span<const ControlSpec> table, ControlSet& set) {
    for (const ControlSpec& spec : table) {
        QWidget* parent = root;
        if (spec.parent && *spec.parent) {
            // An unknown name stops a build with asserts; without them the control lands under
            // root.
            parent = set.widget(QString::fromLatin1(spec.parent));
            Q_ASSERT_X(parent, "BuildControls", spec.parent);
            if (!parent) parent = root;
        }
        QWidget* control = MakeControl(spec, parent);
        // Must come before add(), which keys the control by its objectName.
        control->setObjectName(QString::fromLatin1(spec.name));
        control->setGeometry(TwipsRect(spec.left, spec.top, spec.width, spec.height));
        if (spec.tooltip && *spec.tooltip) control->setToolTip(QString::fromUtf8(spec.tooltip));
        set.add(control);
    }
}

}  // namespace zolk::ui
