/*
 * Shows the program's messages and questions and turns the button pressed into a result. Each
 * public function fills a MessageRequest and passes it to the installed answerer, or to RunBox
 * when there is none. RunBox builds the buttons, settles which one is the default and which one
 * Esc presses, and maps the click back to a number. The answerer is a static shared by all of
 * them.
 */
#include "shared/message_service.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <utility>
#include <vector>

#include "shared/content_scaler.h"

namespace zolk::ui {

namespace {

MessageAnswerer& Answerer() {
    // Built at first use and returned by reference, so SetMessageAnswerer can swap it in place.
    static MessageAnswerer answerer;
    return answerer;
}

struct ButtonSpec {
    const char* caption;
    int result;
};

std::vector<ButtonSpec> ButtonsOf(int style) {
    switch (style) {
    case StyleOk: return {{"OK", ResultOk}};
    case StyleOkCancel: return {{"OK", ResultOk}, {"キャンセル", ResultCancel}};
    case StyleAbortRetryIgnore:
        return {{"中止(&A)", ResultAbort}, {"再試行(&R)", ResultRetry}, {"無視(&I)", ResultIgnore}};
    case StyleYesNoCancel:
        return {{"はい(&Y)", ResultYes}, {"いいえ(&N)", ResultNo}, {"キャンセル", ResultCancel}};
    case StyleYesNo: return {{"はい(&Y)", ResultYes}, {"いいえ(&N)", ResultNo}};
    case StyleRetryCancel: return {{"再試行(&R)", ResultRetry}, {"キャンセル", ResultCancel}};
    case StyleSaveDontSaveCancel:
        return {{"保存(&S)", ResultSave}, {"保存しない(&N)", ResultDontSave}, {"キャンセル", ResultCancel}};
    default: return {};
    }
}

// The result of closing the box without a button (Esc, close box): Cancel
// where there is one, No for Yes/No, OK for a note.
int EscapeResult(int style) {
    switch (style) {
    case StyleOk: return ResultOk;
    case StyleYesNo: return ResultNo;
    // This set has neither Cancel nor No, so Abort stands in.
    case StyleAbortRetryIgnore: return ResultAbort;
    default: return ResultCancel;
    }
}

int RunBox(const MessageRequest& request) {
    // The active window is both the box's parent and the source of its text scale.
    QWidget* parent = QApplication::activeWindow();
    QMessageBox box(parent);
    box.setIcon(QMessageBox::NoIcon);
    // Over a window made larger the text grows with it.
    if (const double scale = WindowContentScale(parent); scale > 1.0) box.setFont(ScaledContentFont(box.font(), scale));
    box.setWindowTitle(request.title);
    // Keeps Qt from reading a text with angle brackets, such as a file name, as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(MessageDisplayText(request.text));
    std::vector<std::pair<QPushButton*, int>> buttons;
    const auto addButton = [&](const QString& caption, int result) {
        // All buttons share one role, so the role says nothing about the answer; the pairs in
        // buttons link each one to its result.
        QPushButton* button = box.addButton(caption, QMessageBox::AcceptRole);
        // Drops the shortcut mark for assistive technology: "はい(&Y)" is read as "はい(Y)".
        button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
        buttons.emplace_back(button, result);
    };
    if (request.kind == MessageRequest::Choice) {
        // A Choice button's result is its index, so three captions answer 0, 1 and 2.
        for (int i = 0; i < request.buttons.size(); ++i) addButton(request.buttons.at(i), i);
    } else {
        for (const ButtonSpec& spec : ButtonsOf(request.style)) addButton(QString::fromUtf8(spec.caption), spec.result);
    }
    // front() needs at least one button: a Choice must bring captions, and a style must be one
    // that ButtonsOf knows.
    box.setDefaultButton(buttons.front().first);
    box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    // The answer that keeps the work is the default and Esc's answer as well.
    for (const auto& [button, result] : buttons) {
        // In a Box, defaultResult 0 matches nothing, as results start at 1, so the first button
        // stays the default and Esc is settled below. In a Choice, 0 is the first button.
        if (result != request.defaultResult) continue;
        box.setDefaultButton(button);
        box.setEscapeButton(button);
    }
    if (request.kind == MessageRequest::Choice) {
        for (const auto& [button, result] : buttons) {
            // Replaces the Esc button set with the default above; an escapeResult of -1 matches no
            // button and leaves it.
            if (result == request.escapeResult) box.setEscapeButton(button);
        }
    } else if (!box.escapeButton()) {
        // Esc is キャンセル where the box has one, as the platform's box does.
        for (const auto& [button, result] : buttons) {
            if (result == ResultCancel) box.setEscapeButton(button);
        }
    }
    // The label carries the text to assistive technology as well.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setTextFormat(Qt::PlainText);
    }
    box.exec();
    for (const auto& [button, result] : buttons) {
        if (box.clickedButton() == button) return result;
    }
    // Reached when the box closed without one of its listed buttons being recorded as clicked.
    return request.kind == MessageRequest::Choice ? request.escapeResult : EscapeResult(request.style);
}

}  // namespace

