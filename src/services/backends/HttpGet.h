#pragma once

#include <atomic>
#include <string>

namespace tikkel {

struct HttpResult {
    bool ok = false;  // a 2xx answer arrived in time
    long status = 0;  // the HTTP status, 0 when none arrived
    std::string body;
    std::string error;  // why it failed, for the log
};

// One blocking GET with a total time-out, for worker threads only. The answer is cut off (and the
// request fails) past maxBytes; setting `cancel` aborts the transfer within a fraction of a second.
HttpResult HttpGet(const std::string& url, double timeoutSeconds, const std::atomic<bool>& cancel,
                   size_t maxBytes = 1 << 20);

}  // namespace tikkel
