// The load block through its controls: the six load types and their panels,
// add / change / cancel / delete, the 20-load limit, the whole-span command,
// the remembered texts, the unit labels, the command state and the diagram.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "session/pending_load.h"
#include "session/project_session.h"
#include "support/session_setup.h"
#include "model/records.h"
#include "main_window/ui_setup.h"
#include "input_area/beam_diagram.h"
#include "input_area/input_area.h"
#include "input_area/load_figure_drawing.h"
#include "input_area/load_figure_layout.h"
#include "input_area/load_input.h"
#include "input_area/missing_files.h"
#include "ui_support/scripted_answers.h"

#include "draft/input_check.h"
#include "input_area/control_names.h"

using namespace zolk;
using namespace zolk::ui;

namespace names = zolk::ui::names;

namespace {

// The label `index` of the panel of load type `type` (captions, units, "(m)").
QString PanelLabel(int type, int index) {
    return names::Indexed(names::LoadPanelLabels[static_cast<std::size_t>(type - 1)], index);
}

// An input area on a plain host, with a span box when the area has none yet.
struct Area {
    QWidget host;
    ProjectSession context;
    std::unique_ptr<InputArea> area;
    QLineEdit* span = nullptr;
    LoadInput* loads = nullptr;

    Area() {
        host.resize(TwipsToPixels(10335), TwipsToPixels(7095));
        area = std::make_unique<InputArea>(&host, context);
        loads = area->loads();
        loads->SetPictureFolder(ZOLK_BIN_DIR);  // the program folder of the build
        span = area->controls().get<QLineEdit>(names::SpanBox);
        if (!span) {
            span = new QLineEdit(&host);
            span->setObjectName(names::SpanBox);
            span->setGeometry(TwipsRect(2760, 420, 810, 285));
        }
        host.show();
    }
    // Fills the boxes the whole-input check reads before the loads, so that
    // its load checks are reached (boxes the area has not yet are made here).
    void validBeam(const QString& spanText) {
        span->setText(spanText);
        const auto set = [&](const QString& name, const QString& text) {
            auto* box = get<QLineEdit>(name);
            if (!box) {
                box = new QLineEdit(&host);
                box->setObjectName(name);
                box->hide();
            }
            box->setText(text);
        };
        for (int i = 0; i < 4; ++i) set(names::PropertyBoxes[i], "100");
        for (int i = 0; i < 3; ++i) set(names::RatioBoxes[i], "100");
        const QStringList limits{"2.0", "2.0", "300", "300"};
        for (int i = 0; i < 4; ++i) set(names::LimitBoxes[i], limits[i]);
        // Filling the beam's boxes here is the fixture's, not the user's edit.
        context.MarkClean();
        context.DropInput();
    }
    template <class T = QWidget>
    T* get(const QString& name) const {
        return host.findChild<T*>(name);
    }
    QLineEdit* box(int type, int i) const {
        const char* name = names::LoadBox(type, i);
        return name ? get<QLineEdit>(name) : nullptr;
    }
    QListWidget* list() const { return get<QListWidget>(names::LoadList); }
    QString line(int row) const { return list()->item(row)->text(); }
    void chooseType(int type) { QTest::mouseClick(get<QRadioButton>(names::LoadTypeOptions[type - 1]), Qt::LeftButton); }
    void type(int type, const QStringList& texts) {
        chooseType(type);
        for (int i = 0; i < texts.size(); ++i) box(type, i)->setText(texts[i]);
    }
    void click(const QString& name) { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    void clickLine(int row) {
        QListWidget* l = list();
        const QRect r = l->visualItemRect(l->item(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    void add(int t, const QStringList& texts) {
        type(t, texts);
        click(names::LoadCommands[0]);
    }
};

}  // namespace

class LoadInputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        SetUpApplication(*qApp);
    }

    // Twelve pictures at twice the panel's size, so they stay sharp on a
    // high-density screen.
    void everyPictureIsThere() {
        QVERIFY2(MissingLoadPictures(ZOLK_BIN_DIR).isEmpty(), qPrintable(MissingLoadPictures(ZOLK_BIN_DIR).join(", ")));
        const QSize panel = TwipsRect(0, 0, 3915, 1770).size();
        for (const QString& name : QDir(QStringLiteral(ZOLK_BIN_DIR)).entryList({"*.JPG"})) {
            QCOMPARE(QImage(QStringLiteral(ZOLK_BIN_DIR "/") + name).size(), panel * 2);
        }
        QCOMPARE(QDir(QStringLiteral(ZOLK_BIN_DIR)).entryList({"*.JPG"}).size(), 12);
        QVERIFY(MissingInputFiles(ZOLK_BIN_DIR).isEmpty());
    }

    // A folder without the files: every one is named in one note, and the
    // panels show a blank picture.
    void missingFilesAreNamed() {
        QTemporaryDir empty;
        const QStringList missing = MissingInputFiles(empty.path().toStdString());
        QCOMPARE(missing.size(), 8 + 1 + 12);
        QCOMPARE(missing.first(), QString("Ｈ形鋼(細幅)_New.TBL"));
        QVERIFY(missing.contains("三角荷重_C.JPG"));
        QVERIFY(MissingFilesNote(missing).startsWith("プログラムフォルダに次のファイルが見つかりません。\r\rＨ形鋼(細幅)_New.TBL\r"));
        QCOMPARE(MissingFilesNote({}), QString());
        // Start-up in that folder gives the one note.
        {
            test::ScriptedAnswers answers;
            QWidget host;
            ProjectSession context;
            InputArea area(&host, context);
            area.StartUp(empty.path().toStdString());
            QCOMPARE(answers.texts(), QStringList{MissingFilesNote(missing)});
            QCOMPARE(answers.asked[0].title, QString("確認ﾒｯｾｰｼﾞ"));
        }
        Area a;
        a.loads->SetPictureFolder(empty.path());
        QVERIFY(a.get<LoadPicture>(names::LoadPictures[0])->picture().isNull());
        a.loads->SetPictureFolder(ZOLK_BIN_DIR);
        QVERIFY(!a.get<LoadPicture>(names::LoadPictures[0])->picture().isNull());
    }

    void typesShowTheirPanels_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("wholeSpan");
        QTest::newRow("1") << 1 << QStringList{"P", "a"} << false;
        QTest::newRow("2") << 2 << QStringList{"w", "L1", "L2", "H"} << true;
        QTest::newRow("3") << 3 << QStringList{"w", "L1", "L2", "H"} << true;
        QTest::newRow("4") << 4 << QStringList{"w", "L1", "L2", "H"} << true;
        QTest::newRow("5") << 5 << QStringList{"w", "L1", "L2", "L3", "L4", "H"} << false;
        QTest::newRow("6") << 6 << QStringList{"w", "L1", "L2", "H"} << true;
    }
    // The panel draws its figure at the screen's pixel ratio: at 2 and 3 what
    // it paints is the figure drawn at that resolution, not the file scaled,
    // so lines and letters stay sharp at any scale.
    void picturesAreDrawnAtThePixelRatio() {
        Area a;
        for (const bool cantilever : {false, true}) {
            a.loads->SetSupportType(cantilever ? 1 : 0);
            for (int type = 1; type <= 6; ++type) {
                a.chooseType(type);
                auto* panel = a.get<LoadPicture>(names::LoadPictures[type - 1]);
                QVERIFY(!panel->picture().isNull());
                for (const int ratio : {2, 3}) {
                    QPixmap shown(panel->size() * ratio);
                    shown.setDevicePixelRatio(ratio);
                    shown.fill(Qt::black);
                    panel->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);  // no boxes
                    const QImage screen = shown.toImage().convertToFormat(QImage::Format_RGB32);

                    QImage sharp(panel->size() * ratio, QImage::Format_RGB32);
                    sharp.fill(Qt::white);
                    {
                        QPainter p(&sharp);
                        p.scale(sharp.width() / double(loadfig::PanelWidth), sharp.height() / double(loadfig::PanelHeight));
                        loadfig::PaintLoadFigure(p, type, cantilever);
                    }
                    const QImage scaled = panel->picture().toImage().convertToFormat(QImage::Format_RGB32).scaled(
                        sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                    auto differing = [&](const QImage& other) {
                        int n = 0;
                        for (int y = 0; y < screen.height(); ++y)
                            for (int x = 0; x < screen.width(); ++x)
                                if (qGray(screen.pixel(x, y)) / 16 != qGray(other.pixel(x, y)) / 16) ++n;
                        return n;
                    };
                    const int pixels = screen.width() * screen.height();
                    QVERIFY2(differing(sharp) < pixels / 200, qPrintable(QStringLiteral("type %1 ratio %2").arg(type).arg(ratio)));
                    // (The file is drawn at twice the panel's size: at 2 it is as sharp.)
                    if (ratio == 3) QVERIFY2(differing(scaled) > pixels / 100, "the file scaled up looks the same");
                }
            }
        }
    }