MessageAnswerer SetMessageAnswerer(MessageAnswerer answerer) {
    return std::exchange(Answerer(), std::move(answerer));
}

const MessageAnswerer& CurrentMessageAnswerer() { return Answerer(); }

QString MessageDisplayText(const QString& text) {
    QString shown = text;
    // Each "\r" becomes its own line break, so "a\r\rb" shows a blank line between a and b, and so
    // does "a\r\nb".
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

int ShowMessage(const QString& text, MessageStyle style, const QString& title, int unchanged) {
    // Turned away before the answerer is asked. This also covers StyleSaveDontSaveCancel (6),
    // which has to go through AskSaveChanges.
    if (style < StyleOk || style > StyleRetryCancel) return unchanged;
    MessageRequest request{MessageRequest::Box, text, title, style, false};
    if (Answerer()) return Answerer()(request);
    return RunBox(request);
}

bool AskKeepingWork(const QString& text, const QString& title) {
    MessageRequest request{MessageRequest::Box, text, title, StyleYesNo, false};
    // A nonzero default makes RunBox give No both the Enter and the Esc role.
    request.defaultResult = ResultNo;
    return (Answerer() ? Answerer()(request) : RunBox(request)) == ResultYes;
}

int AskChoice(const QString& text, const QString& title, const QStringList& buttons, int defaultIndex,
              int escapeIndex) {
    // The style is -1 because a Choice takes its buttons from the captions, not from a button set.
    MessageRequest request{MessageRequest::Choice, text, title, -1, false};
    request.defaultResult = defaultIndex;
    request.buttons = buttons;
    request.escapeResult = escapeIndex;
    const int answer = Answerer() ? Answerer()(request) : RunBox(request);
    // An answer out of range counts as Esc: with three buttons, 3 or -1 returns escapeIndex.
    return answer >= 0 && answer < buttons.size() ? answer : escapeIndex;
}

SaveChoice AskSaveChanges(const QString& text, const QString& title) {
    MessageRequest request{MessageRequest::Box, text, title, StyleSaveDontSaveCancel, false};
    request.defaultResult = ResultCancel;
    switch (Answerer() ? Answerer()(request) : RunBox(request)) {
    case ResultSave: return SaveChoice::Save;
    case ResultDontSave: return SaveChoice::DontSave;
    // Anything but the two save results, including an unexpected answer from a script, keeps the
    // work.
    default: return SaveChoice::Cancel;
    }
}

// Leaves the default at the first button, はい; a question whose Yes discards work belongs in
// AskKeepingWork.
bool AskYesNo(const QString& text) { return ShowMessage(text, StyleYesNo, TitleFull) == ResultYes; }

}  // namespace zolk::ui
