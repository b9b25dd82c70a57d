/*
 * Ranks rolled sections by weight and finds the lightest ones a given beam passes with.
 * BuildSectionCatalogue puts each table entry into an empty beam once, so that a search copies
 * finished section fields instead of reading text. SuggestSections walks the sorted list through
 * one SingleBeamCheck, which holds a beam and an extension between calls: both must be set before
 * sizes are tried, and PlaceSurelyFails must come before RunPlaced. A second trial beam repeats a
 * passing check at the largest moment.
 */
#include "sizing/suggest_sections.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

#include "engine/beam_data_faults.h"
#include "engine/unit_factors.h"
#include "model/units.h"
#include "sizing/section_input.h"

namespace zolk {

const char* SeriesName(int series) {
    static const char* const names[] = {"細幅", "中幅", "広幅", "外法一定"};
    // An index outside 0..3 gives an empty name, not a null pointer.
    return series >= 0 && series < RolledSeriesCount ? names[series] : "";
}

SectionCatalogue BuildSectionCatalogue(const std::array<SectionTables, 2>& tablesByEdition) {
    SectionCatalogue catalogue;
    for (int edition = 0; edition < 2; ++edition) {
        for (int series = 0; series < RolledSeriesCount; ++series) {
            const std::vector<std::string>& table = tablesByEdition[edition][static_cast<std::size_t>(series)];
            bool anySize = false;
            for (std::size_t i = 0; i < table.size(); ++i) {
                // The weight and sizes as the beam will hold them once the entry is chosen.
                BeamRecord probe;
                PutSection(probe, RolledEntry(series, static_cast<int>(i), table[i]));
                // Written as a negation so that a NaN, which fails every comparison, is left out
                // together with zero.
                if (!(probe.H > 0 && probe.B > 0 && probe.tw > 0 && probe.tf > 0)) continue;
                // Infinity passes the test above, so it is caught here. The radius r is tested for
                // finiteness alone, since zero is allowed for it.
                if (!(std::isfinite(probe.H) && std::isfinite(probe.B) && std::isfinite(probe.tw) &&
                      std::isfinite(probe.tf) && std::isfinite(probe.r)))
                    continue;
                RolledSize size;
                size.series = series;
                size.edition = edition;
                size.index = static_cast<int>(i);
                size.entry = table[i];
                size.H = probe.H;
                size.B = probe.B;
                // From t/m to kg/m: 0.066 becomes 66.
                size.weight = probe.SelfWeight * 1000;
                // Comes after the fields above are read, because the move may empty the probe's
                // strings.
                size.placed = std::move(probe);
                catalogue.sizes.push_back(std::move(size));
                anySize = true;
            }
            // Also true for a table that has entries of which none was usable.
            catalogue.emptyTables[static_cast<std::size_t>(edition)][static_cast<std::size_t>(series)] = !anySize;
        }
    }
    // Sorted by their places, so that the sizes (each with a beam record) move once.
    std::vector<RolledSize> read = std::move(catalogue.sizes);
    // Holds positions in `read`; the sort shuffles these small numbers and leaves the records
    // where they are.
    std::vector<std::size_t> order(read.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        const RolledSize& a = read[i];
        const RolledSize& b = read[j];
        // Of two sizes with equal weight the shallower comes first; the remaining keys make the
        // order independent of how the tables were read.
        return std::tie(a.weight, a.H, a.series, a.edition, a.index) <
               std::tie(b.weight, b.H, b.series, b.edition, b.index);
    });
    // The vector was moved from, so its content is unspecified until it is cleared.
    catalogue.sizes.clear();
    catalogue.sizes.reserve(read.size());
    for (std::size_t i : order) catalogue.sizes.push_back(std::move(read[i]));
    return catalogue;
}

SectionCatalogue LoadSectionCatalogue(const std::string& folder) {
    return BuildSectionCatalogue({LoadSectionTables(folder, 0), LoadSectionTables(folder, 1)});
}

std::vector<std::string> EmptyTablesSearched(const SectionCatalogue& tables,
                                             const std::array<bool, RolledSeriesCount>& series, int edition) {
    std::vector<std::string> names;
    // Any edition other than 0 counts as 1, the same rule as in EditionSearched.
    const int e = edition == 0 ? 0 : 1;
    for (int s = 0; s < RolledSeriesCount; ++s)
        if (series[static_cast<std::size_t>(s)] && tables.emptyTables[static_cast<std::size_t>(e)][static_cast<std::size_t>(s)])
            names.push_back(SectionTableFileName(s, e));
    return names;
}

std::array<bool, RolledSeriesCount> SeriesSearched(const BeamRecord& beam, const SuggestOptions& options) {
    // A given choice wins over the beam's kind, even one with all series off, which then finds
    // nothing.
    if (options.series) return *options.series;
    std::array<bool, RolledSeriesCount> series{};
    if (beam.SectionKind >= KindNarrow && beam.SectionKind <= KindConstantOuter) {
        // Relies on the rolled kinds having the same numbers as the series, 0..3.
        series[static_cast<std::size_t>(beam.SectionKind)] = true;
    } else {
        series.fill(true);
    }
    return series;
}

