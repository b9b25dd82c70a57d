// What assistive technology reads: every window walked through its accessible
// tree (QAccessible, as the AT-SPI bridge reads it), failing on a focusable
// control without a name or with a name that is not its own, a combo box read
// without its caption or its entry, a frame read by another frame's caption, a
// label whose value is not read, and a top-level window that is no window.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QtTest>
#include "cmq_list/cmq_list.h"

#include "main_window/shell_fixture.h"
#include "shared/tav_msgbox.h"
#include "main_window/ui_setup.h"
#include "dialogs/defalut_data.h"
#include "dialogs/print_setup.h"
#include "report_window/printer_select.h"
#include "shared/tav_ver.h"
#include "engine/check_beam.h"
#include "engine/unit_factors.h"
#include "storage/defaults_file.h"
#include "storage/project_file.h"
#include "report_window/prt_paper.h"
#include "result_list/prt_result.h"
#include "check_window/result_view_one.h"
#include "dialogs/member_conditions_dialog.h"
#include "diagram_window/diagram_window.h"
#include "engine/check_service.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;

namespace names = zolk::ui::names;

namespace {

// Takes its text by value, so the caller's string keeps its marks. Every "&" goes: "&File" becomes
// "File".
QString WithoutAccessKey(QString text) { return text.remove(QLatin1Char('&')); }

// The captions of the frames around a widget, innermost first.
QStringList FrameCaptions(const QWidget* widget) {
    QStringList captions;
    // Starts at the parent, so a frame's own title is never among its outer captions; CheckOne
    // relies on this when it tests a frame without a title. Frames with an empty title are passed
    // over and the climb goes on.
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            if (!group->title().isEmpty()) captions << WithoutAccessKey(group->title()).trimmed();
        }
    }
    return captions;
}

