#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "model/version.h"

namespace {

const char* const HelpText =
    "zolktav-cli - command-line companion of ZOLK-Tav (steel beam section design)\n"
    "\n"
    "Usage:\n"
    "  zolktav-cli check PROJECT.Tav [--defaults FILE] [--json] [CHECK OPTIONS]\n"
    "      Check every beam; exit 0 all OK, 1 some beam NG, 2 unreadable file.\n"
    "  zolktav-cli check PROJECT.Tav --csv [--encoding utf-8|cp932] [--defaults FILE]\n"
    "      The check as a table for spreadsheets: one row a beam, a Japanese header row,\n"
    "      values in the output unit; UTF-8 with a byte-order mark unless cp932.\n"
    "  zolktav-cli diagram PROJECT.Tav --beam N [--points K] [--case long|seismic+|seismic-]\n"
    "                      [--csv [--encoding E]|--json]\n"
    "                      [--format svg|png|pdf|csv|json] [-o OUT.svg|OUT.png|OUT.pdf]\n"
    "                      [--defaults FILE] [CHECK OPTIONS]\n"
    "      Bending moment, shear and deflection along beam N: JSON in the units of\n"
    "      check --json (m, t*m, t, cm), CSV in the output unit, or the picture.\n"
    "      --format chooses (standard output without -o); --csv and --json are its\n"
    "      short forms; with -o and no --format the extension names the picture.\n"
    "      K intervals of the uniform sampling (200); exact maxima, load edges and\n"
    "      the check's points are always included. A beam with member conditions draws\n"
    "      one case: long-term (default) or with the seismic end moments of either sign.\n"
    "  zolktav-cli report PROJECT.Tav -o OUT.pdf|- [--defaults FILE] [CHECK OPTIONS]\n"
    "      Write the calculation report as PDF.\n"
    "  zolktav-cli dump PROJECT.Tav\n"
    "      Write all records of a project as JSON on stdout.\n"
    "  zolktav-cli load PROJECT.json -o OUT.Tav|-\n"
    "      Write a project file from such JSON.\n"
    "  zolktav-cli section DESIGNATION [--built-up]\n"
    "      Section properties of a designation such as H-400x200x8x13x13.\n"
    "  zolktav-cli suggest PROJECT.Tav [--beam N] [--series narrow,medium,wide,fixed|all]\n"
    "                      [--edition new|old] [--max-depth MM] [--max-width MM] [--top K]\n"
    "                      [--defaults FILE] [--json] [CHECK OPTIONS]\n"
    "      The lightest rolled sections that pass the check, per beam (every calculated beam\n"
    "      without --beam): by default of the beam's own series (all four for a built-up or\n"
    "      typed-in section) and JIS edition, 5 sizes. Exit 0 every beam has a passing size,\n"
    "      1 some beam has none, 2 unreadable file or bad option.\n"
    "  zolktav-cli cmq PROJECT.Tav [--beam N] [--csv [--encoding utf-8|cp932]|--json]\n"
    "      C, M0, Q0 of every simple beam for frame analysis: the fixed-end moments CL, CR of\n"
    "      its loads and self weight (sagging positive), M0 at mid-span and its largest, the\n"
    "      end reactions QL, QR. Table and CSV in the output unit, JSON in t*m and t.\n"
    "  zolktav-cli export-beams PROJECT.Tav -o BEAMS.csv|- [--encoding utf-8|cp932]\n"
    "      The beams' input as a table for spreadsheets: one row a beam with its first\n"
    "      load, a row for each further load; Japanese headings, the project's input unit.\n"
    "  zolktav-cli import-beams BEAMS.csv|- -o OUT.Tav|- [--append-to PROJECT.Tav] [--defaults FILE]\n"
    "      A project of the beams of such a table (UTF-8 or CP932), or PROJECT.Tav with them\n"
    "      added after its beams. Every row is checked as typed input; any refused row\n"
    "      (named by line and column on stderr) writes nothing.\n"
    "  zolktav-cli --help | --version\n"
    "\n"
    "Check options (all off by default: the results the program always gave):\n"
    "  --fb-rule classic|2005  fb by the classic rule or the 2005 lateral-buckling rule\n"
    "                          (sections with plate sizes; typed-in properties keep the classic rule)\n"
    "  --thick-plate-f         the code's F for plates over 40 mm (none over 100 mm)\n"
    "  --si-code-f             in SI units, F as the code's N/mm2 values (235, 325, 355)\n";

const char* const GnuText =
    "\n"
    "Options may come before or after the arguments, as --option=value or --option value;\n"
    "\"--\" ends the options (a file whose name starts with \"-\" follows it). \"-\" as an\n"
    "input reads standard input, as the output of report, load or diagram (-o, --output)\n"
    "writes to standard output; FIFOs, /dev/stdin and the shell's <(...) and >(...) are\n"
    "read and written as streams. JSON outputs carry \"format\": 1 and a \"units\" object.\n"
    "Exit status: 0 done, 1 some beam NG (check) or without a passing size (suggest),\n"
    "2 error, 141 standard output closed by its reader (nothing said).\n"
    "zolktav-cli COMMAND --help shows the usage of one command.\n";

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The usage of one command: its blocks of the help, with the check options when
// it takes them; empty for an unknown command.
std::string CommandHelp(const std::string& command) {
    std::string usage;
    bool inBlock = false;
    std::string_view text = HelpText;
    const std::string head = "  zolktav-cli " + command + " ";
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (StartsWith(line, "  zolktav-cli ")) inBlock = StartsWith(line, head);
        else if (!StartsWith(line, "    ")) inBlock = false;
        if (inBlock) usage.append(line).append("\n");
    }
    if (usage.empty()) return usage;
    usage = "Usage:\n" + usage;
    if (usage.find("[CHECK OPTIONS]") != std::string::npos) {
        const char* options = std::strstr(HelpText, "\nCheck options");
        if (options) usage += options;
    }
    return usage;
}