int EditionSearched(int beamEdition, const SuggestOptions& options) {
    const int edition = options.edition.value_or(beamEdition);
    return edition == 0 ? 0 : 1;
}

double SigmaRatio(const CheckResults& r) { return std::fabs(static_cast<double>(r.Sigma)) / r.FbCheck; }
double TauRatio(const CheckResults& r) { return std::fabs(static_cast<double>(r.Tau)) / r.FsCheck; }

namespace {

// Works on its own copy, so the caller's extension keeps its setting.
BeamExtension AtLargestMoment(BeamExtension extension) {
    extension.MomentAtMax = true;
    return extension;
}

}  // namespace

SingleBeamCheck::SingleBeamCheck(const DefaultsRecord& defaults, int unitMode, const CheckOptions& options)
    : trials_(BeamRecord{}, BeamExtension{}, CheckSettingForMode(defaults, unitMode, options)),
      atMax_(BeamRecord{}, AtLargestMoment(BeamExtension{}), CheckSettingForMode(defaults, unitMode, options)) {}

SingleCheck SingleBeamCheck::Run(const BeamRecord& beam) {
    trials_.beam() = beam;
    return checkSlot();
}

SingleCheck SingleBeamCheck::Run(const BeamRecord& beam, const BeamExtension& extension) {
    // Both trials get the extension before the beam is checked; with one left out, the second
    // check would judge under the conditions of an earlier beam.
    trials_.extension() = extension;
    atMax_.extension() = AtLargestMoment(extension);
    return Run(beam);
}

SingleCheck SingleBeamCheck::RunWithSection(const BeamRecord& beam, const BeamRecord& placed) {
    trials_.beam() = beam;
    return RunWithSection(placed);
}

SingleCheck SingleBeamCheck::RunWithSection(const BeamRecord& placed) {
    // The other fields stay those of the beam set last, so a beam must have been given before.
    CopySection(trials_.beam(), placed);
    return checkSlot();
}

bool SingleBeamCheck::PlaceSurelyFails(const BeamRecord& placed) {
    // The section stays in the trial beam afterwards, which is what lets RunPlaced check it
    // without another copy.
    CopySection(trials_.beam(), placed);
    return trials_.SurelyNG();
}

SingleCheck SingleBeamCheck::checkSlot() {
    const BeamCheck& done = trials_.Check();
    SingleCheck check;
    check.results = done.results;
    check.row = done.row;
    // The width-thickness flags do not enter DesignNG (the check reduces the
    // section instead); a suggested size must not need that reduction.
    check.ok = !check.row.DesignNG && !check.row.FlangeRatioNG && !check.row.WebRatioNG && done.faults.empty();
    // A size judged OK at mid-span (or a given place) must not fail where the
    // moment is largest: the figures shown stay those of the beam's own rule.
    if (check.ok && !trials_.extension().MomentAtMax && trials_.beam().SupportType == SimpleSupport) {
        // Copied after the first check, so it includes the section just placed. The second check
        // can turn ok to false but leaves results and row alone.
        atMax_.beam() = trials_.beam();
        check.ok = atMax_.Check().row.DesignNG == 0;
    }
    return check;
}

SuggestResult SuggestSections(const BeamRecord& beam, int beamEdition, const DefaultsRecord& defaults,
                              int unitMode, const SectionCatalogue& tables, const SuggestOptions& options,
                              const BeamExtension& extension) {
    SuggestResult result;
    result.series = SeriesSearched(beam, options);
    result.edition = EditionSearched(beamEdition, options);
    // The series and edition are already filled in, so the caller can still report what would have
    // been searched.
    if (options.top < 1) return result;
    SingleBeamCheck check(defaults, unitMode, options.check);
    // Run for its side effect: it installs the extension in both trials. The outcome for the empty
    // beam is dropped, and SetBeam then puts in the real one.
    check.Run(BeamRecord{}, extension);
    check.SetBeam(beam);
    // The sizes come lightest first, so the search ends at the K-th that passes.
    for (const RolledSize& size : tables.sizes) {
        if (size.edition != result.edition || !result.series[static_cast<std::size_t>(size.series)]) continue;
        // The limits are inclusive: with a maxDepth of 400, a size of H 400 stays in.
        if (options.maxDepth && !(size.H <= *options.maxDepth)) continue;
        if (options.maxWidth && !(size.B <= *options.maxWidth)) continue;
        // The size as PutSection puts it in (see the catalogue), without
        // reading its designation again for every beam. Most sizes fail on
        // bending or deflection alone: those need no full check.
        if (check.PlaceSurelyFails(size.placed)) continue;
        const SingleCheck outcome = check.RunPlaced();
        if (!outcome.ok) continue;
        // The checked beam is copied into the candidate now, because the next size overwrites it.
        result.candidates.push_back({size, check.checked(), outcome.results, outcome.row});
        if (static_cast<int>(result.candidates.size()) >= options.top) break;
    }
    return result;
}

}  // namespace zolk
