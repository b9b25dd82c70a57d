// Outcome of a file operation: failures are values that carry the kind of fault,
// the file concerned and an English message for the command line; the windows
// show the Japanese text of the same fault (FileResultText).
#pragma once

#include <string>

namespace zolk {

enum class FileFault {
    None,
    NotFound,           // no file at that path
    NotAFile,           // a folder, a device or a pipe
    CannotRead,         // no permission to read, or a read error
    NotProjectFile,     // not a file of this program (other contents, empty, far too large)
    Damaged,            // a file of this program, but damaged or cut short
    CannotStore,        // the data hold what the file cannot (a text outside CP932, too long)
    CannotWrite,        // a write error
    NotWritable,        // the file exists and the user may not write it (read-only, another's)
    FolderNotWritable,  // no file can be made in the folder (saving needs a temporary file there)
    DiskFull,           // no space left (or the size limit reached) while writing
    ProgramFile,        // a file the program itself writes (settings, window places, defaults)
};

enum class FileOperation { Read, Save };

struct FileResult {
    bool ok = true;
    FileFault fault = FileFault::None;
    FileOperation operation = FileOperation::Read;
    std::string path;     // the file concerned
    std::string folder;   // the folder, for FolderNotWritable
    std::string message;  // English, for the command line; empty when ok
    std::string detail;   // Japanese, what exactly is wrong, when more than the fault says

    static FileResult Ok() { return {}; }
    static FileResult Fail(FileFault fault, FileOperation operation, std::string path,
                           std::string message) {
        FileResult r;
        r.ok = false;
        r.fault = fault;
        r.operation = operation;
        r.path = std::move(path);
        r.message = std::move(message);
        return r;
    }
    explicit operator bool() const { return ok; }
};

// The reason in Japanese, one sentence: "ファイルが見つかりません。" and so on.
std::string FileFaultReason(const FileResult& result);

// The message for the windows: "<file> を読み込めません。" or "<file> を保存できません。",
// a line break ("\r") and the reason, then the detail on a line of its own
// when there is one. Empty for a result that is ok.
std::string FileResultText(const FileResult& result);

}  // namespace zolk
