// Inputs and outputs that are not regular files: "-", /dev/stdin and
// /dev/stdout, FIFOs and the shell's <(...) and >(...). Streams are read to
// their end and written straight; a regular file beside them stays the same.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "cli/cli_runner.h"
#include "storage/defaults_file.h"
#include "storage/project_file.h"
#include "storage/sample_project.h"
#include "storage/test_files.h"

namespace zolk {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// What one shell line left behind. The status stays -1 unless the shell ended by itself with an
// exit status.
struct Shell {
    int exitCode = -1;
    std::string out, err;
};

// Runs a bash command line with $CLI naming the program, in `dir`.
Shell Bash(const TempFolder& dir, const std::string& line) {
    // The folder and the program's path are quoted for bash, and the finished script is quoted
    // once more below for the sh that std::system starts. Bash is called by name because sh need
    // not know <(...) and >(...).
    const std::string script = "cd " + clitest::Quoted(dir.Path()) + " && CLI=" +
                               clitest::Quoted(std::string(ZOLK_BIN_DIR) + "/zolktav-cli") + " && " + line;
    // Standard output is the regular file sh.out here, so /dev/stdout in a line means that file
    // unless the line pipes it on. Each call overwrites both files, which is why they are read
    // back at once.
    const std::string cmd = "bash -c " + clitest::Quoted(script) + " >" + clitest::Quoted(dir.File("sh.out")) +
                            " 2>" + clitest::Quoted(dir.File("sh.err"));
    const int status = std::system(cmd.c_str());
    Shell s;
    s.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    s.out = ReadBytes(dir.File("sh.out"));
    s.err = ReadBytes(dir.File("sh.err"));
    return s;
}

// Runs the plain files once and keeps the results: tav is the project's bytes, dump its JSON and
// check the outcome of the check command. The tests then expect the same results when streams take
// the place of those files.
class Streams : public ::testing::Test {
protected:
    void SetUp() override {
        Project sample = testing::SampleProject();
        ASSERT_TRUE(WriteProjectFile(dir.File("p.Tav"), sample));
        tav = ReadBytes(dir.File("p.Tav"));
        check = clitest::RunCli({"check", dir.File("p.Tav")});
        // Both 0 and 1 are accepted, as the tests only need a status to compare with; 2 is what
        // they expect of a refused input. A failed ASSERT in SetUp also keeps the test's body from
        // running.
        ASSERT_LE(check.exitCode, 1) << check.err;
        dump = clitest::RunCli({"dump", dir.File("p.Tav")}).out;
        WriteBytes(dir.File("p.json"), dump);
    }
    TempFolder dir;
    std::string tav, dump;
    clitest::Run check;
};

TEST_F(Streams, InputsAreReadAsStreams) {
    // Opening a FIFO for writing waits for a reader, so the last line runs its cat in the
    // background; in the foreground it would never reach the command.
    const char* const lines[] = {
        "$CLI check - < p.Tav",
        "cat p.Tav | $CLI check -",
        "cat p.Tav | $CLI check /dev/stdin",
        "$CLI check <(cat p.Tav)",
        "mkfifo in.fifo && { cat p.Tav > in.fifo & } && $CLI check in.fifo",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const Shell s = Bash(dir, line);
        EXPECT_EQ(s.exitCode, check.exitCode) << s.err;
        // The output is the same for each way of naming the input, so it must not contain that
        // name.
        EXPECT_EQ(s.out, check.out);
        EXPECT_EQ(s.err, "");
        // Only the last line makes the FIFO. For the others there is nothing to remove and the
        // failed call is ignored.
        std::remove(dir.File("in.fifo").c_str());
    }
    for (const char* line : {"$CLI dump - < p.Tav", "$CLI dump <(cat p.Tav)"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Bash(dir, line).out, dump);
    }
    for (const char* line : {"$CLI load - -o back.Tav < p.json", "cat p.json | $CLI load /dev/stdin -o back.Tav",
                             "$CLI load <(cat p.json) -o back.Tav"}) {
        SCOPED_TRACE(line);
        const Shell s = Bash(dir, line);
        EXPECT_EQ(s.exitCode, 0) << s.err;
        // Loading the dump has to give back the project file byte for byte.
        EXPECT_EQ(ReadBytes(dir.File("back.Tav")), tav);
        // Removed so that the next line cannot pass on the file this one wrote.
        std::remove(dir.File("back.Tav").c_str());
    }
    // A stream that is no project is refused by its name as a file would be.
    const Shell bad = Bash(dir, "echo nothing | $CLI check -");
    EXPECT_EQ(bad.exitCode, 2);
    // The user typed only "-", so the message has to say what was read.
    EXPECT_NE(bad.err.find("standard input"), std::string::npos) << bad.err;
    EXPECT_EQ(bad.out, "");
}

// A defaults file may come from a stream as well, and reads as the file does.
TEST_F(Streams, DefaultsAreReadFromStreams) {
    ASSERT_TRUE(WriteDefaultsFile(dir.File("d.Def"), BuiltInDefaults()).ok);
    // The run with the plain file gives the status and output that the streams must match.
    const Shell file = Bash(dir, "$CLI check p.Tav --defaults d.Def");
    for (const char* line : {"$CLI check p.Tav --defaults <(cat d.Def)", "$CLI check p.Tav --defaults - < d.Def"}) {
        SCOPED_TRACE(line);
        const Shell s = Bash(dir, line);
        EXPECT_EQ(s.exitCode, file.exitCode) << s.err;
        EXPECT_EQ(s.out, file.out);
        EXPECT_EQ(s.err, "");
    }
    const Shell junk = Bash(dir, "echo junk | $CLI check p.Tav --defaults -");
    EXPECT_EQ(junk.exitCode, 2);
    EXPECT_NE(junk.err.find("standard input: not a defaults file"), std::string::npos) << junk.err;
    // A path under /tmp would mean nothing to a user who gave a stream.
    EXPECT_EQ(junk.err.find("/tmp/"), std::string::npos) << "the message names the stream: " << junk.err;
    // A FIFO is read as the stream it is (it used to be refused as no file).
    const Shell fifo = Bash(dir, "mkfifo d.fifo && { echo junk > d.fifo & } && $CLI check p.Tav --defaults d.fifo");
    EXPECT_EQ(fifo.exitCode, 2);
    EXPECT_NE(fifo.err.find("d.fifo: not a defaults file"), std::string::npos) << fifo.err;
    // Uses the FIFO that the line before made, so the two have to stay in this order.
    const Shell good = Bash(dir, "{ cat d.Def > d.fifo & } && $CLI check p.Tav --defaults d.fifo");
    EXPECT_EQ(good.out, file.out) << good.err;
}

TEST_F(Streams, OutputsThatAreNoRegularFilesAreWrittenStraight) {
    // Bash does not wait for the command inside >(...), so the sleep gives its cat time to finish
    // the file. The FIFO line can use wait for its background cat, and test -p shows that the FIFO
    // was not replaced by a regular file.
    const char* const lines[] = {
        "$CLI load p.json -o -",
        "$CLI load p.json -o /dev/stdout",
        "$CLI load p.json -o >(cat > sub.out) && sleep 0.2 && cat sub.out",
        "mkfifo out.fifo && { cat out.fifo > fifo.out & } && $CLI load p.json -o out.fifo && wait && "
        "test -p out.fifo && cat fifo.out",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const Shell s = Bash(dir, line);
        EXPECT_EQ(s.exitCode, 0) << s.err;
        // Exactly the project's bytes: a message on standard output beside them would spoil the
        // stream.
        EXPECT_EQ(s.out, tav);
    }
    // The report and the pictures go the same way.
    const Shell pdf = Bash(dir, "$CLI report p.Tav -o /dev/stdout | head -c 5");
    // The status is not checked, because a pipeline gives that of its last command, here head.
    EXPECT_EQ(pdf.out, "%PDF-");
    const Shell png = Bash(dir, "$CLI diagram p.Tav --beam 1 --format png -o >(cat > d.png) && sleep 0.2 && "
                                "head -c 4 d.png | tail -c 3");
    // A PNG file starts with a byte that is not text followed by these three letters, so the line
    // cuts out bytes 2 to 4.
    EXPECT_EQ(png.out, "PNG") << png.err;
    // A command that fails writes nothing into the stream.
    WriteBytes(dir.File("bad.json"), "{\"format\": 1}");
    const Shell failed = Bash(dir, "$CLI load bad.json -o /dev/stdout");
    EXPECT_EQ(failed.exitCode, 2);
    // Bytes sent to a stream cannot be taken back, so the input has to be found bad before the
    // first one is written.
    EXPECT_EQ(failed.out, "");
}

TEST_F(Streams, AStreamThatStopsTakingBytesSaysHowFarItGot) {
    const Shell s = Bash(dir, "$CLI load p.json -o /dev/full");
    EXPECT_EQ(s.exitCode, 2);
    // Each write to /dev/full fails with ENOSPC, whose system text stands in the brackets, so the
    // count stays at 0 of the full size.
    EXPECT_NE(s.err.find("/dev/full: cannot write the output (No space left on device) after 0 of " +
                         std::to_string(tav.size()) + " bytes"),
              std::string::npos)
        << s.err;
    struct stat st;
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    // Saving by renaming a new file over the old name could, when run as root, leave a regular
    // file in place of the device.
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// --format names what diagram writes, for standard output too; it wins over
// its short forms; without it -o's extension names the picture.
TEST_F(Streams, DiagramFormatChoosesTheOutput) {
    const std::string svg = clitest::RunCli({"diagram", dir.File("p.Tav"), "--beam", "1", "-o", dir.File("d.svg")}).err;
    EXPECT_EQ(svg, "");
    const std::string file = ReadBytes(dir.File("d.svg"));
    const clitest::Run toOut = clitest::RunCli({"diagram", dir.File("p.Tav"), "--beam", "1", "--format", "svg"});
    EXPECT_EQ(toOut.exitCode, 0) << toOut.err;
    EXPECT_EQ(toOut.out.substr(0, 5), "<?xml");
    // Only the sizes are compared between the file and standard output.
    EXPECT_EQ(toOut.out.size(), file.size());
    const clitest::Run json = clitest::RunCli({"diagram", dir.File("p.Tav"), "--beam", "1"});
    // Without any option the command writes JSON, so an equal output here shows that --format json
    // beat --csv.
    EXPECT_EQ(clitest::RunCli({"diagram", dir.File("p.Tav"), "--beam", "1", "--csv", "--format", "json"}).out,
              json.out);
    EXPECT_EQ(clitest::RunCli({"diagram", dir.File("p.Tav"), "--beam", "1", "--format=csv"}).out,
              clitest::RunCli({"diagram", dir.File("p.Tav"), "--beam", "1", "--csv"}).out);
    // The extension .any names no picture format, so the PDF can only come from --format.
    const clitest::Run pdf =
        clitest::RunCli({"diagram", dir.File("p.Tav"), "--beam", "1", "--format", "pdf", "-o", dir.File("d.any")});
    EXPECT_EQ(pdf.exitCode, 0) << pdf.err;
    EXPECT_EQ(ReadBytes(dir.File("d.any")).substr(0, 5), "%PDF-");
    const clitest::Run bad = clitest::RunCli({"diagram", dir.File("p.Tav"), "--beam", "1", "--format", "bmp"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--format takes svg, png, pdf, csv or json"), std::string::npos);
}

}  // namespace
}  // namespace zolk