    void typesShowTheirPanels() {
        QFETCH(int, type);
        QFETCH(QStringList, names);
        QFETCH(bool, wholeSpan);
        Area a;
        a.chooseType(type);
        QCOMPARE(a.context.CurrentLoadType(), int16_t(type));
        QCOMPARE(a.loads->currentType(), type);
        for (int k = 0; k < 6; ++k) {
            auto* picture = a.get<LoadPicture>(names::LoadPictures[k]);
            QCOMPARE(picture->isVisible(), k == type - 1);
        }
        auto* picture = a.get<LoadPicture>(names::LoadPictures[type - 1]);
        QVERIFY(!picture->picture().isNull());
        QCOMPARE(picture->geometry(), TwipsRect(90, 1380, 3915, 1770));
        QCOMPARE(a.get(names::WholeSpanButton)->isVisible(), wholeSpan);
        for (int i = 0; i < names.size(); ++i) {
            QLineEdit* box = a.box(type, i);
            QVERIFY(box->isVisible());
            QCOMPARE(box->accessibleName(), names[i]);
            QCOMPARE(box->maxLength(), i == 0 ? 7 : 6);
            QVERIFY(box->alignment() & Qt::AlignRight);
            QVERIFY(!box->testAttribute(Qt::WA_InputMethodEnabled));
            QVERIFY(picture->rect().contains(box->geometry()));
        }
        QVERIFY(!a.box(type, names.size()));
        if (wholeSpan) {
            // The whole-span button stays clear of the boxes it sits among.
            const QRect button = a.get(names::WholeSpanButton)->geometry().translated(-picture->pos());
            for (int i = 0; i < names.size(); ++i) QVERIFY(!button.intersects(a.box(type, i)->geometry()));
        }
    }

