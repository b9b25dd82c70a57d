// The windows program: `zolktav [--portable] [--] [PROJECT.Tav]`.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "session/project_session.h"
#include "app/command_line.h"
#include "app/file_commands.h"
#include "app/main_form.h"
#include "session/start_up.h"
#include "app/startup_probe.h"
#include "app/ui_setup.h"
#include "common/program_paths.h"

namespace {

int PrintAndLeave(const zolk::ui::WindowCommandLine& line) {
    const QByteArray text = line.text.toLocal8Bit();
    std::fputs(text.constData(), line.textIsError ? stderr : stdout);
    return line.exitCode;
}

QStringList RawArguments(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    // --help and --version are answered before the windows start, so they need
    // no display; anything else is judged after Qt has taken its own options.
    const zolk::ui::WindowCommandLine early = zolk::ui::ParseWindowCommandLine(RawArguments(argc, argv));
    if (early.exit && !early.textIsError) return PrintAndLeave(early);

    QApplication app(argc, argv);
    const zolk::ui::WindowCommandLine line = zolk::ui::ParseWindowCommandLine(QApplication::arguments());
    if (line.exit) return PrintAndLeave(line);
    zolk::SetPortable(line.portable);
    zolk::ui::SetUpApplication(app);

    // A project named on the command line, resolved before start-up makes the
    // program folder the working folder.
    const QString project = line.project.isEmpty() ? QString() : QFileInfo(line.project).absoluteFilePath();

    auto context = std::make_unique<zolk::ProjectSession>();
    zolk::ui::MainForm form(*context);
    QObject::connect(&form, &zolk::ui::MainForm::unloaded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    form.StartUp(zolk::StartupPaths::ForProgram());
    zolk::ui::WatchStartupProbe(&form);
    form.show();
    if (!project.isEmpty()) {
        QTimer::singleShot(0, &form, [&form, project] {
            form.fileCommands().OpenAtStart(project);
            zolk::ui::WatchStartupProbeAfterOpen(&form);
        });
    }
    return app.exec();
}
