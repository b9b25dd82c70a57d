#include "input_area/field_behaviour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QSignalBlocker>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "common/ascii_digits.h"
#include "common/leading_number.h"
#include "shared/message_service.h"
#include "shared/qt_text.h"
#include "draft/input_check.h"

namespace zolk::ui {

struct FieldBehaviour::Field {
    QLineEdit* box = nullptr;
    FieldOptions options;
    FieldCheck check;
    std::function<void(const FocusMove&)> passed;
};

namespace {

// A focus that really moved; window activation and pop-ups only borrow it.
bool IsRealMove(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason: return true;
    default: return false;
    }
}

// The box's text without the blanks around it (blanks only, as the boxes were trimmed).
QString TrimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' ')) ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' ')) --end;
    return text.mid(begin, end - begin);
}

void SelectAllCaretAtStart(QLineEdit* box) {
    const int length = static_cast<int>(box->text().size());
    box->setSelection(length, -length);
}

// The delayed click of a shortcut (a button's own timer) runs, so that the
// timer stops, but without its signals and with the checked state kept.
void RunWithoutClick(QAbstractButton* button, QEvent* event) {
    QButtonGroup* group = button->group();
    QAbstractButton* checked = group ? group->checkedButton() : nullptr;
    const bool wasChecked = button->isChecked();
    const QSignalBlocker blockButton(button);
    const QSignalBlocker blockGroup(group);
    const QSignalBlocker blockChecked(checked);
    static_cast<QObject*>(button)->event(event);
    if (checked && !checked->isChecked()) checked->setChecked(true);
    if (!group && button->isChecked() != wasChecked) button->setChecked(wasChecked);
    button->setDown(false);
}

}  // namespace

void ShowCheckMessage(const QString& text) { ShowMessage(text, StyleOk, TitleHalf); }

void ShowInputMessage(int code) {
    const std::string text = InputMessageText(code);
    if (!text.empty()) ShowCheckMessage(Q(text));
}

FieldBehaviour::FieldBehaviour(const InputFill& fill, std::function<void()> edited, QObject* parent)
    : QObject(parent), fill_(fill), edited_(std::move(edited)) {}

FieldBehaviour::~FieldBehaviour() {
    for (auto it = fields_.begin(); it != fields_.end(); ++it) it.key()->removeEventFilter(this);
    if (cancelTarget_) cancelTarget_->removeEventFilter(this);
}

void FieldBehaviour::addField(QLineEdit* box, FieldOptions options, FieldCheck check,
                              std::function<void(const FocusMove&)> passed) {
    QWidget* watched = options.focusOwner ? options.focusOwner : box;
    if (!box || fields_.contains(watched)) return;
    auto field = std::make_shared<Field>();
    field->box = box;
    field->options = options;
    field->check = std::move(check);
    field->passed = std::move(passed);
    fields_.insert(watched, field);
    watched->installEventFilter(this);
    if (options.trackChanges) {
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!fill_.active() && edited_) edited_();
        });
    }
    if (!options.numberName.isEmpty()) {
        // "７．２" typed or pasted is 7.2: the box holds the ASCII form, as an
        // edit of its own that Ctrl+Z takes back. One character for one, so
        // the caret stays where it was.
        connect(box, &QLineEdit::textEdited, this, [box](const QString& text) {
            const QString ascii = Q(AsciiDigits(U8(text)));
            if (ascii == text || ascii.size() != text.size()) return;
            const int caret = box->cursorPosition();
            box->selectAll();
            box->insert(ascii);
            box->setCursorPosition(caret);
        });
    }
    connect(watched, &QObject::destroyed, this, [this, watched] { fields_.remove(watched); });
}

FieldBehaviour::Field* FieldBehaviour::fieldOf(QObject* object) const {
    const auto it = fields_.constFind(object);
    return it == fields_.constEnd() ? nullptr : it->get();
}

bool FieldBehaviour::TryReturnFocus(QWidget* control) {
    if (!control || !control->isVisible() || !control->isEnabled()) return false;
    if (control->focusPolicy() == Qt::NoFocus) return false;
    QWidget* window = control->window();
    if (!window || !window->isVisible()) return false;
    control->setFocus(Qt::OtherFocusReason);
    // A combo box's typing box has the focus through its combo.
    return window->focusWidget() == control || (control->focusProxy() && window->focusWidget() == control->focusProxy());
}