    // The texts carry over by position; box 5 keeps the remembered sixth text.
    void textsCarryOverBetweenTypes() {
        Area a;
        a.type(5, {"300", "1", "2", "3", "4", "2.5"});
        a.type(4, {});
        QCOMPARE(a.box(4, 0)->text(), QString("300"));
        QCOMPARE(a.box(4, 3)->text(), QString("3"));
        a.type(4, {"500", "0", "6", "3"});
        a.chooseType(5);
        const QStringList expected{"500", "0", "6", "3", "4", "2.5"};
        for (int i = 0; i < 6; ++i) QCOMPARE(a.box(5, i)->text(), expected[i]);
        a.chooseType(1);  // P takes w, a takes L1
        QCOMPARE(a.box(1, 0)->text(), QString("500"));
        QCOMPARE(a.box(1, 1)->text(), QString("0"));
    }

    void addEachType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("line");
        QTest::newRow("1 point") << 1 << QStringList{"20000", "2.5"} << "1  20000.0         2.5000";
        QTest::newRow("2 rising right") << 2 << QStringList{"1000", "0", "7.2", "3.6"}
                                        << "2   1000.0  3.6000 0.0000 7.2000";
        QTest::newRow("3 rising left") << 3 << QStringList{"250.5", "1.5", "3", "1"}
                                       << "3    250.5  1.0000 1.5000 3.0000";
        QTest::newRow("4 uniform") << 4 << QStringList{"500", "0", "6", "3"} << "4    500.0  3.0000 0.0000 6.0000";
        QTest::newRow("5 trapezoid") << 5 << QStringList{"300", "12.5", "12.5", "12.5", "12.5", "2.5"}
                                     << "5    300.0  2.5000  12.50  12.50  12.50 12.500";
        QTest::newRow("6 triangle") << 6 << QStringList{"800", "0", "6", "4"} << "6    800.0  4.0000 0.0000 6.0000";
    }
    // Add, select, change, cancel and delete a load of each type.
    void addEachType() {
        QFETCH(int, type);
        QFETCH(QStringList, texts);
        QFETCH(QString, line);
        Area a;
        test::ScriptedAnswers answers;
        a.validBeam("60");  // with the span empty the load checks would not run
        a.add(type, texts);
        QVERIFY2(answers.asked.empty(), qPrintable(answers.texts().join("|")));
        QCOMPARE(a.list()->count(), 1);
        QCOMPARE(a.line(0), line);
        QCOMPARE(a.list()->currentRow(), 0);  // the new line is selected
        QCOMPARE(a.get<QLabel>(names::LoadPosition)->text(), QString("1/1"));
        QCOMPARE(a.context.Modified(), true);
        QCOMPARE(a.context.InputEdited(), true);
        for (int i = 0; i < texts.size(); ++i) QVERIFY(a.box(type, i)->text().isEmpty());
        QVERIFY(!a.get(names::LoadCommands[1])->isEnabled());  // the beam state again
        QVERIFY(!a.get(names::LoadListNote)->isEnabled());

        // Selecting shows the load in its boxes and enables its 変更 and 削除;
        // the first edit enters the input state with its hint.
        a.chooseType(type == 1 ? 4 : 1);
        a.clickLine(0);
        QCOMPARE(a.loads->currentType(), type);
        for (int i = 0; i < texts.size(); ++i) QCOMPARE(a.box(type, i)->text(), texts[i]);
        QVERIFY(a.get(names::LoadCommands[1])->isEnabled());
        QVERIFY(a.get(names::LoadCommands[3])->isEnabled());
        QVERIFY(!a.get(names::LoadListNote)->isEnabled());

        // Change: asked with the line, and the line is replaced.
        a.box(type, 0)->setText("-100");
        QVERIFY(a.get(names::LoadListNote)->isEnabled());
        answers.answer(ResultOk);
        a.click(names::LoadCommands[1]);
        QCOMPARE(answers.lastText(), QString("荷重データ No.1  を変更します。\r\r[ " + line + " ]"));
        QVERIFY(a.line(0).startsWith(QString::number(type) + "   -100.0"));
        QCOMPARE(a.list()->count(), 1);

        // Cancel: nothing selected, fields empty.
        a.clickLine(0);
        a.click(names::LoadCommands[2]);
        QCOMPARE(a.list()->currentRow(), -1);
        QVERIFY(a.box(type, 0)->text().isEmpty());
        QVERIFY(!a.get(names::LoadCommands[3])->isEnabled());

        // Delete: asked, then the list is empty with no selection and no number.
        a.clickLine(0);
        answers.answer(ResultOk);
        a.click(names::LoadCommands[3]);
        QVERIFY(answers.lastText().startsWith("荷重データ (No.1) を削除します。\r\r[ "));
        QCOMPARE(a.list()->count(), 0);
        QCOMPARE(a.list()->currentRow(), -1);
        QVERIFY(a.get<QLabel>(names::LoadPosition)->text().isEmpty());
        QVERIFY(answers.unexpected.isEmpty());
    }

