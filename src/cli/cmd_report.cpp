#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <malloc.h>

#include <cstdio>
#include <memory>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "report/gui_application.h"
#include "report/report_font_check.h"
#include "report/report_frame.h"
#include "report/report_pdf.h"

namespace zolk::cli {
namespace {

// The command's own messages name the file and the fault; Qt's notes about its
// environment (a missing runtime folder and the like) are not for its users.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "zolktav-cli: %s\n", text.toLocal8Bit().constData());
}

}  // namespace

// zolktav-cli report PROJECT.Tav -o OUT.pdf [--defaults FILE] [--fb-rule classic|2005] [--thick-plate-f] [--si-code-f]
int RunReport(const Args& args) {
    ParsedArgs parsed;
    if (!ParseArgs("report", args, std::string("-o --defaults ") + CheckOptionNames, 1, parsed)) return ExitError;
    const std::string& projectPath = parsed.positional[0];

    const std::vector<std::string> inputs = {projectPath, DefaultsFileRead(parsed.defaults)};
    if (OutputIsAnInput("report", *parsed.output, inputs)) return ExitError;

    // Everything is read before anything is written: a bad project leaves no file.
    Project project;
    if (!LoadProject(projectPath, project, ProjectTexts::ReadToCheck)) return ExitError;
    DefaultsRecord defaults;
    if (!LoadDefaults(parsed.defaults, defaults)) return ExitError;

    // A report's pages pass through buffers of some megabytes, each of which
    // malloc would otherwise map afresh and the kernel fill with zeros page
    // by page; this process ends when the file is written, so memory once
    // taken is kept for the next buffer instead.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
    qInstallMessageHandler(QuietQtMessages);
    std::unique_ptr<QGuiApplication> app = report::EnsureGuiApplication();
    // Without a Japanese font every text of the report would print as boxes.
    const std::string fontFault = report::MissingReportFontText();
    if (!fontFault.empty()) {
        std::fprintf(stderr, "zolktav-cli: %s\n", fontFault.c_str());
        return ExitError;
    }

    CliCheckOptions checkOptions;
    CheckOptionsOf(parsed, checkOptions);
    report::ProjectReport built;
    report::BuildProjectReport(project, defaults, checkOptions.options, built);

    report::PdfInfo info;
    info.title = project.Settings.ReportHeading;
    OutputFile output("report", *parsed.output);  // "-": standard output
    FileResult written = report::WriteReportPdf(built.context.canvas.document,
                                                built.context.totalPages, output.path(), info);
    if (!written) {
        std::fprintf(stderr, "zolktav-cli: %s\n", written.message.c_str());
        return ExitError;
    }
    return output.Finish() ? ExitOk : ExitError;
}

}  // namespace zolk::cli
