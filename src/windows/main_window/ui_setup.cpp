#include "main_window/ui_setup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "shared/accessibility.h"
#include "shared/scaled_indicators.h"
#include "report/report_fonts.h"

namespace zolk::ui {

void SetUpApplication(QApplication& app) {
    static QTranslator* qtTranslator = nullptr;
    if (!qtTranslator) {
        qtTranslator = new QTranslator(&app);
        if (qtTranslator->load(QStringLiteral("qtbase_ja"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            app.installTranslator(qtTranslator);
        }
    }
    // The desktop matches the windows to the menu entry zolktav.desktop (its
    // icon and name in the task bar).
    QGuiApplication::setApplicationName(QStringLiteral("zolktav"));
    QGuiApplication::setDesktopFileName(QStringLiteral("zolktav"));
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    zolk::report::InstallReportFontSubstitutions();
    QFont font(zolk::report::InstalledFamily(QString::fromUtf8(zolk::report::PGothicFamily)));
    font.setPointSizeF(9.0);
    app.setFont(font);
    InstallAccessibility();
    InstallScaledIndicators();
    // Only the main window's close ends the program.
    app.setQuitOnLastWindowClosed(false);
}

}  // namespace zolk::ui
