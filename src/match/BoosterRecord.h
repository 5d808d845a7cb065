#pragma once

#include <cstdint>

namespace tikkel {

// Seconds the more-time booster adds to a night: the remote booster record, or its built-in default
// when the remote one could not be read. Without the remote records (a bare match) the record's own
// zero.
int32_t MoreTimeBoosterSeconds();

}  // namespace tikkel