    void changeAndDeleteCanBeCancelled() {
        Area a;
        test::ScriptedAnswers answers;
        a.add(1, {"1000", "1"});
        a.add(1, {"2000", "2"});
        a.add(1, {"3000", "3"});
        const QStringList before{a.line(0), a.line(1), a.line(2)};
        a.context.MarkClean();
        a.clickLine(1);
        QCOMPARE(a.get<QLabel>(names::LoadPosition)->text(), QString("2/3"));
        a.box(1, 0)->setText("9");
        answers.answer(ResultCancel);
        a.click(names::LoadCommands[1]);
        answers.answer(ResultCancel);
        a.click(names::LoadCommands[3]);
        QCOMPARE((QStringList{a.line(0), a.line(1), a.line(2)}), before);
        QCOMPARE(a.context.Modified(), false);
        QVERIFY(a.get(names::LoadCommands[3])->isEnabled());  // still editing

        // Deleting the second selects the former third in its place.
        answers.answer(ResultOk);
        a.click(names::LoadCommands[3]);
        QCOMPARE(a.list()->count(), 2);
        QCOMPARE(a.line(1), before[2]);
        QCOMPARE(a.list()->currentRow(), 1);
        QCOMPARE(a.get<QLabel>(names::LoadPosition)->text(), QString("2/2"));
        QVERIFY(a.box(1, 0)->text().isEmpty());

        // With the change question switched off nothing is asked.
        a.context.SetMessageSuppression(0, true);
        a.clickLine(0);
        a.box(1, 0)->setText("5");
        a.click(names::LoadCommands[1]);
        QCOMPARE(a.line(0), QString("1      5.0         1.0000"));
        QVERIFY(answers.unexpected.isEmpty());
        QVERIFY(answers.allAnswered());
    }

    // The 21st load is refused; changing a load of 20 is allowed.
    void twentyLoadsAtMost() {
        Area a;
        test::ScriptedAnswers answers;
        for (int i = 1; i <= 20; ++i) a.add(1, {QString::number(i * 100), "1"});
        QCOMPARE(a.list()->count(), 20);
        QVERIFY(answers.asked.empty());
        a.add(1, {"9999", "1"});
        QCOMPARE(answers.lastText(),
                 QString("これ以上荷重データ数を増やすことはできません。\r   (最大荷重データ数 20)"));
        QCOMPARE(answers.asked.back().title, QString("確認ﾒｯｾｰｼﾞ"));
        QCOMPARE(a.list()->count(), 20);
        // The 21st load is still typed: dropped (破棄する) before the line shows.
        answers.answer(1);
        a.clickLine(19);
        QCOMPARE(answers.asked.back().text, QString::fromUtf8(UnlistedLoadQuestionText));
        QCOMPARE(a.get<QLabel>(names::LoadPosition)->text(), QString("20/20"));
        a.box(1, 0)->setText("7");
        answers.answer(ResultOk);
        a.click(names::LoadCommands[1]);
        QCOMPARE(a.line(19), QString("1      7.0         1.0000"));
    }

