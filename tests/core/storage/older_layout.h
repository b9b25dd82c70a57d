// The project file as an older program sees it, for the tests of what such a
// program keeps of the texts this one adds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/records.h"
#include "storage/file_result.h"
#include "storage/project_file.h"

namespace zolk::testing {

// The project file as an older program sees it: the layout walked with every
// text kept as its bytes, nothing understood beyond it. `edit` may change
// what such a program changes (a member name) before it writes the file back.
struct OlderLayout {
    std::string head;                                  // header and settings, as read
    std::vector<std::string> beamTexts[MaxBeams];      // the four texts of a beam slot
    std::string beamRuns[MaxBeams][3];                 // runs A, B, C
    std::string auxFixed[MaxBeams];                    // TableType and reserved bytes
    std::vector<std::string> auxTexts[MaxBeams];       // the 20 reserved texts

    static std::string Text(const std::string& bytes, std::size_t& pos) {
        uint16_t n;
        std::memcpy(&n, bytes.data() + pos, 2);
        std::string t = bytes.substr(pos + 2, n);
        pos += 2 + n;
        return t;
    }
    static void Put(std::string& out, const std::string& t) {
        const uint16_t n = static_cast<uint16_t>(t.size());
        out.append(reinterpret_cast<const char*>(&n), 2);
        out += t;
    }

    explicit OlderLayout(const std::string& bytes) {
        std::size_t pos = 0;
        Text(bytes, pos);
        Text(bytes, pos);
        pos += 4;
        Text(bytes, pos);
        pos += 4;
        head = bytes.substr(0, pos);
        for (int n = 0; n < MaxBeams; ++n) {
            for (int t = 0; t < 3; ++t) beamTexts[n].push_back(Text(bytes, pos));
            beamRuns[n][0] = bytes.substr(pos, 60);
            pos += 60;
            beamTexts[n].push_back(Text(bytes, pos));
            beamRuns[n][1] = bytes.substr(pos, 146);
            beamRuns[n][2] = bytes.substr(pos + 146, 480);
            pos += 626;
        }
        for (int n = 0; n < MaxBeams; ++n) {
            auxFixed[n] = bytes.substr(pos, 164);
            pos += 164;
            for (int t = 0; t < 20; ++t) auxTexts[n].push_back(Text(bytes, pos));
        }
        EXPECT_EQ(pos, bytes.size());
    }

    std::string Bytes() const {
        std::string out = head;
        for (int n = 0; n < MaxBeams; ++n) {
            for (int t = 0; t < 3; ++t) Put(out, beamTexts[n][t]);
            out += beamRuns[n][0];
            Put(out, beamTexts[n][3]);
            out += beamRuns[n][1] + beamRuns[n][2];
        }
        for (int n = 0; n < MaxBeams; ++n) {
            out += auxFixed[n];
            for (const std::string& t : auxTexts[n]) Put(out, t);
        }
        return out;
    }
};

// A small project: three beams, every reserved text empty, as the original writes them.
inline Project ThreeBeams() {
    Project p;
    p.Header.ProductText = ProductTextValue;
    p.Settings.BeamCount = 3;
    p.Settings.UnitMode = 3;
    for (int n = 1; n <= 3; ++n) {
        p.Beam(n).MemberName = "G" + std::to_string(n);
        p.Beam(n).Span = 6;
    }
    return p;
}

// The file this program writes of a project (a failed write fails the test).
inline std::string Serialized(const Project& p) {
    std::string bytes;
    const FileResult r = SerializeProject(p, bytes);
    EXPECT_TRUE(r.ok) << r.message;
    return bytes;
}

}  // namespace zolk::testing
