/*
 * Holds the behaviour windows share: wait cursor, icon, pointer, caption, sizing, swapping one
 * window for another, opening files and the beep. Icon and hand pointer are loaded once and kept
 * in function statics, from which ApplyWindowConventions dresses a window. ShowInPlaceOf blocks in
 * a local event loop that CloseWatcher or the target's destruction ends. OpenWithShell tries an
 * installed hook, then xdg-open, then Qt's own opener.
 */
#include "shared/window_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>

#include "shared/message_service.h"
#include "shared/qt_text.h"
#include "common/program_paths.h"

namespace zolk::ui {

// Qt keeps override cursors on a stack: each guard pushes one and its destructor pops one, so
// nested guards keep the hourglass until the outermost ends.
WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }


namespace {

// Returned by reference so that the setter can swap it and OpenWithShell can call it; an empty
// function means that no hook is set.
OpenUrlHook& UrlHook() {
    static OpenUrlHook hook;
    return hook;
}

BeepHook& BeepHookRef() {
    static BeepHook hook;
    return hook;
}

// Closing the target ends the wait, also when it is only hidden by close().
// A close the target refuses (it asks first) is no end: the wait ends only
// once the target is gone or hidden, looked at after the event was handled.
// The watcher lives as long as the wait and no longer.
class CloseWatcher : public QObject {
public:
    // The target must not be null. Qt drops an event filter when the filter object is destroyed,
    // so the watcher needs no removal at the end of the wait.
    CloseWatcher(QWidget* target, QEventLoop* loop) : target_(target), loop_(loop) {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter sees a Close before the target has answered it, when a refusal cannot be told
        // yet. The zero timer looks again from the event loop, and with the watcher as context a
        // pending look is dropped once the watcher is gone.
        if (watched == target_ && (event->type() == QEvent::Close || event->type() == QEvent::Hide))
            QTimer::singleShot(0, this, [this] {
                if (loop_ && (!target_ || !target_->isVisible())) loop_->quit();
            });
        // The event goes on to the target, which still decides whether it closes.
        return false;
    }

private:
    QPointer<QWidget> target_;
    QPointer<QEventLoop> loop_;
};

}  // namespace

QString ProgramFilePath(const QString& fileName) {
    return Q(zolk::ProgramFolder()) + QLatin1Char('/') + fileName;
}

QIcon ProgramIcon() {
    // Looked up once, on the first call: a file added later is not noticed while the program runs.
    static const QIcon icon = [] {
        const QString path = ProgramFilePath(QStringLiteral("ZOLKTav.ICO"));
        return QFileInfo::exists(path) ? QIcon(path) : QIcon();
    }();
    return icon;
}

QCursor HandCursor() {
    static const QCursor cursor = [] {
        const QString path = ProgramFilePath(QStringLiteral("Hand_point.cur"));
        QPixmap pixmap;
        // The hot spot is 5 pixels in on the top edge. A file that exists but does not load also
        // ends in the standard hand.
        if (QFileInfo::exists(path) && pixmap.load(path)) return QCursor(pixmap, 5, 0);
        return QCursor(Qt::PointingHandCursor);
    }();
    return cursor;
}

void SetWindowCaption(QWidget* window, const QString& caption) {
    if (window) window->setWindowTitle(caption);
}

void ApplyWindowConventions(QWidget* window, const QString& caption) {
    if (!window) return;
    const QIcon icon = ProgramIcon();
    if (!icon.isNull()) window->setWindowIcon(icon);
    SetWindowCaption(window, caption);
    const QCursor hand = HandCursor();
    // The search goes through nested children too, but finds only those present now, so the
    // controls must be built before this call.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (qobject_cast<QPushButton*>(child) || qobject_cast<QRadioButton*>(child) ||
            qobject_cast<QComboBox*>(child)) {
            child->setCursor(hand);
        }
    }
}

std::pair<float, float> FitWindowToScreen(QWidget* window, float widthFraction, float heightFraction) {
    if (widthFraction <= 0.0f) widthFraction = 0.87f;
    if (widthFraction > 1.0f) widthFraction = 1.0f;
    if (heightFraction <= 0.0f) heightFraction = 0.87f;
    if (heightFraction > 1.0f) heightFraction = 1.0f;
    if (!window) return {1.0f, 1.0f};
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {1.0f, 1.0f};
    // Read before the resize, as the factors compare with it: 800 wide on a screen of 1920 at 0.5
    // becomes 960, and 1.2 is returned. An old side of 0 gives the factor 1.
    const QSize old = window->size();
    const QRect area = screen->geometry();
    const int width = static_cast<int>(widthFraction * static_cast<float>(area.width()));
    const int height = static_cast<int>(heightFraction * static_cast<float>(area.height()));
    window->resize(width, height);
    const float fx = old.width() > 0 ? static_cast<float>(width) / static_cast<float>(old.width()) : 1.0f;
    const float fy = old.height() > 0 ? static_cast<float>(height) / static_cast<float>(old.height()) : 1.0f;
    return {fx, fy};
}