// "--help" or "-h" among the arguments, before "--".
bool AsksForHelp(int argc, char** argv) {
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") return false;
        if (a == "--help" || a == "-h") return true;
    }
    return false;
}

int Written(bool ok) {
    return ok ? zolk::cli::ExitOk : zolk::cli::BrokenPipe() ? zolk::cli::ExitBrokenPipe : zolk::cli::ExitError;
}

int Run(const std::string& command, const zolk::cli::Args& args) {
    if (command == "check") return zolk::cli::RunCheck(args);
    if (command == "report") return zolk::cli::RunReport(args);
    if (command == "dump") return zolk::cli::RunDump(args);
    if (command == "load") return zolk::cli::RunLoad(args);
    if (command == "section") return zolk::cli::RunSection(args);
    if (command == "diagram") return zolk::cli::RunDiagram(args);
    if (command == "suggest") return zolk::cli::RunSuggest(args);
    if (command == "cmq") return zolk::cli::RunCmq(args);
    if (command == "export-beams") return zolk::cli::RunExportBeams(args);
    if (command == "import-beams") return zolk::cli::RunImportBeams(args);
    std::fprintf(stderr, "zolktav-cli: unknown command '%s' (see --help)\n", command.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // A reader that went away (a pipe into head) is a failed write: the command
    // stops there, removes its temporary files and ends with ExitBrokenPipe.
    std::signal(SIGPIPE, SIG_IGN);
    if (argc < 2) {
        std::fputs(HelpText, stderr);
        return 2;
    }
    std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        return Written(zolk::cli::WriteStandardOutput("--help", std::string(HelpText) + GnuText));
    }
    if (AsksForHelp(argc, argv)) {
        const std::string usage = CommandHelp(command);
        if (!usage.empty()) return Written(zolk::cli::WriteStandardOutput(command, usage + GnuText));
    }
    if (command == "--version") {
        return Written(
            zolk::cli::WriteStandardOutput("--version", std::string("zolktav-cli ") + zolk::VersionText() + "\n"));
    }
    const int code = Run(command, zolk::cli::Args(argv + 2, argv + argc));
    // A reader that went away wanted no more: no message, the status a shell
    // shows for a writer SIGPIPE ended (as git does).
    return zolk::cli::BrokenPipe() ? zolk::cli::ExitBrokenPipe : code;
}
