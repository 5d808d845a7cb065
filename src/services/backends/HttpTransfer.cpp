/*
 * Runs one HTTP request on its own curl handle and turns the outcome into an HttpResult. While
 * curl_easy_perform blocks, curl calls Receive with the answer's bytes and Progress at intervals;
 * both find the request through one Transfer on the stack. Afterwards the first cause that applies
 * becomes the error text.
 */
#include "services/backends/HttpTransfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace tikkel {
namespace {

struct Transfer {
    const HttpRequest* request;
    std::string* body;
    bool tooBig = false;
};

size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->request->maxBytes == 0) return bytes;  // nobody reads the answer
    // Tested before the append, so the body never outgrows the limit: with maxBytes 10 and 8 bytes
    // held, 2 more fit and 3 more abort.
    if (transfer->body->size() + bytes > transfer->request->maxBytes) {
        transfer->tooBig = true;
        return 0;  // aborts the transfer
    }
    transfer->body->append(data, bytes);
    return bytes;
}

// A non-zero return makes curl abort; a null cancel lets the transfer run on.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const std::atomic<bool>* cancel = static_cast<Transfer*>(user)->request->cancel;
    return cancel && cancel->load() ? 1 : 0;
}

// Several workers may make their first request together: one runs the global set-up while the
// others wait for it.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpResult PerformHttp(const HttpRequest& request) {
    InitCurlOnce();
    HttpResult result;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        result.error = "could not start a request";
        return result;
    }
    const std::string header = "Content-Type: " + request.contentType;
    // Curl keeps this pointer, so the list has to outlive curl_easy_perform.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        request.body ? curl_slist_append(nullptr, header.c_str()) : nullptr, &curl_slist_free_all);
    Transfer transfer{&request, &result.body};
    const long timeoutMs = static_cast<long>(request.timeoutSeconds * 1000.0);
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    // Keeps curl from using signals for its time-outs, which does not suit a program with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    // Curl leaves the progress callback off by default; without this line a cancel would not stop
    // a running transfer.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    if (request.body) {
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
        // Curl does not copy the body, which the request keeps alive during the call. The explicit
        // size lets it contain zero bytes.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body->data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    }
    const CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
    // The order matters: a cancel or an overlong answer also makes curl return an error code,
    // whose general text would hide the real cause.
    if (request.cancel && request.cancel->load())
        result.error = "the request was cancelled";
    else if (transfer.tooBig)
        result.error = "the answer is longer than " + std::to_string(request.maxBytes) + " bytes";
    else if (code != CURLE_OK)
        result.error = curl_easy_strerror(code);
    else if (result.status < 200 || result.status >= 300)
        result.error = "HTTP status " + std::to_string(result.status);
    else
        result.ok = true;
    if (!result.ok) result.body.clear();
    return result;
}

}  // namespace tikkel
