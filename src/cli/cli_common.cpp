#include "cli/cli_common.h"

#include <fcntl.h>
#include <getopt.h>
#include <unistd.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "storage/defaults_check.h"
#include "storage/file_io.h"
#include "storage/defaults_file.h"
#include "storage/plate_strength_file.h"
#include "common/program_paths.h"
#include "storage/project_file.h"

namespace zolk::cli {
namespace {

bool g_brokenPipe = false;

// How the messages name an input or output that is a stream.
std::string StreamName(const std::string& path) { return path == "-" ? std::string("standard input") : path; }

// Writes `text` into the stream `path` (opened for writing, never created or
// replaced). A write that stops part-way says how far it got: what went into a
// stream cannot be taken back.
bool WriteToStream(const std::string& command, const std::string& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        std::fprintf(stderr, "zolktav-cli %s: %s: cannot be written (%s)\n", command.c_str(), path.c_str(),
                     std::strerror(errno));
        return false;
    }
    std::size_t done = 0;
    int err = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done == text.size()) return true;
    if (err == EPIPE) {
        g_brokenPipe = true;
        return false;
    }
    std::fprintf(stderr, "zolktav-cli %s: %s: cannot write the output (%s) after %zu of %zu bytes\n",
                 command.c_str(), path.c_str(), std::strerror(err), done, text.size());
    return false;
}


// The options of the allowed list ("-o --defaults --json ..."), "-o?" being an
// output that may be left out.
struct AllowedOptions {
    std::vector<std::string> names;  // "-o", "--defaults", ...
    bool outputRequired = false;
};

AllowedOptions AllowedOf(const std::string& allowed) {
    AllowedOptions out;
    std::size_t p = 0;
    while (p < allowed.size()) {
        while (p < allowed.size() && allowed[p] == ' ') ++p;
        std::size_t e = allowed.find(' ', p);
        if (e == std::string::npos) e = allowed.size();
        std::string name = allowed.substr(p, e - p);
        p = e;
        if (name.empty()) continue;
        if (name == "-o") out.outputRequired = true;
        if (name.back() == '?') name.pop_back();
        out.names.push_back(name);
    }
    return out;
}

// Options that are switches; every other option takes a value.
bool IsSwitch(const std::string& name) {
    return name == "--json" || name == "--built-up" || name == "--csv" || name == "--thick-plate-f" ||
           name == "--si-code-f";
}

bool Fail(const std::string& command, const std::string& text) {
    std::fprintf(stderr, "zolktav-cli %s: %s (see zolktav-cli %s --help)\n", command.c_str(), text.c_str(),
                 command.c_str());
    return false;
}

bool Store(const std::string& command, const std::string& name, const char* value, ParsedArgs& out) {
    if (name == "--json") {
        out.json = true;
    } else if (name == "--built-up") {
        out.builtUp = true;
    } else if (name == "--thick-plate-f" || name == "--no-thick-plate-f") {
        out.thickPlateF = name == "--thick-plate-f";
    } else if (name == "--si-code-f" || name == "--no-si-code-f") {
        out.siCodeF = name == "--si-code-f";
    } else if (name == "--csv") {
        out.csv = true;
    } else if (name == "--fb-rule") {
        const std::string rule = value;
        if (rule != "classic" && rule != "2005")
            return Fail(command, "--fb-rule '" + rule + "': expected classic or 2005");
        out.fbRule = rule;
    } else if (name == "-o") {
        out.output = value;
    } else if (name == "--defaults") {
        out.defaults = value;
    } else {
        out.values[name] = value;
    }
    return true;
}

}  // namespace

