/*
 * Checks a chosen path against the files in use; a match shows the refusal and returns true, so
 * the caller must not write there.
 */
#include "shared/file_in_use_refusal.h"

#include "shared/message_service.h"
#include "shared/qt_text.h"

namespace zolk::ui {

bool RefuseFileInUse(const QString& path, const std::vector<FileInUse>& files, const QString& refusal) {
    const FileInUse* used = FileInUseAt(U8(path), files);
    if (!used) return false;
    ShowMessage(path + QStringLiteral("\r\rは、") + Q(used->what) + QStringLiteral("です。\r\r") + refusal, StyleOk,
                TitleHalf);
    return true;
}

}  // namespace zolk::ui
