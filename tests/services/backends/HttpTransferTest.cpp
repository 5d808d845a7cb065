/*
 * Sends real requests with HttpGet and HttpPost to a small server on the loopback address and
 * compares how they end. The server answers from its own threads, with the status, delay and body
 * the test has set, and keeps what was posted for the test to read. A table puts both calls behind
 * one signature, so each failing case runs through both and their error texts can be compared. The
 * last test covers the successful answers and the size limit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "services/backends/HttpGet.h"
#include "services/backends/HttpPost.h"

namespace tikkel {
namespace {

// A local server whose one address answers GET and POST alike: the status and body the test sets,
// after an optional delay; it keeps the last body posted.
class EchoServer {
public:
    // Binding comes before the thread starts, so the port is known to url(), and the wait at the
    // end keeps a first request from arriving before the server runs.
    EchoServer() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            // The wait comes before anything is recorded or answered, so a client with a shorter
            // timeout gives up first.
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
            if (request.method == "POST") {
                posted = request.body;
                postedType = request.get_header_value("Content-Type");
            }
            response.status = status.load();
            response.set_content(body, "text/plain");
        };
        server_.Get("/x", answer);
        server_.Post("/x", answer);
        // The system picks a free port, so servers running side by side do not collide.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~EchoServer() {
        // Stopping makes the listening call return; without it the join would wait forever.
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/x"; }

    // Atomic because the test sets it while the server's threads read it.
    std::atomic<int> status = 200;
    std::atomic<int> delayMs = 0;
    std::string body = "answer";
    std::string posted, postedType;

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

using Request =
    std::function<HttpResult(const std::string& url, double timeout, const std::atomic<bool>& cancel)>;

// The body and content type of the POST are fixed here, which leaves the two calls with the same
// parameters.
const struct Method {
    const char* name;
    Request send;
} kMethods[] = {
    {"GET", [](const std::string& url, double timeout,
               const std::atomic<bool>& cancel) { return HttpGet(url, timeout, cancel); }},
    {"POST",
     [](const std::string& url, double timeout, const std::atomic<bool>& cancel) {
         return HttpPost(url, "a\nb\n", "application/x-ndjson", timeout, cancel);
     }},
};

// GET and POST go through one transfer: every way a request can fail reads the same for both (the
// library's own words where it names the fault, which vary with its version, else ours).
TEST(HttpTransferTest, GetAndPostFailAlikeWithTheSameTexts) {
    EchoServer server;
    // The second flag is set before the request starts, so that case must end as cancelled
    // although its 600 ms delay fits its 5 second timeout.
    const std::atomic<bool> go{false}, cancelled{true};
    // An empty error means the wording is left open: some text must be there, and it must be the
    // same for both methods. The slow case sets a 600 ms delay against a 0.2 second timeout.
    const struct {
        const char* what;
        int status;
        int delayMs;
        std::string url;
        const std::atomic<bool>* cancel;
        double timeout;
        std::string error;
    } cases[] = {
        {"not found", 404, 0, server.url(), &go, 5.0, "HTTP status 404"},
        {"server error", 503, 0, server.url(), &go, 5.0, "HTTP status 503"},
        {"nobody listening", 200, 0, "http://127.0.0.1:1/x", &go, 5.0, ""},
        {"too slow", 200, 600, server.url(), &go, 0.2, ""},
        {"not http", 200, 0, "file:///etc/hostname", &go, 5.0, ""},
        {"cancelled", 200, 600, server.url(), &cancelled, 5.0, "the request was cancelled"},
    };
    for (const auto& c : cases) {
        std::string errors[2];
        for (int m = 0; m < 2; ++m) {
            server.status = c.status;
            server.delayMs = c.delayMs;
            const HttpResult result = kMethods[m].send(c.url, c.timeout, *c.cancel);
            EXPECT_FALSE(result.ok) << kMethods[m].name << " " << c.what;
            // The server sends "answer" with the 404 and the 503 too, but a failed result must not
            // carry it.
            EXPECT_EQ(result.body, "") << kMethods[m].name << " " << c.what;
            EXPECT_FALSE(result.error.empty()) << kMethods[m].name << " " << c.what;
            if (!c.error.empty()) {
                EXPECT_EQ(result.error, c.error) << kMethods[m].name << " " << c.what;
            }
            errors[m] = result.error;
        }
        // For the cases with no fixed text this is the check that ties the two methods together.
        EXPECT_EQ(errors[0], errors[1]) << c.what;
    }
}

TEST(HttpTransferTest, AGetKeepsItsAnswerUpToItsLimitAndAPostSendsItsBody) {
    EchoServer server;
    const std::atomic<bool> go{false};
    const HttpResult got = HttpGet(server.url(), 5.0, go);
    EXPECT_TRUE(got.ok) << got.error;
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "answer");
    // "answer" has six bytes, so a limit of 3 fails the request instead of handing back a
    // shortened body.
    const HttpResult cut = HttpGet(server.url(), 5.0, go, 3);
    EXPECT_FALSE(cut.ok);
    EXPECT_EQ(cut.error, "the answer is longer than 3 bytes");

    const HttpResult posted = HttpPost(server.url(), "a\nb\n", "application/x-ndjson", 5.0, go);
    EXPECT_TRUE(posted.ok) << posted.error;
    EXPECT_EQ(server.posted, "a\nb\n");
    EXPECT_EQ(server.postedType, "application/x-ndjson");
    // The server did send "answer" here as well; the result leaves it out.
    EXPECT_EQ(posted.body, "") << "nobody reads a post's answer";
}

}  // namespace
}  // namespace tikkel
