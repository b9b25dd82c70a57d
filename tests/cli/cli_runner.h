// Runs zolktav-cli of the build as a user runs it, and collects what it says.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zolk::clitest {

struct Run {
    int exitCode = -1;
    std::string out;  // stdout
    std::string err;  // stderr
};

inline std::string Quoted(const std::string& s) {
    std::string q(1, '\'');
    for (char c : s) {
        if (c == '\'')
            q.append("'\\''");
        else
            q.push_back(c);
    }
    q.push_back('\'');
    return q;
}

inline std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// `envPrefix` goes in front of the command (for example "env -u DISPLAY");
// `stdoutTarget`, when given, receives standard output instead of `out` (for
// example "/dev/full").
inline Run RunCli(const std::vector<std::string>& args, const std::string& envPrefix = "",
                  const std::string& stdoutTarget = "") {
    static int serial = 0;
    const std::filesystem::path base = std::filesystem::temp_directory_path() /
        ("zolk_cli_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
    const std::string outFile = base.string() + ".out", errFile = base.string() + ".err";
    std::string cmd = envPrefix;
    cmd.append(" ").append(Quoted(std::string(ZOLK_BIN_DIR) + "/zolktav-cli"));
    for (const auto& a : args) cmd.append(" ").append(Quoted(a));
    cmd.append(" >").append(Quoted(stdoutTarget.empty() ? outFile : stdoutTarget)).append(" 2>").append(Quoted(errFile));
    const int status = std::system(cmd.c_str());
    Run r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadWhole(outFile);
    r.err = ReadWhole(errFile);
    std::filesystem::remove(outFile);
    std::filesystem::remove(errFile);
    return r;
}

}  // namespace zolk::clitest
