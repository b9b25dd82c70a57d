/*
 * Tests a chosen file by its header's product text and words the refusal. Each check reads the
 * header afresh, so nothing is kept between calls.
 */
#include "storage/project_io.h"

#include "storage/project_file.h"

namespace zolk {
namespace {

// The part after the last separator; "\" counts as one as well as "/".
std::string FileNamePart(const std::string& path) {
    std::string::size_type sep = path.find_last_of("/\\");
    // "C:\work\a.Tav" gives "a.Tav"; a path without a separator is returned whole.
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

}  // namespace

bool HasProjectProductText(const std::string& path) {
    ProjectHeader header;
    return ReadProjectHeader(path, header) && header.ProductText == ProductTextValue;
}

std::string ProjectHeaderRefusal(const std::string& path) {
    ProjectHeader header;
    const FileResult read = ReadProjectHeader(path, header);
    if (read && header.ProductText == ProductTextValue) return {};
    // A file too short for a header has the fault NotProjectFile and gets the general note below.
    if (!read && read.fault != FileFault::NotProjectFile) return FileResultText(read);
    return NotProjectFileMessage(path);
}

std::string NotProjectFileMessage(const std::string& path) {
    return std::string("このファイルは、[ ") + ApplicationTitle + " ] のデータではありません。" +
           "\r\r" + "ファイル名: " + FileNamePart(path);
}

}  // namespace zolk
