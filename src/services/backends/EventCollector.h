#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace tikkel {

struct EventCollectorSettings {
    std::string url;  // empty: no collector
    size_t batchSize = 20;
    double flushSeconds = 10.0;  // a smaller batch goes out after this long
    double retrySeconds = 30.0;  // wait after a failed batch
    double timeoutSeconds = 5.0;
    size_t maxPending = 5000;  // beyond this the oldest events are given up (the file keeps them)
};

// Posts event lines in batches (one JSON object per line) to a collector address from a worker
// thread. Post never waits on the network; a failed batch stays queued and is tried again later.
class EventCollector {
public:
    explicit EventCollector(EventCollectorSettings settings);
    ~EventCollector();
    EventCollector(const EventCollector&) = delete;
    EventCollector& operator=(const EventCollector&) = delete;

    void Post(std::string line);

    size_t Pending() const;
    size_t Delivered() const { return delivered_; }
    size_t FailedBatches() const { return failedBatches_; }

private:
    using Clock = std::chrono::steady_clock;
    void Run();

    const EventCollectorSettings settings_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> pending_;
    Clock::time_point retryAt_{};
    size_t droppedFromFront_ = 0;
    bool stop_ = false;
    std::atomic<bool> cancel_{false};
    std::atomic<size_t> delivered_{0};
    std::atomic<size_t> failedBatches_{0};
    std::thread worker_;
};

}  // namespace tikkel
