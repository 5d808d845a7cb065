/*
 * Checks how the event journal hands its events to an HTTP collector while writing each one to a
 * local file. A small server on the loopback address plays the collector and can refuse or hold
 * its answers. Sending happens on another thread, so the tests record events, wait with Eventually
 * for a counter or a request, and then compare the posted bodies with the file's lines. Together
 * they show that the file gets its events whatever the collector does.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>

#include "services/backends/EventJournal.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedDataDir.h"

namespace tikkel {
namespace {

// A local collector: records every POST /events body and answers with the status the test sets,
// optionally holding each answer until the test lets it go.
class CollectorServer {
public:
    CollectorServer() {
        // Runs on a server thread, so everything it shares with the test is guarded by the mutex.
        // The body is stored before the wait, which lets a test see that a request has arrived
        // while its answer is still held. Waiting gives the mutex up, so Bodies and Release can go
        // on meanwhile.
        server_.Post("/events", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            bodies_.push_back(request.body);
            released_.wait(lock, [this] { return !hold_; });
            response.status = statuses_.empty() ? 200 : statuses_.front();
            if (!statuses_.empty()) statuses_.erase(statuses_.begin());
            changed_.notify_all();
        });
        // The port is bound before the thread starts, so url() is right as soon as the constructor
        // returns; the loop below waits until the server really listens.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~CollectorServer() {
        // Held answers are let go first, since a handler still waiting would keep the server from
        // stopping and the join from returning.
        Release();
        server_.stop();
        thread_.join();
    }
    // The statuses of the next answers, in order; 200 after them.
    void AnswerWith(std::vector<int> statuses) {
        std::lock_guard lock(mutex_);
        statuses_ = std::move(statuses);
    }
    void Hold() {
        std::lock_guard lock(mutex_);
        hold_ = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            hold_ = false;
        }
        // Notifies after the lock is dropped, so a woken handler can take the mutex at once.
        released_.notify_all();
    }
    std::vector<std::string> Bodies() {
        std::lock_guard lock(mutex_);
        return bodies_;
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/events"; }
    int port() const { return port_; }

private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_, changed_;
    std::vector<std::string> bodies_;
    std::vector<int> statuses_;
    bool hold_ = false;
    int port_ = 0;
};

// Waits for work on the collector's thread; gives up after ten seconds.
template <class Predicate>
bool Eventually(Predicate predicate) {
    // The steady clock is not moved by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A loopback port that was free a moment ago and that nothing listens on.
int UnusedPort() {
    // The address asks for port 0, which makes the system pick a free one; getsockname then reads
    // it back. Closing the socket leaves the port without a listener.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // The newline at the end of the text does not produce an empty last line, so the count equals
    // the number of events.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class EventCollectorTest : public ::testing::Test {
protected:
    // A long flush time keeps part batches back, so only full batches go.
    EventCollectorSettings Settings(std::string url, double flushSeconds = 60.0) {
        EventCollectorSettings settings;
        settings.url = std::move(url);
        // Batches of three keep the counts small. The flush time of 60 s is far beyond the ten
        // seconds Eventually waits, and the short retry time lets repeated attempts happen
        // quickly.
        settings.batchSize = 3;
        settings.flushSeconds = flushSeconds;
        settings.retrySeconds = 0.1;
        settings.timeoutSeconds = 2.0;
        return settings;
    }
    void Record(EventJournal& journal, int count) {
        // Each event carries its own index, so different events in one run give different lines.
        for (int i = 0; i < count; ++i) journal.Record("coin_earn", {{"value", std::to_string(i)}});
    }
    std::vector<std::string> FileLines() { return SplitLines(dir.Read("events.jsonl").value_or("")); }

    test::LogCapture log;
    test::ScopedDataDir dir;
    CollectorServer server;
};

TEST_F(EventCollectorTest, AFullBatchGoesAtOnceAndAPartBatchAfterTheFlushTime) {
    {
        EventJournal journal(dir / "events.jsonl", Settings(server.url()));
        // Four events make one full batch of three and leave one pending, which the long flush
        // time holds back.
        Record(journal, 4);
        ASSERT_TRUE(Eventually([&] { return journal.collector()->Delivered() == 3; }));
        EXPECT_EQ(journal.collector()->Pending(), 1u);
        const auto bodies = server.Bodies();
        ASSERT_EQ(bodies.size(), 1u);
        const auto lines = FileLines();
        // The body holds the very lines of the file, in the same order.
        EXPECT_EQ(SplitLines(bodies[0]), std::vector<std::string>(lines.begin(), lines.begin() + 3));
    }
    // A single event never fills a batch, so only the flush time of 0.05 s can send it. The server
    // still has the first batch in its list, which is why the last body is compared.
    EventJournal journal(dir / "more.jsonl", Settings(server.url(), 0.05));
    journal.Record("app_back", {});
    ASSERT_TRUE(Eventually([&] { return journal.collector()->Delivered() == 1; }));
    EXPECT_EQ(SplitLines(server.Bodies().back()), SplitLines(*dir.Read("more.jsonl")));
}

TEST_F(EventCollectorTest, NoCollectorAddressMeansNoCollector) {
    EventJournal journal(dir / "events.jsonl", EventCollectorSettings{});
    Record(journal, 2);
    // Default settings create no collector at all, so code that uses the pointer has to expect
    // null.
    EXPECT_EQ(journal.collector(), nullptr);
    EXPECT_EQ(FileLines().size(), 2u);
}

// Nothing listens at the address: every event still reaches the file, and the collector keeps them.
TEST_F(EventCollectorTest, ADeadCollectorLosesNothingFromTheFile) {
    const int freePort = UnusedPort();
    EventJournal journal(dir / "events.jsonl",
                         Settings("http://127.0.0.1:" + std::to_string(freePort) + "/events"));
    Record(journal, 5);
    EXPECT_EQ(FileLines().size(), 5u);
    // At least two failures prove a retry; the number keeps growing while the test runs, so it is
    // not compared exactly.
    ASSERT_TRUE(Eventually([&] { return journal.collector()->FailedBatches() >= 2; }))
        << "it tries again later";
    // A failed batch stays in the queue: its three events and the two after it are all still
    // pending.
    EXPECT_EQ(journal.collector()->Pending(), 5u);
    EXPECT_EQ(journal.collector()->Delivered(), 0u);
}

TEST_F(EventCollectorTest, ARefusedBatchIsSentAgainLater) {
    // Two refusals and then the default 200 make three requests for one batch. Its events count as
    // delivered once, after the third.
    server.AnswerWith({500, 503});
    EventJournal journal(dir / "events.jsonl", Settings(server.url()));
    Record(journal, 3);
    ASSERT_TRUE(Eventually([&] { return journal.collector()->Delivered() == 3; }));
    EXPECT_EQ(journal.collector()->FailedBatches(), 2u);
    const auto bodies = server.Bodies();
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0], bodies[2]) << "the same batch, not a later one";
    EXPECT_EQ(SplitLines(bodies[2]), FileLines());
}

// The collector answers only when the test lets it: recording goes on meanwhile.
TEST_F(EventCollectorTest, ACollectorThatHangsNeverHoldsUpRecording) {
    server.Hold();
    EventJournal journal(dir / "events.jsonl", Settings(server.url()));
    Record(journal, 3);
    // Waits until the request has reached the server, so the collector is certain to be waiting
    // for an answer when the next 30 events are recorded.
    ASSERT_TRUE(Eventually([&] { return server.Bodies().size() == 1; }));
    Record(journal, 30);
    EXPECT_EQ(FileLines().size(), 33u);
    EXPECT_EQ(journal.collector()->Delivered(), 0u);
    server.Release();
    // 33 events are eleven full batches of three, so none is left to wait for the flush time.
    ASSERT_TRUE(Eventually([&] { return journal.collector()->Delivered() == 33; }));
}

}  // namespace
}  // namespace tikkel
