// A main window started in a folder of its own: settings and defaults files
// there, tables from the program folder of the build.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "session/project_session.h"
#include "support/session_setup.h"
#include "main_window/main_form.h"
#include "shared/qt_text.h"

namespace zolk::test {

struct Shell {
    QTemporaryDir dir;
    ProjectSession context;
    std::unique_ptr<ui::MainForm> form;

    Shell() { Start(); }
    // A second start in the same folder, as after a restart of the program.
    void Restart() {
        form.reset();
        context = ProjectSession{};
        Start();
    }
    QString file(const QString& name) const { return dir.filePath(name); }
    // A copy of a sample project in the test's folder.
    QString copyExample(const QString& name, const QString& as = QString()) const {
        const QString target = file(as.isEmpty() ? name : as);
        QFile::remove(target);
        QFile::copy(QStringLiteral(ZOLK_SOURCE_DIR "/examples/") + name, target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        return target;
    }
    const ProgramState& state() const { return context.State(); }

private:
    void Start() {
        form = std::make_unique<ui::MainForm>(context);
        form->StartUp(StartupPaths::InFolder(ui::U8(dir.path()), ZOLK_BIN_DIR));
    }
};

inline QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace zolk::test
