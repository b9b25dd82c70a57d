// Outcome of a file operation: failures are values with a message that names the
// file and the fault; the caller decides how to show it.
#pragma once

#include <string>

namespace zolk {

struct FileResult {
    bool ok = true;
    std::string message;  // English, for the command line; empty when ok

    static FileResult Ok() { return {}; }
    static FileResult Fail(std::string text) { return {false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};

}  // namespace zolk
