// The frame the dialog tests share: the session a dialog is opened on, fresh
// for every test, and the dialog's controls by control name.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "session/project_session.h"

namespace zolk::test {

// Shown and active, as the user sees it, so focus moves are real.
inline void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

template <class Dialog>
class DialogTest : public QObject {
protected:
    ProjectSession session_;

    // The session of a program just started; each test's init() begins with it.
    void ResetSession() { session_ = ProjectSession{}; }

    template <class T>
    static T* control(Dialog& d, const char* name) {
        return d.controls().template get<T>(name);
    }
    static QLineEdit* box(Dialog& d, const char* name) { return control<QLineEdit>(d, name); }
    static QRadioButton* option(Dialog& d, const char* name) { return control<QRadioButton>(d, name); }
    static QCheckBox* check(Dialog& d, const char* name) { return control<QCheckBox>(d, name); }
    static void click(Dialog& d, const char* name) { control<QPushButton>(d, name)->click(); }

    static void show(Dialog& d) { ShowActive(d); }
};

}  // namespace zolk::test
