#include "cli/json_text.h"

#include <nlohmann/json.hpp>

#include "common/cp932.h"

namespace zolk::cli {

std::string JsonText(const std::string& utf8) {
    if (HasRawBytes(utf8)) {
        // Bytes that are not plain CP932, given as they are in the file.
        static const char* const hex = "0123456789abcdef";
        std::string bytes = Utf8ToCp932(utf8), out;
        for (unsigned char c : bytes) {
            out += hex[c >> 4];
            out += hex[c & 15];
        }
        return "{\"bytes\": \"" + out + "\"}";
    }
    return nlohmann::json(utf8).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace zolk::cli
