// The 部材条件 dialog's field rules, as the input area's: a faulty value refused
// on leaving its box with the focus given back, full-width digits taken, a
// moment pair typed whole, Esc restoring a box, and the question before typed
// conditions are dropped. Scripted answers: no test waits on a box.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "dialogs/member_conditions_dialog.h"
#include "draft/input_check.h"
#include "draft/member_fields.h"
#include "main_window/ui_setup.h"
#include "shared/qt_text.h"
#include "ui_support/dialog_fixture.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;
using ui::MemberConditionsDialog;

namespace {

const QString DropQuestion = QStringLiteral("部材条件に、入力エリアへ反映していない入力があります。\r\r反映しますか？");

QPushButton* Button(MemberConditionsDialog& d, QDialogButtonBox::StandardButton which) {
    return d.findChild<QDialogButtonBox*>()->button(which);
}

QLineEdit* Box(MemberConditionsDialog& d, int memberBox) {
    if (memberBox == MemberBoxFixity) return d.fixity();
    if (memberBox == MemberBoxBraces) return d.braces();
    return d.moment(memberBox - MemberBoxLongLeft);
}

}  // namespace

class MemberConditionsDialogTest : public QObject {
    Q_OBJECT

    void show(MemberConditionsDialog& d) { test::ShowActive(d); }
    void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(box, text);
    }
    // What an input method hands over when its text is committed.
    void commitInto(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::MouseFocusReason);
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(box, &event);
    }

