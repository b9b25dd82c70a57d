// Writes the projects the timing script uses into a folder:
//   fifty-beams.Tav  50 beams of 20 loads (bench_projects.h)
//   largest.Tav      the largest file a project can be
//   fifty-heavy.Tav  the 50 beams with loads so heavy that no rolled size passes
// Usage: write_bench_projects FOLDER
#include <cstdio>
#include <memory>
#include <string>

#include "bench_projects.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: write_bench_projects FOLDER\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    auto fifty = std::make_unique<zolk::Project>(zolk::bench::FiftyBeamProject(ZOLK_SOURCE_DIR));
    auto largest = std::make_unique<zolk::Project>(zolk::bench::LargestProject());
    if (fifty->Settings.BeamCount != zolk::MaxBeams) {
        std::fputs("write_bench_projects: the examples cannot be read\n", stderr);
        return 2;
    }
    if (!zolk::WriteProjectFile(folder + "/fifty-beams.Tav", *fifty) ||
        !zolk::WriteProjectFile(folder + "/largest.Tav", *largest)) {
        std::fputs("write_bench_projects: cannot write into the folder\n", stderr);
        return 2;
    }
    for (int n = 1; n <= zolk::MaxBeams; ++n)
        for (float& value : fifty->Beam(n).LoadValue) value *= 1000.0f;
    if (!zolk::WriteProjectFile(folder + "/fifty-heavy.Tav", *fifty)) {
        std::fputs("write_bench_projects: cannot write into the folder\n", stderr);
        return 2;
    }
    return 0;
}