    // The load checks of the whole-input check stop the command; with the span
    // empty they are not reached.
    void loadChecksStopTheCommand_data() {
        QTest::addColumn<QString>("span");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        QTest::newRow("value") << "6" << 1 << QStringList{"", "1"} << "荷重データを入力してください。";
        QTest::newRow("length") << "6" << 4 << QStringList{"500", "0", "", "3"} << "長さデータを入力してください。";
        QTest::newRow("both") << "6" << 4 << QStringList{"", "0", "", "3"}
                              << "荷重、及び長さデータを入力(訂正)してください。";
        QTest::newRow("height") << "6" << 6 << QStringList{"500", "0", "6", ""} << "荷重高さデータを入力してください。";
        QTest::newRow("beyond span") << "6" << 5 << QStringList{"500", "1", "2", "2", "2", "1"}
                                     << "スパン長と荷重長さデータに矛盾があります。\r\r  ( スパン長 < 荷重長さの合計 )\r\r"
                                        "まず、荷重長さデータを修正してください。";
        QTest::newRow("point beyond span") << "6" << 1 << QStringList{"20000", "6.01"}
                                           << "スパン長と荷重長さデータに矛盾があります。\r\r  ( スパン長 < 荷重長さの合計 )\r\r"
                                              "まず、荷重長さデータを修正してください。";
        QTest::newRow("point at the end") << "6" << 1 << QStringList{"20000", "6"} << "";
        QTest::newRow("no span") << "" << 1 << QStringList{"", "1"} << "";
        // More than a number: "5,000" would be listed as 5, "7,2" as 7.
        const auto number = [](const char* name) { return QString::fromStdString(NumberTextMessage(name)); };
        QTest::newRow("thousands comma") << "6" << 4 << QStringList{"5,000", "0", "6", "3"} << number("荷重 w");
        QTest::newRow("decimal comma") << "60" << 1 << QStringList{"500", "7,2"} << number("荷重長さ a(m)");
        QTest::newRow("unit typed") << "6" << 5 << QStringList{"500", "0", "1", "1", "1", "3m"} << number("荷重高さ H(m)");
        QTest::newRow("comma with a faulty span") << "7,2" << 4 << QStringList{"5,000", "0", "6", "3"} << number("荷重 w");
    }
    void loadChecksStopTheCommand() {
        QFETCH(QString, span);
        QFETCH(int, type);
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        Area a;
        test::ScriptedAnswers answers;
        a.validBeam(span);
        a.add(type, texts);
        if (message.isEmpty()) {
            QVERIFY(answers.asked.empty());
            QCOMPARE(a.list()->count(), 1);
            return;
        }
        QCOMPARE(answers.lastText(), message);
        QCOMPARE(a.list()->count(), 0);
        QCOMPARE(a.box(type, 0)->text(), texts[0]);  // nothing is lost
        QCOMPARE(a.context.Modified(), false);
    }

    // A number too wide for its column is refused instead of being misread.
    void tooWideANumberIsRefused() {
        Area a;
        test::ScriptedAnswers answers;
        a.add(4, {"500", "999999", "6", "3"});
        QCOMPARE(a.list()->count(), 0);
        QCOMPARE(answers.asked.size(), std::size_t(1));
        QVERIFY(answers.lastText().startsWith("荷重データの数値の桁数が多すぎるため"));
        QCOMPARE(a.box(4, 1)->text(), QString("999999"));
        a.box(4, 1)->setText("9999");
        a.click(names::LoadCommands[0]);
        QCOMPARE(a.line(0), QString("4    500.0  3.0000 9999.0 6.0000"));
    }

    void unitLabelFollowsTheInputUnit() {
        Area a;
        const QString labels[] = {PanelLabel(1, 2), PanelLabel(2, 0),  PanelLabel(3, 0),
                                  PanelLabel(4, 0), PanelLabel(5, 12), PanelLabel(6, 0)};
        for (int unit : {0, 1}) {
            a.context.TakeInputUnit(unit);
            a.loads->UpdateUnitLabel();
            const QString word = unit == 0 ? "kg" : "N";
            QCOMPARE(a.get<QLabel>(labels[0])->text(), "(" + word + ")");
            for (int k = 1; k < 6; ++k) QCOMPARE(a.get<QLabel>(labels[k])->text(), "(" + word + "/m2)");
        }
        // Through the input unit options of the area (no beams: no question).
        test::ScriptedAnswers answers;
        QTest::mouseClick(a.get<QRadioButton>(names::InputUnitOptions[0]), Qt::LeftButton);
        QCOMPARE(a.context.InputUnit(), int16_t(0));
        QCOMPARE(a.get<QLabel>(PanelLabel(1, 2))->text(), QString("(kg)"));
        QTest::mouseClick(a.get<QRadioButton>(names::InputUnitOptions[1]), Qt::LeftButton);
        QCOMPARE(a.get<QLabel>(PanelLabel(5, 12))->text(), QString("(N/m2)"));
        QVERIFY(answers.asked.empty());
        QCOMPARE(a.get<QLabel>(PanelLabel(2, 1))->text(), QString("w:"));
        QCOMPARE(a.get<QLabel>(PanelLabel(1, 0))->text(), QString("P:"));
        QCOMPARE(a.get<QLabel>(PanelLabel(5, 11))->text(), QString("(m)"));
    }

