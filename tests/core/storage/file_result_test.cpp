/*
 * Checks that a failed read or save reports the right kind of fault and the right Japanese text,
 * and that a successful save reports neither. Each row of a table runs one real file operation,
 * and a single loop compares the FileResult it returns with the expected fault and text. The rows
 * share files made before the table: a good project is saved first, cut and foreign variants are
 * put beside it, and after the loop the good one must still hold the same bytes. A second test
 * covers a folder without write permission.
 */
#include "storage/file_result.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "storage/defaults_file.h"
#include "storage/project_file.h"
#include "storage/sample_project.h"
#include "storage/test_files.h"

namespace zolk {
namespace {

using testing::SampleProject;
using testing::TempFolder;
using testing::WriteBytes;

// Saves `project` to `path` under a file-size limit, as a full disk would stop it.
FileResult SaveWithSizeLimit(const std::string& path, Project project, rlim_t bytes) {
    // The limit and the signal handler belong to the whole process, so both are kept here and put
    // back before returning.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error code that the save can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // Only the soft limit is lowered. The hard limit stays, so an unprivileged process may raise
    // the soft one again.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    FileResult r = WriteProjectFile(path, project);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    return r;
}

// Every way a read or a save fails has its kind, and the windows' Japanese text
// names the file, what could not be done and why; the English message stays.
TEST(FileResult, EachFaultHasItsKindAndJapaneseText) {
    TempFolder dir;
    const std::string project = dir.File("ok.Tav");
    Project sample = SampleProject();
    ASSERT_TRUE(WriteProjectFile(project, sample));
    const std::string bytes = testing::ReadBytes(project);
    WriteBytes(dir.File("foreign.Tav"), "not a project");
    // Half of the bytes still include the whole header, so the file is recognised as a project and
    // must count as damaged, not as foreign.
    WriteBytes(dir.File("short.Tav"), bytes.substr(0, bytes.size() / 2));
    WriteBytes(dir.File("short.Def"), std::string(10, '\0'));
    std::filesystem::create_directory(dir.File("folder.Tav"));

    struct Case {
        const char* what;
        std::function<FileResult()> run;
        FileFault fault;
        std::string japanese;
    };
    const Case cases[] = {
        {"missing", [&] { Project p; return ReadProjectFile(dir.File("none.Tav"), p); },
         FileFault::NotFound, dir.File("none.Tav") + " を読み込めません。\rファイルが見つかりません。"},
        {"a folder", [&] { Project p; return ReadProjectFile(dir.File("folder.Tav"), p); },
         FileFault::NotAFile,
         dir.File("folder.Tav") + " を読み込めません。\rファイルではありません（フォルダなどです）。"},
        // Address 0 of the process's own memory is never mapped: a read error, even for root.
        {"read error", [&] { Project p; return ReadProjectFile("/proc/self/mem", p); },
         FileFault::CannotRead,
         "/proc/self/mem を読み込めません。\rファイルを読み取れません（読み取りの許可がないか、読み取りエラーです）。"},
        {"foreign", [&] { Project p; return ReadProjectFile(dir.File("foreign.Tav"), p); },
         FileFault::NotProjectFile,
         dir.File("foreign.Tav") + " を読み込めません。\rこのプログラムのデータファイルではありません。"},
        {"cut short", [&] { Project p; return ReadProjectFile(dir.File("short.Tav"), p); },
         FileFault::Damaged,
         dir.File("short.Tav") + " を読み込めません。\rファイルが壊れているか、途中で切れています。"},
        {"defaults cut short", [&] { DefaultsRecord d; return ReadDefaultsFile(dir.File("short.Def"), d); },
         FileFault::Damaged,
         dir.File("short.Def") + " を読み込めません。\rファイルが壊れているか、途中で切れています。"},
        {"text outside CP932",
         [&] {
             // The four escaped bytes are one UTF-8 character beyond the basic plane, which CP932
             // has no code for; the character before them can be stored.
             Project p = SampleProject();
             p.Settings.ReportHeading = "梁\xF0\x9F\x98\x80";
             return WriteProjectFile(project, p);
         },
         FileFault::CannotStore,
         project + " を保存できません。\rファイルに保存できない文字か、長すぎる文字列がデータにあります。"},
        {"save over a folder", [&] { Project p = SampleProject(); return WriteProjectFile(dir.File("folder.Tav"), p); },
         FileFault::NotAFile,
         dir.File("folder.Tav") + " を保存できません。\rファイルではありません（フォルダなどです）。"},
        {"folder missing", [&] { Project p = SampleProject(); return WriteProjectFile(dir.File("no/a.Tav"), p); },
         FileFault::FolderNotWritable,
         dir.File("no/a.Tav") + " を保存できません。\rフォルダ " + dir.File("no") +
             " にファイルを作れません（フォルダがないか、書き込みの許可がありません）。"},
        {"disk full", [&] { return SaveWithSizeLimit(project, SampleProject(), 4096); },
         FileFault::DiskFull, project + " を保存できません。\rディスクの空きが足りません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FileResult r = c.run();
        EXPECT_FALSE(r);
        EXPECT_EQ(r.fault, c.fault);
        EXPECT_EQ(FileResultText(r), c.japanese);
        EXPECT_FALSE(r.message.empty());
        EXPECT_EQ(r.message.find("ファイル"), std::string::npos) << "the command line keeps its English";
    }
    // Two rows save to this path, the one with the unstorable text and the one with the full disk.
    EXPECT_EQ(testing::ReadBytes(project), bytes) << "no failed save touched the file";

    const FileResult fine = WriteProjectFile(project, sample);
    EXPECT_TRUE(fine);
    EXPECT_EQ(fine.fault, FileFault::None);
    EXPECT_EQ(FileResultText(fine), "");
}

TEST(FileResult, ReadOnlyFolderNamesTheFolder) {
    TempFolder dir;
    // Root may create files in a folder whatever its mode, so as root this save would not be
    // refused.
    testing::AsOrdinaryUser(dir.Path(), [&] {
        std::filesystem::create_directory(dir.File("locked"));
        chmod(dir.File("locked").c_str(), 0555);
        Project p = SampleProject();
        const FileResult r = WriteProjectFile(dir.File("locked/a.Tav"), p);
        // Write permission returns before the checks, because entries inside a folder can be
        // removed only while it is writable.
        chmod(dir.File("locked").c_str(), 0755);
        EXPECT_EQ(r.fault, FileFault::FolderNotWritable);
        EXPECT_EQ(r.folder, dir.File("locked"));
        EXPECT_NE(FileResultText(r).find("フォルダ " + dir.File("locked") + " に"), std::string::npos);
    });
}

}  // namespace
}  // namespace zolk