// GNU conventions through getopt_long: --option=value or --option value, -oFILE
// or -o FILE, options and arguments in any order, "--" ends the options, "-" is
// an argument. The last value given of an option holds.
bool ParseArgs(const std::string& command, const Args& args, const std::string& allowed,
               std::size_t positionalCount, ParsedArgs& out) {
    const AllowedOptions options = AllowedOf(allowed);
    std::vector<option> table;
    std::vector<std::string> longNames;  // kept alive for the table
    longNames.reserve(options.names.size() + 1);
    std::string shortOptions = ":";      // ':' reports a missing value apart
    for (std::size_t i = 0; i < options.names.size(); ++i) {
        const std::string& name = options.names[i];
        const int hasArg = IsSwitch(name) ? no_argument : required_argument;
        if (name == "-o") {
            shortOptions += "o:";
            longNames.push_back("output");
        } else {
            longNames.push_back(name.substr(2));
        }
        table.push_back({longNames.back().c_str(), hasArg, nullptr, 1000 + static_cast<int>(i)});
    }
    table.push_back({nullptr, 0, nullptr, 0});

    std::vector<std::string> words;
    words.reserve(args.size() + 1);
    words.push_back("zolktav-cli " + command);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    optind = 0;  // a fresh scan (GNU), also for a second parse in one process
    opterr = 0;
    const int argc = static_cast<int>(words.size());
    int code = 0;
    while ((code = getopt_long(argc, argv.data(), shortOptions.c_str(), table.data(), nullptr)) != -1) {
        // getopt_long reorders argv, not `words`: the word just read is argv's.
        const std::string word = optind >= 1 && optind - 1 < argc ? argv[static_cast<std::size_t>(optind - 1)] : "";
        if (code == '?') {
            if (optopt >= 1000)
                return Fail(command, "option '" + options.names[static_cast<std::size_t>(optopt - 1000)] +
                                         "' takes no value");
            if (optopt != 0) return Fail(command, std::string("unknown option '-") + char(optopt) + "'");
            return Fail(command, "unknown option '" + word.substr(0, word.find('=')) + "'");
        }
        if (code == ':') {
            const std::string name = optopt >= 1000 ? options.names[static_cast<std::size_t>(optopt - 1000)]
                                                    : std::string("-") + char(optopt);
            if (name == "--fb-rule") return Fail(command, "option '--fb-rule' needs classic or 2005");
            if (name == "-o" || name == "--defaults") return Fail(command, "option '" + name + "' needs a file");
            return Fail(command, "option '" + name + "' needs a value");
        }
        const std::string name = code == 'o' ? std::string("-o") : options.names[static_cast<std::size_t>(code - 1000)];
        if (!Store(command, name, optarg, out)) return false;
    }
    for (int i = optind; i < argc; ++i) out.positional.push_back(argv[static_cast<std::size_t>(i)]);
    if (out.positional.size() != positionalCount)
        return Fail(command, "expected " + std::to_string(positionalCount) + " argument(s)");
    if (options.outputRequired && !out.output) return Fail(command, "missing -o OUTPUT");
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
    // Each beam is checked with the options the project stores for it; a flag
    // given here replaces that option for this run (and is said on stderr).
    out.options = CheckOptions{};
    out.options.fromBeam = true;
    out.options.fbRule = parsed.fbRule == std::optional<std::string>("2005") ? FbRule::Aij2005 : FbRule::Classic;
    out.options.thickPlateF = parsed.thickPlateF.value_or(false);
    out.options.siCodeF = parsed.siCodeF.value_or(false);
    std::string given;
    auto say = [&](const std::string& flag) { given += (given.empty() ? "" : " ") + flag; };
    if (parsed.fbRule) {
        out.options.fbRuleOverride = out.options.fbRule;
        say("--fb-rule " + *parsed.fbRule);
    }
    if (parsed.thickPlateF) {
        out.options.thickPlateFOverride = *parsed.thickPlateF;
        say(*parsed.thickPlateF ? "--thick-plate-f" : "--no-thick-plate-f");
    }
    if (parsed.siCodeF) {
        out.options.siCodeFOverride = *parsed.siCodeF;
        say(*parsed.siCodeF ? "--si-code-f" : "--no-si-code-f");
    }
    if (!given.empty())
        std::fprintf(stderr, "zolktav-cli: check options of this run from the command line (%s), in place of the project's\n",
                     given.c_str());
    // Read whatever the options: the notes compare the grade table's F with the code's.
    out.plates = LoadPlateStrengthTable(ProgramFolder());
    if ((out.options.thickPlateF || out.options.siCodeF) && out.plates.Rows.empty())
        std::fprintf(stderr, "zolktav-cli: %s/%s: no F by plate thickness to read; F stays the grade table's\n",
                     ProgramFolder().c_str(), PlateStrengthFileName);
    out.options.plateStrengths = &out.plates;
}