bool FieldBehaviour::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cancelTarget_ && watched != nullptr && !fields_.contains(watched)) {
        // The control whose click moved the focus away from a faulty box: its
        // click must not happen.
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (auto* button = qobject_cast<QAbstractButton*>(cancelTarget_)) button->setDown(false);
            return true;
        case QEvent::Timer:
            if (auto* button = qobject_cast<QAbstractButton*>(cancelTarget_)) {
                RunWithoutClick(button, event);
                return true;
            }
            return false;
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
                if (auto* button = qobject_cast<QAbstractButton*>(cancelTarget_)) button->setDown(false);
                return true;
            }
            break;
        default: break;
        }
        return false;
    }

    Field* field = fieldOf(watched);
    if (!field) return false;
    switch (event->type()) {
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (returning_ || !field->options.focusSteps) return false;
        // A box that gets the focus with the window (a message shown while the
        // previous box was left) is entered all the same, unless it is the box
        // whose text is saved: then the window only came back to it.
        if (!IsRealMove(reason) && field->box == savedBox_) return false;
        // Let the box take the focus first (it would select all on Tab), then
        // place the caret our way.
        static_cast<QObject*>(field->box)->event(event);
        gotFocus(*field);
        return true;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (!returning_ && !pending_ && IsRealMove(reason)) lostFocus(*field, reason);
        return false;
    }
    case QEvent::ShortcutOverride:
        if (field->options.focusSteps && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        if (field->options.focusSteps && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            escape(*field);
            return true;
        }
        return false;
    default: return false;
    }
}

void FieldBehaviour::gotFocus(Field& field) {
    QLineEdit* box = field.box;
    const QString trimmed = TrimBlanks(box->text());
    if (trimmed != box->text()) box->setText(trimmed);
    savedText_ = trimmed;
    savedBox_ = box;
    box->setCursorPosition(field.options.caretAtStart ? 0 : static_cast<int>(trimmed.size()));
}

void FieldBehaviour::escape(Field& field) {
    field.box->setText(savedText_);
    SelectAllCaretAtStart(field.box);
}

void FieldBehaviour::lostFocus(Field& field, Qt::FocusReason reason) {
    FocusMove move{field.box, QApplication::focusWidget(), reason};
    if (move.next == field.box) move.next = nullptr;
    FieldCheckResult result;
    if (!field.options.numberName.isEmpty() && !IsPlainNumberText(U8(field.box->text()))) {
        result = FieldCheckResult::Failed(Q(NumberTextMessage(U8(field.options.numberName))));
    } else if (field.check) {
        result = field.check(move);
    }
    if (result.message.isEmpty()) {
        if (field.passed) field.passed(move);
        return;
    }
    pending_ = true;
    if (result.returnFocus) {
        cancelClick(move.next);
        // The next box's got-focus step overwrites the saved text; Esc in the
        // returned box must still bring back the text from before the faulty edit.
        textBeforeFailure_ = savedText_;
    }
    QTimer::singleShot(0, this, [this, box = QPointer<QLineEdit>(field.box), text = result.message,
                                 back = result.returnFocus] { finishFailure(box, text, back); });
}

void FieldBehaviour::cancelClick(QWidget* target) {
    if (!target || fields_.contains(target)) return;
    if (cancelTarget_) cancelTarget_->removeEventFilter(this);
    cancelTarget_ = target;
    target->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(target)) {
        QTimer::singleShot(0, combo, [combo] { combo->hidePopup(); });
    }
}

void FieldBehaviour::finishFailure(QPointer<QLineEdit> box, QString message, bool returnFocus) {
    const auto release = [this] {
        pending_ = false;
        // Keep the cancelled control deaf a moment longer: a shortcut's click comes 100 ms late.
        QTimer::singleShot(250, this, [this, target = cancelTarget_] {
            if (target && target == cancelTarget_) {
                target->removeEventFilter(this);
                if (auto* button = qobject_cast<QAbstractButton*>(target.data())) button->setDown(false);
                cancelTarget_ = nullptr;
            }
        });
    };
    if (!box) {
        release();
        return;
    }
    if (!returnFocus) {
        if (box->window()->isVisible()) ShowCheckMessage(message);
        release();
        return;
    }
    returning_ = true;
    const bool returned = TryReturnFocus(box);
    returning_ = false;
    if (returned) {
        savedText_ = textBeforeFailure_;
        savedBox_ = box;
        emit checkFailed(box, message);
        ShowCheckMessage(message);
        if (box) SelectAllCaretAtStart(box);
    }
    release();
}

}  // namespace zolk::ui
