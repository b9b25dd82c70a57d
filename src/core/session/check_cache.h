// The checks the windows show (the check and diagram windows, the marks of the
// beam list), each run again only when its beam or the setting changed: a beam
// is looked at far more often than it changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/check_service.h"
#include "model/records.h"

namespace zolk {

class CheckCache {
public:
    // The check of `beam` (with its extension) under `setting`, kept in place
    // `slot` (any number: the stored beams and a trial use places of their own).
    const BeamCheck& Of(std::size_t slot, const BeamRecord& beam, const BeamExtension& extension, int number,
                        const CheckSetting& setting);
    void Clear() { entries_.clear(); }
    // A number that changes whenever the check kept in `slot` is run again
    // (0: none kept), so that what is worked out from a check can be kept
    // beside it.
    std::uint64_t StampOf(std::size_t slot) const { return slot < entries_.size() ? entries_[slot].stamp : 0; }

private:
    struct Entry {
        bool valid = false;
        int number = 0;
        std::uint64_t stamp = 0;
        BeamRecord beam;  // as given last, its check run on it but for the allowables
        BeamExtension extension;
        BeamCheck check;
    };
    CheckSetting setting_;
    std::vector<Entry> entries_;
    std::uint64_t runs_ = 0;
};

}  // namespace zolk
