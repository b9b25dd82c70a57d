#include "storage/project_io.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage/project_file.h"
#include "storage/sample_project.h"
#include "storage/test_files.h"

namespace zolk {
namespace {

using testing::ReadBytes;
using testing::SampleProject;
using testing::TempFolder;
using testing::WriteBytes;

// Runs a test inside a folder and goes back afterwards.
class InFolder {
public:
    explicit InFolder(const std::string& folder) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

TEST(ProjectIo, SaveThenReadSetsUnitsAndClearsFlags) {
    TempFolder dir;
    InFolder here(dir.Path());
    ProgramState state;
    state.project = SampleProject();  // UnitMode 2
    state.project.Header = {};
    state.CurrentFile = dir.File("a.Tav");
    state.ModifiedFlag = state.InputDirtyFlag = 1;
    FileResult r = ReadWriteProjectFile(state, ProjectFileMode::Save);
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(state.project.Header.ProductText, "ZOLK-Tav");
    EXPECT_EQ(state.project.Header.VersionText, "Ver.2.0.2");
    EXPECT_EQ(state.ModifiedFlag, 0);
    EXPECT_EQ(state.InputDirtyFlag, 0);
    EXPECT_EQ(state.DataFolder, std::filesystem::current_path().string());
    const Project saved = state.project;

    ProgramState other;
    other.CurrentFile = state.CurrentFile;
    other.InputUnit = 0;
    other.OutputUnit = 1;
    other.ModifiedFlag = other.InputDirtyFlag = 1;
    r = ReadWriteProjectFile(other, ProjectFileMode::Read);
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(other.project, saved);
    EXPECT_EQ(other.InputUnit, 1);
    EXPECT_EQ(other.OutputUnit, 0);
    EXPECT_EQ(other.ModifiedFlag, 0);
    EXPECT_EQ(other.InputDirtyFlag, 0);
    EXPECT_EQ(other.DataFolder, dir.Path());
}

TEST(ProjectIo, FailedReadOrSaveKeepsProjectFlagsAndFile) {
    TempFolder dir;
    InFolder here(dir.Path());
    ProgramState state;
    state.project = SampleProject();
    state.ModifiedFlag = state.InputDirtyFlag = 1;
    state.InputUnit = 0;
    state.OutputUnit = 1;
    const Project before = state.project;

    WriteBytes(dir.File("foreign.Tav"), "not a project");
    for (const char* name : {"missing.Tav", "foreign.Tav"}) {
        SCOPED_TRACE(name);
        state.CurrentFile = dir.File(name);
        FileResult r = ReadWriteProjectFile(state, ProjectFileMode::Read);
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.message.empty());
        EXPECT_EQ(state.project, before);
        EXPECT_EQ(state.ModifiedFlag, 1);
        EXPECT_EQ(state.InputDirtyFlag, 1);
        EXPECT_EQ(state.InputUnit, 0);
        EXPECT_EQ(state.OutputUnit, 1);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing.Tav"))) << "reading creates nothing";

    state.CurrentFile = dir.File("foreign.Tav");
    state.project.Settings.BeamCount = 60;  // cannot be saved
    EXPECT_FALSE(ReadWriteProjectFile(state, ProjectFileMode::Save));
    EXPECT_EQ(state.ModifiedFlag, 1);
    EXPECT_EQ(ReadBytes(dir.File("foreign.Tav")), "not a project");
}

TEST(ProjectIo, NewProjectNameDoesNothing) {
    TempFolder dir;
    InFolder here(dir.Path());
    ProgramState state;
    state.ModifiedFlag = 1;
    state.DataFolder = "/before";
    for (ProjectFileMode mode : {ProjectFileMode::Read, ProjectFileMode::Save}) {
        EXPECT_TRUE(ReadWriteProjectFile(state, mode));
        EXPECT_EQ(state.ModifiedFlag, 1);
        EXPECT_EQ(state.DataFolder, "/before");
    }
    EXPECT_EQ(dir.EntryCount(), 0u);
}

TEST(ProjectIo, HeaderTestAndItsMessage) {
    TempFolder dir;
    Project p = SampleProject();
    ASSERT_TRUE(WriteProjectFile(dir.File("ok.Tav"), p));
    std::string bytes = ReadBytes(dir.File("ok.Tav"));
    WriteBytes(dir.File("head-only.Tav"), bytes.substr(0, 21));
    std::string other = bytes;
    other[13] = 'z';
    WriteBytes(dir.File("other.Tav"), other);
    WriteBytes(dir.File("empty.Tav"), "");

    EXPECT_TRUE(HasProjectProductText(dir.File("ok.Tav")));
    EXPECT_TRUE(HasProjectProductText(dir.File("head-only.Tav"))) << "only the header is tested";
    EXPECT_FALSE(HasProjectProductText(dir.File("other.Tav")));
    EXPECT_FALSE(HasProjectProductText(dir.File("empty.Tav")));
    EXPECT_FALSE(HasProjectProductText(dir.File("missing.Tav")));

    EXPECT_EQ(NotProjectFileMessage("/home/u/データ/梁.txt"),
              "このファイルは、[ ZOLK-Tav /鉄骨梁断面算定 ] のデータではありません。\r\rファイル名: 梁.txt");
    EXPECT_EQ(NotProjectFileMessage("C:\\data\\a.Tav"),
              "このファイルは、[ ZOLK-Tav /鉄骨梁断面算定 ] のデータではありません。\r\rファイル名: a.Tav");
}

}  // namespace
}  // namespace zolk
