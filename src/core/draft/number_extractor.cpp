#include "draft/number_extractor.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace zolk {
namespace {

constexpr int kMaxDigits = 100;      // digits kept per number
constexpr int kMaxGroupValues = 100;  // values kept per repeat group

// The value of `digits` (an integer) x 10^scale, rounded to single precision.
float DigitsValue(const char* digits, int count, int scale) {
    char text[kMaxDigits + 8];
    std::copy(digits, digits + count, text);
    int length = count;
    text[length++] = 'e';
    length = static_cast<int>(std::to_chars(text + length, text + sizeof text, scale).ptr - text);
    float value = 0;
    const auto res = std::from_chars(text, text + length, value);
    if (res.ec == std::errc::result_out_of_range) {
        // Beyond single precision: decide by the magnitude as a double.
        double wide = 0;
        std::from_chars(text, text + length, wide);
        value = wide > 1 ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    return value;
}

// Nearest integer of v + 0.1, kept in a range where it means something.
long RoundedPlusTenth(double v) {
    if (std::isnan(v)) return 0;
    return std::lround(std::clamp(v + 0.1, -1.0e9, 1.0e9));
}

float TimesPowerOfTen(float value, long e) {
    return static_cast<float>(static_cast<double>(value) *
                              std::pow(10.0, static_cast<double>(std::clamp(e, -400L, 400L))));
}

// The list the scanner builds. It is held in full up to a capacity a little
// beyond the caller's length; past that only the count and the last value are
// kept, so no text can make it write outside its storage or grow without bound.
class NumberList {
public:
    explicit NumberList(int length)
        : capacity_(static_cast<std::int64_t>(std::max(length, 0)) + 128) {
        if (capacity_ <= static_cast<std::int64_t>(inline_.size())) {
            data_ = inline_.data();
        } else {
            heap_.resize(static_cast<std::size_t>(capacity_));
            data_ = heap_.data();
        }
    }

    std::int64_t Count() const { return count_; }
    std::int64_t HighWater() const { return highWater_; }
    const float* Data() const { return data_; }

    void Append(float v) {
        if (count_ < capacity_) {
            data_[count_] = v;
        } else {
            overflowLast_ = v;
        }
        ++count_;
        highWater_ = std::max(highWater_, std::min(count_, capacity_));
    }

    // The last value stored, or 0 when there is none.
    float Last() const {
        if (count_ <= 0) return 0.0f;
        return count_ <= capacity_ ? data_[count_ - 1] : overflowLast_;
    }

    void SetLast(float v) {
        if (count_ <= 0) return;
        if (count_ <= capacity_) {
            data_[count_ - 1] = v;
        } else {
            overflowLast_ = v;
        }
    }

    void DropLast() {
        if (count_ > 0) --count_;
    }

    // Appends `values` `times` times without looping over what cannot be kept.
    void AppendRepeated(const float* values, int size, long times) {
        if (size <= 0 || times <= 0) return;
        const std::int64_t total = static_cast<std::int64_t>(size) * times;
        const std::int64_t stored = std::clamp<std::int64_t>(capacity_ - count_, 0, total);
        for (std::int64_t k = 0; k < stored; ++k) data_[count_ + k] = values[k % size];
        if (total > stored) overflowLast_ = values[size - 1];
        count_ += total;
        highWater_ = std::max(highWater_, std::min(count_, capacity_));
    }

private:
    std::array<float, 256> inline_{};
    std::vector<float> heap_;
    float* data_ = nullptr;
    std::int64_t capacity_;
    std::int64_t count_ = 0;
    std::int64_t highWater_ = 0;
    float overflowLast_ = 0.0f;
};

enum class GroupState { None, Open, Closed };

}  // namespace

int ExtractNumbers(std::string_view text, float* destination, int length) {
    NumberList list(length);

    char digits[kMaxDigits];
    int digitCount = 0;      // digits seen in the current number (kept up to kMaxDigits)
    int pointPosition = 0;   // digits before the last ".", -1 for a leading "."; 0 = none
    float sign = 1.0f;
    GroupState group = GroupState::None;
    float groupValues[kMaxGroupValues];
    int groupSize = 0;       // values met in the group, kept or not
    long repeat = 1;
    bool repeatFromNumber = false;  // the group's repeat count came from a stored number
    bool exponent = false;

    // One position past the end is read as a blank, so that a final number is finished.
    for (std::size_t pos = 0; pos <= text.size(); ++pos) {
        const char c = pos < text.size() ? text[pos] : ' ';
        // UTF-8 lead and trail bytes are all above 0x7F, so a full-width digit
        // never looks like a digit here.
        if (c >= '0' && c <= '9') {
            if (digitCount < kMaxDigits) digits[digitCount++] = c;
            continue;
        }
        if (c == '.') {
            pointPosition = digitCount > 0 ? digitCount : -1;
        } else if (digitCount > 0) {
            const int before = pointPosition == 0 ? digitCount
                                                  : (pointPosition < 0 ? 0 : pointPosition);
            const float value = DigitsValue(digits, digitCount, before - digitCount);
            if (group == GroupState::Open) {
                if (!exponent) {
                    ++groupSize;
                    if (groupSize == 1) {
                        // The number before "(" is the repeat count. Without one
                        // the group is taken once.
                        repeatFromNumber = list.Count() > 0;
                        repeat = repeatFromNumber ? RoundedPlusTenth(list.Last()) : 1;
                    }
                    if (groupSize <= kMaxGroupValues) groupValues[groupSize - 1] = value * sign;
                } else {
                    if (groupSize >= 1 && groupSize <= kMaxGroupValues) {
                        groupValues[groupSize - 1] =
                            TimesPowerOfTen(groupValues[groupSize - 1], RoundedPlusTenth(value * sign));
                    }
                    exponent = false;
                }
            } else {
                if (!exponent) {
                    list.Append(value * sign);
                } else {
                    list.SetLast(TimesPowerOfTen(list.Last(), RoundedPlusTenth(value * sign)));
                    exponent = false;
                }
            }
            sign = 1.0f;
            digitCount = 0;
            pointPosition = 0;
        } else if (group == GroupState::Closed) {
            // Replace the repeat count by the repeated group.
            if (groupSize == 0 || repeatFromNumber) list.DropLast();
            list.AppendRepeated(groupValues, std::min(groupSize, kMaxGroupValues), repeat);
            group = GroupState::None;
            groupSize = 0;
            repeat = 1;
            repeatFromNumber = false;
        }

        switch (c) {
            case '-': sign = -1.0f; break;
            case '(': group = GroupState::Open; break;
            case ')': group = GroupState::Closed; break;
            case 'E':
            case 'e':
                if (list.Count() > 0) exponent = true;
                break;
            default: break;
        }
    }

    const std::int64_t written = std::min<std::int64_t>(list.HighWater(), std::max(length, 0));
    std::copy(list.Data(), list.Data() + written, destination);
    return static_cast<int>(std::clamp<std::int64_t>(list.Count(), 0, std::max(length, 0)));
}

}  // namespace zolk
