// The small JSON reader of the extension texts a project file keeps among its
// reserved texts (the beams' and the project's): the subset their writers
// make. ASCII only; strings without escapes other than \" and \\.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zolk::extension_json {

struct Value;
// An object's member; a struct of its own rather than a std::pair, which may
// not be formed while Value is still incomplete.
struct Entry;

struct Value {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool flag = false;
    std::string text;  // a number's literal or a string's characters
    std::vector<Value> items;
    std::vector<Entry> members;

    const Value* Member(std::string_view name) const;
};

struct Entry {
    std::string first;
    Value second;
};

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : s_(text) {}

    // One value and nothing after it but white space; false with Error().
    bool Document(Value& out);
    // What stopped the reading, with the place ("… at character N").
    const std::string& Error() const { return error_; }

private:
    static constexpr int MaxDepth = 8;

    bool Fail(std::string why);
    void Space();
    bool Eat(char c);
    bool Word(std::string_view w);
    bool String(std::string& out);
    bool Number(Value& out);
    bool Parse(Value& out, int depth);

    std::string_view s_;
    std::size_t pos_ = 0;
    std::string error_;
};

// A value that must be true or false; `error` says so otherwise.
bool ReadBool(const Value& v, bool& out, std::string& error);

}  // namespace zolk::extension_json
