#pragma once

#include <atomic>
#include <optional>
#include <string>

namespace tikkel {

struct HttpResult {
    bool ok = false;  // a 2xx answer arrived in time
    long status = 0;  // the HTTP status, 0 when none arrived
    std::string body;
    std::string error;  // why it failed, for the log
};

// One request as libcurl makes it for every caller, with the same options and the same error texts.
struct HttpRequest {
    std::string url;
    double timeoutSeconds = 5.0;                // for the whole transfer, connection included
    const std::atomic<bool>* cancel = nullptr;  // setting it aborts within a fraction of a second
    size_t maxBytes = 1 << 20;                  // a longer answer fails the request; 0 keeps no answer at all
    std::optional<std::string> body;            // a POST of it when set, else a GET
    std::string contentType;
};

// Blocking: for worker threads only.
HttpResult PerformHttp(const HttpRequest& request);

}  // namespace tikkel