QString Describe(const QWidget* w) {
    // The two-argument form of arg() fills both places in one pass, so a "%1" or "%2" inside an
    // object name is left as it is.
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

// The faults of one interface; its children are walked by the caller.
void CheckOne(QAccessibleInterface* iface, QStringList& faults) {
    // Interfaces for items inside a widget may have no object, and qobject_cast turns null into
    // null, so they are skipped here. Hidden widgets are skipped too, which is why WindowFaults
    // has to bring tab pages to the front before walking them.
    auto* widget = qobject_cast<QWidget*>(iface->object());
    if (!widget || !widget->isVisible()) return;
    const QString name = iface->text(QAccessible::Name).trimmed();
    const QString description = iface->text(QAccessible::Description);
    const auto fault = [&](const QString& what) { faults << Describe(widget) + ": " + what + " [" + name + "]"; };

    // The combo box, frame and label branches each return, so the rules for focusable controls
    // further down apply only to the remaining kinds of widget.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const QString entry = combo->currentText().trimmed();
        const QString caption = combo->accessibleName();
        if (caption.isEmpty()) fault("combo box without a caption");
        // With caption "材質" and entry "SS400" the name has to be "材質 SS400"; with nothing chosen
        // it has to be "材質" alone.
        const QString expected = entry.isEmpty() ? caption : caption + QLatin1Char(' ') + entry;
        if (name != expected) fault("combo box not read as caption and entry \"" + expected + "\"");
        // The value must be the entry without the caption, although the name holds both.
        if (iface->text(QAccessible::Value).trimmed() != entry) fault("combo box value is not its entry");
        return;
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        const QString title = WithoutAccessKey(group->title()).trimmed();
        if (!title.isEmpty() && name != title) fault("frame not read as its own caption \"" + title + "\"");
        // A frame without a title may have an empty name or one of its own, but it must not borrow
        // the title of a frame around it.
        if (title.isEmpty() && FrameCaptions(group).contains(name)) fault("frame read by an outer frame's caption");
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A caption with an access key shows it underlined, not as "&".
        const QString shown = (label->buddy() ? WithoutAccessKey(label->text()) : label->text()).trimmed();
        // Containment is enough, because a label showing a figure may be named with its caption
        // first: shown text "12.3" passes within the name "σ 12.3". The description counts as
        // well, and an empty label has nothing to read.
        if (!shown.isEmpty() && !name.contains(shown) && !description.contains(shown)) {
            fault("label's text \"" + shown + "\" is not read");
        }
        return;
    }
    // Tests the Tab bit of the policy, so StrongFocus counts and ClickFocus alone does not.
    // Disabled controls cannot be reached by Tab and are left out.
    const bool focusable = (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled();
    if (!focusable) return;
    if (name.isEmpty()) {
        fault("focusable control without a name");
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        const QString text = WithoutAccessKey(button->text()).trimmed();
        // A symbol caption ("|<") is named on purpose.
        const bool named = !widget->accessibleName().isEmpty() && name == widget->accessibleName().trimmed();
        // simplified() lets a caption broken over lines or padded with spaces be read with single
        // spaces between its words.
        if (!text.isEmpty() && name != text && name != text.simplified() && !named) fault("button not read as its caption");
        return;
    }
    // A box or list named by the frame it sits in is named wrongly, unless
    // that is its own caption.
    if (FrameCaptions(widget).contains(name) && widget->accessibleName().trimmed() != name) {
        fault("control read by its frame's caption");
    }
}

void Walk(QAccessibleInterface* iface, QStringList& faults, QSet<QAccessibleInterface*>& seen) {
    // Stops at null children and at interfaces already visited, so an element reached by two
    // routes is checked once and a loop in the tree cannot recurse forever.
    if (!iface || seen.contains(iface)) return;
    seen.insert(iface);
    // Children are walked even when CheckOne passes over the interface itself, since a skipped
    // parent says nothing about what lies below it.
    CheckOne(iface, faults);
    for (int i = 0; i < iface->childCount(); ++i) Walk(iface->child(i), faults, seen);
}

// The faults of a shown window, each tab page of each tab bar brought to the front in turn.
QStringList WindowFaults(QWidget* window) {
    QStringList faults;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root) return {"no accessible interface"};
    // Both roles are accepted here; a test that needs one of them in particular compares it
    // separately.
    if (root->role() != QAccessible::Window && root->role() != QAccessible::Dialog) {
        faults << Describe(window) + ": top-level window with role " + QString::number(root->role());
    }
    if (root->text(QAccessible::Name).isEmpty()) faults << Describe(window) + ": window without a name";
    QSet<QAccessibleInterface*> seen;
    // This first walk covers the tab pages already in front, so the loop below skips each bar's
    // current index. A bar with three enabled tabs adds two more walks.
    Walk(root, faults, seen);
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (!bar->isVisible()) continue;
        const int current = bar->currentIndex();
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabEnabled(i) || i == current) continue;
            bar->setCurrentIndex(i);
            // Without clearing, the root would count as visited and the new walk would end at
            // once, leaving the page just raised unchecked.
            seen.clear();
            Walk(root, faults, seen);
        }
        // Puts the bar back on its first page, so the next bar and the calling test find the
        // window as it was.
        bar->setCurrentIndex(current);
    }
    // Controls outside the tab pages are checked again on every walk and would repeat their
    // faults. Two faults with identical text also merge into one.
    faults.removeDuplicates();
    return faults;
}

// CheckOne ignores widgets that are not visible, so a window has to go through here before
// WindowFaults. QVERIFY returns from this helper only: a failure is recorded, but the calling test
// runs on.
void Show(QWidget& w) {
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

}  // namespace

