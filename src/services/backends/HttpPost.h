#pragma once

#include <atomic>
#include <string>

#include "services/backends/HttpTransfer.h"

namespace tikkel {

// One blocking POST of `body` with a total time-out, for worker threads only; `cancel` aborts it
// within a fraction of a second. The answer's body is not kept.
HttpResult HttpPost(const std::string& url, const std::string& body, const std::string& contentType,
                    double timeoutSeconds, const std::atomic<bool>& cancel);

}  // namespace tikkel
