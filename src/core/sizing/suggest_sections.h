// The lightest rolled sections that pass the check: every size of the chosen
// series and JIS edition is put into the beam as the section block puts it
// and checked with its own self weight; the sizes judged OK on every count are
// ranked by weight per metre, then by depth.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/check_options.h"
#include "engine/check_service.h"
#include "model/check_records.h"
#include "model/records.h"
#include "storage/section_tables.h"

namespace zolk {

inline constexpr int RolledSeriesCount = 4;  // 細幅, 中幅, 広幅, 外法一定 (kinds 0..3)

// One rolled size of a table, with what the ranking and the limits read.
struct RolledSize {
    int series = 0;   // 0..3
    int edition = 0;  // JIS table type: 0 old, 1 G3192-2000
    int index = 0;    // place in its table (the section list's index)
    std::string entry;  // as the table lists it: "H-400x200x8x13x13"
    float H = 0, B = 0;  // mm, as the section block reads them
    double weight = 0;   // kg/m, the self weight the check uses
    BeamRecord placed;   // an empty beam with the size put in (PutSection)
};

// Every usable size of both editions in the order of the suggestions: weight,
// then depth, then series, edition and table place. An entry whose plates
// cannot be read (a size of zero) is left out.
struct SectionCatalogue {
    std::vector<RolledSize> sizes;
    // [edition][series]: the table gave no size (its file missing, unreadable or empty).
    std::array<std::array<bool, RolledSeriesCount>, 2> emptyTables{};
};
SectionCatalogue BuildSectionCatalogue(const std::array<SectionTables, 2>& tablesByEdition);
// Both editions' tables read from `folder` (the program folder).
SectionCatalogue LoadSectionCatalogue(const std::string& folder);

struct SuggestOptions {
    // The series searched; unset: the beam's own series for a rolled beam,
    // all four for a built-up or typed-in section.
    std::optional<std::array<bool, RolledSeriesCount>> series;
    std::optional<int> edition;  // unset: the beam's own edition
    int top = 5;                 // how many sizes at most
    std::optional<float> maxDepth;  // largest H, mm
    std::optional<float> maxWidth;  // largest B, mm
    CheckOptions check;
};

// The series and edition a search uses for a beam.
std::array<bool, RolledSeriesCount> SeriesSearched(const BeamRecord& beam, const SuggestOptions& options);
int EditionSearched(int beamEdition, const SuggestOptions& options);

// One checked beam: the numbers, the flags and the data faults' verdict.
struct SingleCheck {
    CheckResults results;
    BeamJudgementRow row;
    bool ok = false;  // OK on every count: bending, shear, deflection, L/δ, width-thickness, no fault
};

// |σ|/fb and |τ|/fs of a check, unrounded.
double SigmaRatio(const CheckResults& results);
double TauRatio(const CheckResults& results);

// The check of one beam on its own, the project around it being empty.
class SingleBeamCheck {
public:
    SingleBeamCheck(const DefaultsRecord& defaults, int unitMode, const CheckOptions& options = {});
    // Checks `beam` as it is; the checked copy (with its allowables) stays in checked().
    SingleCheck Run(const BeamRecord& beam);
    // The same with the beam's extension (where it is judged, its options, its
    // member conditions), which the checks that follow keep. A simple beam not
    // judged at its largest moment passes only when it passes there too.
    SingleCheck Run(const BeamRecord& beam, const BeamExtension& extension);
    // Checks `beam` with the section of `placed` copied in.
    SingleCheck RunWithSection(const BeamRecord& beam, const BeamRecord& placed);
    // The same for the beam of the last Run or RunWithSection: the check
    // changes no field but the allowables, so only the section is copied.
    SingleCheck RunWithSection(const BeamRecord& placed);
    // The same in two steps, for a search that passes over most sizes: puts the
    // section in and says whether the size surely fails (DesignNG, from the
    // figures that cost least; false says nothing), then checks it as placed.
    bool PlaceSurelyFails(const BeamRecord& placed);
    SingleCheck RunPlaced() { return checkSlot(); }
    // The beam the next sizes are put into, with the extension of the last Run.
    void SetBeam(const BeamRecord& beam) { trials_.beam() = beam; }
    const BeamRecord& checked() const { return trials_.beam(); }

private:
    BeamTrials trials_;
    BeamTrials atMax_;  // the same beam judged at its largest moment
    SingleCheck checkSlot();
};

struct SectionCandidate {
    RolledSize size;
    BeamRecord beam;  // the beam with the size put in, as checked
    CheckResults results;
    BeamJudgementRow row;
};

struct SuggestResult {
    std::array<bool, RolledSeriesCount> series{};
    int edition = 1;
    std::vector<SectionCandidate> candidates;  // lightest first; empty when no size passes
};

// The first `options.top` sizes that pass, for `beam` of JIS edition `beamEdition`
// in a project of `unitMode`.
// The beam's extension is used in every case (member conditions, options, where
// it is judged); each size must pass at the beam's largest moment as well.
SuggestResult SuggestSections(const BeamRecord& beam, int beamEdition, const DefaultsRecord& defaults,
                              int unitMode, const SectionCatalogue& tables, const SuggestOptions& options,
                              const BeamExtension& extension = BeamExtension{});

// The file names of the tables a search of `series` in `edition` would read
// that gave no size, in series order; empty when every one was there.
std::vector<std::string> EmptyTablesSearched(const SectionCatalogue& tables,
                                             const std::array<bool, RolledSeriesCount>& series, int edition);

// "細幅", "中幅", "広幅", "外法一定".
const char* SeriesName(int series);

}  // namespace zolk
