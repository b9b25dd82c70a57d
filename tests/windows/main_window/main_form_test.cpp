// The main window's frame: title, menu bar, toolbar, command buttons and their
// places, the close question, and the start-up files.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QFile>
#include <QtTest>

#include "session/project_session.h"
#include "main_window/main_form.h"
#include "shared/qt_text.h"
#include "main_window/ui_setup.h"
#include "shared/tav_ver.h"
#include "storage/defaults_file.h"
#include "storage/settings_file.h"
#include "shell_fixture.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;
using zolk::ui::U8;

namespace names = zolk::ui::names;

namespace {

using test::Shell;

// Every item of a menu as "name caption", separators as "name -".
QStringList MenuItems(QMenu* menu) {
    // Actions come back in menu order and include hidden ones, so a comparison fails on a moved or
    // renamed item as well as on a changed caption, and an item that is present but not shown
    // still has to be listed.
    QStringList items;
    for (QAction* a : menu->actions()) {
        items << a->objectName() + QLatin1Char(' ') + (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return items;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the table
// for the slot it is named after. Tests that need a window build their own form, mostly through
// Shell, so beams, flags and files of one test do not reach the next. Where a command would ask or
// open a file dialog, ScriptedAnswers supplies the reply and records what was asked.
class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test. What it sets belongs to the application and not to one
    // window; closingAnotherWindowDoesNotQuit reads such a setting without building a form of its
    // own.
    void initTestCase() { ui::SetUpApplication(*qApp); }

    void titleOfANewProject() {
        Shell shell;
        QCOMPARE(shell.form->windowTitle(), QStringLiteral("ZOLK-Tav /鉄骨梁断面算定   新規データ"));
        QCOMPARE(shell.context.FileName(), std::string("新規データ"));
        // QCOMPARE wants the same type on both sides, which is why the expected number is cast to
        // int16_t here and the file name above is built as std::string.
        QCOMPARE(shell.context.JisTableType(), int16_t(1));
        QCOMPARE(shell.context.Modified(), false);
        QVERIFY(shell.form->printer() != nullptr);
        // The section tables and the steel grades must be there straight after start-up, before
        // any project has been read.
        QVERIFY(!shell.context.Tables()[0].empty());
        QVERIFY(!shell.context.Grades().Names.empty());
    }

    void menuBarAsTheTable() {
        Shell shell;
        QStringList menus;
        for (QAction* a : shell.form->menuBar()->actions()) menus << a->objectName() + QLatin1Char(' ') + a->text();
        QCOMPARE(menus, (QStringList{"MenuFile ﾌｧｲﾙ(&F)", "MenuEdit 編集(&E)", "MenuJob 実行(&J)",
                                     "MenuOption 設定(&S)", "MenuHelp ﾍﾙﾌﾟ(&H)"}));
        // The menus are looked up by object name below the menu bar, so each must be a descendant
        // of the bar and keep its name.
        auto menu = [&](const char* name) { return shell.form->menuBar()->findChild<QMenu*>(name); };
        // The object names are compared as literally as the captions. MemuFile_End is the spelling
        // in use: enablingAfterStartUp, shortcuts and ctrlQAsksToo find the item by it, so
        // renaming it means changing them together.
        QCOMPARE(MenuItems(menu("MenuFile")),
                 (QStringList{"MenuFile_New 新規作成(&N)", "MenuFile_Read ﾃﾞｰﾀ読込み(&D)", "MenuFile_Sep0 -",
                              "MenuFile_OverWrite 上書き保存(&S)", "MenuFile_SaveAs 名前を付けて保存(&A)",
                              "MenuFile_ResultsCsv 計算結果のCSV出力(&E)", "MenuFile_BeamsCsv 部材データのCSV出力(&B)",
                              "MenuFile_ReadCsv CSVから部材を読込み(&I)...", "MenuFile_Sep1 -", "MenuFile_Setup ﾌﾟﾘﾝﾀｰの設定(&U)...", "MenuFile_UsedFile_0 -",
                              "MenuFile_Sep2 -", "MemuFile_End 終了(&X)"}));
        QCOMPARE(MenuItems(menu("MenuJob")),
                 (QStringList{"MenuJob_Go 計算書(&G)", "MenuJob_BuzaiCheck 部材個別ﾁｪｯｸ(&C)",
                              "MenuJob_Suggest 断面自動選定(&A)", "MenuJob_Diagram 応力図(&Z)",
                              "MenuJob_Cmq CMQ一覧(&Q)"}));
        QCOMPARE(MenuItems(menu("MenuEdit")),
                 (QStringList{"MenuEdit_Undo 元に戻す(&U)", "MenuEdit_Redo やり直し(&R)"}));
        QCOMPARE(MenuItems(menu("MenuOption")), (QStringList{"MenuOption_Print 出力設定(&P)", "MenuOption_Bar1 -",
                                                             "MenuOption_Def ﾃﾞﾌｫﾙﾄ設定(&D)",
                                                             "MenuOption_Conditions 計算条件(&K)...",
                                                             "MenuOption_LiveResults 入力中に結果を表示(&R)"}));
        QCOMPARE(MenuItems(menu("MenuHelp")),
                 (QStringList{"MenuHelp_Mokuji 目次(&C)", "MenuHelp_Bar1 -", "MenuHelp_Ver ﾊﾞｰｼﾞｮﾝ情報(&V)"}));
        // No recent file yet: its separator is hidden.
        QAction* used0 = shell.form->findChild<QAction*>("MenuFile_UsedFile_0");
        // An action's visibility is its own flag, so this can be checked without showing the
        // window. The pointer is tested first because findChild gives null for an unknown name.
        QVERIFY(used0 && !used0->isVisible());
    }

    void enablingAfterStartUp() {
        Shell shell;
        // These commands need a beam or an earlier edit to work on, and a new project has neither.
        // The name passed to QVERIFY2 tells which item of the loop failed.
        for (const char* name : {names::OverWriteItem, names::SaveAsItem, "MenuJob_Go", "MenuJob_BuzaiCheck",
                                 "MenuJob_Diagram", "MenuEdit_Undo", "MenuEdit_Redo"}) {
            QVERIFY2(!shell.form->action(name)->isEnabled(), name);
        }
        for (const char* name : {"MenuFile_New", "MenuFile_Read", "MenuFile_Setup", "MemuFile_End",
                                 "MenuOption_Print", "MenuOption_Def", "MenuHelp_Mokuji", "MenuHelp_Ver"}) {
            QVERIFY2(shell.form->action(name)->isEnabled(), name);
        }
        // No beams yet: nothing to delete or move, as after 新規作成.
        for (const char* name : {names::ReportButton, names::ChangeButton, names::CheckButton, names::DeleteBeamButton,
                                 names::MoveUpButton, names::MoveDownButton}) {
            QVERIFY2(!shell.form->button(name)->isEnabled(), name);
        }
        // Closing, adding a beam and clearing the input make sense without any beam, so they stay
        // enabled from the start.
        for (const char* name : {names::CloseButton, names::AddBeamButton, names::ClearInputButton}) {
            QVERIFY2(shell.form->button(name)->isEnabled(), name);
        }
    }

    void shortcuts() {
        Shell shell;
        // shortcut() gives only the primary key sequence of an action; further sequences added to
        // it would not show up here.
        auto keys = [&](const char* name) { return shell.form->action(name)->shortcut(); };
        QCOMPARE(keys("MenuFile_New"), QKeySequence("Ctrl+N"));
        QCOMPARE(keys("MenuFile_Read"), QKeySequence("Ctrl+O"));
        QCOMPARE(keys(names::OverWriteItem), QKeySequence("Ctrl+S"));
        QCOMPARE(keys(names::SaveAsItem), QKeySequence("Ctrl+Shift+S"));
        QCOMPARE(keys("MemuFile_End"), QKeySequence("Ctrl+Q"));
        QCOMPARE(keys("MenuHelp_Mokuji"), QKeySequence("F1"));
        QCOMPARE(keys("MenuEdit_Undo"), QKeySequence("Ctrl+Z"));
        QCOMPARE(keys("MenuEdit_Redo"), QKeySequence("Ctrl+Y"));
    }

    void buttonsAtTheirPlaces_data() {
        // The columns must be declared in the order in which each row streams its values, and
        // QFETCH in the test has to use the same names and types.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        QTest::newRow(names::CloseButton) << names::CloseButton << "終 了" << QRect(9600, 6540, 675, 555);
        // The control name also serves as the row's tag, so a failure reports which button is out
        // of place. Each rectangle is x, y, width, height in twips, measured on the form's
        // content.
        QTest::newRow(names::ReportButton) << names::ReportButton << "計算書" << QRect(6900, 6540, 870, 555);
        QTest::newRow(names::ChangeButton) << names::ChangeButton << "変  更" << QRect(7950, 6540, 675, 555);
        QTest::newRow(names::CheckButton) << names::CheckButton << "個 別ﾁｪｯｸ" << QRect(6195, 6540, 675, 555);
        QTest::newRow(names::AddBeamButton) << names::AddBeamButton << "梁追加" << QRect(8670, 6540, 735, 555);
        QTest::newRow(names::DeleteBeamButton) << names::DeleteBeamButton << "梁削除" << QRect(60, 6540, 855, 555);
        QTest::newRow(names::ClearInputButton)
            << names::ClearInputButton << "入力ｴﾘｱ ｸﾘｱｰ" << QRect(1020, 6540, 975, 555);
        // Both move buttons are written as an offset from the common origin (60, 5460). For this
        // one that makes (180, 5700) twips, which is (12, 380) pixels.
        QTest::newRow(names::MoveUpButton)
            << names::MoveUpButton << "上げる[↑]" << QRect(60 + 120, 5460 + 240, 1155, 315);
        QTest::newRow(names::MoveDownButton)
            << names::MoveDownButton << "下げる[↓]" << QRect(60 + 120, 5460 + 600, 1155, 315);
    }
    void buttonsAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        Shell shell;
        QPushButton* button = shell.form->button(name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        // pos() would be relative to the button's direct parent, which need not be the content.
        // Mapping to the content gives one origin for all rows, wherever a button is nested.
        const QPoint topLeft = button->mapTo(shell.form->content(), QPoint(0, 0));
        // There are 15 twips to a pixel at 96 dpi, and adding 7 before the integer division rounds
        // to the nearest pixel: 6540 gives 6547 / 15 = 436. The rows above are whole multiples of
        // 15, so a new row with an odd value would be the first to depend on the rounding.
        auto px = [](int t) { return (t + 7) / 15; };
        QCOMPARE(topLeft, QPoint(px(twips.x()), px(twips.y())));
        QCOMPARE(button->size(), QSize(px(twips.width()), px(twips.height())));
    }

    void beamListAndItsCaptions() {
        Shell shell;
        QListWidget* list = shell.form->beamList();
        QVERIFY(list);
        QCOMPARE(list->objectName(), names::BeamList);
        QCOMPARE(list->accessibleName(), QStringLiteral("部材リスト"));
        // geometry() is in pixels and relative to the list's parent, unlike the twips of the
        // button table.
        QCOMPARE(list->geometry(), QRect(4, 48, 92, 303));
        QCOMPARE(shell.form->controls().get<QLabel>(names::BeamListLabel)->text(), QStringLiteral("部材リスト"));
        QCOMPARE(shell.form->controls().get<QLabel>(names::BeamNumberLabel)->text(), QStringLiteral("No."));
        // With no beams the counter is blank and does not show a zero. QCOMPARE treats a null and
        // an empty QString as equal.
        QCOMPARE(shell.form->controls().get<QLabel>(names::BeamCounter)->text(), QString());
        QCOMPARE(shell.form->button(names::CloseButton)->toolTip(), QStringLiteral("終了します"));
    }

    void scrollAreaHoldsTheWholeLayout() {
        Shell shell;
        QScrollArea* viewport = shell.form->viewport();
        QCOMPARE(viewport->objectName(), QStringLiteral("VSViewPort1"));
        // The twips layout (473 px) with the results strip below it.
        QCOMPARE(shell.form->content()->size(), QSize(689, 502));
        // Shown whole, without scrolling.
        shell.form->show();
        // The viewport has its final size only once the window has been laid out on screen, so the
        // sizes below are read after it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(shell.form.get()));
        // The inner viewport() is the part of the scroll area left over by its scroll bars and
        // frame. If it is at least as large as the content, no scrolling is needed.
        QVERIFY(viewport->viewport()->height() >= 502);
        QVERIFY(viewport->viewport()->width() >= 689);
        // The input area's frames are on the same content.
        QVERIFY(shell.form->content()->findChild<QWidget*>(names::MemberFrame));
        QVERIFY(shell.form->controls().widget(names::LoadInputFrame));
    }

    void smallScreenShrinksTheWindowOnly() {
        Shell shell;
        const QSize normal = shell.form->size();
        // 800 and 799 stand on either side of the limit: a screen of 800 leaves the window alone,
        // and the first value below it shrinks the window.
        shell.form->FitToSmallScreen(800);
        QCOMPARE(shell.form->size(), normal);
        shell.form->FitToSmallScreen(799);
        // The scaled size is cut down to whole pixels, not rounded: a width of 689 would give
        // 585.65 and so 585. The expected value has to truncate in the same way as the form does.
        QCOMPARE(shell.form->size(), QSize(int(normal.width() * 0.85), int(normal.height() * 0.85)));
        // The content keeps its full size, so in the smaller window the layout is scrolled and not
        // squeezed.
        QCOMPARE(shell.form->content()->size(), QSize(689, 502));
    }

    void toolbar() {
        Shell shell;
        QToolBar* bar = shell.form->toolbar();
        QCOMPARE(bar->objectName(), QStringLiteral("Toolbar1"));
        const QList<QAction*> actions = bar->actions();
        // A failed QCOMPARE leaves the test at once, so the indexes used below are in range when
        // they are reached.
        QCOMPARE(actions.size(), 4);
        QVERIFY(actions[0]->isSeparator());
        QStringList tips;
        // Index 0 is the separator checked above, so the three commands are at 1 to 3.
        for (int i = 1; i < 4; ++i) {
            tips << actions[i]->objectName() + QLatin1Char(' ') + actions[i]->toolTip();
            QVERIFY(!actions[i]->icon().isNull());
        }
        QCOMPARE(tips, (QStringList{"Toolbar1_2 新規作成", "Toolbar1_3 データ読込み", "Toolbar1_4 上書き保存"}));
    }

    void toolbarSaveWithoutBeamsOnlyBeeps() {
        Shell shell;
        test::ScriptedAnswers answers;
        shell.form->action("Toolbar1_4")->trigger();
        // Without beams the save stops at one beep: no question is asked and no file dialog opens,
        // as the two empty lists below show.
        QCOMPARE(answers.beeps, 1);
        QVERIFY(answers.asked.empty());
        QVERIFY(answers.dialogs.empty());
    }

    // The close question: No keeps everything; Yes unloads.
    void closeQuestion_data() {
        // Kept as int because the value serves twice: as the condition for making a change, and as
        // the expected Modified() flag after the question.
        QTest::addColumn<int>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("closed");
        const QString quit = QStringLiteral("『 ZOLK-Tav /鉄骨梁断面算定 』 を終了します");
        // The name in brackets is the one a new project carries, as titleOfANewProject checks. The
        // line breaks are bare \r and are compared exactly.
        const QString changed =
            QStringLiteral("データは変更されています。\r\r(新規データ)\r\rこのまま保存せず、終了しますか？");
        QTest::newRow("unchanged no") << 0 << int(ui::ResultNo) << quit << false;
        QTest::newRow("unchanged yes") << 0 << int(ui::ResultYes) << quit << true;
        QTest::newRow("changed no") << 1 << int(ui::ResultNo) << changed << false;
        QTest::newRow("changed yes") << 1 << int(ui::ResultYes) << changed << true;
    }
    void closeQuestion() {
        QFETCH(int, modified);
        QFETCH(int, answer);
        QFETCH(QString, text);
        QFETCH(bool, closed);
        Shell shell;
        shell.form->show();
        if (modified) shell.context.NoteProjectChange();
        bool unloaded = false;
        connect(shell.form.get(), &ui::MainForm::unloaded, [&] { unloaded = true; });
        test::ScriptedAnswers answers;
        // The reply has to be queued before the click, since the question is asked and answered
        // inside click(); the checks follow without waiting.
        answers.answer(answer);
        shell.form->button(names::CloseButton)->click();
        QCOMPARE(answers.lastText(), text);
        QCOMPARE(answers.asked.back().title, QStringLiteral("確認メッセージ"));
        QCOMPARE(unloaded, closed);
        // No must refuse the close, leaving the window visible and unloaded not sent; Yes does
        // both the opposite way.
        QCOMPARE(shell.form->isVisible(), !closed);
        // Neither answer touches the change flag: closing with Yes does not save, and No leaves
        // the project marked as it was.
        QCOMPARE(shell.context.Modified(), int16_t(modified));
    }

    void ctrlQAsksToo() {
        Shell shell;
        test::ScriptedAnswers answers;
        answers.answer(ui::ResultNo);
        // The action is triggered directly and no key is sent; that Ctrl+Q belongs to it is
        // checked in shortcuts().
        shell.form->action("MemuFile_End")->trigger();
        QCOMPARE(answers.asked.size(), std::size_t(1));
    }

    // The defaults file is written on exit only when this run changed the defaults.
    void defaultsWrittenOnlyWhenChanged() {
        for (bool changed : {false, true}) {
            Shell shell;
            shell.form->show();
            const QString path = shell.file("ZolkTav.Def");
            // The file must be absent at first, or finding it after the close would prove nothing.
            QVERIFY(!QFile::exists(path));
            DefaultsRecord d = shell.context.Defaults();
            // Both passes hold the same altered value, so what decides about writing is how the
            // record came in, not whether it differs from the built-in one.
            d.SimpleRatioLong = 500;
            // A change of this run is written to another file first; an unchanged
            // record is only what was read.
            if (changed)
                QVERIFY(shell.context.SetDefaults(d, U8(shell.file("elsewhere.Def"))).ok);
            else
                shell.context.TakeDefaults(d);
            test::ScriptedAnswers answers;
            // The close asks its question first, and only with Yes does it go on to the point
            // where the defaults are written.
            answers.answer(ui::ResultYes);
            shell.form->close();
            QCOMPARE(QFile::exists(path), changed);
            if (changed) {
                DefaultsRecord read;
                // Reading the file back shows that the changed value was written, not merely that
                // a file was created.
                QVERIFY(ReadDefaultsFile(U8(path), read).ok);
                QCOMPARE(read.SimpleRatioLong, 500);
            }
        }
    }

    // The check options come from the settings file at start, with the plate
    // table of the program folder; a settings file without them has them off.
    void checkOptionsReadAtStartUp() {
        {
            // The inner block ends this shell before the second form is started with its own
            // folder.
            Shell plain;
            QVERIFY(plain.context.ProjectCheckOptions().AllOff());
            QCOMPARE(plain.context.PlateStrengths().Rows.size(), std::size_t(16));
        }
        QTemporaryDir dir;
        SettingsData s;
        // Only two options are set. The thick plate option keeps its default, so the checks below
        // also show that the options are read separately and one does not switch on another.
        s.CheckOptions.FbRule = 1;
        s.CheckOptions.SiCodeF = true;
        QVERIFY(WriteSettingsFile(U8(dir.filePath(QStringLiteral("ZOLKTav.INI"))), s).ok);
        // Locals are destroyed in reverse order, so the form goes first, then the session it works
        // on, and the temporary folder last. Keep this order of declaration.
        ProjectSession context;
        ui::MainForm form(context);
        // The settings come from the temporary folder, while the second argument points to the
        // built program's folder. The settings file has to be written before this call, as StartUp
        // is what reads it.
        form.StartUp(StartupPaths::InFolder(U8(dir.path()), ZOLK_BIN_DIR));
        QVERIFY(context.ProjectCheckOptions().fbRule == FbRule::Aij2005);
        QVERIFY(!context.ProjectCheckOptions().thickPlateF);
        QVERIFY(context.ProjectCheckOptions().siCodeF);
        // Addresses are compared, not contents: the options in use must point at the session's own
        // table, so they are valid only as long as the session lives.
        QCOMPARE(context.CheckOptionsInUse().plateStrengths, &context.PlateStrengths());
    }

    void closingAnotherWindowDoesNotQuit() {
        // Qt's default is true, which would end the program when the last visible window closes.
        // The program has to turn it off explicitly.
        QVERIFY(!QApplication::quitOnLastWindowClosed());
    }

    void helpOpensTheHtmlHelp() {
        Shell shell;
        test::ScriptedAnswers answers;
        shell.form->action("MenuHelp_Mokuji")->trigger();
        // The help comes with the program; wherever it is missing, the note names it.
        const QString help = QStringLiteral("/ZOLKTav.html");
        // Either outcome passes, depending on whether the help file is found where the test runs.
        // Only the end of the path is compared, since the folder before it differs between
        // machines.
        if (answers.opened.isEmpty()) {
            QVERIFY(answers.lastText().endsWith(help + QStringLiteral(" が見つかりません。")));
            QCOMPARE(answers.asked.back().title, QStringLiteral("確認メッセージ"));
        } else {
            QVERIFY(answers.opened.front().endsWith(help));
        }
    }

    void aboutWindow() {
        Shell shell;
        shell.form->action("MenuHelp_Ver")->trigger();
        // The window can be looked up right after trigger(), so the command must return while it
        // is still open; a blocking dialog would hold the test at the line above.
        auto* about = shell.form->findChild<ui::Tav_Ver*>("Tav_Ver");
        QVERIFY(about);
        QVERIFY(about->isModal() || about->windowModality() != Qt::NonModal);
        QCOMPARE(about->windowTitle(), QStringLiteral("ZOLK-Tav /鉄骨梁断面算定"));
        auto text = [&](const char* name) { return about->findChild<QLabel*>(name)->text(); };
        QCOMPARE(text("Label1_1"), QStringLiteral("Ver.2.0.2"));
        QCOMPARE(text("Label1_3"), QStringLiteral("for Linux"));
        QCOMPARE(text("Label1_2"), QStringLiteral("鉄骨Ｈ形鋼梁断面算定プログラム"));
        QCOMPARE(text("Label1_0"), QStringLiteral("ZOLK-Tav／鉄骨梁断面算定"));
        QCOMPARE(about->size(), QSize(436, 169));
        // QPointer turns null when the object is deleted, so it shows that the button destroys the
        // window and does not just hide it. The deletion may wait for the event loop, hence the
        // retrying check.
        QPointer<ui::Tav_Ver> guard(about);
        about->findChild<QPushButton*>("Command1")->click();
        QTRY_VERIFY(guard.isNull());
    }

    void settingsDialogsOpenFromTheMenu() {
        Shell shell;
        int print = 0, defaults = 0;
        shell.form->openPrintSetup = [&] { ++print; };
        shell.form->openDefaults = [&] { ++defaults; };
        shell.form->action("MenuOption_Print")->trigger();
        shell.form->action("MenuOption_Def")->trigger();
        QCOMPARE(print, 1);
        QCOMPARE(defaults, 1);
    }

    void beamCommandsReachTheirHooks() {
        // The commands run behind the signals and may ask (the input area is empty).
        test::ScriptedAnswers answers;
        // Declared after the answers, so the shell is destroyed first and the scripted replies are
        // still in place while it closes down.
        Shell shell;
        // A new project has these commands disabled, and click() on a disabled button does
        // nothing. The delete and move buttons are not covered by this call and are enabled one by
        // one.
        shell.form->SetBeamCommandsEnabled(true);
        for (const char* name : {names::DeleteBeamButton, names::MoveUpButton, names::MoveDownButton})
            shell.form->button(name)->setEnabled(true);
        QStringList seen;
        connect(shell.form.get(), &ui::MainForm::reportRequested, [&] { seen << "report"; });
        connect(shell.form.get(), &ui::MainForm::beamCheckRequested, [&] { seen << "check"; });
        connect(shell.form.get(), &ui::MainForm::diagramRequested, [&] { seen << "diagram"; });
        connect(shell.form.get(), &ui::MainForm::changeRequested, [&] { seen << "change"; });
        connect(shell.form.get(), &ui::MainForm::addBeamRequested, [&] { seen << "add"; });
        connect(shell.form.get(), &ui::MainForm::deleteBeamRequested, [&] { seen << "delete"; });
        connect(shell.form.get(), &ui::MainForm::clearInputRequested, [&] { seen << "clear"; });
        // The move signal carries the direction: -1 for up and 1 for down, recorded as text in the
        // same list as the other commands.
        connect(shell.form.get(), &ui::MainForm::moveBeamRequested, [&](int d) { seen << QString::number(d); });
        for (const char* name :
             {names::ReportButton, names::CheckButton, names::ChangeButton, names::AddBeamButton,
              names::DeleteBeamButton, names::ClearInputButton, names::MoveUpButton, names::MoveDownButton}) {
            shell.form->button(name)->click();
        }
        // The menu items send the same signals as the report and check buttons, so these names
        // appear a second time; the diagram is reached here through the menu alone.
        shell.form->action("MenuJob_Go")->trigger();
        shell.form->action("MenuJob_BuzaiCheck")->trigger();
        shell.form->action("MenuJob_Diagram")->trigger();
        // The order counts: eight entries from the buttons, then three from the menu. A command
        // that fired twice or not at all would change the list.
        QCOMPARE(seen, (QStringList{"report", "check", "change", "add", "delete", "clear", "-1", "1", "report",
                                    "check", "diagram"}));
    }

    // 計算結果のCSV出力 writes the project's table where the dialog says.
    void resultsCsvFromTheFileMenu() {
        test::ScriptedAnswers answers;
        Shell shell;
        const QString path = shell.file(QStringLiteral("results.csv"));
        // The path has to be queued before the command runs, as the dialog takes it from the
        // script.
        answers.file(path);
        shell.form->action("MenuFile_ResultsCsv")->trigger();
        QVERIFY(answers.allAnswered());
        QCOMPARE(answers.dialogs.size(), std::size_t(1));
        // This is the name the dialog proposes, not the path that was chosen; the file is written
        // to the scripted path.
        QVERIFY(answers.dialogs.front().initialPath.endsWith(QStringLiteral("/計算結果.csv")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The three bytes in front are the UTF-8 byte order mark, by which spreadsheet programs
        // recognise the encoding of the Japanese headings. The hex escape ends at N because that
        // is no hex digit.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBFNo,部材名,"));
        QCOMPARE(bytes.count("\r\n"), 1);  // no beams yet: the header alone
    }

    // Tab runs from the beam list through the input area to the commands.
    void tabOrder() {
        Shell shell;
        // This is the expected order. It differs from the order of the button table above, which
        // has no bearing on the Tab sequence.
        const QStringList shellControls{names::BeamList,         names::MoveUpButton,     names::MoveDownButton,
                                        names::DeleteBeamButton, names::ClearInputButton, names::CheckButton,
                                        names::ReportButton,     names::ChangeButton,     names::AddBeamButton,
                                        names::CloseButton};
        QStringList seen;
        QWidget* w = shell.form->beamList();
        // The focus chain is a ring, so the walk would never end if a control were missing; 500
        // steps bound it. Widgets that are not in the list, such as the input boxes, are passed
        // over, so only the relative order of these ten is checked.
        for (int i = 0; i < 500 && seen.size() < shellControls.size(); ++i, w = w->nextInFocusChain()) {
            if (shellControls.contains(w->objectName()) && !seen.contains(w->objectName())) seen << w->objectName();
        }
        QCOMPARE(seen, shellControls);
    }

    // Every control is named for assistive technology.
    void accessibleNames() {
        Shell shell;
        for (QWidget* w : shell.form->content()->findChildren<QWidget*>()) {
            // Of the content, only list widgets are checked here; a box or button without an
            // accessible name would not fail this loop.
            if (qobject_cast<QListWidget*>(w)) QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        }
        for (const char* name : {"Toolbar1_2", "Toolbar1_3", "Toolbar1_4"}) {
            // The tool button is found under the object name of its action, so the toolbar has to
            // copy the name to the button it creates. The null test comes first to report a
            // missing button by name.
            auto* b = shell.form->toolbar()->findChild<QToolButton*>(name);
            QVERIFY2(b && !b->accessibleName().isEmpty(), name);
        }
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
