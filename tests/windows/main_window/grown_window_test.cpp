// The main window that grows: the twips layout scales with the window (places,
// sizes and fonts in proportion, the built-up row placed by the program too),
// its size and place come back at the next start, and a .Tav dropped on it is
// read through the usual question.
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTimer>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollArea>
#include <QtTest>

#include "main_window/shell_fixture.h"
#include "shared/content_scaler.h"
#include "main_window/ui_setup.h"
#include "shared/message_service.h"
#include "shared/tav_msgbox.h"
#include "shared/window_place.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;

namespace names = zolk::ui::names;

namespace {

template <class T>
T* Find(test::Shell& shell, const char* name) {
    return shell.form->findChild<T*>(QString::fromLatin1(name));
}

// Within a pixel of the base value times the scale.
bool Near(int actual, double expected) { return std::abs(actual - expected) <= 1.0; }

void Drop(QWidget* target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    if (enter.isAccepted()) QApplication::sendEvent(target, &drop);
}

}  // namespace

class GrownWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }

    void layoutScalesWithTheWindow() {
        test::Shell shell;
        shell.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(shell.form.get()));
        ui::ContentScaler* scaler = shell.form->contentScaler();
        QCOMPARE(scaler->scale(), 1.0);
        auto* span = Find<QLineEdit>(shell, names::SpanBox);
        auto* combo = Find<QComboBox>(shell, names::DesignationCombo);
        const QRect spanBase = span->geometry();
        const QRect comboBase = combo->geometry();
        const double fontBase = span->font().pointSizeF();

        // Half as large again in both directions: everything half as large again.
        const QSize base = scaler->baseSize();
        auto* viewport = Find<QScrollArea>(shell, "VSViewPort1");
        shell.form->resize(shell.form->size() + QSize(base.width() / 2, base.height() / 2) + QSize(2, 2));
        QTRY_VERIFY(scaler->scale() > 1.49);
        QVERIFY(scaler->scale() < 1.52);
        const double s = scaler->scale();
        QVERIFY(Near(span->x(), spanBase.x() * s));
        QVERIFY(Near(span->y(), spanBase.y() * s));
        QVERIFY(Near(span->width(), spanBase.width() * s));
        QVERIFY(Near(combo->x(), comboBase.x() * s));
        QCOMPARE(span->font().pointSizeF(), fontBase * s);
        // The content fits: no scrolling.
        QVERIFY(viewport->widget()->width() <= viewport->viewport()->width());
        QVERIFY(viewport->widget()->height() <= viewport->viewport()->height());

        // The built-up row the program places takes Combo1's place at this scale too.
        Find<QRadioButton>(shell, names::KindOptions[4])->click();
        auto* h = Find<QLineEdit>(shell, names::PlateBoxes[0]);
        QVERIFY(h->isVisible());
        QVERIFY(Near(h->y(), combo->y() + ui::TwipsToPixels(105) * s));
        QVERIFY(h->x() > combo->x() && h->geometry().right() < combo->geometry().right() + combo->width());

        // Back to its own size: the layout as the twips give it.
        Find<QRadioButton>(shell, names::KindOptions[0])->click();
        shell.form->resize(shell.form->size() - QSize(base.width() / 2, base.height() / 2) - QSize(2, 2));
        QTRY_COMPARE(scaler->scale(), 1.0);
        QCOMPARE(span->geometry(), spanBase);
        QCOMPARE(span->font().pointSizeF(), fontBase);
        // Smaller than its own size the content scrolls instead of shrinking.
        shell.form->resize(shell.form->size() - QSize(100, 100));
        QTest::qWait(0);
        QCOMPARE(scaler->scale(), 1.0);
    }

    // Made larger, the window's check and radio indicators grow with their
    // captions, and the message boxes and questions over it with its text.
    void indicatorsAndQuestionsGrowWithTheWindow() {
        test::Shell shell;
        shell.form->show();
        shell.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shell.form.get()));
        ui::ContentScaler* scaler = shell.form->contentScaler();
        auto* radio = Find<QRadioButton>(shell, names::KindOptions[0]);
        QCheckBox* check = shell.form->findChild<QCheckBox*>();
        QVERIFY(check);
        const auto indicator = [](QAbstractButton* button, QStyle::SubElement element) {
            QStyleOptionButton option;
            option.initFrom(button);
            return button->style()->subElementRect(element, &option, button).size();
        };
        const QSize radioBase = indicator(radio, QStyle::SE_RadioButtonIndicator);
        const QSize checkBase = indicator(check, QStyle::SE_CheckBoxIndicator);
        // Captured from the boxes as they show, then answered by their own buttons.
        double noteFont = 0, questionFont = 0;
        QSize question;
        const auto note = [&] {
            // A box takes the window that is active as its owner.
            shell.form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(shell.form.get()));
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                noteFont = box->font().pointSizeF();
                box->buttons().front()->click();
            });
            ui::ShowMessage(QStringLiteral("確認"), ui::StyleOk, ui::TitleHalf);
        };
        const auto ask = [&] {
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!box || box->objectName() != QLatin1String("Tav_MsgBox")) return;
                questionFont = box->font().pointSizeF();
                question = box->size();
                box->findChild<QPushButton*>(QStringLiteral("Command1_0"))->click();
            });
            return ui::AskBeamCommit(shell.form.get(), QStringLiteral("[ G1 ] (Data No.1) は、変更されています"), true);
        };
        note();
        QCOMPARE(ask(), int16_t(ui::CommitCancel));
        const double noteBase = noteFont, questionBase = questionFont;
        const QSize questionSize = question;
        QVERIFY(noteBase > 0 && questionBase > 0);

        const QSize base = scaler->baseSize();
        shell.form->resize(shell.form->size() + QSize(base.width(), base.height()) + QSize(2, 2));
        QTRY_VERIFY(scaler->scale() > 1.99);
        const double s = scaler->scale();
        QVERIFY(Near(indicator(radio, QStyle::SE_RadioButtonIndicator).width(), radioBase.width() * s));
        QVERIFY(Near(indicator(check, QStyle::SE_CheckBoxIndicator).height(), checkBase.height() * s));
        note();
        QCOMPARE(noteFont, noteBase * s);
        QCOMPARE(ask(), int16_t(ui::CommitCancel));
        QCOMPARE(questionFont, questionBase * s);
        QVERIFY(Near(question.width(), questionSize.width() * s));
    }

    void sizeAndPlaceComeBack() {
        test::ScriptedAnswers answers;  // the closing question
        test::Shell shell;
        shell.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(shell.form.get()));
        const QSize grown = shell.form->size() + QSize(120, 90);
        shell.form->resize(grown);
        QTRY_COMPARE(shell.form->size(), grown);
        shell.form->close();
        QVERIFY(QFile::exists(shell.file("ZOLKTav-window.ini")));
        shell.Restart();
        QCOMPARE(shell.form->size(), grown);
    }

    // About 60 % of the screen height in the content's proportions, where that
    // is at least a quarter more than the layout's own size.
    void firstSizeOnALargeScreen_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280 x 1024 keeps its size") << QRect(0, 0, 1280, 1024) << QSize(689, 519);
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << QSize(689, 519);
        // 0.6 x 1050 = 630, less 46 for menu and toolbar: 584 > 1.25 x 473 is not reached;
        QTest::newRow("1920 x 1050 too little") << QRect(0, 0, 1920, 1050) << QSize(689, 519);
        // 0.6 x 1400 = 840: content 794 high, 794 x 689 / 473 = 1156 wide.
        QTest::newRow("2560 x 1400") << QRect(0, 0, 2560, 1400) << QSize(1156, 840);
        // Too narrow for the proportions: the screen's width, the height to match.
        QTest::newRow("narrow and tall") << QRect(0, 0, 900, 2000) << QSize(900, 663);
    }
    void firstSizeOnALargeScreen() {
        QFETCH(QRect, screen);
        QFETCH(QSize, size);
        QCOMPARE(ui::ComfortableSize(screen, QSize(689, 473), QSize(0, 46)), size);
    }

    void droppedProjectIsRead() {
        test::Shell shell;
        const QString path = shell.copyExample("office-floor.Tav", "dropped.TAV");
        QCOMPARE(ui::MainForm::DroppedProject({QUrl("https://example.org/a.Tav"), QUrl::fromLocalFile(shell.file("x.txt")),
                                              QUrl::fromLocalFile(path)}),
                 path);
        QVERIFY(ui::MainForm::DroppedProject({QUrl::fromLocalFile(shell.file("missing.Tav"))}).isEmpty());

        test::ScriptedAnswers answers;
        // Unsaved changes: the usual question first; No keeps the project.
        shell.context.NoteProjectChange();
        answers.answer(ui::ResultNo);
        Drop(shell.form.get(), {QUrl::fromLocalFile(path)});
        QTRY_COMPARE(answers.asked.size(), std::size_t(1));
        QVERIFY(answers.lastText().endsWith(QStringLiteral("このまま保存せず、読込みますか？")));
        QTest::qWait(10);
        QCOMPARE(shell.state().project.Settings.BeamCount, int16_t(0));

        answers.answer(ui::ResultYes);
        Drop(shell.form.get(), {QUrl::fromLocalFile(path)});
        QTRY_COMPARE(shell.state().CurrentFile, ui::U8(path));
        QVERIFY(shell.state().project.Settings.BeamCount >= 3);
        QCOMPARE(answers.asked.size(), std::size_t(2));
        QVERIFY(shell.form->windowTitle().endsWith(QStringLiteral("dropped.TAV")));
    }
};

QTEST_MAIN(GrownWindowTest)
#include "grown_window_test.moc"
