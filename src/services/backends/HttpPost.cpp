/*
 * Fills a request whose body is set, which makes PerformHttp send a POST even when that text is
 * empty.
 */
#include "services/backends/HttpPost.h"

namespace tikkel {

HttpResult HttpPost(const std::string& url, const std::string& body, const std::string& contentType,
                    double timeoutSeconds, const std::atomic<bool>& cancel) {
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = timeoutSeconds;
    request.cancel = &cancel;
    // With 0, Receive accepts the answer's bytes and drops them.
    request.maxBytes = 0;
    request.body = body;
    request.contentType = contentType;
    return PerformHttp(request);
}

}  // namespace tikkel
