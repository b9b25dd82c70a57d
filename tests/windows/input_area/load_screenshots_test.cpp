// Screenshots of the main window for each load type, simple beam and
// cantilever, with a load of every type listed and drawn, written to
// <build>/screenshots/ for people to look at.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "session/project_session.h"
#include "main_window/main_form.h"
#include "shared/qt_text.h"
#include "main_window/ui_setup.h"
#include "shared/window_helpers.h"
#include "input_area/input_area.h"
#include "input_area/load_input.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;
using namespace zolk::ui;

namespace names = zolk::ui::names;

namespace {

// Puts the whole main window through its load input by real clicks and saves one picture per load
// type and support type. A data row names the type and support; the test sets a 6 m span, adds one
// load of each type from this table, then clicks the list line of the row's type before taking the
// picture. The table is indexed by type - 1 and then by box, so type 1 puts "20000" in box 0 and
// "2.5" in box 1. Loads are added in type order, which is why list row type - 1 holds the load of
// that type.
const QStringList kExamples[6] = {
    {"20000", "2.5"},      {"1000", "0", "3", "3.6"},          {"800", "3", "3", "2"},
    {"500", "0", "6", "3"}, {"300", "0.5", "1.5", "2", "1.5", "2.5"}, {"-800", "1", "4", "2"},
};

}  // namespace

class LoadScreenshotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        SetUpApplication(*qApp);
        // Saving an image does not create missing folders, so the folder has to exist before the
        // first row runs; mkpath also succeeds when it is already there.
        QDir(QStringLiteral(ZOLK_BIN_DIR) + "/..").mkpath("screenshots");
    }

    void eachLoadType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("support");
        for (int support : {0, 1}) {
            for (int type = 1; type <= 6; ++type) {
                // Two supports times six types give twelve rows, named like "3 cantilever".
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(type).arg(support ? "cantilever" : "simple")))
                    << type << support;
            }
        }
    }
    void eachLoadType() {
        QFETCH(int, type);
        QFETCH(int, support);
        test::ScriptedAnswers answers;
        // Declared before the session and the form, so the folder is removed after both are
        // destroyed: locals go in reverse order.
        QTemporaryDir dir;
        ProjectSession context;
        MainForm form(context);
        form.StartUp(StartupPaths::InFolder(U8(dir.path()), ZOLK_BIN_DIR));
        QWidget& host = *form.content();
        auto* span = host.findChild<QLineEdit*>(names::SpanBox);
        if (!span) {  // until the span box is part of the area
            span = new QLineEdit(&host);
            span->setObjectName(names::SpanBox);
            span->setGeometry(TwipsRect(2760, 420, 810, 285));
        }
        span->setText("6");
        LoadInput* loads = form.inputArea()->loads();
        loads->SetPictureFolder(ZOLK_BIN_DIR);
        if (auto* option = host.findChild<QRadioButton*>(names::SupportOptions[support])) {
            option->click();
        } else {
            // Without support buttons in the area, the load block is told the type directly.
            loads->SetSupportType(support);
        }
        form.show();
        for (int t = 1; t <= 6; ++t) {
            host.findChild<QRadioButton*>(names::LoadTypeOptions[t - 1])->click();
            for (int i = 0; i < kExamples[t - 1].size(); ++i) loads->box(t, i)->setText(kExamples[t - 1][i]);
            host.findChild<QPushButton*>(names::LoadCommands[0])->click();
        }
        QCOMPARE(loads->list()->count(), 6);
        // The load of this type selected, shown in its boxes and highlighted.
        QListWidget* list = loads->list();
        // The click below uses the line's rectangle inside the viewport, so the line has to be
        // scrolled into view first or the click would miss it.
        list->scrollToItem(list->item(type - 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(type - 1)).center());
        QCOMPARE(loads->currentType(), type);
        QCOMPARE(loads->box(type, 0)->text(), kExamples[type - 1][0]);

        // The whole layout in view, without scroll bars.
        form.resize(form.size() + form.content()->size() - form.viewport()->viewport()->size());
        // Lets the new size reach the layout before the window is grabbed.
        QCoreApplication::processEvents();
        const QImage shot = form.grab().toImage();
        const QString path = QStringLiteral(ZOLK_BIN_DIR "/../screenshots/loads_%1_%2.png")
                                 .arg(type)
                                 .arg(support ? "cantilever" : "simple");
        QVERIFY(shot.save(path));
        // The picture shows under the boxes: its panel is not blank.
        QWidget* picture = host.findChild<QWidget*>(names::LoadPictures[type - 1]);
        const QImage panel = picture->grab().toImage();
        // Counts pixels with a gray value under 128; each comparison adds 0 or 1. An evenly light
        // panel would count 0.
        int dark = 0;
        for (int y = 0; y < panel.height(); ++y) {
            for (int x = 0; x < panel.width(); ++x) dark += qGray(panel.pixel(x, y)) < 128;
        }
        QVERIFY(dark > 300);
    }
};

QTEST_MAIN(LoadScreenshotsTest)
#include "load_screenshots_test.moc"
