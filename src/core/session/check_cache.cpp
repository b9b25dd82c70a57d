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
    // The check overwrites the allowables before it reads them: a beam that
    // differs in them only gives the same check.
    BeamRecord key = beam;
    key.Allowables = {};
    if (!e.valid || e.number != number || !(e.beam == key) || !(e.extension == extension)) {
        e.check = CheckBeamRecord(beam, extension, setting, number);
        e.beam = std::move(key);
        e.extension = extension;
        e.number = number;
        e.valid = true;
        e.stamp = ++runs_;
    }
    return e.check;
}

}  // namespace zolk
