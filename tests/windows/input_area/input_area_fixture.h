// The input area on a bare host widget of the main window's scroll-content
// size, with the program's tables and a known set of defaults.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "session/project_session.h"
#include "support/session_setup.h"
#include "shared/control_table.h"
#include "shared/window_helpers.h"
#include "input_area/input_area.h"
#include "input_area/section_panel.h"
#include "input_area/control_names.h"

namespace names = zolk::ui::names;

namespace zolk::test {

inline DefaultsRecord KnownDefaults() {
    DefaultsRecord d;
    d.IxPercentDefault = 100;
    d.ZxPercentDefault = 100;
    d.AsxPercentDefault = 80;
    d.SimpleDeflLong = 2.0f;
    d.SimpleDeflShort = 2.5f;
    d.SimpleRatioLong = 300;
    d.SimpleRatioShort = 250;
    d.UnitModeDefault = 0;
    d.ReportHeadingDefault = "構造計算書";
    d.PageNumberingDefault = 2;
    d.FirstPageDefault = 1;
    return d;
}

struct AreaFixture {
    ProjectSession ctx;
    QWidget host;
    std::unique_ptr<ui::InputArea> area;

    AreaFixture() {
        ctx.TakeDefaults(KnownDefaults());
        ctx.StartValues();
        host.resize(ui::TwipsToPixels(10335), ui::TwipsToPixels(7095));
        area = std::make_unique<ui::InputArea>(&host, ctx);
        // As the program starts: the project settings from the defaults, then the area.
        ctx.ResetProjectSettings();
        area->StartUp(ZOLK_BIN_DIR);
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
    }

    template <class T = QWidget>
    T* get(const QString& name) const {
        T* control = area->controls().get<T>(name);
        if (!control) qFatal("no control %s", qPrintable(name));
        return control;
    }
    QLineEdit* box(const QString& name) const { return get<QLineEdit>(name); }

    // Types `text` into the box as a user would (focus, select all, type).
    void type(const QString& name, const QString& text) const {
        QLineEdit* edit = box(name);
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            QTest::keyClicks(edit, text);
        }
    }

    // Leaves the box for `next` by a mouse click-like focus move and lets the
    // deferred check finish.
    void leave(const QString& name, const QString& next) const {
        QWidget* target = get(next);
        QVERIFY(box(name)->hasFocus());
        target->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(!area->fields().busy());
    }

    QStringList properties() const {
        QStringList out;
        for (int i = 0; i < 4; ++i) out << box(names::PropertyBoxes[i])->text();
        return out;
    }

    void clearFlags() {
        ctx.MarkClean();
        ctx.DropInput();
    }
};

}  // namespace zolk::test
