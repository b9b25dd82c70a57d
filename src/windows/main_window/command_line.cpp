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
    if (!parser.parse(arguments)) {
        out.exit = true;
        out.exitCode = 2;
        out.textIsError = true;
        out.text = program + QStringLiteral(": ") + parser.errorText() +
                   QStringLiteral("\nTry 'zolktav --help' for the options.\n");
        return out;
    }
    if (parser.isSet(help)) {
        out.exit = true;
        out.text = parser.helpText();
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

}  // namespace zolk::ui
