#include "storage/settings_file.h"

#include <algorithm>
#include <optional>

#include "common/cp932.h"
#include "model/records.h"
#include "storage/file_io.h"

namespace zolk {
namespace {

// Far above any real settings file; the rest of a larger file is not read.
constexpr std::size_t MaxSettingsFileBytes = 1 << 20;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

constexpr const char* CheckOptionsSection = "[CheckOptions]";
constexpr const char* LiveResultsSection = "[LiveResults]";

std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

// Splits the CP932 bytes of the file into fields before anything is decoded: a
// trail byte is never a blank, comma, quote or line end, but a lone lead byte
// would take the next of these into its character if the text were decoded first.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : t_(bytes) {}

    // The next value, decoded, or nothing at the end of the text.
    std::optional<std::string> Next() {
        std::optional<std::string> raw = NextBytes();
        if (!raw) return raw;
        return Cp932ToUtf8(*raw);
    }

    // The bytes after the last value read.
    std::string_view Rest() const { return t_.substr(std::min(p_, t_.size())); }

private:
    std::optional<std::string> NextBytes() {
        while (p_ < t_.size() && IsBlank(t_[p_])) ++p_;
        if (p_ >= t_.size()) return std::nullopt;
        std::string value;
        if (t_[p_] == '"') {
            std::size_t close = p_ + 1;
            while (close < t_.size() && t_[close] != '"' && !IsLineEnd(t_[close])) ++close;
            value = std::string(t_.substr(p_ + 1, close - p_ - 1));
            p_ = close;
            if (p_ < t_.size() && t_[p_] == '"') ++p_;
            // Whatever follows the closing quote up to the delimiter is dropped.
            while (p_ < t_.size() && t_[p_] != ',' && !IsLineEnd(t_[p_])) ++p_;
        } else {
            std::size_t end = p_;
            while (end < t_.size() && t_[end] != ',' && !IsLineEnd(t_[end])) ++end;
            value = Trim(t_.substr(p_, end - p_));
            p_ = end;
        }
        SkipDelimiter();
        return value;
    }

    static bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

    void SkipDelimiter() {
        if (p_ >= t_.size()) return;
        if (t_[p_] == ',') {
            ++p_;
        } else if (t_[p_] == '\r') {
            ++p_;
            if (p_ < t_.size() && t_[p_] == '\n') ++p_;
        } else if (t_[p_] == '\n') {
            ++p_;
        }
    }

    std::string_view t_;
    std::size_t p_ = 0;
};

// The count line as a number: leading digits with an optional sign, else 0.
long long CountOf(const std::string& s) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long n = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) n = std::min(n * 10 + (s[i] - '0'), 1LL << 40);
    return negative ? -n : n;
}

// The CP932 line of a value, or nothing when the value cannot be written so that
// it reads back the same. Decided on the bytes, as the reader splits them.
std::optional<std::string> Line(const std::string& value) {
    // A name in bytes that are not UTF-8 (one of the file system's own) stays
    // as it is in the UTF-8 companion: a lenient conversion would change it.
    if (Utf32ToUtf8(Utf8ToUtf32(value)) != value) return std::nullopt;
    std::string bytes;
    if (!Utf8ToCp932(value, bytes) || bytes.find_first_of("\r\n") != std::string::npos) return std::nullopt;
    // A character that stands for a lone byte of a CP932 name would join the
    // byte after it into another character when read: such a value goes to the
    // UTF-8 companion as it is.
    if (Cp932ToUtf8(bytes) != value) return std::nullopt;
    const bool needsQuotes = bytes.find(',') != std::string::npos ||
                             (!bytes.empty() && (bytes.front() == '"' || IsBlank(bytes.front()) ||
                                                 IsBlank(bytes.back())));
    if (!needsQuotes) return bytes + "\r\n";
    // A quoted value runs to the next quote: one inside it would cut it short.
    if (bytes.find('"') != std::string::npos) return std::nullopt;
    return "\"" + bytes + "\"\r\n";
}

// The UTF-8 companion of values the CP932 part cannot hold, after it, where
// older programs stop reading (and drop it when they write the file):
//   [DataDirUTF8] / folder          when the folder is not CP932
//   [DataHistoryUTF8] / n / n paths the whole list, when some path is not
// One value a line, as it is: only a line break cannot be kept.
constexpr std::string_view Utf8DirKey = "[DataDirUTF8]";
constexpr std::string_view Utf8HistoryKey = "[DataHistoryUTF8]";

