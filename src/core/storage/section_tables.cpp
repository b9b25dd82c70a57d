#include "storage/section_tables.h"

#include <fstream>
#include <iterator>

#include "common/cp932.h"

namespace zolk {
namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Table files are small; anything beyond this is not one of ours.
constexpr std::size_t MaxTableBytes = 4 * 1024 * 1024;

}  // namespace

std::vector<std::string> ReadTableFields(std::string_view s) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    const std::size_t n = s.size();
    bool lineHasField = false;  // a field was seen on the current line
    while (i < n) {
        while (i < n && IsBlank(s[i])) ++i;
        if (i < n && IsLineEnd(s[i]) && !lineHasField) {  // empty line
            ++i;
            continue;
        }
        // CP932 trail bytes are never a quote, a comma or a line end, so the
        // bytes can be scanned before they are decoded.
        std::string_view raw;
        if (i < n && s[i] == '"') {
            const std::size_t start = ++i;
            while (i < n && s[i] != '"' && !IsLineEnd(s[i])) ++i;
            raw = s.substr(start, i - start);
            while (i < n && s[i] != ',' && !IsLineEnd(s[i])) ++i;  // rest after the quote
        } else {
            const std::size_t start = i;
            while (i < n && s[i] != ',' && !IsLineEnd(s[i])) ++i;
            std::size_t end = i;
            while (end > start && IsBlank(s[end - 1])) --end;
            raw = s.substr(start, end - start);
        }
        fields.push_back(Cp932ToUtf8(raw));
        if (i < n && s[i] == ',') {
            ++i;
            lineHasField = true;
        } else {
            if (i < n && s[i] == '\r' && i + 1 < n && s[i + 1] == '\n') ++i;
            if (i < n) ++i;  // the line end
            lineHasField = false;
        }
    }
    return fields;
}

std::string SectionTableFileName(int series, int tableType) {
    static const char* const names[] = {"Ｈ形鋼(細幅)", "Ｈ形鋼(中幅)", "Ｈ形鋼(広幅)",
                                        "Ｈ形鋼(外法一定)"};
    if (series < 0 || series > 3) return {};
    return std::string(names[series]) + (tableType == 1 ? "_New" : "") + ".TBL";
}

std::string ReadTableFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    std::string bytes;
    char buf[65536];
    while (file && bytes.size() < MaxTableBytes) {
        file.read(buf, sizeof buf);
        bytes.append(buf, static_cast<std::size_t>(file.gcount()));
    }
    return bytes;
}

std::vector<std::string> LoadSectionTable(const std::string& path) {
    std::vector<std::string> entries;
    for (std::string& field : ReadTableFields(ReadTableFile(path)))
        if (field.empty() || field[0] != '*') entries.push_back(std::move(field));
    return entries;
}

SectionTables LoadSectionTables(const std::string& folder, int tableType) {
    SectionTables tables;
    for (int series = 0; series < 4; ++series)
        tables[series] = LoadSectionTable(folder + "/" + SectionTableFileName(series, tableType));
    return tables;
}

}  // namespace zolk
