// The windows program: `zolktav [--portable] [--] [PROJECT.Tav]`.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "session/project_session.h"
#include "main_window/command_line.h"
#include "main_window/file_commands.h"
#include "main_window/main_form.h"
#include "session/start_up.h"
#include "main_window/startup_probe.h"
#include "main_window/ui_setup.h"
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

// The absolute path of the project argument, from the argument's own bytes.
std::string ProjectBytes(const QString& project, int argc, char** argv) {
    if (project.isEmpty()) return {};
    std::string raw = project.toStdString();
    for (int i = argc - 1; i >= 1; --i)
        if (QString::fromLocal8Bit(argv[i]) == project) {
            raw = argv[i];
            break;
        }
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(raw, ec);
    return ec ? raw : absolute.string();
}

}  // namespace

int main(int argc, char** argv) {
    // --help and --version are answered before the windows start, so they need
    // no display; anything else is judged after Qt has taken its own options.
    // A bad option or a second file is refused the same way, without a display.
    const zolk::ui::WindowCommandLine early =
        zolk::ui::ParseWindowCommandLine(zolk::ui::WithoutQtOptions(RawArguments(argc, argv)));
    if (early.exit) return PrintAndLeave(early);
    // A portable run keeps its files beside the program: never in a folder of the
    // package manager, where a purge would leave them.
    if (early.portable) {
        const std::string refusal = zolk::PortableFolderRefusal(zolk::ExecutableFolder());
        if (!refusal.empty()) {
            std::fprintf(stderr, "zolktav: --portable: %s; without --portable the settings are kept in %s.\n",
                         refusal.c_str(), zolk::UserConfigFolder().c_str());
            return 2;
        }
    }

    QApplication app(argc, argv);
    const zolk::ui::WindowCommandLine line = zolk::ui::ParseWindowCommandLine(QApplication::arguments());
    if (line.exit) return PrintAndLeave(line);
    zolk::SetPortable(line.portable);
    zolk::ui::SetUpApplication(app);

    // A project named on the command line, resolved before start-up makes the
    // program folder the working folder. Its bytes are taken as they are: a name
    // that is not UTF-8 (CP932 from a Windows archive) does not survive a QString.
    const std::string project = ProjectBytes(line.project, argc, argv);

    auto session = std::make_unique<zolk::ProjectSession>();
    zolk::ui::MainForm form(*session);
    QObject::connect(&form, &zolk::ui::MainForm::unloaded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    form.StartUp(zolk::StartupPaths::ForProgram());
    zolk::ui::WatchStartupProbe(&form);
    form.show();
    if (!project.empty()) {
        QTimer::singleShot(0, &form, [&form, project] {
            form.fileCommands().OpenAtStart(project);
            zolk::ui::WatchStartupProbeAfterOpen(&form);
        });
    }
    return app.exec();
}