// The caller is used again after the wait through a plain pointer, so it must outlive the wait.
// The target may be deleted meanwhile.
void ShowInPlaceOf(QWidget* caller, QWidget* target) {
    if (!target) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPointer<QWidget> guard(target);
    QEventLoop loop;
    CloseWatcher watcher(target, &loop);
    // Ends the wait for a target that is deleted outright.
    QObject::connect(target, &QObject::destroyed, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    target->show();
    QApplication::restoreOverrideCursor();
    // Hidden only once the target has been shown, so the program does not vanish from the screen
    // in between.
    if (caller) caller->hide();
    // If the target was closed or deleted already, the loop would wait for an event that has
    // passed.
    if (guard && guard->isVisible()) loop.exec();
    if (caller) caller->show();
}

OpenUrlHook SetOpenUrlHook(OpenUrlHook hook) { return std::exchange(UrlHook(), std::move(hook)); }

namespace {

void ShowNoProgram(const QString& absolutePath) {
    ShowMessage(QDir::toNativeSeparators(absolutePath) +
                    QStringLiteral("\r\rを表示するプログラムが見つかりません。\r\r"
                                   "このファイルを、ブラウザなどで直接開いてください。"),
                StyleOk, TitleFull);
}

// xdg-open, when the desktop has it, says by its exit code whether a program
// took the file (2 to 4: no program, or it failed); Qt only knows it started.
bool OpenThroughXdgOpen(const QString& absolutePath) {
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) return false;
    // The process outlives this call, so the application is its parent until one of the two
    // handlers releases it.
    auto* process = new QProcess(qApp);
    process->setProgram(xdgOpen);
    // The path is one argument and goes through no shell, so blanks in it need no quoting.
    process->setArguments({absolutePath});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, absolutePath](int code, QProcess::ExitStatus) {
        process->deleteLater();
        // Code 3, for example, brings the message; 0 and 1 stay silent.
        if (code >= 2 && code <= 4) ShowNoProgram(absolutePath);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, absolutePath](QProcess::ProcessError e) {
        // A process that fails to start never emits finished, so this handler must clean up for
        // it. A crash is followed by finished, and acting here as well would handle it twice.
        if (e != QProcess::FailedToStart) return;
        process->deleteLater();
        ShowNoProgram(absolutePath);
    });
    process->start();
    // Says only that xdg-open was found and its start requested; whether it showed the file comes
    // out later.
    return true;
}

}  // namespace

int OpenWithShell(QWidget* owner, const QString& fileName) {
    (void)owner;
    QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.exists()) {
        ShowMessage(fileName + QStringLiteral(" が見つかりません。"), StyleOk, TitleFull);
        return 1;
    }
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    // False when no program is set up to show the file (no xdg-open, no browser).
    if (UrlHook()) {
        // Asked before xdg-open, so with a hook set no outside program is started.
        if (!UrlHook()(url)) {
            ShowNoProgram(info.absoluteFilePath());
            return 2;
        }
        return 0;
    }
    // A program that cannot be found is named when xdg-open has finished.
    if (OpenThroughXdgOpen(info.absoluteFilePath())) return 0;
    if (!QDesktopServices::openUrl(url)) {
        ShowNoProgram(info.absoluteFilePath());
        return 2;
    }
    return 0;
}

int SelectedOptionIndex(const QButtonGroup* group, int unchanged) {
    if (!group) return unchanged;
    const int id = group->checkedId();
    // checkedId() is -1 when nothing is checked, and ids that Qt hands out itself are negative as
    // well. Only buttons given an id of 0 or more are therefore reported.
    return id >= 0 ? id : unchanged;
}

BeepHook SetBeepHook(BeepHook hook) { return std::exchange(BeepHookRef(), std::move(hook)); }

void Beep() {
    if (BeepHookRef()) {
        BeepHookRef()();
    } else {
        QApplication::beep();
    }
}

}  // namespace zolk::ui
