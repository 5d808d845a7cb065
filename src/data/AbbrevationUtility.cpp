#include "data/AbbrevationUtility.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace tikkel::AbbrevationUtility {
namespace {

struct Split {
    int64_t h, m, s;
};

// Whole hours, minutes and seconds of a time; a time that cannot be one is 0, a huge one stops at the
// largest the counters hold.
Split SplitTime(double time) {
    constexpr double kMax = 9.0e15;  // far past any timer, still exact in a double
    if (!(time > 0.0)) time = 0.0;
    if (time > kMax) time = kMax;
    const auto whole = static_cast<int64_t>(std::floor(time));
    return {whole / 3600, whole % 3600 / 60, whole % 60};
}

std::string TwoDigits(int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

}  // namespace

std::string AbbreviateNumber(int64_t number) {
    static constexpr std::array<std::pair<uint64_t, char>, 3> kSuffixes{
        {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}}};
    // The magnitude in unsigned arithmetic, so the most negative number has one too.
    const uint64_t magnitude = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    const std::string sign = number < 0 ? "-" : "";
    for (const auto& [k, suffix] : kSuffixes)
        if (magnitude >= k)
            return sign + std::to_string(magnitude / k) + "." + std::to_string(magnitude % k / (k / 10)) +
                   suffix;
    return sign + std::to_string(magnitude);
}

std::string AbbrevationTimeHMS(double time) {
    const Split t = SplitTime(time);
    return TwoDigits(t.h) + ":" + TwoDigits(t.m) + ":" + TwoDigits(t.s);
}

std::string AbbrevationTimeAuto(double time) {
    const Split t = SplitTime(time);
    if (time <= 3600.0 || !(time > 0.0)) return TwoDigits(t.h * 60 + t.m) + ":" + TwoDigits(t.s);
    return AbbrevationTimeHMS(time);
}

}  // namespace tikkel::AbbrevationUtility
