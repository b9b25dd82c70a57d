/*
 * Supplies Qt with accessible interfaces for the project's combo boxes, group boxes and plain
 * top-level windows. InstallAccessibility registers Factory, which Qt then asks by class name; a
 * null answer leaves the widget to Qt's other interfaces. The interfaces keep no state and read
 * the widget at each query. SetValueLabelText works apart from this, through the label's ordinary
 * accessible name.
 */
#include "shared/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>

namespace zolk::ui {
namespace {

QString WithoutAccessKey(QString text) {
    // "&&" is a shown "&"; a single "&" marks the access key.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

class ComboInterface : public QAccessibleWidget {
public:
    explicit ComboInterface(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

    QString current() const {
        if (combo()->isEditable() && combo()->lineEdit()) return combo()->lineEdit()->text();
        return combo()->currentText();
    }

    // The name joins caption and trimmed entry and falls back to whichever of the two is there;
    // the value is the entry untrimmed.
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            const QString caption = combo()->accessibleName();
            const QString entry = current().trimmed();
            if (caption.isEmpty()) return entry;
            return entry.isEmpty() ? caption : caption + QLatin1Char(' ') + entry;
        }
        case QAccessible::Value: return current();
        default: return QAccessibleWidget::text(t);
        }
    }

    // The list that drops down, and the typing box of an editable combo.
    int childCount() const override { return combo()->isEditable() && combo()->lineEdit() ? 2 : 1; }
    // The numbering has to agree with childCount and indexOfChild: 0 is the list, 1 the typing
    // box, which exists only while the combo is editable.
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && childCount() == 2) return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == combo()->view()) return 0;
        if (childCount() == 2 && child->object() == combo()->lineEdit()) return 1;
        return -1;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view() && combo()->view()->isVisible();
        s.editable = combo()->isEditable();
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        // Both actions toggle the list, going by whether it is visible now, the same test that
        // sets the expanded state.
        if (name == showMenuAction() || name == pressAction()) {
            if (combo()->view() && combo()->view()->isVisible()) {
                combo()->hidePopup();
            } else {
                combo()->showPopup();
            }
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

class GroupInterface : public QAccessibleWidget {
public:
    explicit GroupInterface(QGroupBox* group) : QAccessibleWidget(group, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        const auto* group = static_cast<QGroupBox*>(widget());
        // An accessible name set on the group wins over its title. The description likewise falls
        // back to the tooltip when none is set.
        if (t == QAccessible::Name) {
            return group->accessibleName().isEmpty() ? WithoutAccessKey(group->title()) : group->accessibleName();
        }
        if (t == QAccessible::Description && group->accessibleDescription().isEmpty()) return group->toolTip();
        return QAccessibleWidget::text(t);
    }
};

// Qt asks with the widget's own class name first and then with those of its base classes, so a
// class derived from one of the two captioned ones is served as well. The name match is what makes
// the static casts valid.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("zolk::ui::CaptionedComboBox")) {
        return new ComboInterface(static_cast<QComboBox*>(widget));
    }
    if (className == QLatin1String("zolk::ui::CaptionedGroupBox")) {
        return new GroupInterface(static_cast<QGroupBox*>(widget));
    }
    // One of our windows made of a plain widget (the report window): a window,
    // so that assistive technology lists it.
    if (className == QLatin1String(object->metaObject()->className()) && className.startsWith(QLatin1String("zolk::")) &&
        widget->windowType() == Qt::Window && !qobject_cast<QDialog*>(widget) && !qobject_cast<QMainWindow*>(widget)) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    // Later calls return at once, so the factory is registered a single time.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(&Factory);
}

void SetValueLabelText(QLabel* label, const QString& caption, const QString& value) {
    if (!label) return;
    label->setText(value);
    const QString name = value.isEmpty() ? caption : caption + QLatin1Char(' ') + value;
    // Setting the same name again would tell assistive technology of a change that did not happen.
    if (label->accessibleName() != name) label->setAccessibleName(name);
}

}  // namespace zolk::ui