    void wholeSpan() {
        Area a;
        test::ScriptedAnswers answers;
        a.type(4, {"500", "1", "6", "3"});
        answers.answer(ResultOk);
        a.click(names::WholeSpanButton);
        QCOMPARE(answers.lastText(), QString("スパン長を入力してください。"));
        QCOMPARE(a.box(4, 1)->text(), QString("1"));

        a.span->setText("6");
        a.click(names::WholeSpanButton);  // L2 is the span already: nothing is asked
        QCOMPARE(answers.asked.size(), std::size_t(1));
        QVERIFY(a.box(4, 1)->text().isEmpty());
        QCOMPARE(a.box(4, 2)->text(), QString("6"));

        a.type(2, {"500", "1", "4", "3"});
        answers.answer(ResultCancel);
        a.click(names::WholeSpanButton);
        QCOMPARE(answers.lastText(), QString("長さデータをスパン長に変更し、全スパン荷重にします。"));
        QCOMPARE(a.box(2, 2)->text(), QString("4"));
        answers.answer(ResultOk);
        a.click(names::WholeSpanButton);
        QCOMPARE(a.box(2, 1)->text(), QString());
        QCOMPARE(a.box(2, 2)->text(), QString("6"));
        QVERIFY(answers.unexpected.isEmpty());
    }

