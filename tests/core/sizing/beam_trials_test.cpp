// One beam against every rolled size, as the section search runs it: a
// BeamTrials keeps what the beam's loads do and adds only each size's part. Every
// figure of every size must be the one a check of that size on its own gives, to
// the bit, and a size the quick look calls NG must be NG. The beams: those of the
// examples and a seeded set of every load type, both supports, member
// conditions, judged at the largest moment or not, both units, options on and off.
//
// check_digests.txt holds a digest of the full checks of the same beams and sizes,
// written before the search analysed the loads once per beam, so the plain check
// keeps its figures too. ZOLK_UPDATE_GOLDEN=1 writes it anew (say which changed).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/check_service.h"
#include "engine/plate_strength.h"
#include "model/units.h"
#include "sizing/section_input.h"
#include "sizing/suggest_sections.h"
#include "storage/plate_strength_file.h"
#include "storage/project_file.h"
#include "support/seeded_beams.h"
#include "support/test_defaults.h"

namespace zolk {
namespace {

using test::Dice;
using test::TrialBeam;
using test::RandomBeam;
using test::ExampleBeams;

// Every field as its bits, one text, so that a difference shows where it is.
class Bits {
public:
    Bits& operator()(const char* name, double v) { return put(name, std::bit_cast<uint64_t>(v)); }
    Bits& operator()(const char* name, float v) { return put(name, std::bit_cast<uint32_t>(v)); }
    Bits& operator()(const char* name, bool v) { return put(name, v ? 1u : 0u); }
    Bits& operator()(const char* name, int v) { return put(name, static_cast<uint64_t>(static_cast<int64_t>(v))); }
    Bits& operator()(const char* name, int16_t v) { return (*this)(name, static_cast<int>(v)); }
    Bits& operator()(const char* name, const std::string& v) {
        text_ << name << '=' << v << '\n';
        return *this;
    }
    std::string str() const { return text_.str(); }

private:
    template <typename T>
    Bits& put(const char* name, T bits) {
        text_ << name << '=' << std::hex << bits << std::dec << '\n';
        return *this;
    }
    std::ostringstream text_;
};

void Put(Bits& b, const CheckResults& r) {
    b("E", r.E)("G", r.G)("Ix", r.Ix)("Zx", r.Zx)("Ao", r.Ao)("Asx", r.Asx)("IxEff", r.IxEff)("ZxEff", r.ZxEff);
    b("AsxEff", r.AsxEff)("iy", r.iy)("FtCheck", r.FtCheck)("FbCheck", r.FbCheck)("FsCheck", r.FsCheck);
    b("M", r.M)("QL", r.QL)("QR", r.QR)("Delta", r.Delta)("FlangeRatio", r.FlangeRatio)("WebRatio", r.WebRatio);
    b("Sigma", r.Sigma)("Tau", r.Tau)("SpanRatio", r.SpanRatio)("QTau", r.QTau)("MomentPos", r.MomentPos);
    b("MomentAtMax", r.MomentAtMax)("MemberJudged", r.MemberJudged);
    const CheckBasis& s = r.Basis;
    b("Stated", s.Stated)("Fb2005", s.Fb2005)("Fb2005Declined", s.Fb2005Declined)("LambdaB", s.LambdaB);
    b("F", s.F)("FOrigin", s.FOrigin)("PlateThickness", s.PlateThickness)("CodeF", s.CodeF)("NoCodeF", s.NoCodeF);
    b("ThickBuiltUpWithoutF", s.ThickBuiltUpWithoutF)("GradeCodeF", s.GradeCodeF)("ThicknessUnknown", s.ThicknessUnknown);
    const BeamLargestValues& l = r.Largest;
    b("Known", l.Known)("MomentX", l.MomentX)("Moment", l.Moment)("ShearX", l.ShearX)("Shear", l.Shear);
    b("DeltaX", l.DeltaX)("LargestDelta", l.Delta);
}

void Put(Bits& b, const std::vector<MemberNote>& notes) {
    for (const MemberNote& n : notes) b("note", n.field + "|" + n.japanese + "|" + n.english);
}

void Put(Bits& b, const MemberCheck& m) {
    b("Applied", m.Applied)("LongML", m.LongEndMoments[0])("LongMR", m.LongEndMoments[1]);
    b("Seismic", m.SeismicEndMoments.has_value());
    if (m.SeismicEndMoments) b("SeismicML", (*m.SeismicEndMoments)[0])("SeismicMR", (*m.SeismicEndMoments)[1]);
    for (const MemberCaseCheck& c : m.Cases) {
        b("Case", static_cast<int>(c.Case));
        for (const MemberPosition& p : c.Positions) {
            b("Where", p.Where)("x", p.x)("M", p.M)("Sigma", p.Sigma)("Fb", p.Fb)("Lb", p.Lb)("C", p.C);
            b("SigmaRatio", p.SigmaRatio)("OK", p.OK);
        }
        b("Qmax", c.Qmax)("xQ", c.xQ)("QL", c.QL)("QR", c.QR)("Tau", c.Tau)("Fs", c.Fs)("TauRatio", c.TauRatio);
        b("CaseOK", c.OK);
    }
    const MemberDeflection& d = m.Delta;
    b("dx", d.x)("dValue", d.Value)("dSpanRatio", d.SpanRatio)("DeltaOK", d.DeltaOK)("RatioOK", d.RatioOK)("dOK", d.OK);
    const BracingCheck& r = m.Bracing;
    b("Applies", r.Applies)("LambdaY", r.LambdaY)("iy", r.iy)("EvenRequired", r.EvenRequired)("Given", r.Given);
    b("EvenOK", r.EvenOK)("EndLbMax", r.EndLbMax)("EndOK", r.EndOK)("BracingOK", r.OK);
    Put(b, m.Notes);
    Put(b, m.Faults);
    b("MemberOK", m.OK);
}

std::string BitsOf(const BeamCheck& c) {
    Bits b;
    b("number", c.number);
    Put(b, c.results);
    const BeamJudgementRow& j = c.row;
    b("BendingNG", j.BendingNG)("ShearNG", j.ShearNG)("DeflectionNG", j.DeflectionNG)("SpanRatioNG", j.SpanRatioNG);
    b("FlangeRatioNG", j.FlangeRatioNG)("WebRatioNG", j.WebRatioNG)("DesignNG", j.DesignNG);
    b("Ft", c.allowables.Ft)("Fb", c.allowables.Fb)("Fs", c.allowables.Fs);
    for (const BeamDataFault& f : c.faults)
        b("fault", std::to_string(static_cast<int>(f.code)) + "|" + std::to_string(f.load) + "|" + f.english);
    for (const std::string& n : c.notes) b("checknote", n);
    Put(b, c.member);
    return b.str();
}

uint64_t Fnv1a(const std::string& text, uint64_t h = 1469598103934665603ull) {
    for (unsigned char ch : text) {
        h ^= ch;
        h *= 1099511628211ull;
    }
    return h;
}

const SectionCatalogue& Catalogue() {
    static const SectionCatalogue catalogue = LoadSectionCatalogue(ZOLK_BIN_DIR);
    return catalogue;
}

const PlateStrengthTable& PlateStrengths() {
    static const PlateStrengthTable table = LoadPlateStrengthTable(ZOLK_BIN_DIR);
    return table;
}

struct Setting {
    const char* name;
    int unitMode;
    bool options;
};
constexpr Setting Settings[] = {{"conventional", 0, false}, {"SI, options on", 3, true}};

CheckSetting MakeSetting(const Setting& s) {
    CheckOptions o;
    if (s.options) {
        o.fbRule = FbRule::Aij2005;
        o.thickPlateF = true;
        o.siCodeF = true;
        o.plateStrengths = &PlateStrengths();
    }
    return CheckSettingForMode(test::TestDefaults(), s.unitMode, o);
}

// The examples, and seeded beams typed in each setting's unit.
std::vector<TrialBeam> BeamsFor(const Setting& s) {
    std::vector<TrialBeam> beams = ExampleBeams();
    Dice dice(20270104u + static_cast<uint32_t>(s.unitMode));
    int16_t in = 0, out = 0;
    DecodeUnitMode(s.unitMode, in, out);
    for (int k = 1; k <= 48; ++k) beams.push_back(RandomBeam(dice, k, in));
    return beams;
}

// The full check of `beam` with `size` put in, from scratch.
BeamCheck FullCheck(const TrialBeam& t, const RolledSize& size, const CheckSetting& setting) {
    BeamRecord b = t.beam;
    CopySection(b, size.placed);
    return CheckBeamRecord(b, t.extension, setting);
}

std::string DigestLine(const std::string& setting, const TrialBeam& t, uint64_t digest) {
    char hex[32];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
    return setting + " / " + t.label + ": " + hex;
}

TEST(BeamTrials, FullChecksKeepTheirFigures) {
    std::string lines;
    for (const Setting& s : Settings) {
        const CheckSetting setting = MakeSetting(s);
        for (const TrialBeam& t : BeamsFor(s)) {
            uint64_t h = Fnv1a("");
            for (const RolledSize& size : Catalogue().sizes)
                if (size.edition == t.edition) h = Fnv1a(BitsOf(FullCheck(t, size, setting)), h);
            lines += DigestLine(s.name, t, h) + "\n";
        }
    }
    const std::string path = std::string(ZOLK_SOURCE_DIR) + "/tests/core/sizing/check_digests.txt";
    if (std::getenv("ZOLK_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << lines;
        GTEST_SKIP() << "wrote " << path;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream want;
    want << in.rdbuf();
    std::istringstream got(lines), expected(want.str());
    std::string g, w;
    while (std::getline(expected, w)) {
        ASSERT_TRUE(std::getline(got, g)) << "missing: " << w;
        EXPECT_EQ(g, w);
    }
    EXPECT_FALSE(std::getline(got, g)) << "beyond the file: " << g;
}


// Every size through one BeamTrials per beam, as the search runs them, against a
// check of that size from scratch: all fields to the bit. The sizes go in the
// catalogue's order and then back, and now and then the beam is judged at
// another place or its loads change between two sizes, so that what is kept
// from the loads is seen to follow them. Where the quick look says NG the check
// says NG, and it says so exactly where bending, δ or L/δ alone fail.
TEST(BeamTrials, EverySizeAsItsOwnFullCheck) {
    int checked = 0, passing = 0, screened = 0, members = 0, cantilevers = 0, atMax = 0;
    for (const Setting& s : Settings) {
        const CheckSetting setting = MakeSetting(s);
        for (const TrialBeam& t : BeamsFor(s)) {
            SCOPED_TRACE(std::string(s.name) + " / " + t.label);
            BeamTrials trials(t.beam, t.extension, setting);
            std::vector<const RolledSize*> sizes;
            for (const RolledSize& size : Catalogue().sizes)
                if (size.edition == t.edition) sizes.push_back(&size);
            const std::size_t forward = sizes.size();
            for (std::size_t k = forward; k-- > 0;)
                if (k % 3 == 0) sizes.push_back(sizes[k]);
            TrialBeam changed = t;
            for (std::size_t k = 0; k < sizes.size(); ++k) {
                const RolledSize& size = *sizes[k];
                if (k == forward + 5) {
                    // Another place to judge M at, then other loads: the kept effects must follow.
                    changed.beam.MomentPos = changed.beam.Span * 0.37f;
                    trials.beam().MomentPos = changed.beam.MomentPos;
                } else if (k == forward + 9 && changed.beam.LoadCount > 0) {
                    changed.beam.LoadValue[0] *= 1.5f;
                    trials.beam().LoadValue[0] = changed.beam.LoadValue[0];
                }
                CopySection(trials.beam(), size.placed);
                const bool screen = k % 4 != 1;  // now and then a check without the quick look first
                const bool surelyNG = screen && trials.SurelyNG();
                const BeamCheck& got = trials.Check();
                const BeamCheck want = FullCheck(changed, size, setting);
                ASSERT_EQ(BitsOf(got), BitsOf(want)) << size.entry;
                if (screen) {
                    const bool member = t.extension.Member && t.beam.SupportType == SimpleSupport;
                    const bool cheapNG = want.row.BendingNG || want.row.DeflectionNG || want.row.SpanRatioNG;
                    EXPECT_EQ(surelyNG, !member && cheapNG) << size.entry;
                    if (surelyNG) EXPECT_TRUE(want.row.DesignNG) << size.entry;
                    screened += surelyNG;
                }
                ++checked;
                passing += !want.row.DesignNG;
                members += want.member.Applied;
                cantilevers += t.beam.SupportType == CantileverSupport;
                atMax += want.results.MomentAtMax;
            }
        }
    }
    // The set reaches every way through the check.
    EXPECT_GT(passing, checked / 20);
    EXPECT_GT(screened, checked / 10);
    EXPECT_GT(members, checked / 10);
    EXPECT_GT(cantilevers, checked / 10);
    EXPECT_GT(atMax, checked / 10);
}

// The search's candidates are those of a full check of every size in weight
// order: the same sizes, with the same figures to the bit.
TEST(BeamTrials, SuggestionsAsFromFullChecks) {
    for (const Setting& s : Settings) {
        const CheckSetting setting = MakeSetting(s);
        SuggestOptions options;
        options.series = {{true, true, true, true}};
        options.top = 3;
        options.check = setting.options;
        for (const TrialBeam& t : BeamsFor(s)) {
            SCOPED_TRACE(std::string(s.name) + " / " + t.label);
            const SuggestResult r =
                SuggestSections(t.beam, t.edition, setting.defaults, s.unitMode, Catalogue(), options, t.extension);
            BeamExtension atMax = t.extension;
            atMax.MomentAtMax = true;
            std::vector<std::string> want;
            for (const RolledSize& size : Catalogue().sizes) {
                if (size.edition != t.edition || want.size() >= 3) continue;
                const BeamCheck full = FullCheck(t, size, setting);
                bool ok = !full.row.DesignNG && !full.row.FlangeRatioNG && !full.row.WebRatioNG && full.faults.empty();
                if (ok && !t.extension.MomentAtMax && t.beam.SupportType == SimpleSupport) {
                    BeamRecord b = t.beam;
                    CopySection(b, size.placed);
                    ok = !CheckBeamRecord(b, atMax, setting).row.DesignNG;
                }
                if (!ok) continue;
                want.push_back(size.entry);
            }
            ASSERT_EQ(r.candidates.size(), want.size());
            for (std::size_t k = 0; k < want.size(); ++k) {
                EXPECT_EQ(r.candidates[k].size.entry, want[k]);
                BeamCheck got;
                got.number = 1;
                got.results = r.candidates[k].results;
                got.row = r.candidates[k].row;
                BeamCheck full = FullCheck(t, r.candidates[k].size, setting);
                full.allowables = {};
                full.faults.clear();
                full.member = {};
                EXPECT_EQ(BitsOf(got), BitsOf(full)) << want[k];
            }
        }
    }
}

}  // namespace
}  // namespace zolk
