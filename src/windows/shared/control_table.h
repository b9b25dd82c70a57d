// Windows that are tables of controls at twips positions are built from a table
// in code: one row per control, the way the layout tables read, so a caption or
// a box is checked or moved in one place.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <span>

namespace zolk::ui {

enum class ControlKind {
    Label,    // QLabel
    TextBox,  // QLineEdit
    Button,   // QPushButton
    Option,   // QRadioButton
    Check,    // QCheckBox
    Combo,    // QComboBox
    List,     // QListWidget
    Frame,    // QGroupBox (caption may be empty)
    Panel,    // plain QWidget (picture boxes, tab pages)
};

struct ControlSpec {
    const char* name;  // control name; an element of a control array has its index joined by "_"
    ControlKind kind;
    const char* caption;  // shown caption; for boxes, combos and lists the accessible name
    int left, top, width, height;  // twips, relative to the parent
    const char* parent = "";      // name of the containing control; "" is the root
    const char* tooltip = "";
};

// Stops the program: a control the code names is not in its window.
[[noreturn]] void MissingControl(const QString& name);

// The controls of a window by control name.
class ControlSet {
public:
    QWidget* widget(const QString& name) const { return controls_.value(name, nullptr); }
    template <class T>
    T* get(const QString& name) const {
        return qobject_cast<T*>(widget(name));
    }
    // The control a window cannot do without: a missing name is a fault of the
    // program, found at its start, never skipped.
    template <class T>
    T* require(const QString& name) const {
        T* control = get<T>(name);
        if (!control) MissingControl(name);
        return control;
    }
    void add(QWidget* control) { controls_.insert(control->objectName(), control); }
    const QHash<QString, QWidget*>& all() const { return controls_; }

private:
    QHash<QString, QWidget*> controls_;
};

// Creates every control of the table under `root` (or under the named parent,
// which must come earlier in the table or be in `set` already), sets its
// objectName, caption, geometry, tooltip and accessible name, and adds it to `set`.
void BuildControls(QWidget* root, std::span<const ControlSpec> table, ControlSet& set);

// The twips rectangle in device-independent pixels (15 twips per pixel).
QRect TwipsRect(int left, int top, int width, int height);

}  // namespace zolk::ui
