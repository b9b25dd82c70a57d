/*
 * Builds the Japanese text of a failed file operation from the fields of its FileResult.
 * FileResultText puts path and operation first, then the sentence FileFaultReason picks by fault,
 * then any detail; the English message is not used.
 */
#include "storage/file_result.h"

namespace zolk {

std::string FileFaultReason(const FileResult& result) {
    // There is no default case, so a compiler can warn when a new fault has no sentence here.
    switch (result.fault) {
        case FileFault::None: return "";
        case FileFault::NotFound: return "ファイルが見つかりません。";
        case FileFault::NotAFile: return "ファイルではありません（フォルダなどです）。";
        case FileFault::CannotRead: return "ファイルを読み取れません（読み取りの許可がないか、読み取りエラーです）。";
        case FileFault::NotProjectFile: return "このプログラムのデータファイルではありません。";
        case FileFault::Damaged: return "ファイルが壊れているか、途中で切れています。";
        case FileFault::CannotStore:
            return "ファイルに保存できない文字か、長すぎる文字列がデータにあります。";
        case FileFault::CannotWrite: return "ファイルに書き込めません（書き込みの許可がないか、書き込みエラーです）。";
        case FileFault::NotWritable:
            return "書き込みの許可がありません（読み取り専用のファイルか、ほかのユーザーのファイルです）。";
        case FileFault::FolderNotWritable:
            // The one sentence that needs more than the fault: `folder` must be filled in
            // separately, as FileResult::Fail does not take it.
            return "フォルダ " + result.folder + " にファイルを作れません（フォルダがないか、書き込みの許可がありません）。";
        case FileFault::DiskFull: return "ディスクの空きが足りません。";
        case FileFault::ProgramFile:
            return "このプログラムが自分で書き込むファイル (設定ファイルなど) です。別の名前を指定してください。";
    }
    return "";
}

std::string FileResultText(const FileResult& result) {
    if (result.ok) return "";
    const char* what = result.operation == FileOperation::Save ? " を保存できません。" : " を読み込めません。";
    std::string text = result.path + what + "\r" + FileFaultReason(result);
    if (!result.detail.empty()) text += "\r" + result.detail;
    return text;
}

}  // namespace zolk
