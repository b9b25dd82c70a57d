// The options of the windows program: `zolktav [--portable] [--] [PROJECT.Tav]`,
// `zolktav --help`, `zolktav --version`.
#pragma once

#include <QString>
#include <QStringList>

namespace zolk::ui {

struct WindowCommandLine {
    QString project;        // as given (not yet made absolute); empty: none
    bool portable = false;  // settings beside the program
    bool exit = false;      // print `text` and leave with `exitCode`, no window
    int exitCode = 0;
    QString text;           // help, version or the refusal
    bool textIsError = false;  // on stderr rather than stdout
};

// `arguments` as QCoreApplication::arguments() gives them, the program first.
WindowCommandLine ParseWindowCommandLine(const QStringList& arguments);

// `arguments` without the options Qt itself takes (-platform NAME, -style=NAME,
// -reverse, ...) before "--": what ParseWindowCommandLine judges once Qt has
// taken them, known before there is a display to connect to.
QStringList WithoutQtOptions(const QStringList& arguments);

}  // namespace zolk::ui
