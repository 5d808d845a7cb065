#pragma once

#include <atomic>
#include <string>

#include "services/backends/HttpTransfer.h"

namespace tikkel {

// One blocking GET with a total time-out, for worker threads only. The answer is cut off (and the
// request fails) past maxBytes; setting `cancel` aborts the transfer within a fraction of a second.
HttpResult HttpGet(const std::string& url, double timeoutSeconds, const std::atomic<bool>& cancel,
                   size_t maxBytes = 1 << 20);

}  // namespace tikkel
