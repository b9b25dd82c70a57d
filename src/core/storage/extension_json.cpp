/*
 * A recursive-descent reader that turns one JSON text into a tree of Value. Document starts Parse,
 * which picks the kind of value from its first character, calls itself for members and items, and
 * leaves the rest to String, Word and Number. They share the cursor pos_, which nothing resets, so
 * a reader serves one Document call.
 */
#include "storage/extension_json.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace zolk::extension_json {

// A linear search; the pointer leads into `members` and holds only until that vector changes. Null
// when the name is absent.
const Value* Value::Member(std::string_view name) const {
    for (const auto& [key, value] : members)
        if (key == name) return &value;
    return nullptr;
}

bool JsonReader::Document(Value& out) {
    if (!Parse(out, 0)) return false;
    Space();
    if (pos_ != s_.size()) return Fail("text after the end of the object");
    return true;
}

bool JsonReader::Fail(std::string why) {
    // The first fault is kept, being the nearest to the cause. pos_ counts from 0, so a fault at
    // pos_ 0 reads "at character 1".
    if (error_.empty()) error_ = std::move(why) + " at character " + std::to_string(pos_ + 1);
    return false;
}

void JsonReader::Space() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
        ++pos_;
}

bool JsonReader::Eat(char c) {
    Space();
    if (pos_ < s_.size() && s_[pos_] == c) {
        ++pos_;
        return true;
    }
    return false;
}

// Skips no space and does not look at what follows: "truex" passes here, and the caller then
// refuses the "x".
bool JsonReader::Word(std::string_view w) {
    if (s_.substr(pos_, w.size()) != w) return false;
    pos_ += w.size();
    return true;
}

bool JsonReader::String(std::string& out) {
    if (!Eat('"')) return Fail("a string expected");
    out.clear();
    while (pos_ < s_.size()) {
        const char c = s_[pos_++];
        if (c == '"') return true;
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            return Fail("a character that is not plain ASCII");
        if (c == '\\') {
            if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\\')) return Fail("an unknown escape");
            out += s_[pos_++];
        } else {
            out += c;
        }
    }
    return Fail("a string not closed");
}

bool JsonReader::Number(Value& out) {
    const std::size_t start = pos_;
    if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
    // Only gathers characters; from_chars judges their order. "1-2" is taken whole, but from_chars
    // stops after the "1", so r.ptr falls short and the value is refused.
    while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.' ||
                                s_[pos_] == 'e' || s_[pos_] == 'E' || s_[pos_] == '+' || s_[pos_] == '-'))
        ++pos_;
    out.kind = Value::Kind::Number;
    out.text = std::string(s_.substr(start, pos_ - start));
    double check = 0;
    const auto r = std::from_chars(out.text.data(), out.text.data() + out.text.size(), check);
    if (out.text.empty() || r.ec != std::errc() || r.ptr != out.text.data() + out.text.size()) {
        // Back to the start, so that the message points at the value's first character.
        pos_ = start;
        return Fail("a value expected");
    }
    return true;
}

bool JsonReader::Parse(Value& out, int depth) {
    // The outermost value has depth 0, so nine levels pass and a tenth is refused; this bounds the
    // recursion.
    if (depth > MaxDepth) return Fail("values nested too deep");
    Space();
    if (pos_ >= s_.size()) return Fail("the text ends where a value was expected");
    const char c = s_[pos_];
    if (c == '{') {
        ++pos_;
        out.kind = Value::Kind::Object;
        // The empty object is settled here because the loop wants a key after each comma, which
        // also refuses {"a":1,}.
        if (Eat('}')) return true;
        do {
            std::string key;
            if (!String(key)) return false;
            if (out.Member(key)) return Fail("\"" + key + "\" given twice");
            if (!Eat(':')) return Fail("\":\" expected");
            Value v;
            if (!Parse(v, depth + 1)) return false;
            out.members.push_back(Entry{std::move(key), std::move(v)});
        } while (Eat(','));
        return Eat('}') || Fail("\"}\" expected");
    }
    if (c == '[') {
        ++pos_;
        out.kind = Value::Kind::Array;
        if (Eat(']')) return true;
        do {
            Value v;
            if (!Parse(v, depth + 1)) return false;
            out.items.push_back(std::move(v));
        } while (Eat(','));
        return Eat(']') || Fail("\"]\" expected");
    }
    if (c == '"') {
        out.kind = Value::Kind::String;
        return String(out.text);
    }
    if (Word("true")) {
        out.kind = Value::Kind::Bool;
        out.flag = true;
        return true;
    }
    if (Word("false")) {
        out.kind = Value::Kind::Bool;
        // The flag is not written: `out` must come in as a fresh Value, whose flag is false.
        return true;
    }
    if (Word("null")) {
        out.kind = Value::Kind::Null;
        return true;
    }
    return Number(out);
}

// On failure `out` keeps what the caller put there. A number or the string "true" is not
// converted.
bool ReadBool(const Value& v, bool& out, std::string& error) {
    if (v.kind != Value::Kind::Bool) {
        error = "must be true or false";
        return false;
    }
    out = v.flag;
    return true;
}

}  // namespace zolk::extension_json
