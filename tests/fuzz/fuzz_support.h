// What the fuzz targets share: a private folder for the file readers, and the
// check of a property whose failure is a finding.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace zolk::fuzz {

// Ends the run with a message when a property does not hold: libFuzzer keeps the
// input that did it.
inline void Require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

// A folder of this process, removed at exit. Its name lives on the heap for
// good: the exit handler runs after the destructors of function statics.
inline const std::string& Folder() {
    static const std::string* const folder = [] {
        // In memory where there is such a folder: the writers flush every file to disk.
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        auto* pattern = new std::string((base / "zolk-fuzz-XXXXXX").string());
        if (!mkdtemp(pattern->data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Folder(), ec);
        });
        return pattern;
    }();
    return *folder;
}

inline std::string FileIn(const std::string& name) { return Folder() + "/" + name; }

inline void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string_view Bytes(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace zolk::fuzz
