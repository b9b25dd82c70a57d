#include "cli/cli_common.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "storage/defaults_check.h"
#include "storage/defaults_file.h"
#include "storage/plate_strength_file.h"
#include "storage/program_paths.h"
#include "storage/project_file.h"

namespace zolk::cli {
namespace {

bool Allowed(const std::string& allowed, const std::string& option) {
    std::string padded = " " + allowed + " ";
    return padded.find(" " + option + " ") != std::string::npos ||
           padded.find(" " + option + "? ") != std::string::npos;
}



bool Fail(const std::string& command, const std::string& text) {
    std::fprintf(stderr, "zolktav-cli %s: %s (see --help)\n", command.c_str(), text.c_str());
    return false;
}

}  // namespace

bool ParseArgs(const std::string& command, const Args& args, const std::string& allowed,
               std::size_t positionalCount, ParsedArgs& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool isOption = a.size() > 1 && a[0] == '-';
        if (!isOption) {
            out.positional.push_back(a);
            continue;
        }
        if (!Allowed(allowed, a)) return Fail(command, "unknown option '" + a + "'");
        if (a == "--json") {
            out.json = true;
        } else if (a == "--built-up") {
            out.builtUp = true;
        } else if (a == "--thick-plate-f") {
            out.thickPlateF = true;
        } else if (a == "--si-code-f") {
            out.siCodeF = true;
        } else if (a == "--fb-rule") {
            if (i + 1 >= args.size()) return Fail(command, "option '--fb-rule' needs classic or 2005");
            const std::string& rule = args[++i];
            if (rule != "classic" && rule != "2005")
                return Fail(command, "--fb-rule '" + rule + "': expected classic or 2005");
            out.fbRule = rule;
        } else if (a == "--csv") {
            out.csv = true;
        } else if (a == "-o" || a == "--defaults") {
            if (i + 1 >= args.size()) return Fail(command, "option '" + a + "' needs a file");
            (a == "-o" ? out.output : out.defaults) = args[++i];
        } else {
            if (i + 1 >= args.size()) return Fail(command, "option '" + a + "' needs a value");
            out.values[a] = args[++i];
        }
    }
    if (out.positional.size() != positionalCount)
        return Fail(command, "expected " + std::to_string(positionalCount) + " argument(s)");
    const std::string padded = " " + allowed + " ";
    if (padded.find(" -o ") != std::string::npos && !out.output) return Fail(command, "missing -o OUTPUT");
    return true;
}

bool CheckCsvOptions(const std::string& command, const ParsedArgs& parsed, CsvEncoding& encoding) {
    if (parsed.csv && parsed.json) return Fail(command, "--csv and --json exclude each other");
    const std::optional<std::string> name = parsed.Value("--encoding");
    if (!name) return true;
    if (!parsed.csv) return Fail(command, "--encoding goes with --csv");
    if (!ParseCsvEncoding(*name, encoding)) return Fail(command, "unknown encoding '" + *name + "' (utf-8 or cp932)");
    return true;
}

void CheckOptionsOf(const ParsedArgs& parsed, CliCheckOptions& out) {
    out.options = CheckOptions{};
    out.options.fbRule = parsed.fbRule == std::optional<std::string>("2005") ? FbRule::Aij2005 : FbRule::Classic;
    out.options.thickPlateF = parsed.thickPlateF;
    out.options.siCodeF = parsed.siCodeF;
    if (parsed.thickPlateF || parsed.siCodeF) {
        out.plates = LoadPlateStrengthTable(ProgramFolder());
        if (out.plates.Rows.empty())
            std::fprintf(stderr, "zolktav-cli: %s/%s: no F by plate thickness to read; F stays the grade table's\n",
                         ProgramFolder().c_str(), PlateStrengthFileName);
        out.options.plateStrengths = &out.plates;
    }
}

bool LoadProject(const std::string& path, Project& out, ProjectTexts texts) {
    FileResult r = ReadProjectFile(path, out, texts);
    if (!r) std::fprintf(stderr, "zolktav-cli: %s\n", r.message.c_str());
    return r.ok;
}

namespace {

// A value the check cannot use (a deflection limit of 0 would make every beam
// NG) takes its built-in value, as in the windows; stderr names the fields.
void RepairDefaults(const std::string& path, DefaultsRecord& out) {
    const std::vector<std::string> fields = ReplaceUnusableDefaults(out);
    if (fields.empty()) return;
    std::string names;
    for (const std::string& field : fields) names += (names.empty() ? "" : ", ") + field;
    std::fprintf(stderr, "zolktav-cli: %s: unusable values replaced by the built-in ones: %s\n", path.c_str(),
                 names.c_str());
}

}  // namespace

std::string DefaultsFileRead(const std::optional<std::string>& path) {
    return path ? *path : ProgramFileForReading(DefaultsFileName);
}

bool LoadDefaults(const std::optional<std::string>& path, DefaultsRecord& out) {
    const std::string file = DefaultsFileRead(path);
    // Only the program's own file may be missing: that is a first start.
    struct stat st;
    if (path && ::lstat(file.c_str(), &st) != 0 && errno == ENOENT) {
        std::fprintf(stderr, "zolktav-cli: %s: defaults file not found\n", file.c_str());
        return false;
    }
    FileResult r = ReadDefaultsFile(file, out);
    if (!r) {
        std::fprintf(stderr, "zolktav-cli: %s\n", r.message.c_str());
        return false;
    }
    RepairDefaults(file, out);
    return true;
}

bool WriteStandardOutput(const std::string& command, std::string_view text) {
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (written && std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    const int err = errno;
    std::fprintf(stderr, "zolktav-cli %s: cannot write the output%s%s%s\n", command.c_str(),
                 err ? " (" : "", err ? std::strerror(err) : "", err ? ")" : "");
    return false;
}

bool OutputIsAnInput(const std::string& command, const std::string& output,
                     const std::vector<std::string>& inputs) {
    struct stat out;
    if (::stat(output.c_str(), &out) != 0) return false;  // a new file cannot be an input
    for (const std::string& input : inputs) {
        struct stat in;
        if (::stat(input.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino) {
            std::fprintf(stderr, "zolktav-cli %s: %s: the output is the input file %s\n",
                         command.c_str(), output.c_str(), input.c_str());
            return true;
        }
    }
    return false;
}

}  // namespace zolk::cli
