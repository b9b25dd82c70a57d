// The 計算条件 dialog: filled from the options in use, OK stores them in the
// settings file (keeping its history) and ｷｬﾝｾﾙ changes nothing; a settings
// file that cannot be written keeps its old text and the options still hold.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "session/project_session.h"
#include "shared/qt_text.h"
#include "main_window/ui_setup.h"
#include "dialogs/check_conditions.h"
#include "storage/settings_file.h"
#include "ui_support/dialog_fixture.h"
#include "ui_support/scripted_answers.h"

using namespace zolk;

// Drives the dialog against the session inherited from the fixture and a settings file in a
// temporary folder. The folder outlives the single tests, so init resets the session and writes
// the file afresh before each one. A test opens the dialog, ticks boxes, clicks a button, then
// looks at two results: the options the session holds and the file on disk. Messages go through
// ScriptedAnswers, which records them and replies in place of a user.
class CheckConditionsTest : public test::DialogTest<ui::CheckConditions> {
    Q_OBJECT

    QTemporaryDir dir_;

    std::string Ini() const { return QDir(dir_.path()).filePath(QStringLiteral("ZOLKTav.INI")).toStdString(); }

private slots:
    void initTestCase() { ui::SetUpApplication(*qApp); }

    void init() {
        ResetSession();
        session_.SetProgramFiles(Ini(), std::string());
        SettingsData s;
        s.DataFolder = "/data";
        s.CurrentFile = "/data/a.Tav";
        s.RecentFiles = {"/data/a.Tav", "/data/b.Tav"};
        // The folder and the two recent files are the history that the OK test expects to find
        // again, so a failed write must stop here.
        QVERIFY(WriteSettingsFile(Ini(), s).ok);
    }

    void showsTheOptionsInUseWithTheirOwnTexts() {
        QVERIFY(dir_.isValid());
        test::ScriptedAnswers answers;
        CheckOptions thick;
        thick.thickPlateF = true;
        // One option of three is on, so a box wired to the wrong option shows up at once.
        session_.SetProjectCheckOptions(thick);
        ui::CheckConditions d(nullptr, session_);
        QVERIFY(!check(d, "Check1_0")->isChecked());
        QVERIFY(check(d, "Check1_1")->isChecked());
        QVERIFY(!check(d, "Check1_2")->isChecked());
        // The captions as the program names the options; the access keys do not show.
        QCOMPARE(check(d, "Check1_0")->accessibleName(), QStringLiteral("横座屈: 2005年版規準式"));
        QCOMPARE(check(d, "Check1_1")->accessibleName(), QStringLiteral("板厚40mm超のF値低減"));
        QCOMPARE(check(d, "Check1_2")->accessibleName(), QStringLiteral("SI単位のF値を告示値とする"));
        // The access key is checked apart from the accessible name, which must hold the caption
        // alone.
        QCOMPARE(check(d, "Check1_0")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_2));
        QCOMPARE(check(d, "Check1_2")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
        QCOMPARE(d.windowTitle(), ui::AppTitle());
        QCOMPARE(d.controls().get<QGroupBox>("Frame1")->title(), QStringLiteral("計算条件"));
        QVERIFY(d.controls().get<QPushButton>("Command1_0")->isDefault());

        d.show();
        // Saving an image does not create folders, so the path is made first. The result of the
        // save is not checked: the picture is a by-product.
        QDir().mkpath(QStringLiteral(ZOLK_BIN_DIR "/../screenshots"));
        d.grab().save(QStringLiteral(ZOLK_BIN_DIR "/../screenshots/check_conditions.png"));
        // Tab goes through the options, then OK and ｷｬﾝｾﾙ.
        QCOMPARE(check(d, "Check1_0")->nextInFocusChain(), check(d, "Check1_1"));
    }

    void okStoresTheOptionsAndKeepsTheHistory() {
        test::ScriptedAnswers answers;
        ui::CheckConditions d(nullptr, session_);
        // Boxes 0 and 2 are ticked and box 1 is left alone, so the checks below also catch an
        // option set by mistake.
        check(d, "Check1_0")->setChecked(true);
        check(d, "Check1_2")->setChecked(true);
        click(d, "Command1_0");
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(session_.ProjectCheckOptions().fbRule == FbRule::Aij2005);
        QVERIFY(!session_.ProjectCheckOptions().thickPlateF);
        QVERIFY(session_.ProjectCheckOptions().siCodeF);
        SettingsData back;
        QVERIFY(ReadSettingsFile(Ini(), back).ok);
        // The rule is an enum in the session but a 16-bit number in the file, where Aij2005 is 1.
        QCOMPARE(back.CheckOptions.FbRule, int16_t(1));
        QVERIFY(back.CheckOptions.SiCodeF && !back.CheckOptions.ThickPlateF);
        QCOMPARE(back.RecentFiles.size(), std::size_t(2));
        QCOMPARE(back.DataFolder, std::string("/data"));
        // The check reads the context's table through the options in use.
        QCOMPARE(session_.CheckOptionsInUse().plateStrengths, &session_.PlateStrengths());
    }

    void cancelChangesNothing() {
        test::ScriptedAnswers answers;
        // Read in binary so that line endings count too; the lambda closes the stream before the
        // dialog opens.
        const std::string before = [&] {
            std::ifstream in(Ini(), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        ui::CheckConditions d(nullptr, session_);
        check(d, "Check1_1")->setChecked(true);
        click(d, "Command1_1");
        QVERIFY(session_.ProjectCheckOptions().AllOff());
        std::ifstream in(Ini(), std::ios::binary);
        QCOMPARE(std::string(std::istreambuf_iterator<char>(in), {}), before);
    }

    void aSettingsFileThatCannotBeWrittenIsKeptAndSaidSo() {
        // A folder in place of the file: it can be neither read as settings nor replaced.
        const std::string blocked = QDir(dir_.path()).filePath(QStringLiteral("blocked.INI")).toStdString();
        std::filesystem::create_directories(blocked);
        session_.SetProgramFiles(blocked, std::string());
        test::ScriptedAnswers answers;
        // Exactly one message is expected, the report of the failed save.
        answers.answer(ui::ResultOk);
        ui::CheckConditions d(nullptr, session_);
        check(d, "Check1_1")->setChecked(true);
        click(d, "Command1_0");
        QCOMPARE(answers.asked.size(), std::size_t(1));
        QVERIFY(answers.lastText().startsWith(QStringLiteral("計算条件を設定ファイルに保存できませんでした。")));
        // The new option stays in force for the session although it did not reach the disk.
        QVERIFY(session_.ProjectCheckOptions().thickPlateF);
        QVERIFY(std::filesystem::is_directory(blocked));
    }
};

// Supplies main with a QApplication. The moc include after it is needed because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_MAIN(CheckConditionsTest)
#include "check_conditions_test.moc"
