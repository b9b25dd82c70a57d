// What the commands of zolktav-cli share: arguments, the project and the defaults.
#pragma once

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "engine/result_tables.h"
#include "engine/check_options.h"
#include "engine/plate_strength.h"
#include "model/records.h"
#include "storage/file_io.h"
#include "storage/project_file.h"

namespace zolk::cli {

// printf-style text appended to `out`. Most lines fit a line's buffer and are
// formatted once.
template <typename... T>
void Append(std::string& out, const char* format, T... values) {
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof buffer, format, values...);
    if (n <= 0) return;
    if (static_cast<std::size_t>(n) < sizeof buffer) {
        out.append(buffer, static_cast<std::size_t>(n));
        return;
    }
    std::string line(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(line.data(), line.size(), format, values...);
    line.pop_back();
    out += line;
}

// Positional arguments and the options -o FILE, --defaults FILE, --json, --built-up,
// --csv; any other allowed option takes the next argument as its value (the last
// one given holds).
struct ParsedArgs {
    std::vector<std::string> positional;
    std::optional<std::string> output;    // -o
    std::optional<std::string> defaults;  // --defaults
    bool json = false;
    bool builtUp = false;
    bool csv = false;
    std::map<std::string, std::string> values;  // "--top" -> "3"

    // The value of an option that takes one, if given.
    std::optional<std::string> Value(const std::string& option) const {
        const auto it = values.find(option);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    // The check options: --fb-rule classic|2005, --[no-]thick-plate-f, --[no-]si-code-f;
    // unset: each beam's own.
    std::optional<std::string> fbRule;
    std::optional<bool> thickPlateF;
    std::optional<bool> siCodeF;
};

// The check options of the command line, reading the plate table of the program
// folder when an F option is on (a note on stderr when it has no rows).
struct CliCheckOptions {
    PlateStrengthTable plates;
    CheckOptions options;
};
// `out` must not move afterwards: its options point at its table.
void CheckOptionsOf(const ParsedArgs& parsed, CliCheckOptions& out);

// The option names for ParseArgs' `allowed`.
inline constexpr const char* CheckOptionNames =
    "--fb-rule --thick-plate-f --no-thick-plate-f --si-code-f --no-si-code-f";

// Parses `args` for `command`, accepting only the options in `allowed` (for
// example "-o --defaults"); "-o" there makes the output required, "-o?" lets it
// be left out. Prints a message and returns false on a bad argument.
bool ParseArgs(const std::string& command, const Args& args, const std::string& allowed,
               std::size_t positionalCount, ParsedArgs& out);

// --csv with --json is refused; --encoding needs --csv and a known name.
bool CheckCsvOptions(const std::string& command, const ParsedArgs& parsed, CsvEncoding& encoding);

// Reads a project file; prints the message and returns false when it cannot.
bool LoadProject(const std::string& path, Project& out, ProjectTexts texts = ProjectTexts::All);

// The defaults file that LoadDefaults reads: the given one, else the program's own.
std::string DefaultsFileRead(const std::optional<std::string>& path);

// The defaults: the given file, else the program's defaults file, else (when the
// program has none) the built-in values. Prints a message naming the file and
// returns false when the file read cannot be read or is no defaults record.
bool LoadDefaults(const std::optional<std::string>& path, DefaultsRecord& out);

// Writes `text` to standard output and flushes it; prints a message naming the
// command and returns false when not all of it got out (a full disk). A reader
// that went away (a pipe into head) gets no message: BrokenPipe() says so.
bool WriteStandardOutput(const std::string& command, std::string_view text);

// True once a write found its reader gone; the program then ends quietly with
// ExitBrokenPipe, as a program killed by SIGPIPE would.
bool BrokenPipe();

// True for "-" (standard input or output) and for a path that names something
// other than a regular file or folder: a FIFO, /dev/stdin, a <(...) of the shell.
bool IsStream(const std::string& path);

// Reads an input whole: a regular file as ReadWholeFile does, "-" and other
// streams (see IsStream) by reading them to their end. More than `maxBytes` is
// TooLarge. `message` names the input and the fault.
ReadStatus ReadInput(const std::string& path, std::size_t maxBytes, std::string& out, std::string& message);

// Writes a whole text output: "-" to standard output, another stream straight
// into it, a regular file through WriteFileAtomically (so a failure keeps the
// old file). Prints the message and returns false on a failure.
bool WriteOutputText(const std::string& command, const std::string& output, std::string_view text);

// The file a command writes its output to: `output` itself, or for a stream
// ("-", a FIFO, /dev/stdout, a >(...)) a temporary file whose bytes go into the
// stream once it is complete (and is removed then), so a failed command writes
// nothing there. `suffix` (".svg") ends the temporary file's name for writers that
// go by it. Finish says whether the bytes all got out.
class OutputFile {
public:
    OutputFile(std::string command, const std::string& output, const std::string& suffix = "");
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    const std::string& path() const { return path_; }
    // After a successful write of path(): copies it to standard output for "-".
    bool Finish();

private:
    std::string command_;
    std::string path_;
    std::string target_;  // the stream
    std::string folder_;  // the temporary folder for a stream
    bool toStdout_ = false;
};

// True (after a message) when `output` names the same file as one of `inputs`
// (same device and inode, so links and other spellings count too): writing it
// would destroy what is being read. The program's own settings, window-place
// and defaults files are refused the same way, present or not.
bool OutputIsAnInput(const std::string& command, const std::string& output,
                     const std::vector<std::string>& inputs);

// Exit codes.
constexpr int ExitOk = 0;
constexpr int ExitNg = 1;
constexpr int ExitError = 2;
constexpr int ExitBrokenPipe = 141;  // 128 + SIGPIPE, what a shell shows for a killed writer

}  // namespace zolk::cli
