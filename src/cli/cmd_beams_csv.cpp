// export-beams and import-beams: the beams of a project to and from the CSV
// table of beam input (docs/beams-csv.md).
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "common/program_paths.h"
#include "model/units.h"
#include "session/beam_csv.h"
#include "storage/file_io.h"
#include "storage/project_file.h"

namespace zolk::cli {
namespace {

// A beam table of 50 beams with 20 loads each is some 150 KB; anything far
// larger is not one.
constexpr std::size_t MaxCsvBytes = std::size_t{16} << 20;

// Hands back ExitError, so a command can print its message and leave in a single return statement.
int Refuse(const char* command, const std::string& text) {
    std::fprintf(stderr, "zolktav-cli %s: %s\n", command, text.c_str());
    return ExitError;
}

// An absent option leaves `encoding` as the caller set it, which is how Utf8WithBom becomes the
// default of export-beams. False means that a name was given and not recognised; the message is
// out by then, so the caller only has to return.
bool EncodingOf(const char* command, const ParsedArgs& parsed, CsvEncoding& encoding) {
    const std::optional<std::string> name = parsed.Value("--encoding");
    if (!name || ParseCsvEncoding(*name, encoding)) return true;
    Refuse(command, "unknown encoding '" + *name + "' (utf-8 or cp932)");
    return false;
}

}  // namespace

// zolktav-cli export-beams PROJECT.Tav -o BEAMS.csv [--encoding utf-8|cp932]
int RunExportBeams(const Args& args) {
    const char* const command = "export-beams";
    ParsedArgs parsed;
    if (!ParseArgs(command, args, "-o --encoding", 1, parsed)) return ExitError;
    CsvEncoding encoding = CsvEncoding::Utf8WithBom;
    if (!EncodingOf(command, parsed, encoding)) return ExitError;
    const std::string& input = parsed.positional[0];
    // `parsed.output` can be dereferenced without a test because "-o" in the allowed list, with no
    // question mark, makes ParseArgs insist on it. The comparison comes before the project is
    // loaded and long before anything is written.
    if (OutputIsAnInput(command, *parsed.output, {input})) return ExitError;
    auto project = std::make_unique<Project>();
    if (!LoadProject(input, *project)) return ExitError;
    int16_t inputUnit = 0, outputUnit = 0;
    // Both units come out of the one stored number, but the table takes only the input unit, the
    // one its loads are written in.
    DecodeUnitMode(project->Settings.UnitMode, inputUnit, outputUnit);
    const std::string text = WriteBeamCsv(*project, inputUnit, encoding);
    return WriteOutputText(command, *parsed.output, text) ? ExitOk : ExitError;
}

// zolktav-cli import-beams BEAMS.csv -o OUT.Tav [--append-to PROJECT.Tav] [--defaults FILE]
int RunImportBeams(const Args& args) {
    const char* const command = "import-beams";
    ParsedArgs parsed;
    if (!ParseArgs(command, args, "-o --append-to --defaults", 1, parsed)) return ExitError;
    const std::string& input = parsed.positional[0];
    const std::optional<std::string> appendTo = parsed.Value("--append-to");
    // The project to append to counts as an input as well, so giving the same file to -o and
    // --append-to is refused.
    std::vector<std::string> inputs = {input};
    if (appendTo) inputs.push_back(*appendTo);
    if (OutputIsAnInput(command, *parsed.output, inputs)) return ExitError;

    // Gathers what ReadBeamCsv looks things up in: defaults, steel grades and section tables. All
    // of it has to be loaded before the table is parsed.
    BeamCsvContext context;
    if (!LoadDefaults(parsed.defaults, context.defaults)) return ExitError;
    const std::string folder = ProgramFolder();
    context.grades = LoadSteelGradeTable(folder);
    if (context.grades.Names.empty())
        return Refuse(command, folder + "/" + SteelGradeFileName + ": no steel grades to read");
    // The type number doubles as the index, so type 0 lands in tables[0] and type 1 in tables[1].
    for (int type : {0, 1}) context.tables[static_cast<std::size_t>(type)] = LoadSectionTables(folder, type);

    auto project = std::make_unique<Project>();
    if (appendTo && !LoadProject(*appendTo, *project)) return ExitError;

    std::string bytes, message;
    if (ReadInput(input, MaxCsvBytes, bytes, message) != ReadStatus::Ok) return Refuse(command, message);
    const BeamCsvRead read = ReadBeamCsv(bytes, context);
    // Every fault found is printed, not just the first, and a single one is enough to stop before
    // any beam reaches the project.
    if (!read.ok()) {
        for (const BeamCsvFault& f : read.faults)
            std::fprintf(stderr, "zolktav-cli %s: %s: %s\n", command, input.c_str(), BeamCsvFaultText(f, true).c_str());
        return ExitError;
    }

    int16_t inputUnit = 0, outputUnit = 0;
    if (appendTo) {
        DecodeUnitMode(project->Settings.UnitMode, inputUnit, outputUnit);
        // The beams are copied below without conversion, so a table in another unit than the
        // project's would change the meaning of its loads.
        if (inputUnit != read.inputUnit)
            return Refuse(command, input + ": loads in " + BeamCsvUnitName(read.inputUnit) + ", but " + *appendTo +
                                       " takes them in " + BeamCsvUnitName(inputUnit));
    } else {
        // A new project as the program starts one, in the table's input unit.
        const DefaultsRecord& d = context.defaults;
        // Only the output unit of the defaults is kept; the input unit decoded here gives way to
        // the table's. An input unit of 1 with an output unit of 0 is stored as 2 * 1 + 0 = 2.
        DecodeUnitMode(d.UnitModeDefault, inputUnit, outputUnit);
        project->Settings.UnitMode = static_cast<int16_t>(2 * read.inputUnit + outputUnit);
        project->Settings.ReportHeading = d.ReportHeadingDefault;
        project->Settings.PageNumbering = d.PageNumberingDefault;
        project->Settings.FirstPageNumber = d.FirstPageDefault;
    }
    // The stored count comes from a file, so it is held within 0 and MaxBeams before it serves as
    // an offset for beam numbers.
    const int count = std::clamp<int>(project->Settings.BeamCount, 0, MaxBeams);
    if (count + static_cast<int>(read.beams.size()) > MaxBeams)
        return Refuse(command, input + ": " + std::to_string(read.beams.size()) + " beams do not fit after the " +
                                   std::to_string(count) + " of " + *appendTo + " (at most " +
                                   std::to_string(MaxBeams) + ")");
    for (std::size_t i = 0; i < read.beams.size(); ++i) {
        // Beams are numbered from 1. With 3 beams present, the first one of the table (i = 0)
        // becomes number 4, and the existing ones stay untouched.
        const int n = count + 1 + static_cast<int>(i);
        project->Beam(n) = read.beams[i].beam;
        project->AuxOf(n) = read.beams[i].aux;
    }
    project->Settings.BeamCount = static_cast<int16_t>(count + static_cast<int>(read.beams.size()));

    // The project is written to path(), which may be a temporary file, and Finish then delivers
    // it. Leaving out Finish would leave a stream without its data; a failed write returns before
    // it.
    OutputFile output(command, *parsed.output);
    const FileResult r = WriteProjectFile(output.path(), *project);
    if (!r) return Refuse(command, r.message);
    return output.Finish() ? ExitOk : ExitError;
}

}  // namespace zolk::cli
