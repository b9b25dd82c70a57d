#include "report/gui_application.h"

#include <QGuiApplication>
#include <cstdlib>

#include "report/report_fonts.h"

namespace zolk::report {
namespace {

bool Unset(const char* name) {
    const char* v = std::getenv(name);
    return v == nullptr || *v == '\0';
}

}  // namespace

void PreferOffscreenWithoutDisplay() {
    if (Unset("DISPLAY") && Unset("WAYLAND_DISPLAY") && Unset("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

std::unique_ptr<QGuiApplication> EnsureGuiApplication() {
    std::unique_ptr<QGuiApplication> made;
    if (QCoreApplication::instance() == nullptr) {
        PreferOffscreenWithoutDisplay();
        // Qt keeps references to argc and argv for the life of the application.
        static int argc = 1;
        static char name[] = "zolktav";
        static char* argv[] = {name, nullptr};
        made = std::make_unique<QGuiApplication>(argc, argv);
    }
    InstallReportFontSubstitutions();
    return made;
}

}  // namespace zolk::report