private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }

    void aFaultyBoxIsRefusedOnLeavingIt_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("fixity over 100") << int(MemberBoxFixity) << "150"
                                         << QStringLiteral("固定度は0～100%で入力してください");
        QTest::newRow("digit grouping") << int(MemberBoxLongLeft) << "5,000"
                                        << ui::Q(NumberTextMessage("長期端部M 左"));
        QTest::newRow("a unit typed") << int(MemberBoxSeismicRight) << "3tm"
                                      << ui::Q(NumberTextMessage("地震時端部M 右"));
        QTest::newRow("brace not a number") << int(MemberBoxBraces) << "2,x"
                                            << QStringLiteral("横補剛位置は数値をカンマで区切って入力してください");
        QTest::newRow("brace beyond the span")
            << int(MemberBoxBraces) << "2,6.5"
            << QStringLiteral("横補剛位置はスパンの内側（0 < x < スパン長）に入力してください");
    }
    void aFaultyBoxIsRefusedOnLeavingIt() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        test::ScriptedAnswers answers;
        MemberConditionsDialog d(nullptr, std::nullopt, false, 6);
        show(d);
        QLineEdit* edit = Box(d, box);
        edit->clear();
        typeInto(edit, typed);
        // Leaving it for the OK button: the click does not run on the faulty value.
        QTest::mouseClick(Button(d, QDialogButtonBox::Ok), Qt::LeftButton);
        QTRY_COMPARE(answers.texts(), QStringList{message});
        QCOMPARE(answers.asked[0].title, QStringLiteral("確認ﾒｯｾｰｼﾞ"));
        QCOMPARE(answers.asked[0].style, int(ui::StyleOk));
        QVERIFY(d.isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        QCOMPARE(edit->text(), typed);  // a check never changes the text
        QCOMPARE(edit->selectedText(), typed);
        QVERIFY(!d.conditions());
    }

    // "－３．５" and "２，４" as an input method gives them: the boxes hold the
    // ASCII forms, which is what is taken.
    void fullWidthTypingIsTaken() {
        test::ScriptedAnswers answers;
        MemberConditionsDialog d(nullptr, std::nullopt, true, 6);
        show(d);
        commitInto(d.moment(0), QStringLiteral("－３．５"));
        QCOMPARE(d.moment(0)->text(), QStringLiteral("-3.5"));
        commitInto(d.moment(1), QStringLiteral("１２"));
        commitInto(d.braces(), QStringLiteral("４，２、１．５"));
        QCOMPARE(d.braces()->text(), QStringLiteral("4,2,1.5"));
        d.fixity()->clear();
        commitInto(d.fixity(), QStringLiteral("７５"));
        QTest::mouseClick(Button(d, QDialogButtonBox::Ok), Qt::LeftButton);
        QVERIFY(answers.asked.empty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(d.conditions());
        QCOMPARE(d.conditions()->LongEndMoments, (std::array<double, 2>{-3.5, 12}));
        QCOMPARE(d.conditions()->Braces, (std::vector<double>{1.5, 2, 4}));
        QCOMPARE(d.conditions()->Fixity, 0.75);
    }

    // Only one box of a pair typed: refused naming the empty box, which gets
    // the focus; typed whole, the pair is taken.
    void aMomentPairIsTypedWhole_data() {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("blank");
        QTest::newRow("long left only") << int(MemberBoxLongLeft) << int(MemberBoxLongRight);
        QTest::newRow("long right only") << int(MemberBoxLongRight) << int(MemberBoxLongLeft);
        QTest::newRow("seismic left only") << int(MemberBoxSeismicLeft) << int(MemberBoxSeismicRight);
        QTest::newRow("seismic right only") << int(MemberBoxSeismicRight) << int(MemberBoxSeismicLeft);
    }
    void aMomentPairIsTypedWhole() {
        QFETCH(int, typed);
        QFETCH(int, blank);
        test::ScriptedAnswers answers;
        MemberConditionsDialog d(nullptr, std::nullopt, false, 6);
        show(d);
        typeInto(Box(d, typed), QStringLiteral("-3"));
        QTest::keyClick(Box(d, typed), Qt::Key_Return);  // OK by its default button
        QCOMPARE(answers.texts(), QStringList{ui::Q(MemberPairMessage(blank))});
        QVERIFY(d.isVisible());
        QVERIFY(!d.conditions());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Box(d, blank)));

        typeInto(Box(d, blank), QStringLiteral("-2"));
        QTest::mouseClick(Button(d, QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(answers.asked.size(), size_t(1));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const std::optional<MemberConditions> taken = d.conditions();
        QVERIFY(taken);
        const bool seismic = typed >= MemberBoxSeismicLeft;
        const auto& pair = seismic ? taken->SeismicEndMoments : taken->LongEndMoments;
        QVERIFY(pair);
        const bool left = typed == MemberBoxLongLeft || typed == MemberBoxSeismicLeft;
        QCOMPARE(*pair, (left ? std::array<double, 2>{-3, -2} : std::array<double, 2>{-2, -3}));
        QVERIFY(!(seismic ? taken->LongEndMoments : taken->SeismicEndMoments));
    }

    // キャンセル with edits asks as the input area asks for a typed load: 反映する,
    // 破棄する or キャンセル (stay); without edits it closes at once.
    void droppingTypedConditionsIsAsked_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("taken");
        QTest::newRow("反映する") << 0 << false << int(QDialog::Accepted) << true;
        QTest::newRow("破棄する") << 1 << false << int(QDialog::Rejected) << false;
        QTest::newRow("キャンセル") << 2 << true << int(QDialog::Rejected) << false;
    }
    void droppingTypedConditionsIsAsked() {
        QFETCH(int, answer);
        QFETCH(bool, open);
        QFETCH(int, result);
        QFETCH(bool, taken);
        test::ScriptedAnswers answers;
        answers.answer(answer);
        MemberConditionsDialog d(nullptr, std::nullopt, false, 6);
        show(d);
        d.ends()->setCurrentIndex(2);
        typeInto(d.braces(), QStringLiteral("3"));
        QTest::mouseClick(Button(d, QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(answers.texts(), QStringList{DropQuestion});
        QCOMPARE(answers.asked[0].kind, ui::MessageRequest::Choice);
        QCOMPARE(answers.asked[0].buttons,
                 (QStringList{QStringLiteral("反映する"), QStringLiteral("破棄する"), QStringLiteral("キャンセル")}));
        QCOMPARE(answers.asked[0].escapeResult, 2);
        QCOMPARE(d.isVisible(), open);
        if (!open) QCOMPARE(d.result(), result);
        QCOMPARE(bool(d.conditions()), taken);
        if (taken) QCOMPARE(d.conditions()->Ends, MemberEnds::FixedPin);
    }

    void cancelWithoutEditsAsksNothing() {
        test::ScriptedAnswers answers;
        MemberConditions shown;
        shown.Ends = MemberEnds::FixedFixed;
        shown.LongEndMoments = std::array<double, 2>{-5, -4};
        MemberConditionsDialog d(nullptr, shown, false, 6);
        show(d);
        // An edit taken back is no edit.
        typeInto(d.braces(), QStringLiteral("2"));
        d.braces()->clear();
        QTest::mouseClick(Button(d, QDialogButtonBox::Cancel), Qt::LeftButton);
        QVERIFY(answers.asked.empty());
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    // Esc in an edited box brings back the text it had when entered; Esc with
    // nothing to restore is the dialog's, which asks when something was typed.
    void escapeRestoresThenAsks() {
        test::ScriptedAnswers answers;
        answers.answer(2);
        MemberConditionsDialog d(nullptr, std::nullopt, false, 6);
        show(d);
        typeInto(d.moment(0), QStringLiteral("-3"));
        QTest::keyClick(d.moment(0), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.moment(1)));
        QTest::keyClicks(d.moment(1), QStringLiteral("99"));
        QTest::keyClick(d.moment(1), Qt::Key_Escape);
        QCOMPARE(d.moment(1)->text(), QString());
        QVERIFY(answers.asked.empty());
        QVERIFY(d.isVisible());
        QTest::keyClick(d.moment(1), Qt::Key_Escape);
        QCOMPARE(answers.texts(), QStringList{DropQuestion});
        QVERIFY(d.isVisible());  // キャンセル: the typed moment stays
        QCOMPARE(d.moment(0)->text(), QStringLiteral("-3"));

        // Nothing typed: Esc closes without a question.
        test::ScriptedAnswers quiet;
        MemberConditionsDialog plain(nullptr, std::nullopt, false, 6);
        show(plain);
        plain.fixity()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(plain.fixity(), Qt::Key_Escape);
        QVERIFY(quiet.asked.empty());
        QVERIFY(!plain.isVisible());
    }
};

QTEST_MAIN(MemberConditionsDialogTest)
#include "member_conditions_dialog_test.moc"
