#include "session/check_cache.h"

#include <utility>

namespace zolk {

const BeamCheck& CheckCache::Of(std::size_t slot, const BeamRecord& beam, const BeamExtension& extension, int number,
                                const CheckSetting& setting) {
    // Other defaults, units or options judge every beam anew.
    if (!(setting == setting_)) {
        entries_.clear();
        setting_ = setting;
    }
    if (entries_.size() <= slot) entries_.resize(slot + 1);
    Entry& e = entries_[slot];
    // The beam as it was given last time: nearly always the same, found
    // without a copy.
    if (e.valid && e.number == number && e.beam == beam && e.extension == extension) return e.check;
    // The check overwrites the allowables before it reads them: a beam that
    // differs in them only gives the same check.
    BeamRecord key = beam;
    key.Allowables = e.beam.Allowables;
    if (!e.valid || e.number != number || !(e.beam == key) || !(e.extension == extension)) {
        e.check = CheckBeamRecord(beam, extension, setting, number);
        e.extension = extension;
        e.number = number;
        e.valid = true;
        e.stamp = ++runs_;
    }
    e.beam = beam;
    return e.check;
}

}  // namespace zolk
