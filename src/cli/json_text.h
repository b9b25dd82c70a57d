// How the commands write numbers and texts into their JSON.
#pragma once

#include <charconv>
#include <cmath>
#include <string>

namespace zolk::cli {

// Numbers in the shortest text that reads back as the same value of their own
// type, so a float is never shown with the digits of its widened double; a
// value that is not finite is null.
template <typename T>
std::string JsonNumber(T value) {
    if (!std::isfinite(value)) return "null";
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

// A text as a JSON string; bytes that are not plain CP932 as {"bytes": "<hex>"}.
std::string JsonText(const std::string& utf8);

}  // namespace zolk::cli
