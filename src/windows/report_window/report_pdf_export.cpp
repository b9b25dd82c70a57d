/*
 * Takes the report from a save dialog to a PDF on disk, with several points at which the run can
 * end early. A dismissed dialog, a file in use and a declined overwrite return Cancelled; a
 * missing font or a failed write shows its reason and returns Failed. The folder is remembered and
 * the file offered for opening after a successful write.
 */
#include "report_window/report_pdf_export.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

#include "common/path_utils.h"
#include "shared/export_folder.h"
#include "shared/file_dialogs.h"
#include "shared/file_in_use_refusal.h"
#include "shared/message_service.h"
#include "shared/qt_text.h"
#include "shared/window_helpers.h"
#include "report/report_font_check.h"
#include "report/report_pdf.h"
#include "storage/file_io.h"
#include "storage/file_result.h"

namespace zolk::ui {

QString ProposedPdfName(const std::string& currentFile) {
    return QStringLiteral("Tav_") + Q(BaseNameOfPath(currentFile).value_or(std::string()));
}

PdfExportOutcome ExportReportPdf(QWidget* owner, const report::ReportDocument& document, int totalPages,
                                 const std::string& currentFile, const std::string& heading,
                                 const std::vector<FileInUse>& inUse) {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Save;
    request.title = QStringLiteral("『 ZOLK-Tav 計算書の PDF 出力 』");
    request.initialPath = ExportStartPath(currentFile, ProposedPdfName(currentFile));
    request.filter = QStringLiteral("PDF(*.pdf);;すべてのﾌｧｲﾙ(*.*)");
    request.defaultSuffix = QStringLiteral("pdf");
    const QString path = AskFileName(owner, request);
    if (path.isEmpty()) return PdfExportOutcome::Cancelled;
    // Comes before the overwrite question, so that nobody confirms replacing a file that is then
    // refused.
    if (RefuseFileInUse(path, inUse, QStringLiteral("PDF で上書きすることはできません。")))
        return PdfExportOutcome::Cancelled;

    if (FileExists(U8(path))) {
        const QString ask = path.trimmed() + QStringLiteral("\r\rはすでに存在します。\r\r上書きしてもよろしいですか。");
        if (ShowMessage(ask, StyleOkCancel, TitleHalf) == ResultCancel) return PdfExportOutcome::Cancelled;
        // The old file stays until the new one is complete: the writer replaces it.
    }
    // Draws the owner now instead of through the event loop, so that the area the dialogs covered
    // need not wait for the writing to end.
    if (owner) owner->repaint();

    // Settled before the writer starts, so a missing font leaves an existing file at this path
    // untouched.
    const std::string fontFault = report::MissingReportFontText();
    if (!fontFault.empty()) {
        ShowMessage(Q(fontFault), StyleOk, TitleHalf);
        return PdfExportOutcome::Failed;
    }
    report::PdfInfo info;
    info.title = heading;
    const FileResult written = report::WriteReportPdf(document, totalPages, U8(path), info);
    if (!written) {
        // The reason in Japanese; the English message is the command line's.
        ShowMessage(path + QStringLiteral("\r\rPDF を作成できませんでした。\r\r") + Q(FileFaultReason(written)), StyleOk,
                    TitleHalf);
        return PdfExportOutcome::Failed;
    }
    RememberExportFolder(path);
    // The answer does not affect the outcome: the file is written either way.
    if (AskYesNo(path + QStringLiteral("\n\nを作成しました。\n\n作成した PDF を表示しますか？")))
        OpenWithShell(owner, path);
    return PdfExportOutcome::Written;
}

}  // namespace zolk::ui
