#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "data/AbbrevationUtility.h"

namespace tikkel {
namespace {

using namespace AbbrevationUtility;

// Amounts are cut to one decimal, never rounded up, from 0 to the largest balance the save holds and the
// largest amount the counters take.
TEST(AbbrevationUtility, AmountsAreCutToOneDecimalWithTheirSuffix) {
    const struct {
        int64_t number;
        const char* shown;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1.0K"},
        {1234, "1.2K"},
        {1999, "1.9K"},
        {15000, "15.0K"},
        {999999, "999.9K"},
        {1000000, "1.0M"},
        {2500000, "2.5M"},
        {999999999, "999.9M"},
        {1000000000, "1.0B"},
        {std::numeric_limits<int32_t>::max(), "2.1B"},
        {std::numeric_limits<int64_t>::max(), "9223372036.8B"},
        {-1234, "-1.2K"},
        {-999, "-999"},
        {std::numeric_limits<int64_t>::min(), "-9223372036.8B"},
    };
    for (const auto& c : cases) EXPECT_EQ(AbbreviateNumber(c.number), c.shown) << c.number;
}

// Timers: minutes and seconds up to an hour, hours beyond; a negative time or one that is no number reads
// as 0 instead of a garbled clock.
TEST(AbbrevationUtility, TimesReadAsClocks) {
    const struct {
        double seconds;
        const char* hms;
        const char* automatic;
    } cases[] = {
        {0.0, "00:00:00", "00:00"},
        {0.9, "00:00:00", "00:00"},
        {59.0, "00:00:59", "00:59"},
        {61.5, "00:01:01", "01:01"},
        {3599.0, "00:59:59", "59:59"},
        {3600.0, "01:00:00", "60:00"},
        {3661.0, "01:01:01", "01:01:01"},
        {86400.0 * 3 + 5, "72:00:05", "72:00:05"},
        {std::numeric_limits<int32_t>::max(), "596523:14:07", "596523:14:07"},
        {-5.0, "00:00:00", "00:00"},
        {std::nan(""), "00:00:00", "00:00"},
        {-std::numeric_limits<double>::infinity(), "00:00:00", "00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AbbrevationTimeHMS(c.seconds), c.hms) << c.seconds;
        EXPECT_EQ(AbbrevationTimeAuto(c.seconds), c.automatic) << c.seconds;
    }
}

}  // namespace
}  // namespace tikkel
