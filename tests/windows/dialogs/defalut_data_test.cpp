// The default data dialog: filling, the refusal of a ratio or limit and the
// stored value put back, the question on confirm, rounding, the option rule
// and the defaults file it writes.
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <limits>

#include "session/project_session.h"
#include "main_window/ui_setup.h"
#include "dialogs/defalut_data.h"
#include "dialogs/defaults_note.h"
#include "draft/input_check.h"
#include "storage/defaults_file.h"
#include "ui_support/dialog_fixture.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;

namespace {

// Tests the path of a default value from the session into a box, through the check made on leaving
// the box and again on confirm, and on to the session and the defaults file. A refusal leaves the
// session as it was; a Yes to the question stores the record first and writes the file after. Each
// test therefore looks at the messages asked, the boxes, the session's record and whether the file
// exists. The expected bytes of the file are built by hand, independently of the code that writes
// it.
const QString Restored = QStringLiteral("入力した数値に誤りがあります。\r\rデフォルト値に戻します。");
const QString Question = QStringLiteral("デフォルト値を変更しますか？");

// The file as its layout reads: little-endian fields without gaps.
class LayoutBytes {
public:
    // Each writer returns the object, so a whole record can be chained in file order; the order of
    // the calls is the layout.
    LayoutBytes& i16(int16_t v) { return put(&v, 2); }
    LayoutBytes& i32(int32_t v) { return put(&v, 4); }
    LayoutBytes& f32(float v) { return put(&v, 4); }
    LayoutBytes& zeros(int n) {
        bytes.append(QByteArray(n, '\0'));
        return *this;
    }
    // A 16-bit length in bytes, not characters, comes before the text, and no terminator follows.
    // A heading of 14 bytes takes 16.
    LayoutBytes& text(const QByteArray& cp932) {
        i16(static_cast<int16_t>(cp932.size()));
        bytes.append(cp932);
        return *this;
    }
    QByteArray bytes;

private:
    // Copies the value as it lies in memory, so n must be the size of the type passed.
    LayoutBytes& put(const void* v, int n) {
        bytes.append(static_cast<const char*>(v), n);  // the test machine is little-endian
        return *this;
    }
};

}  // namespace

// The temporary folder is shared by all tests and the session is reset by init, so a test may
// assume built-in defaults and no defaults file at its start.
class DefalutDataTest : public test::DialogTest<ui::DefalutData> {
    Q_OBJECT

    QTemporaryDir dir_;

