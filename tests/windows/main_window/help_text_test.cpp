// The help file says what the program does: the load units as the load boxes
// read them, every command of zolktav-cli, and the package as it is built.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "shell_fixture.h"
#include "ui_support/scripted_answers.h"
#include "input_area/control_names.h"

using namespace zolk;

namespace names = zolk::ui::names;

namespace {

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text of one chapter of the help: from its heading to the next <h2>.
QString Chapter(const QString& id) {
    const QString html = ReadText(QStringLiteral(ZOLK_SOURCE_DIR "/data/ZOLKTav.html"));
    const qsizetype start = html.indexOf(QStringLiteral("<h2 id=\"%1\"").arg(id));
    if (start < 0) return {};
    const qsizetype end = html.indexOf(QStringLiteral("<h2"), start + 4);
    return html.mid(start, end < 0 ? -1 : end - start);
}

// The unit label beside the load value box of a load panel.
QString UnitBeside(QLineEdit* valueBox) {
    for (auto* label : valueBox->parentWidget()->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (text.startsWith('(') && text != QStringLiteral("(m)") && label->buddy() == nullptr) return text;
    }
    return {};
}

// "zolktav-cli WORD" usage heads of a text (and "check --csv" as its own).
QSet<QString> Commands(const QString& text) {
    QSet<QString> out;
    const QRegularExpression head(QStringLiteral("zolktav-cli ([a-z-]+)([^\\n]*)"));
    for (auto it = head.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).startsWith('-')) continue;
        out.insert(m.captured(1));
        if (m.captured(1) == QLatin1String("check") && m.captured(2).contains(QLatin1String("--csv"))) {
            out.insert(QStringLiteral("check --csv"));
        }
    }
    return out;
}

}  // namespace

class HelpTextTest : public QObject {
    Q_OBJECT

private slots:
    void loadUnitsAreTheOnesTheBoxesRead() {
        test::Shell shell;
        test::ScriptedAnswers answers;
        const QString loads = Chapter(QStringLiteral("loads"));
        QVERIFY(!loads.isEmpty());
        QStringList units;
        for (const char* option : {names::InputUnitOptions[0], names::InputUnitOptions[1]}) {
            shell.form->controls().get<QRadioButton>(QLatin1String(option))->click();
            for (const char* box : {names::LoadBox(1, 0), names::LoadBox(4, 0)}) {
                const QString unit = UnitBeside(shell.form->controls().get<QLineEdit>(QLatin1String(box)));
                QVERIFY2(!unit.isEmpty(), box);
                units << unit;
                QVERIFY2(loads.contains(QStringLiteral("「%1」").arg(unit)), qPrintable(unit));
            }
        }
        QCOMPARE(units, (QStringList{"(kg)", "(kg/m2)", "(N)", "(N/m2)"}));
        // A number typed is in those units, not in t or kN.
        for (const char* wrong : {"t または kN", "t/m² または kN/m²"}) QVERIFY(!loads.contains(QString::fromUtf8(wrong)));
    }

    void everyCommandOfTheCommandLineIsListed() {
        QProcess cli;
        cli.start(QStringLiteral(ZOLK_BIN_DIR "/zolktav-cli"), {QStringLiteral("--help")});
        QVERIFY(cli.waitForFinished(30000));
        const QSet<QString> usage = Commands(QString::fromUtf8(cli.readAllStandardOutput()));
        QVERIFY(usage.contains(QStringLiteral("check --csv")));
        QVERIFY(usage.contains(QStringLiteral("diagram")));
        QCOMPARE(Commands(Chapter(QStringLiteral("cli"))), usage);
    }

    void installationIsThePackageAsBuilt() {
        const QString install = Chapter(QStringLiteral("install"));
        QVERIFY(install.contains(QStringLiteral("dpkg-buildpackage")));
        // Every folder the package fills for the user is named as installed.
        const QString files = ReadText(QStringLiteral(ZOLK_SOURCE_DIR "/debian/zolktav.install"));
        QVERIFY(files.contains(QStringLiteral("usr/bin/zolktav-cli")));
        QVERIFY(files.contains(QStringLiteral("usr/share/zolktav\n")));
        for (const char* path : {"/usr/bin/", "/usr/share/zolktav/"}) QVERIFY2(install.contains(QLatin1String(path)), path);
        QVERIFY(!install.contains(QStringLiteral("/usr/lib/zolktav")));
    }
};

QTEST_MAIN(HelpTextTest)
#include "help_text_test.moc"