bool Utf8Line(const std::string& value) { return value.find_first_of("\r\n") == std::string::npos; }

std::vector<std::string> RawLines(std::string_view rest) {
    std::vector<std::string> lines;
    std::size_t p = 0;
    while (p < rest.size()) {
        std::size_t end = rest.find_first_of("\r\n", p);
        if (end == std::string_view::npos) end = rest.size();
        lines.emplace_back(rest.substr(p, end - p));
        p = end;
        if (p < rest.size() && rest[p] == '\r') ++p;
        if (p < rest.size() && rest[p] == '\n') ++p;
    }
    return lines;
}

// The lines after the CP932 part, read as blocks: a block's lines belong to it
// (a path that reads "[CheckOptions]" inside the history is a path), and only a
// header outside every block starts one.
//   [DataDirUTF8] / folder          when the folder is not CP932
//   [DataHistoryUTF8] / n / n paths the whole list, when some path is not
//   [CheckOptions] / fb rule / F by plate thickness / the code's F in SI
// Of the options only a value of 1 turns one on; a file without the block (an
// older one) has them all off.
void ReadBlocks(std::string_view rest, SettingsData& out) {
    const std::vector<std::string> lines = RawLines(rest);
    bool optionsRead = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == Utf8DirKey && i + 1 < lines.size()) {
            if (out.DataFolder.empty()) out.DataFolder = lines[i + 1];
            ++i;
        } else if (lines[i] == Utf8HistoryKey && i + 1 < lines.size()) {
            const long long n = std::max(0LL, CountOf(lines[i + 1]));
            const std::size_t available = lines.size() - (i + 2);
            const std::size_t count = static_cast<std::size_t>(std::min<long long>(n, static_cast<long long>(available)));
            std::vector<std::string> list;
            for (std::size_t k = 0; k < count; ++k) {
                const std::string& entry = lines[i + 2 + k];
                if (!Trim(entry).empty()) list.push_back(entry);
            }
            out.RecentFiles = std::move(list);
            i += 1 + count;
        } else if (!optionsRead && Trim(lines[i]) == CheckOptionsSection) {
            auto on = [&](std::size_t k) { return i + k < lines.size() && CountOf(Trim(lines[i + k])) == 1; };
            out.CheckOptions.FbRule = on(1) ? 1 : 0;
            out.CheckOptions.ThickPlateF = on(2);
            out.CheckOptions.SiCodeF = on(3);
            optionsRead = true;
            i += std::min<std::size_t>(3, lines.size() - 1 - i);
        } else if (Trim(lines[i]) == LiveResultsSection && i + 1 < lines.size()) {
            // The results strip, on unless the file says 0 (a file without the block: on).
            out.LiveResults = Trim(lines[i + 1]) != "0";
            ++i;
        }
    }
}

}  // namespace

std::vector<std::string> SplitSettingsFields(std::string_view text) {
    std::vector<std::string> fields;
    FieldReader reader(text);
    while (auto f = reader.Next()) fields.push_back(std::move(*f));
    return fields;
}

FileResult ReadSettingsFile(const std::string& path, SettingsData& out) {
    out = SettingsData{};
    std::string bytes, message;
    ReadStatus status = ReadFilePrefix(path, MaxSettingsFileBytes, bytes, message);
    if (status == ReadStatus::Missing) return FileResult::Ok();
    if (status != ReadStatus::Ok) return ReadFailure(status, path, message);

    FieldReader reader(bytes);
    auto next = [&] { return reader.Next().value_or(std::string()); };
    next();  // [DataDir]
    out.DataFolder = next();
    next();  // [DataName]
    out.CurrentFile = next();
    next();  // [DataHistory]
    long long n = CountOf(next());
    for (long long i = 0; i < n; ++i) {
        std::optional<std::string> entry = reader.Next();
        if (!entry) break;
        if (!entry->empty()) out.RecentFiles.push_back(std::move(*entry));
    }
    ReadBlocks(reader.Rest(), out);
    return FileResult::Ok();
}

