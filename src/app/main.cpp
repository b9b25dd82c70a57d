// The windows program: `zolktav [PROJECT.Tav]`.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app_context.h"
#include "app/file_commands.h"
#include "app/main_form.h"
#include "app/start_up.h"
#include "app/startup_probe.h"
#include "common/ui/ui_setup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zolk::ui::SetUpApplication(app);

    // A project named on the command line, resolved before start-up makes the
    // program folder the working folder. Its bytes are taken as they are: a name
    // that is not UTF-8 (CP932 from a Windows archive) would not survive a QString.
    std::string project;
    if (argc > 1) {
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(argv[1], ec);
        project = ec ? std::string(argv[1]) : absolute.string();
    }

    auto context = std::make_unique<zolk::ui::AppContext>();
    zolk::ui::MainForm form(*context);
    QObject::connect(&form, &zolk::ui::MainForm::unloaded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    form.StartUp(zolk::ui::StartupPaths::ForProgram());
    zolk::ui::WatchStartupProbe(&form);
    form.show();
    if (!project.empty()) {
        QTimer::singleShot(0, &form, [&form, project] { form.fileCommands().OpenAtStart(project); });
    }
    return app.exec();
}
