#pragma once

#include <cstdint>
#include <string>

namespace tikkel {

// The compact forms counters and timers show.
namespace AbbrevationUtility {

// 999 → "999", 1234 → "1.2K", 2500000 → "2.5M", 2147483647 → "2.1B": cut, never rounded up. A negative
// amount keeps its sign in front of the same form ("-1.2K").
std::string AbbreviateNumber(int64_t number);
// Seconds as "hh:mm:ss" (hours past 99 take more digits).
std::string AbbrevationTimeHMS(double time);
// Seconds as "mm:ss" up to an hour (3600 s reads "60:00"), "hh:mm:ss" beyond. A negative time or one
// that is not a number reads as 0.
std::string AbbrevationTimeAuto(double time);

}  // namespace AbbrevationUtility

}  // namespace tikkel