bool SettingsFileDamaged(const std::string& path) {
    std::string bytes, message;
    const ReadStatus status = ReadWholeFile(path, MaxSettingsFileBytes, bytes, message);
    if (status == ReadStatus::NotAFile || status == ReadStatus::TooLarge) return true;
    if (status != ReadStatus::Ok) return false;
    const std::vector<std::string> lines = RawLines(bytes);
    if (lines.size() < 6 || Trim(lines[0]) != "[DataDir]" || Trim(lines[2]) != "[DataName]" ||
        Trim(lines[4]) != "[DataHistory]")
        return true;
    const std::string count = Trim(lines[5]);
    if (count.empty() || count.size() > 6 || count.find_first_not_of("0123456789") != std::string::npos) return true;
    return static_cast<std::size_t>(std::stoi(count)) > lines.size() - 6;
}

FileResult WriteSettingsFile(const std::string& path, const SettingsData& data) {
    // What the CP932 part cannot hold goes into the UTF-8 companion; only what
    // neither can hold (a line break) is lost, and named.
    std::vector<std::string> lost;
    // A recent file that reads as one of the file's headers is no path (the
    // list holds full paths), and a reader that looks for the header (an older
    // copy of the program) would take it for that block: it is left out.
    std::vector<std::string> recent;
    for (const std::string& e : data.RecentFiles) {
        const std::string t = Trim(e);
        if (t == "[DataDir]" || t == "[DataName]" || t == "[DataHistory]" || t == Utf8DirKey ||
            t == Utf8HistoryKey || t == CheckOptionsSection || t == LiveResultsSection)
            lost.push_back(e);
        else
            recent.push_back(e);
    }
    std::string companion;
    auto lineOf = [&](const std::string& value, std::string_view utf8Key) {
        std::optional<std::string> line = Line(value);
        if (line) return *line;
        if (!utf8Key.empty() && Utf8Line(value))
            companion += std::string(utf8Key) + "\r\n" + value + "\r\n";
        else
            lost.push_back(value);
        return std::string("\r\n");
    };
    std::vector<std::string> entries;
    bool historyNeedsUtf8 = false;
    for (const std::string& e : recent) {
        if (std::optional<std::string> line = Line(e))
            entries.push_back(*line);
        else
            historyNeedsUtf8 = true;
    }
    std::string bytes = "[DataDir]\r\n" + lineOf(data.DataFolder, Utf8DirKey) + "[DataName]\r\n" +
                        lineOf(data.CurrentFile, {}) + "[DataHistory]\r\n" +
                        std::to_string(entries.size()) + "\r\n";
    for (const std::string& e : entries) bytes += e;
    if (historyNeedsUtf8) {
        std::vector<std::string> all;
        for (const std::string& e : recent) {
            if (Utf8Line(e))
                all.push_back(e);
            else
                lost.push_back(e);
        }
        companion += std::string(Utf8HistoryKey) + "\r\n" + std::to_string(all.size()) + "\r\n";
        for (const std::string& e : all) companion += e + "\r\n";
    }
    bytes += companion;
    const CheckOptionSettings& o = data.CheckOptions;
    if (!o.AllOff())
        bytes += std::string(CheckOptionsSection) + "\r\n" + std::to_string(o.FbRule == 1 ? 1 : 0) + "\r\n" +
                 (o.ThickPlateF ? "1" : "0") + "\r\n" + (o.SiCodeF ? "1" : "0") + "\r\n";
    if (!data.LiveResults) bytes += std::string(LiveResultsSection) + "\r\n0\r\n";

    FileResult written = WriteFileAtomically(path, bytes);
    if (!written || lost.empty()) return written;
    std::string names;
    for (const std::string& l : lost) names += (names.empty() ? "" : ", ") + ("\"" + l + "\"");
    return FileResult::Fail(FileFault::CannotStore, FileOperation::Save, path,
                            path + ": left out what the settings file cannot hold: " + names);
}

void UpdateRecentFiles(std::vector<std::string>& entries, const std::string& currentFile) {
    std::string current = Trim(currentFile);
    if (current == NewProjectName || current.empty()) return;
    std::size_t n = entries.size();
    std::size_t p = n;  // 1-based slot the shift starts from
    bool found = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (Trim(entries[i]) == current) {
            p = i + 1;
            found = true;
            break;
        }
    }
    if (!found) {
        if (n < static_cast<std::size_t>(MaxRecentFiles)) {
            entries.emplace_back();
            p = n + 1;
        } else {
            p = n;  // the oldest entry falls off
        }
    }
    for (std::size_t j = p; j >= 2; --j) entries[j - 1] = Trim(entries[j - 2]);
    entries[0] = current;
}

}  // namespace zolk
