/*
 * Turns an argument list into a decision: start the window, perhaps with one project, or print a
 * text and leave with a code. The filter at the end drops the options Qt takes for itself, so the
 * parser can also run on the raw arguments, before there is an application object; once Qt has
 * removed its own, the parser runs on the rest. Nothing is printed here: text, stream and exit
 * code travel back to the caller in the result.
 */
#include "main_window/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "zolk_version.h"

namespace zolk::ui {

WindowCommandLine ParseWindowCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "ZOLK-Tav: steel beam section design by allowable-stress design (鉄骨梁断面算定)."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print these options and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the version and exit."));
    const QCommandLineOption portable(
        QStringLiteral("portable"),
        QStringLiteral("Keep the settings and defaults beside the program, not in ~/.config/zolktav."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(portable);
    parser.addPositionalArgument(QStringLiteral("PROJECT.Tav"), QStringLiteral("The project to open at start."),
                                 QStringLiteral("[--] [PROJECT.Tav]"));

    WindowCommandLine out;
    const QString program = QStringLiteral("zolktav");
    // parse() only reports a failure, where process() would print and end the program itself; so
    // an unknown option comes back as exit code 2 with a text for stderr.
    if (!parser.parse(arguments)) {
        out.exit = true;
        out.exitCode = 2;
        out.textIsError = true;
        out.text = program + QStringLiteral(": ") + parser.errorText() +
                   QStringLiteral("\nTry 'zolktav --help' for the options.\n");
        return out;
    }
    // Tested before the version and the files, so `--help a.Tav b.Tav` still prints the help and
    // leaves with 0.
    if (parser.isSet(help)) {
        out.exit = true;
        // Qt names the program by its path, or "<executable_name>" before there is
        // an application object; the command is "zolktav" wherever it lies.
        out.text = parser.helpText();
        const QString usage = QStringLiteral("Usage: ");
        if (out.text.startsWith(usage)) {
            // The name runs from index 7, just after "Usage: ", to the next space. With no space
            // after it the text stays as Qt made it.
            const qsizetype end = out.text.indexOf(QLatin1Char(' '), usage.size());
            if (end > 0) out.text.replace(usage.size(), end - usage.size(), program);
        }
        return out;
    }
    if (parser.isSet(version)) {
        out.exit = true;
        out.text = program + QStringLiteral(" ") + QStringLiteral(ZOLK_VERSION_TEXT) + QLatin1Char('\n');
        return out;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        out.exit = true;
        out.exitCode = 2;
        out.textIsError = true;
        out.text = program + QStringLiteral(": one project at a time, not ") + QString::number(files.size()) +
                   QStringLiteral("\nTry 'zolktav --help' for the options.\n");
        return out;
    }
    if (!files.isEmpty()) out.project = files.first();
    out.portable = parser.isSet(portable);
    return out;
}

// Keeps the order of what remains: {zolktav, -style, fusion, a.Tav} becomes {zolktav, a.Tav}.
QStringList WithoutQtOptions(const QStringList& arguments) {
    // The options of QGuiApplication and QApplication, with and without a value.
    static const QStringList withValue = {
        QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"), QStringLiteral("session"), QStringLiteral("display"),
        QStringLiteral("name"), QStringLiteral("geometry"), QStringLiteral("style"),
        QStringLiteral("stylesheet"), QStringLiteral("title"), QStringLiteral("visual")};
    static const QStringList alone = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                      QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("sync")};
    QStringList out;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Element 0 is the program and stays whatever it looks like; a lone "-" counts as a file
        // name, not an option.
        if (i == 0 || !a.startsWith(QLatin1Char('-')) || a == QStringLiteral("-")) {
            out << a;
            continue;
        }
        // The "--" is copied along with the rest, so the parser still takes a following "-style"
        // as a file name.
        if (a == QStringLiteral("--")) {
            out << arguments.mid(i);
            break;
        }
        // One dash or two are the same here: "--style=fusion" gives "style=fusion", cut at index 5
        // to "style".
        QString name = a.mid(a.startsWith(QStringLiteral("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        if (equals >= 0) name.truncate(equals);
        // A flag given a value, such as "-reverse=1", is not dropped here but left for the parser
        // to judge.
        if (alone.contains(name) && equals < 0) continue;
        if (name.startsWith(QStringLiteral("qmljsdebugger"))) continue;
        if (withValue.contains(name)) {
            // When the option comes last, the index just passes the end and the loop stops.
            if (equals < 0) ++i;  // its value is the next argument
            continue;
        }
        out << a;
    }
    return out;
}

}  // namespace zolk::ui
