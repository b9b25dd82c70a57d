// The windows program: `zolktav [PROJECT.Tav]`.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <memory>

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
    // program folder the working folder.
    QString project;
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) project = QFileInfo(args.at(1)).absoluteFilePath();

    auto context = std::make_unique<zolk::ui::AppContext>();
    zolk::ui::MainForm form(*context);
    QObject::connect(&form, &zolk::ui::MainForm::unloaded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    form.StartUp(zolk::ui::StartupPaths::ForProgram());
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