    void lostFocusChecks_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("negative a") << 1 << 1 << "-1" << "荷重長さの数値に誤りがあります。";
        QTest::newRow("negative H") << 4 << 3 << "-0.5" << "荷重長さ(高さ)の数値に誤りがあります。";
        QTest::newRow("negative L4") << 5 << 4 << " -2m" << "荷重長さ(高さ)の数値に誤りがあります。";
        QTest::newRow("zero") << 4 << 1 << "0" << "";
        QTest::newRow("blank") << 4 << 2 << "  " << "";
        QTest::newRow("value box") << 4 << 0 << "-500" << "";
    }

    // Through the field behaviour: the load boxes refuse more than a number when left.
    void leavingALoadBoxWithACommaNamesIt() {
        Area a;
        test::ScriptedAnswers answers;
        a.host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a.host));
        a.chooseType(4);
        QLineEdit* value = a.box(4, 0);
        value->setFocus(Qt::MouseFocusReason);
        value->setText("5,000");
        a.box(4, 1)->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(answers.asked.size(), std::size_t(1));
        QCOMPARE(answers.lastText(), QString::fromStdString(NumberTextMessage("荷重 w")));
        QTRY_VERIFY(value->hasFocus());
        QCOMPARE(value->text(), QString("5,000"));
    }
    void lostFocusChecks() {
        QFETCH(int, type);
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(LoadBoxCheckMessage(type, box, text), message);
    }

    // Through the field behaviour of the area: leaving a length box with a
    // negative number brings the focus back with the message; typing in a
    // load box is no change of the beam; Esc restores the text.
    void leavingANegativeLength() {
        Area a;
        test::ScriptedAnswers answers;
        a.host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a.host));
        a.chooseType(4);
        a.box(4, 1)->setFocus();
        QTest::keyClicks(a.box(4, 1), "-1");
        QCOMPARE(a.context.Modified(), false);
        QTest::keyClick(a.box(4, 1), Qt::Key_Tab);
        QTRY_VERIFY(!a.area->fields().busy());
        QCOMPARE(answers.texts(), QStringList{"荷重長さ(高さ)の数値に誤りがあります。"});
        QCOMPARE(QApplication::focusWidget(), a.box(4, 1));
        QCOMPARE(a.box(4, 1)->selectedText(), QString("-1"));
        QTest::keyClick(a.box(4, 1), Qt::Key_Escape);
        QCOMPARE(a.box(4, 1)->text(), QString());

        // The value box takes a negative load without a word.
        a.box(4, 0)->setFocus();
        QTest::keyClicks(a.box(4, 0), "-500");
        QTest::keyClick(a.box(4, 0), Qt::Key_Tab);
        QTest::qWait(20);
        QTRY_VERIFY(!a.area->fields().busy());
        QCOMPARE(answers.asked.size(), std::size_t(1));
        QCOMPARE(a.context.InputEdited(), false);
    }

    // Clicking a load highlights it in the diagram; the one clicked before is
    // drawn again in its normal colour.
    void selectionHighlightsTheLoad() {
        Area a;
        test::ScriptedAnswers answers;
        a.span->setText("5.94");
        a.add(1, {"-1500", "2"});
        a.add(4, {"500", "0", "6", "3"});
        BeamDiagram* d = a.loads->diagram();
        QCOMPARE(d->scale(), 5.94f / 29.7f);
        a.clickLine(0);
        QCOMPARE(a.loads->highlightIndex(), 0);
        QCOMPARE(d->items().back().penColor, QColor(255, 0, 0));
        const std::size_t before = d->items().size();
        a.clickLine(1);
        // Line 0 again in light blue (3 lines), then line 1 in light red (3 lines).
        QCOMPARE(d->items().size(), before + 6);
        QCOMPARE(d->items()[before].penColor, QColor(0, 0, 255));
        QCOMPARE(d->items().back().penColor, QColor(255, 0, 0));
        QCOMPARE(a.loads->highlightIndex(), 1);
        // Cancel draws every load in its normal colour; the beam stays.
        a.click(names::LoadCommands[2]);
        QCOMPARE(d->items().back().penColor, QColor(Qt::black));
    }

    // With the span box emptied, a new load keeps the old beam picture and is
    // drawn at the old scale.
    void addingWithoutASpanKeepsTheOldBeam() {
        Area a;
        test::ScriptedAnswers answers;
        a.span->setText("5.94");
        a.add(4, {"500", "0", "6", "3"});
        BeamDiagram* d = a.loads->diagram();
        const std::vector<DiagramItem> before = d->items();
        a.span->clear();
        a.add(1, {"20000", "2.5"});
        QCOMPARE(a.list()->count(), 2);
        QCOMPARE(d->scale(), 5.94f / 29.7f);
        QVERIFY(d->items().size() > before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {  // the old picture is still there, under the new
            QCOMPARE(d->items()[i].p1, before[i].p1);
            QCOMPARE(d->items()[i].p2, before[i].p2);
        }
    }

    // The support type switches the pictures and redraws the beam from the
    // list on screen; the stored beam is not touched.
    void supportTypeRedrawsFromTheList() {
        Area a;
        test::ScriptedAnswers answers;
        a.span->setText("5.94");
        a.add(4, {"500", "0", "6", "3"});
        test::EditProject(a.context, [](Project& p) { p.Beam(1).LoadCount = 3; });
        a.loads->SetSupportType(1);
        BeamDiagram* d = a.loads->diagram();
        QCOMPARE(d->items().size(), std::size_t(3 + 3));
        QCOMPARE(d->items()[1].brushCode, 6);
        QCOMPARE(a.context.Project().Beam(1).LoadCount, int16_t(3));
        const QImage cantilever(ZOLK_BIN_DIR "/等分布荷重_C.JPG");
        QCOMPARE(a.get<LoadPicture>(names::LoadPictures[3])->picture().toImage(), cantilever.convertToFormat(
            a.get<LoadPicture>(names::LoadPictures[3])->picture().toImage().format()));

        // While the program fills the area only the picture follows.
        const auto filling = a.area->fill().Hold();
        a.loads->SetSupportType(0);
        QCOMPARE(d->items().size(), std::size_t(6));
        QCOMPARE(d->supportType(), 0);
    }

    // The support options of the area: the diagram is redrawn from the list on
    // screen, the stored beam keeps its loads and its support.
    void supportOptionsNeverWriteTheBeam() {
        Area a;
        test::ScriptedAnswers answers;
        auto* cantilever = a.get<QRadioButton>(names::SupportOptions[1]);
        auto* simple = a.get<QRadioButton>(names::SupportOptions[0]);
        QVERIFY(cantilever && simple);
        a.span->setText("5.94");
        a.add(4, {"500", "0", "6", "3"});
        test::EditProject(a.context, [](Project& p) { p.Beam(1).LoadCount = 0; });
        const BeamRecord& stored = a.context.Project().Beam(1);
        QTest::mouseClick(cantilever, Qt::LeftButton);
        BeamDiagram* d = a.loads->diagram();
        QCOMPARE(d->supportType(), 1);
        QCOMPARE(d->items().size(), std::size_t(3 + 3));  // bar, wall, face; the listed load
        QCOMPARE(d->items()[1].brushCode, 6);
        QCOMPARE(stored.LoadCount, int16_t(0));
        QCOMPARE(stored.SupportType, int16_t(0));
        QTest::mouseClick(simple, Qt::LeftButton);
        QCOMPARE(d->items().size(), std::size_t(7 + 3));
        QCOMPARE(a.list()->count(), 1);
    }

    void tabOrderFollowsTheScreen() {
        Area a;
        a.host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a.host));
        a.chooseType(4);
        a.box(4, 0)->setFocus();
        QStringList order;
        for (int i = 0; i < 9; ++i) {
            QVERIFY(QApplication::focusWidget());
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order.mid(0, 9),
                 (QStringList{names::LoadBox(4, 0), names::LoadBox(4, 3), names::LoadBox(4, 1), names::LoadBox(4, 2),
                              names::WholeSpanButton, names::LoadCommands[3], names::LoadCommands[2],
                              names::LoadCommands[1], names::LoadCommands[0]}));
    }

    // The screen side of showing a stored beam, and of clearing or resetting the area.
    void fillClearAndReset() {
        Area a;
        test::ScriptedAnswers answers;
        a.chooseType(2);
        a.loads->SetLoadLines({"1  20000.0         2.5000", "5    300.0  2.5000  12.50  12.50  12.50 12.500"});
        QCOMPARE(a.list()->count(), 2);
        QCOMPARE(a.loads->currentType(), 5);  // the type of the last line
        QVERIFY(a.get<QRadioButton>(names::LoadTypeOptions[4])->isChecked());
        QCOMPARE(a.list()->currentRow(), -1);
        QCOMPARE(a.loads->listLines()[1], std::string("5    300.0  2.5000  12.50  12.50  12.50 12.500"));

        a.clickLine(0);
        QCOMPARE(a.box(1, 0)->text(), QString("20000"));
        QCOMPARE(a.loads->BeyondSpanNote(60), QString());
        QCOMPARE(a.loads->BeyondSpanNote(2),
                 QString("スパン長を超える荷重データがあります。\r\r荷重データ No.1  [ 1  20000.0         2.5000 ]\r"
                         "荷重データ No.2  [ 5    300.0  2.5000  12.50  12.50  12.50 12.500 ]"));
        // A listed number longer than can be typed is shown whole.
        a.loads->SetLoadLines({"4 10000000.0 1000000 0.0000 6.0000"});
        a.clickLine(0);
        QCOMPARE(a.box(4, 0)->text(), QString("10000000"));
        QCOMPARE(a.box(4, 3)->text(), QString("1000000"));
        a.click(names::LoadCommands[2]);
        QCOMPARE(a.box(4, 3)->maxLength(), 6);
        a.loads->SetLoadLines({"1  20000.0         2.5000"});
        a.clickLine(0);
        a.loads->ClearLoadList();
        QCOMPARE(a.list()->count(), 0);
        QVERIFY(a.box(1, 0)->text().isEmpty());
        QVERIFY(a.get<QLabel>(names::LoadPosition)->text().isEmpty());
        QCOMPARE(a.loads->currentType(), 1);  // the type is kept
        QVERIFY(answers.asked.empty());
    }

    // A load typed by keyboard alone: arrows choose the type, Tab walks the
    // boxes, Space presses 荷重追加.
    void keyboardOnly() {
        Area a;
        test::ScriptedAnswers answers;
        a.host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a.host));
        a.get(names::LoadTypeOptions[0])->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);  // to the second column
        QTRY_COMPARE(a.loads->currentType(), 6);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), a.box(6, 0));
        for (const char* text : {"800", "4", "0", "6"}) {
            QTest::keyClicks(QApplication::focusWidget(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTRY_VERIFY(!a.area->fields().busy());
        for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), a.get(names::LoadCommands[0]));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(a.list()->count(), 1);
        QCOMPARE(a.line(0), QString("6    800.0  4.0000 0.0000 6.0000"));
        QVERIFY(answers.asked.empty());
    }

    void listHeadingsAndFont() {
        Area a;
        const QStringList headings{"ﾀｲﾌﾟ", "荷重", "高さ", "長さ1", "長さ2", "長さ3", "長さ4"};
        int previous = -1;
        for (int i = 0; i < 7; ++i) {
            auto* heading = a.get<QLabel>(names::LoadListHeadings[i]);
            QCOMPARE(heading->text(), headings[i]);
            QVERIFY(heading->geometry().right() > previous);
            previous = heading->geometry().right();
        }
        // Every character of a load line takes the same width, so the columns line up.
        const QFontMetrics metrics(a.list()->font());
        for (QChar c : QString(" 123456789.-")) {
            QCOMPARE(metrics.horizontalAdvance(c), metrics.horizontalAdvance(QLatin1Char('0')));
        }
        QCOMPARE(a.list()->accessibleName(), QString("荷重データリスト"));
        QCOMPARE(a.get<QLabel>(names::LoadListNote)->text(),
                 QString("[ｷｬﾝｾﾙ/ｸﾘｱｰ] で [個 別ﾁｪｯｸ] [計算書] ﾎﾞﾀﾝ再表示"));
        QCOMPARE(a.get(names::LoadCommands[0])->toolTip(), QString("入力エリア内の荷重データを追加します"));
        QCOMPARE(a.get(names::WholeSpanButton)->toolTip(), QString("荷重長さにスパン長を入力します"));
    }
};

QTEST_MAIN(LoadInputTest)
#include "load_input_test.moc"