// Each test builds its own windows and project data as locals, so nothing chosen or shown in one
// carries over to the next.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot once before the others, so the application is set up before any
    // window is created.
    void initTestCase() { ui::SetUpApplication(*qApp); }

    void mainWindowAndCheckWindow() {
        test::Shell shell;
        test::ScriptedAnswers answers;
        // The file answer is laid down before the action is triggered, because trigger() runs the
        // connected handler before it returns.
        answers.file(shell.copyExample("office-floor.Tav"));
        shell.form->action("MenuFile_Read")->trigger();
        Show(*shell.form);
        QStringList faults = WindowFaults(shell.form.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

        // The section list reads as its caption and the section shown.
        auto* section = shell.form->findChild<QComboBox*>(names::DesignationCombo);
        QVERIFY(section && !section->currentText().isEmpty());
        QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(section);
        // The walk takes the expected caption from the widget itself and would accept any wording;
        // comparing with literal text pins the caption too. The entry is checked as non-empty
        // first, so the name is known to hold both parts.
        QCOMPARE(combo->text(QAccessible::Name), "断面 " + section->currentText().trimmed());
        QCOMPARE(combo->role(), QAccessible::ComboBox);
        auto* grade = shell.form->findChild<QComboBox*>(names::GradeCombo);
        QCOMPARE(QAccessible::queryAccessibleInterface(grade)->text(QAccessible::Name), "材質 " + grade->currentText());
        // 梁ﾀｲﾌﾟ sits in 部材 and reads as itself.
        auto* beamType = shell.form->findChild<QGroupBox*>(names::SupportFrame);
        QCOMPARE(QAccessible::queryAccessibleInterface(beamType)->text(QAccessible::Name), QStringLiteral("梁ﾀｲﾌﾟ"));

        // Declared after shell, so it is destroyed before the form and the context it is given.
        ui::ResultView_One check(shell.form.get(), shell.context);
        Show(check);
        faults = WindowFaults(&check);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // A figure reads as its caption and its value.
        auto* sigma = check.controls().get<QLabel>("Label1_0");
        QVERIFY(!sigma->text().isEmpty());
        // The walk is content if the value occurs somewhere in the name. This comparison also
        // fixes the caption, its place before the value and the single space between them.
        QCOMPARE(QAccessible::queryAccessibleInterface(sigma)->text(QAccessible::Name),
                 "曲げ応力度 σ " + sigma->text());
        auto* verdict = check.controls().get<QLabel>("Label4_3");
        QCOMPARE(QAccessible::queryAccessibleInterface(verdict)->text(QAccessible::Name),
                 "たわみスパン比 判定 " + verdict->text());
    }

    void reportWindowAndResultList() {
        ProjectSession context;
        const std::string path = ZOLK_SOURCE_DIR "/examples/office-floor.Tav";
        Project read;
        QVERIFY(ReadProjectFile(path, read).ok);
        test::SetProject(context, read, path);
        context.SetMessageSuppression(1, true);
        test::ScriptedAnswers answers;
        ui::PrtPaper report(context);
        Show(report);
        QStringList faults = WindowFaults(&report);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // The walk would also let the Dialog role pass; the report window has to be a Window.
        QCOMPARE(QAccessible::queryAccessibleInterface(&report)->role(), QAccessible::Window);
        // The object name is the one used for the section list in the main window; here it finds
        // the zoom list, hence the different caption.
        auto* zoom = report.findChild<QComboBox*>(names::DesignationCombo);
        QCOMPARE(QAccessible::queryAccessibleInterface(zoom)->text(QAccessible::Name),
                 "ｽﾞｰﾑ設定 " + zoom->currentText());

        BeamJudgementTable judgements{};
        CheckResults results;
        const int count = context.Project().Settings.BeamCount;
        // CheckBeam works on a copy, so the session's project stays as it was read.
        Project checked = context.Project();
        // Beams are numbered from 1 for CheckBeam. The judgements table is carried through all
        // passes and then given to the result list; results is not used afterwards.
        for (int n = 1; n <= count; ++n) {
            CheckBeam(checked, n, context.Defaults(), SetUnitFactors(0, 0), results, judgements);
        }
        std::array<int32_t, MaxBeams> pages{};
        // Puts two beams on a page: indexes 0 and 1 give page 1, 2 and 3 give page 2. The index
        // starts at 0 here, and entries past the last beam stay 0.
        for (int n = 0; n < count; ++n) pages[static_cast<std::size_t>(n)] = n / 2 + 1;
        ui::PrtResult list(nullptr, ui::ResultListEntries(context.Project(), judgements, pages), 1);
        Show(list);
        faults = WindowFaults(&list);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

        ui::CmqListDialog cmq(nullptr, context.Project(), 0, 0, path, {});
        Show(cmq);
        faults = WindowFaults(&cmq);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void dialogs() {
        ProjectSession context;
        context.TakeDefaults(BuiltInDefaults());
        test::ScriptedAnswers answers;
        ui::DefalutData defaults(nullptr, context);
        ui::PrintSetup print(nullptr, context);
        QPrinter printer;
        ui::PrinterSelect select(nullptr, printer, {"PDF", "事務所"});
        ui::Tav_Ver about(nullptr);
        ui::Tav_MsgBox question(nullptr, QStringLiteral("変更を有効にしますか？"), true);
        MemberConditions girder;
        girder.SeismicEndMoments = std::array<double, 2>{-3, 3};
        girder.Braces = {2.4};
        ui::MemberConditionsDialog member(nullptr, girder, false);
        for (QWidget* w : std::initializer_list<QWidget*>{&defaults, &print, &select, &about, &question, &member}) {
            Show(*w);
            const QStringList faults = WindowFaults(w);
            QVERIFY2(faults.isEmpty(), qPrintable(w->objectName() + ":\n" + faults.join('\n')));
            // Hidden again so that only one of these dialogs is on screen at a time; print is
            // shown once more after the loop.
            w->hide();
        }
        // In 出力設定 each inner frame reads as its own caption.
        Show(print);
        // The walk compares a frame with its own title whatever that says, so the wording itself
        // is fixed here.
        auto* heading = print.findChild<QGroupBox*>("Frame3");
        QCOMPARE(QAccessible::queryAccessibleInterface(heading)->text(QAccessible::Name),
                 QStringLiteral("計算書の見出し (最大 全角30文字)"));
    }

    // The diagram window of a plain beam and of a member, whose ケース list
    // reads as caption and entry, for each entry.
    void diagramWindow() {
        Project project;
        QVERIFY(ReadProjectFile(ZOLK_SOURCE_DIR "/examples/girder-seismic.Tav", project).ok);
        const report::DiagramUnits units{0, 0, SetUnitFactors(0, 0)};
        for (bool member : {false, true}) {
            // The plain beam is made by dropping the member data from the project; the second pass
            // reads the file again to get it back.
            if (!member) project.AuxOf(1).Extension.Member.reset();
            else QVERIFY(ReadProjectFile(ZOLK_SOURCE_DIR "/examples/girder-seismic.Tav", project).ok);
            const BeamCheck check = CheckProjectBeam(project, 1, MakeCheckSetting(DefaultsRecord{}, 0, 0));
            ui::DiagramWindow window(nullptr, project.Beam(1), check.results, units, QString(), check.member);
            Show(window);
            QStringList faults = WindowFaults(&window);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
            // Only a member has a case list. For a plain beam the pointer is null, so the loop
            // moves on before using it.
            QCOMPARE(window.caseSelector() != nullptr, member);
            if (!member) continue;
            for (int entry = 1; entry < window.caseSelector()->count(); ++entry) {
                window.caseSelector()->setCurrentIndex(entry);
                // A new entry changes what the list has to be read as, so the whole window is
                // walked again. The entry shown on opening was covered by the walk above.
                faults = WindowFaults(&window);
                QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
            }
            // The loop leaves the last entry selected, so this also requires 包絡線 to be the last in
            // the list.
            QCOMPARE(QAccessible::queryAccessibleInterface(window.caseSelector())->text(QAccessible::Name),
                     QStringLiteral("ケース 包絡線"));
        }
    }
};

// Supplies main(), which creates the application object and runs the slots. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
