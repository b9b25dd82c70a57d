// Runs zolktav-cli for the check and section tests.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace zolk::clitest {

struct Run {
    int exitCode = -1;
    std::string out;  // stdout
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

// stderr goes to `errFile` when given, else is dropped.
inline Run RunCli(const std::vector<std::string>& args, const std::string& errFile = "") {
    std::string cmd = Quoted(std::string(ZOLK_BIN_DIR) + "/zolktav-cli");
    for (const auto& a : args) {
        cmd.push_back(' ');
        cmd.append(Quoted(a));
    }
    cmd.append(" 2>");
    cmd.append(errFile.empty() ? std::string("/dev/null") : Quoted(errFile));
    Run r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace zolk::clitest
