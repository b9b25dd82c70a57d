// The behaviour every text box of the input area shares: got focus trims the
// text, saves it and places the caret; Esc restores the saved text and selects
// it; a change marks the beam and the project as changed (unless the program
// itself fills the boxes); leaving a box runs the box's own check.
//
// Lost focus: the check runs only on a real move of the focus (Tab, Backtab,
// mouse, shortcut, other), not when the window is merely deactivated (a message
// box opening would otherwise re-trigger its own check). A failed check first
// cancels the click that moved the focus (the command does not run on the
// faulty value), then, from the event loop, gives the focus back to the box,
// shows the message and selects the whole text. One message at a time.
//
// Usage (any panel of the input area, also the load boxes):
//     behaviour.addField(box, {.caretAtStart = true},
//                        [](const FocusMove& m) { return FieldCheckResult{...}; });
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "input_area/input_fill.h"

class QLineEdit;
class QWidget;

namespace zolk::ui {

// The move of the focus that ended the editing of a box.
struct FocusMove {
    QLineEdit* box = nullptr;  // the box that was left
    QWidget* next = nullptr;   // the control that took the focus (may be null)
    Qt::FocusReason reason = Qt::OtherFocusReason;
};

struct FieldCheckResult {
    QString message;          // empty: the check passed
    bool returnFocus = true;  // false: a note only; the focus stays where the user put it
    static FieldCheckResult Passed() { return {}; }
    static FieldCheckResult Failed(const QString& text) { return {text, true}; }
    static FieldCheckResult Note(const QString& text) { return {text, false}; }
};

using FieldCheck = std::function<FieldCheckResult(const FocusMove&)>;

struct FieldOptions {
    bool focusSteps = true;     // got focus and Esc (off for the section property boxes)
    bool caretAtStart = false;  // got focus puts the caret at the start instead of the end
    bool trackChanges = true;   // a change counts as an edit of the input
    // A box that takes a number: a text that is more than a number ("5,000",
    // "7,2") is refused before the box's own check, with a message naming the box.
    QString numberName = {};
    // The widget that has the focus while the box is edited, where that is
    // not the box itself (the typing box of an editable combo box: its combo).
    QWidget* focusOwner = nullptr;
};

class FieldBehaviour : public QObject {
    Q_OBJECT
public:
    // `edited` runs for a change of a tracked box that the program did not make
    // (outside `fill`).
    explicit FieldBehaviour(const InputFill& fill, std::function<void()> edited = {}, QObject* parent = nullptr);
    ~FieldBehaviour() override;

    // Registers a box. `check` runs when the box is left (see above); `passed`
    // runs after a check that passed (or for a box without a check).
    void addField(QLineEdit* box, FieldOptions options = {}, FieldCheck check = {},
                  std::function<void(const FocusMove&)> passed = {});

    // The text of the box that had the focus last, as it was when it got the focus.
    const QString& savedText() const { return savedText_; }

    // True while a failed check waits for its message or shows it.
    bool busy() const { return pending_; }

    // Gives the focus to the control; false when it cannot take it (hidden,
    // disabled, its window closing).
    static bool TryReturnFocus(QWidget* control);

signals:
    // A check failed for `box`; the message is shown next.
    void checkFailed(QLineEdit* box, const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field;
    Field* fieldOf(QObject* object) const;
    void gotFocus(Field& field);
    void escape(Field& field);
    void lostFocus(Field& field, Qt::FocusReason reason);
    void cancelClick(QWidget* target);
    void finishFailure(QPointer<QLineEdit> box, QString message, bool returnFocus);

    const InputFill& fill_;
    std::function<void()> edited_;
    QString savedText_;
    QPointer<QLineEdit> savedBox_;  // the box whose text savedText_ is
    QString textBeforeFailure_;
    QHash<QObject*, std::shared_ptr<Field>> fields_;
    bool pending_ = false;
    bool returning_ = false;  // our own focus return: no got-focus step, no check
    QPointer<QWidget> cancelTarget_;
};

// The whole-input check's message of `code` in the standard box ("確認ﾒｯｾｰｼﾞ", OK).
void ShowInputMessage(int code);

// The message of a lost-focus check: OK only, no icon, "確認ﾒｯｾｰｼﾞ".
void ShowCheckMessage(const QString& text);

}  // namespace zolk::ui
