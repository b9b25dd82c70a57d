// Small window routines every window shares: conventions on opening, sizing to
// the screen, showing one window in place of another, opening a file with its
// associated program, the option index of a button group, the beep.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QString>
#include <QUrl>
#include <functional>
#include <utility>

class QButtonGroup;
class QWidget;

namespace zolk::ui {

// The hourglass for as long as the program works (a file read or save, the
// report being built): one guard, put back whatever ends the work.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};


// Path of a file in the program folder.
QString ProgramFilePath(const QString& fileName);

// The program's icon ("ZOLKTav.ICO") and hand pointer ("Hand_point.cur"); a
// missing file gives the default icon or pointer.
QIcon ProgramIcon();
QCursor HandCursor();

// The conventions of every window on opening: icon, caption, the hand pointer
// on its command buttons, option buttons and combo boxes.
void ApplyWindowConventions(QWidget* window, const QString& caption);

void SetWindowCaption(QWidget* window, const QString& caption);

// Sizes the window to the given fractions of the screen (≤ 0 → 0.87, > 1 → 1);
// returns new/old width and new/old height.
std::pair<float, float> FitWindowToScreen(QWidget* window, float widthFraction, float heightFraction);

// Shows `target` (owned by `caller`) while `caller` is hidden, waits in a local
// event loop until `target` is closed or destroyed, then shows `caller` again.
void ShowInPlaceOf(QWidget* caller, QWidget* target);

// Opens the file with its associated program: 0 opened, 1 not found (with the
// message "<file> が見つかりません。" titled "確認メッセージ"), 2 no program to show
// it (with a message that names the file; where xdg-open opens it, that message
// comes when xdg-open has finished without a program for it, and 0 is returned).
int OpenWithShell(QWidget* owner, const QString& fileName);

// Replaces QDesktopServices::openUrl (tests); returns the previous hook.
using OpenUrlHook = std::function<bool(const QUrl&)>;
OpenUrlHook SetOpenUrlHook(OpenUrlHook hook);

// Id of the checked button of the group; `unchanged` when none is checked.
int SelectedOptionIndex(const QButtonGroup* group, int unchanged);

// The system beep; tests may count it.
void Beep();
using BeepHook = std::function<void()>;
BeepHook SetBeepHook(BeepHook hook);

// 15 twips are one device-independent pixel.
constexpr int TwipsToPixels(int twips) { return (twips + 7) / 15; }

}  // namespace zolk::ui
