#pragma once

#include <cstdint>

namespace tikkel {

// The seconds of extra time a night can get, from the remote records, or from their built-in defaults
// when the remote ones could not be read. Without the remote records (a bare match) the records' own
// zero.

// What the more-time booster adds to the night's total.
int32_t MoreTimeBoosterSeconds();
// The time left after more time is bought on a time-out.
int32_t MoreTimeLoseSeconds();

}  // namespace tikkel
