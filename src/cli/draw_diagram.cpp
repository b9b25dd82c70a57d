#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <memory>

#include "cli/cli_common.h"
#include "cli/drawing.h"
#include "report/diagram_figure.h"
#include "report/gui_application.h"
#include "report/report_font_check.h"

namespace zolk::cli {
namespace {

int Error(const std::string& text) {
    std::fprintf(stderr, "zolktav-cli diagram: %s\n", text.c_str());
    return ExitError;
}

void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "zolktav-cli: %s\n", text.toLocal8Bit().constData());
}

int WritePicture(const std::string& path, const BeamRecord& beam, const BeamDiagramData& d,
                 const report::DiagramUnits& units) {
    qInstallMessageHandler(QuietQtMessages);
    std::unique_ptr<QGuiApplication> app = report::EnsureGuiApplication();
    const std::string fontFault = report::MissingReportFontText();
    if (!fontFault.empty()) return Error(fontFault);
    const report::DiagramFigure figure = report::ComposeDiagramFigureFor(path, beam, d, units);
    const FileResult written = report::WriteDocumentPicture(figure.document, path, beam.MemberName + " 応力図");
    if (!written) return Error(written.message);
    return ExitOk;
}

}  // namespace

int WriteDiagramPicture(const std::string& output, const std::string& format, const BeamRecord& beam,
                        const BeamDiagramData& d, int16_t inputUnit, int16_t outputUnit, const UnitFactors& factors) {
    // A picture for a stream or a file of another extension is drawn into a
    // temporary file named for the format, then copied.
    const bool direct = !IsStream(output) && report::PictureFormatOf(output) != report::PictureFormat::Unknown &&
                        output.substr(output.size() - format.size()) == format;
    OutputFile file("diagram", direct ? output : "-", "." + format);
    const int code = WritePicture(file.path(), beam, d, {inputUnit, outputUnit, factors});
    if (code != ExitOk) return code;
    if (direct) return ExitOk;
    if (output == "-") return file.Finish() ? ExitOk : ExitError;
    std::string bytes, message;
    if (ReadWholeFile(file.path(), std::size_t(1) << 31, bytes, message) != ReadStatus::Ok) return Error(message);
    return WriteOutputText("diagram", output, bytes) ? ExitOk : ExitError;
}

}  // namespace zolk::cli