    QString defaultsPath() const { return dir_.filePath("ZolkTav.Def"); }

private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }

    // Removing the file matters as much as resetting the session: later checks take its existence
    // as proof that the running test wrote it.
    void init() {
        ResetSession();
        session_.TakeDefaults(BuiltInDefaults());
        session_.SetProgramFiles(std::string(), defaultsPath().toStdString());
        QFile::remove(defaultsPath());
    }

    void opensWithTheStoredValues() {
        test::ScriptedAnswers answers;
        {
            // Changes two values away from the built-in ones, so the dialog must be reading the
            // session and not its own initial texts.
            DefaultsRecord d = session_.Defaults();
            d.SimpleRatioLong = 500;
            d.UnitModeDefault = 2;  // input SI, output conventional
            session_.TakeDefaults(d);
        }
        ui::DefalutData d(nullptr, session_);
        const char* names[] = {"Text2_0", "Text2_1", "Text2_2", "Text1_0", "Text1_1", "Text1_2",
                               "Text1_3", "Text1_4", "Text1_5", "Text1_6", "Text1_7", "Text5"};
        // Deflection limits open with one decimal, "2.0", while the ratios are whole numbers. The
        // 500 is the value set above.
        const char* texts[] = {"100", "100", "100", "2.0", "3.0", "500", "200", "2.5", "3.5", "250", "170", "1"};
        for (int i = 0; i < 12; ++i) QCOMPARE(box(d, names[i])->text(), QString::fromUtf8(texts[i]));
        QCOMPARE(box(d, "Text4")->text(), QStringLiteral("梁断面算定結果"));
        // Unit mode 2 is spread over two button groups: Option4_1 for the input and Option2_0 for
        // the output.
        QVERIFY(option(d, "Option4_1")->isChecked());
        QVERIFY(option(d, "Option2_0")->isChecked());
        QVERIFY(option(d, "Option3_1")->isChecked());
        QCOMPARE(d.windowTitle(), QStringLiteral("ZOLK-Tav /鉄骨梁断面算定"));
        QCOMPARE(box(d, "Text1_0")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(box(d, "Text1_0")->maxLength(), 3);
        QCOMPARE(box(d, "Text5")->maxLength(), 2);
        QCOMPARE(box(d, "Text4")->maxLength(), 30);
        QCOMPARE(d.controls().get<QTabWidget>("TabStrip2")->tabText(2), QStringLiteral("入出力設定（単位・見出し）"));
        QCOMPARE(d.controls().get<QLabel>("Label2_0")->buddy(), box(d, "Text2_0"));
        QVERIFY(answers.asked.empty());
    }

    void centredOnItsOwner() {
        QWidget owner;
        owner.setGeometry(100, 80, 900, 700);
        owner.show();
        ui::DefalutData d(&owner, session_);
        // The centre of a rectangle is rounded to whole pixels, hence a tolerance of 2 and not
        // equality.
        QVERIFY((d.geometry().center() - owner.geometry().center()).manhattanLength() <= 2);
        QCOMPARE(d.size(), QSize(455, 335));
    }

    void unitModeOutsideTheRangeSelectsNothing() {
        {
            DefaultsRecord d = session_.Defaults();
            // 7 matches no unit mode. Both groups must stay empty, so that the dialog does not
            // pass off a choice nobody made as the stored one.
            d.UnitModeDefault = 7;
            session_.TakeDefaults(d);
        }
        ui::DefalutData d(nullptr, session_);
        for (const char* name : {"Option4_0", "Option4_1", "Option2_0", "Option2_1"})
            QVERIFY2(!option(d, name)->isChecked(), name);
    }

    // Leaving a ratio or limit box with an unusable number: refused, the stored
    // value back as a plain number, black again, the focus back in the box.
    void leavingABoxWithAnUnusableNumber_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("restored");
        const char* names[] = {"Text2_0", "Text2_1", "Text2_2", "Text1_0", "Text1_1", "Text1_2",
                               "Text1_3", "Text1_4", "Text1_5", "Text1_6", "Text1_7"};
        // The form a box shows after a refusal: the stored 2.0 comes back as "2", unlike the "2.0"
        // shown on opening.
        const char* stored[] = {"100", "100", "100", "2", "3", "300", "200", "2.5", "3.5", "250", "170"};
        // Zero, negative and empty texts are joined by 0.2 and 0.4, which are above zero but would
        // be stored as the integer 0. The 9e9 falls to Text1_5, a deflection limit kept as a
        // float, and is the one entry here that is accepted.
        const char* typed[] = {"0", "-1", "0.2", "", "0", "0", "0.4", "-.5", "9e9", "-7", "0"};
        for (int i = 0; i < 11; ++i) {
            QTest::newRow(names[i]) << i << QString::fromUtf8(typed[i]) << QString::fromUtf8(stored[i]);
        }
        // Too large for single precision: not a number the check can use.
        QTest::newRow("Text1_5 beyond single precision") << 8 << QStringLiteral("1e39") << QStringLiteral("3.5");
    }
    void leavingABoxWithAnUnusableNumber() {
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QString, restored);
        const char* names[] = {"Text2_0", "Text2_1", "Text2_2", "Text1_0", "Text1_1", "Text1_2",
                               "Text1_3", "Text1_4", "Text1_5", "Text1_6", "Text1_7"};
        const bool deflectionAccepted = typed == "9e9";  // a huge deflection limit is a number above 0
        test::ScriptedAnswers answers;
        QColor colourDuringMessage;
        QLineEdit* target = nullptr;
        // Takes the place of the scripted answerer because the red text can be seen only while the
        // message is up. It still adds to answers.asked, so the checks below work as in the other
        // tests, and the earlier answerer is put back at the end.
        auto previous = ui::SetMessageAnswerer([&](const ui::MessageRequest& r) {
            answers.asked.push_back(r);
            // The target is null until the dialog has been built and the box looked up.
            if (target) colourDuringMessage = target->palette().color(QPalette::Text);
            return int(ui::ResultOk);
        });
        ui::DefalutData d(nullptr, session_);
        // A box can take the focus only on the page shown: the three Text2 boxes are on page 0,
        // the Text1 boxes on page 1.
        d.controls().get<QTabWidget>("TabStrip2")->setCurrentIndex(index < 3 ? 0 : 1);
        show(d);
        target = box(d, names[index]);
        target->setFocus(Qt::TabFocusReason);
        // setText cuts to the maximum length. With a limit of 3, such as Text1_0 has, "1e39" would
        // become the usable "1e3".
        target->setMaxLength(8);
        target->setText(typed);
        QTest::keyClick(target, Qt::Key_Tab);
        // Lets the event loop run once, so that work queued when the box was left is done before
        // the messages are counted.
        QTest::qWait(0);
        if (deflectionAccepted) {
            QVERIFY(answers.asked.empty());
        } else {
            QTRY_COMPARE(answers.asked.size(), size_t(1));
            QCOMPARE(answers.asked[0].text, Restored);
            QCOMPARE(answers.asked[0].title, QStringLiteral("確認ﾒｯｾｰｼﾞ"));
            QCOMPARE(answers.asked[0].style, int(ui::StyleOk));
            QCOMPARE(colourDuringMessage, QColor(255, 0, 0));
            QCOMPARE(target->text(), restored);
            QCOMPARE(target->palette().color(QPalette::Text), QColor(Qt::black));
            // Polled, since the focus may come back only after further events.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(target));
        }
        // Leaving a box never stores anything, whether its number was accepted or refused.
        QCOMPARE(session_.Defaults(), BuiltInDefaults());
        ui::SetMessageAnswerer(previous);
    }

    // More than a number ("1,5" would read as 1): refused naming the box, the
    // text kept as typed for the user to correct, when left and on confirm.
    void moreThanANumberIsRefusedAsTyped() {
        test::ScriptedAnswers answers;
        ui::DefalutData d(nullptr, session_);
        d.controls().get<QTabWidget>("TabStrip2")->setCurrentIndex(1);
        show(d);
        QLineEdit* limit = box(d, "Text1_0");
        limit->setFocus(Qt::TabFocusReason);
        // Three characters, so the text fits the box's limit and arrives whole.
        limit->setText("1,5");
        QTest::keyClick(limit, Qt::Key_Tab);
        QTRY_COMPARE(answers.asked.size(), size_t(1));
        QCOMPARE(answers.asked[0].text, QString::fromStdString(NumberTextMessage("単純梁 長期たわみ量(cm)")));
        QCOMPARE(limit->text(), QStringLiteral("1,5"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(limit));
        // The whole text is selected, so the next key typed replaces it.
        QCOMPARE(limit->selectedText(), QStringLiteral("1,5"));

        // Puts the first box right; otherwise confirm would have two faulty boxes and the next
        // message could be about this one.
        limit->setText("1.5");
        box(d, "Text5")->setText("1,");
        click(d, "Command1_0");
        QCOMPARE(answers.asked.size(), size_t(2));
        QCOMPARE(answers.asked[1].text, QString::fromStdString(NumberTextMessage("開始ページ No.")));
        // The dialog was on page 1; confirm turns to the page of the refused box so that the user
        // can see it.
        QCOMPARE(d.controls().get<QTabWidget>("TabStrip2")->currentIndex(), 2);
        QCOMPARE(box(d, "Text5")->text(), QStringLiteral("1,"));
        QVERIFY(!session_.DefaultsChanged());
        QVERIFY(!QFile::exists(defaultsPath()));
    }

    void usableNumbersPassWhenLeft() {
        test::ScriptedAnswers answers;
        ui::DefalutData d(nullptr, session_);
        show(d);
        QLineEdit* ratio = box(d, "Text2_0");
        ratio->setFocus(Qt::TabFocusReason);
        // The stored percentage is an integer, yet 2.5 passes and stays as typed: rounding waits
        // until the values are stored.
        ratio->setText("2.5");
        QTest::keyClick(ratio, Qt::Key_Tab);
        // Gives a late message time to appear, so that the empty list below means something.
        QTest::qWait(10);
        QVERIFY(answers.asked.empty());
        QCOMPARE(ratio->text(), QStringLiteral("2.5"));
    }

    // A box changed without being left still gets its rule on confirm.
    void confirmChecksEveryBoxAgain() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultOk);
        ui::DefalutData d(nullptr, session_);
        show(d);
        // setText neither moves the focus nor leaves the box, so only the check on confirm can
        // catch this zero.
        box(d, "Text1_1")->setText("0");
        click(d, "Command1_0");
        // One message alone: the refusal comes before the question, which is then not asked at
        // all.
        QCOMPARE(answers.texts(), QStringList{Restored});
        QCOMPARE(box(d, "Text1_1")->text(), QStringLiteral("3"));
        QCOMPARE(d.controls().get<QTabWidget>("TabStrip2")->currentIndex(), 1);
        QVERIFY(d.isVisible());
        QVERIFY(!QFile::exists(defaultsPath()));
        QVERIFY(!session_.DefaultsChanged());
    }

    // Enter confirms before the box is left: the box rule still holds.
    void enterInABoxStillChecksIt() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultOk);
        ui::DefalutData d(nullptr, session_);
        d.controls().get<QTabWidget>("TabStrip2")->setCurrentIndex(1);
        show(d);
        QLineEdit* ratio = box(d, "Text1_2");
        ratio->setFocus(Qt::TabFocusReason);
        ratio->selectAll();
        // With everything selected, the typed 0 replaces the 300 instead of being added to it.
        QTest::keyClicks(ratio, "0");
        QTest::keyClick(ratio, Qt::Key_Return);
        // The refusal is given once, not a second time for leaving the box.
        QCOMPARE(answers.texts(), QStringList{Restored});
        QCOMPARE(ratio->text(), QStringLiteral("300"));
        QVERIFY(d.isVisible());
        QCOMPARE(session_.Defaults(), BuiltInDefaults());
    }

    void answeringNoKeepsTheDialogOpen() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultNo);
        ui::DefalutData d(nullptr, session_);
        show(d);
        box(d, "Text1_2")->setText("400");
        click(d, "Command1_0");
        QCOMPARE(answers.texts(), QStringList{Question});
        QCOMPARE(answers.asked[0].style, int(ui::StyleYesNo));
        QCOMPARE(answers.asked[0].title, QStringLiteral("確認ﾒｯｾｰｼﾞ"));
        QVERIFY(d.isVisible());
        // No goes back to editing: the typed 400 stays in the box while the session keeps its old
        // record.
        QCOMPARE(box(d, "Text1_2")->text(), QStringLiteral("400"));
        QCOMPARE(session_.Defaults(), BuiltInDefaults());
        QVERIFY(!QFile::exists(defaultsPath()));
    }

    void cancelChangesNothing() {
        test::ScriptedAnswers answers;
        ui::DefalutData d(nullptr, session_);
        show(d);
        box(d, "Text1_2")->setText("400");
        click(d, "Command1_1");
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(session_.Defaults(), BuiltInDefaults());
        // Cancel drops the typed 400 without asking about it.
        QVERIFY(answers.asked.empty());
    }

    // Yes stores every box (integers rounded with halves to even) and writes
    // the file in its layout.
    void answeringYesStoresAndWritesTheFile() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultYes);
        ui::DefalutData d(nullptr, session_);
        show(d);
        box(d, "Text2_0")->setText("2.5");   // -> 2
        box(d, "Text2_1")->setText("3.5");   // -> 4
        box(d, "Text2_2")->setText("90");
        box(d, "Text1_0")->setText("1.5");
        // 9e9 is above 2147483647, the largest 32-bit integer, so that largest value is what gets
        // stored.
        box(d, "Text1_3")->setText("9e9");    // clamped, no overflow
        box(d, "Text1_6")->setText("25 ");    // blanks after the number
        option(d, "Option4_1")->setChecked(true);
        option(d, "Option2_0")->setChecked(true);
        // Blanks at both ends, the wide one included, are to be cut off, and the wave dash is to
        // be changed to the form CP932 gives back.
        box(d, "Text4")->setText(QStringLiteral("  見出し〜　"));
        option(d, "Option3_0")->setChecked(true);
        // This box is disabled by Option3_0, but setText works on a disabled box and confirm must
        // still read the 7.
        box(d, "Text5")->setText("7");  // greyed, still stored
        click(d, "Command1_0");
        QCOMPARE(answers.texts(), QStringList{Question});
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The changed mark is set even though the file has just been written.
        QVERIFY(session_.DefaultsChanged());

        // Starts from the built-in record, so comparing whole records also proves that the boxes
        // left alone kept their values.
        DefaultsRecord expected = BuiltInDefaults();
        expected.IxPercentDefault = 2;
        expected.ZxPercentDefault = 4;
        expected.AsxPercentDefault = 90;
        expected.SimpleDeflLong = 1.5f;
        expected.SimpleRatioShort = std::numeric_limits<int32_t>::max();
        expected.CantRatioLong = 25;
        expected.UnitModeDefault = 2;
        expected.ReportHeadingDefault = "見出し～";  // the wave dash in its CP932 form
        expected.PageNumberingDefault = 1;
        expected.FirstPageDefault = 7;
        QCOMPARE(session_.Defaults(), expected);
        QVERIFY(QFile::exists(defaultsPath()));

        // Reopened, the dialog shows the same choices.
        ui::DefalutData again(nullptr, session_);
        QVERIFY(again.controls().get<QRadioButton>("Option4_1")->isChecked());
        QVERIFY(again.controls().get<QRadioButton>("Option2_0")->isChecked());
        QVERIFY(again.controls().get<QRadioButton>("Option3_0")->isChecked());
        QCOMPARE(again.controls().get<QLineEdit>("Text5")->text(), QStringLiteral("7"));
    }

    void writtenFileIsThe84ByteLayout() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultYes);
        ui::DefalutData d(nullptr, session_);
        show(d);
        // One value differs from the built-in ones, so the file must come from the confirmed
        // record and not from untouched defaults.
        box(d, "Text1_2")->setText("500");
        click(d, "Command1_0");
        QFile file(defaultsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        LayoutBytes expected;
        // The fields up to the zeros take 2 + 3×4 + 2 + 12 = 28 bytes, the eight limits 8×4 = 32,
        // and the last row 2 + 16 + 3×2 = 24, which makes 84.
        expected.i16(0).i32(100).i32(100).i32(100).i16(0).zeros(12);
        expected.f32(2).f32(3).i32(500).i32(200).f32(2.5f).f32(3.5f).i32(250).i32(170);
        expected.i16(3).text(QByteArray::fromHex("97c0926696ca8e5a92e88c8b89ca")).i16(2).i16(1).i16(1);
        QCOMPARE(bytes.size(), 84);
        // Compared as hex so that a failure prints readable text. Any field moved, widened or
        // padded shows up here.
        QCOMPARE(bytes.toHex(), expected.bytes.toHex());
    }

    void headingWithACharacterTheFileCannotHoldIsRefused() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultOk);
        ui::DefalutData d(nullptr, session_);
        show(d);
        // The Hangul syllable has no code in CP932, the encoding of the heading in the file.
        box(d, "Text4")->setText(QStringLiteral("梁①한"));
        click(d, "Command1_0");
        // The heading is refused before the question is asked, so the one scripted OK is enough.
        QCOMPARE(answers.asked.size(), size_t(1));
        QVERIFY(answers.asked[0].text.startsWith(QStringLiteral("計算書の見出し")));
        QVERIFY(d.isVisible());
        QCOMPARE(d.controls().get<QTabWidget>("TabStrip2")->currentIndex(), 2);
        QCOMPARE(session_.Defaults(), BuiltInDefaults());
    }

    void pageNumberOptionRule() {
        ui::DefalutData d(nullptr, session_);
        QLineEdit* first = box(d, "Text5");
        QWidget* label = d.controls().widget("Label12");
        // Option3_0 turns the first page number and its label off together.
        option(d, "Option3_0")->setChecked(true);
        QVERIFY(!first->isEnabled());
        QVERIFY(!label->isEnabled());
        // The greyed look is set in the Disabled colour group: the box takes the dialog's button
        // colour as its background.
        QCOMPARE(first->palette().color(QPalette::Disabled, QPalette::Base), d.palette().color(QPalette::Button));
        // Switching back must undo both the disabling and the colour, not only one of them.
        option(d, "Option3_1")->setChecked(true);
        QVERIFY(first->isEnabled());
        QVERIFY(label->isEnabled());
        QCOMPARE(first->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    }

    void failedWriteIsToldAndTheValuesStay() {
        test::ScriptedAnswers answers;
        // The order counts: Yes answers the question, then OK closes the report of the failed
        // write.
        answers.answer(ui::ResultYes).answer(ui::ResultOk);
        // The folder does not exist, so the file cannot be created there.
        session_.SetProgramFiles(std::string(), dir_.filePath("missing-folder/ZolkTav.Def").toStdString());
        ui::DefalutData d(nullptr, session_);
        show(d);
        box(d, "Text1_2")->setText("500");
        click(d, "Command1_0");
        QCOMPARE(answers.asked.size(), size_t(2));
        QVERIFY(answers.asked[1].text.startsWith(QStringLiteral("デフォルト値をファイルに保存できませんでした。")));
        // The session takes the values before the write, so a failed write does not lose them.
        QCOMPARE(session_.Defaults().SimpleRatioLong, 500);
        QVERIFY(session_.DefaultsChanged());  // leaving the program tries again
    }

    void startupNoteOnUnusableDefaults() {
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultOk);
        {
            DefaultsRecord d = session_.Defaults();
            // Two different faults, a limit of zero and a unit mode outside the range; the note
            // must name the file and the limit.
            d.SimpleDeflShort = 0;
            d.UnitModeDefault = 5;
            session_.TakeDefaults(d);
        }
        QVERIFY(ui::RepairDefaultsAtStartup(nullptr, session_));
        QCOMPARE(answers.asked.size(), size_t(1));
        QVERIFY(answers.asked[0].text.contains(defaultsPath()));
        QVERIFY(answers.asked[0].text.contains(QStringLiteral("単純梁 短期たわみ量")));
        // The session ends with the built-in record and is marked as changed, so the repaired
        // values are still to be written.
        QCOMPARE(session_.Defaults(), BuiltInDefaults());
        QVERIFY(session_.DefaultsChanged());

        // Sound defaults: nothing replaced, nothing told, nothing to write.
        ProjectSession sound;
        // A second session given the repaired record, which also shows that a repair leaves
        // nothing for the next start to repair.
        sound.TakeDefaults(session_.Defaults());
        sound.SetProgramFiles(std::string(), session_.DefaultsPath());
        QVERIFY(!ui::RepairDefaultsAtStartup(nullptr, sound));
        // Still the one message from the first repair; the answers object is shared by both calls.
        QCOMPARE(answers.asked.size(), size_t(1));
        QVERIFY(!sound.DefaultsChanged());
    }
};

QTEST_MAIN(DefalutDataTest)
#include "defalut_data_test.moc"
