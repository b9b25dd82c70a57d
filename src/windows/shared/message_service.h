// The one message service of the windows: every note, refusal and question goes
// through here, so tests can answer them with a script instead of a modal box.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QWidget;

namespace zolk::ui {

// Titles: half-width katakana for ShowMessage and input checks, full-width for
// AskYesNo and a few others.
inline const QString TitleHalf = QStringLiteral("確認ﾒｯｾｰｼﾞ");
inline const QString TitleFull = QStringLiteral("確認メッセージ");

// Button sets of a message box.
enum MessageStyle : int {
    StyleOk = 0,
    StyleOkCancel = 1,
    StyleAbortRetryIgnore = 2,
    StyleYesNoCancel = 3,
    StyleYesNo = 4,
    StyleRetryCancel = 5,
    // 保存(&S) / 保存しない(&N) / キャンセル: only through AskSaveChanges.
    StyleSaveDontSaveCancel = 6,
};

// Button results as the platform box returns them.
enum MessageResult : int {
    ResultOk = 1,
    ResultCancel = 2,
    ResultAbort = 3,
    ResultRetry = 4,
    ResultIgnore = 5,
    ResultYes = 6,
    ResultNo = 7,
    ResultSave = 8,
    ResultDontSave = 9,
};

// What a message or question asks; a scripted answerer sees exactly this.
struct MessageRequest {
    enum Kind { Box, BeamCommit, Choice };
    Kind kind = Box;
    QString text;   // as composed by the caller ("\r" and "\n" are line breaks)
    QString title;
    int style = StyleOk;
    bool changeEnabled = false;  // BeamCommit: 変更して算定 can be pressed
    int defaultResult = 0;       // the default button's result; 0: the first button
    QStringList buttons;         // Choice: the captions, answered by index
    int escapeResult = -1;       // Choice: the answer of Esc and the close box
};

// Returns a button result for Box, or a choice 0/1/2 for BeamCommit.
using MessageAnswerer = std::function<int(const MessageRequest&)>;

// Installs an answerer that replaces every message box (tests); an empty
// function brings the real boxes back. Returns the previous one.
MessageAnswerer SetMessageAnswerer(MessageAnswerer answerer);

// The installed answerer (empty when the real boxes show).
const MessageAnswerer& CurrentMessageAnswerer();

// The text as a box shows it: every "\r" and "\n" starts a new line.
QString MessageDisplayText(const QString& text);

// Shows a box with the buttons of `style`; returns the button result. A style
// outside 0..5 shows nothing and returns `unchanged`.
int ShowMessage(const QString& text, MessageStyle style, const QString& title, int unchanged = 0);

// A Yes/No question whose Yes discards work (unsaved changes, input that
// belongs to no beam): No, which keeps the work, is the default button and
// the answer of Esc. True for Yes.
bool AskKeepingWork(const QString& text, const QString& title);

// A question with buttons of its own captions; returns the index of the
// button pressed, `escapeIndex` for Esc or the close box.
int AskChoice(const QString& text, const QString& title, const QStringList& buttons, int defaultIndex,
              int escapeIndex);

// The question before unsaved changes are discarded: 保存, 保存しない or
// キャンセル, which keeps the work, is the default button and Esc's answer.
enum class SaveChoice { Save, DontSave, Cancel };
SaveChoice AskSaveChanges(const QString& text, const QString& title);

// Yes/No box titled "確認メッセージ": true for Yes.
bool AskYesNo(const QString& text);

}  // namespace zolk::ui
