/*
 * Packs its arguments into a request without a body, which PerformHttp sends as a GET while the
 * calling thread waits.
 */
#include "services/backends/HttpGet.h"

namespace tikkel {

HttpResult HttpGet(const std::string& url, double timeoutSeconds, const std::atomic<bool>& cancel,
                   size_t maxBytes) {
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = timeoutSeconds;
    request.cancel = &cancel;
    request.maxBytes = maxBytes;
    return PerformHttp(request);
}

}  // namespace tikkel