bool LoadProject(const std::string& path, Project& out, ProjectTexts texts) {
    FileResult r;
    if (IsStream(path)) {
        std::string bytes, message;
        const ReadStatus status = ReadInput(path, MaxProjectFileBytes, bytes, message);
        r = status == ReadStatus::Ok ? ParseProject(bytes, StreamName(path), out, texts)
                                     : ReadFailure(status, StreamName(path), message);
    } else {
        r = ReadProjectFile(path, out, texts);
    }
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

// The defaults reader takes a file: the bytes of a stream ("-", <(...)) go
// through a private temporary copy, and the messages name the stream.
FileResult ReadDefaultsStream(const std::string& stream, DefaultsRecord& out) {
    std::string bytes, message;
    const ReadStatus status = ReadInput(stream, std::size_t(1) << 20, bytes, message);
    if (status != ReadStatus::Ok) return ReadFailure(status, StreamName(stream), message);
    std::error_code ec;
    std::string folder = (std::filesystem::temp_directory_path(ec) / "zolktav-cli-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return FileResult::Fail(FileFault::CannotRead, FileOperation::Read, stream,
                                StreamName(stream) + ": no temporary folder to read it through");
    const std::string copy = folder + "/defaults";
    FileResult r = WriteFileAtomically(copy, bytes);
    if (r) r = ReadDefaultsFile(copy, out);
    for (std::size_t at; (at = r.message.find(copy)) != std::string::npos;)
        r.message.replace(at, copy.size(), StreamName(stream));
    std::filesystem::remove_all(folder, ec);
    return r;
}

std::string DefaultsFileRead(const std::optional<std::string>& path) {
    return path ? *path : ProgramFileForReading(DefaultsFileName);
}

bool LoadDefaults(const std::optional<std::string>& path, DefaultsRecord& out) {
    const std::string file = DefaultsFileRead(path);
    // Only the program's own file may be missing: that is a first start.
    struct stat st;
    if (path && file != "-" && ::lstat(file.c_str(), &st) != 0 && errno == ENOENT) {
        std::fprintf(stderr, "zolktav-cli: %s: defaults file not found\n", file.c_str());
        return false;
    }
    FileResult r = IsStream(file) ? ReadDefaultsStream(file, out) : ReadDefaultsFile(file, out);
    if (!r) {
        std::fprintf(stderr, "zolktav-cli: %s\n", r.message.c_str());
        return false;
    }
    RepairDefaults(file, out);
    return true;
}

bool WriteStandardOutput(const std::string& command, std::string_view text) {
    if (g_brokenPipe) return false;
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (written && std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    const int err = errno;
    if (err == EPIPE) {
        g_brokenPipe = true;
        return false;
    }
    std::fprintf(stderr, "zolktav-cli %s: cannot write the output%s%s%s\n", command.c_str(),
                 err ? " (" : "", err ? std::strerror(err) : "", err ? ")" : "");
    return false;
}

bool BrokenPipe() { return g_brokenPipe; }

bool IsStream(const std::string& path) {
    if (path == "-") return true;
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

ReadStatus ReadInput(const std::string& path, std::size_t maxBytes, std::string& out, std::string& message) {
    if (!IsStream(path)) return ReadWholeFile(path, maxBytes, out, message);
    const std::string name = StreamName(path);
    const int fd = path == "-" ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        message = name + ": cannot be read (" + std::strerror(errno) + ")";
        return ReadStatus::Unreadable;
    }
    std::string bytes;
    char buffer[1 << 16];
    ReadStatus status = ReadStatus::Ok;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            message = name + ": cannot be read (" + std::strerror(errno) + ")";
            status = ReadStatus::Unreadable;
            break;
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            message = name + ": longer than " + std::to_string(maxBytes) + " bytes";
            status = ReadStatus::TooLarge;
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    if (fd != STDIN_FILENO) ::close(fd);
    if (status == ReadStatus::Ok) out = std::move(bytes);
    return status;
}

bool WriteOutputText(const std::string& command, const std::string& output, std::string_view text) {
    if (output == "-") return WriteStandardOutput(command, text);
    if (IsStream(output)) return WriteToStream(command, output, text);
    const FileResult r = WriteFileAtomically(output, text);
    if (!r) std::fprintf(stderr, "zolktav-cli %s: %s\n", command.c_str(), r.message.c_str());
    return r.ok;
}

OutputFile::OutputFile(std::string command, const std::string& output, const std::string& suffix)
    : command_(std::move(command)), path_(output), toStdout_(IsStream(output)) {
    if (!toStdout_) return;
    target_ = output;
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "zolktav-cli-XXXXXX").string();
    if (mkdtemp(pattern.data())) {
        folder_ = pattern;
        path_ = folder_ + "/output" + suffix;
    }
}

OutputFile::~OutputFile() {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

bool OutputFile::Finish() {
    if (!toStdout_) return true;
    std::string bytes, message;
    if (ReadWholeFile(path_, std::size_t(1) << 31, bytes, message) != ReadStatus::Ok) {
        std::fprintf(stderr, "zolktav-cli %s: %s\n", command_.c_str(), message.c_str());
        return false;
    }
    return target_ == "-" ? WriteStandardOutput(command_, bytes) : WriteToStream(command_, target_, bytes);
}

bool OutputIsAnInput(const std::string& command, const std::string& output,
                     const std::vector<std::string>& inputs) {
    struct stat out;
    if (::stat(output.c_str(), &out) == 0) {  // a new file cannot be an input
        for (const std::string& input : inputs) {
            struct stat in;
            if (::stat(input.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino) {
                std::fprintf(stderr, "zolktav-cli %s: %s: the output is the input file %s\n",
                             command.c_str(), output.c_str(), input.c_str());
                return true;
            }
        }
    }
    // The window program writes its settings, window places and defaults again
    // later: an output put there would be lost, or would spoil them. Those of
    // this run's places, and those of the user's settings folder, which an
    // installed program uses.
    for (const char* name : {SettingsFileName, WindowPlaceFileName, DefaultsFileName}) {
        for (const std::string& own :
             {ProgramFileForReading(name), ProgramFileWrittenAt(name), UserConfigFolder() + "/" + name}) {
            if (!SameFileOrPlace(output, own)) continue;
            std::fprintf(stderr, "zolktav-cli %s: %s: the output is the program's own file %s\n", command.c_str(),
                         output.c_str(), own.c_str());
            return true;
        }
    }
    return false;
}

}  // namespace zolk::cli
