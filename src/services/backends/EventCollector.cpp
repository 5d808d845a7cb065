/*
 * Queues event lines under mutex_ and lets one worker thread, started by the constructor, send
 * them in batches. Run copies a batch out, posts it with the lock released and removes those lines
 * only after success, so a failed batch stays at the front and the order is kept. Destruction
 * stops the worker without sending what is still queued.
 */
#include "services/backends/EventCollector.h"

#include <algorithm>

#include "engine/system/Log.h"
#include "services/backends/HttpPost.h"

namespace tikkel {
namespace {

std::chrono::steady_clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds));
}

}  // namespace

EventCollector::EventCollector(EventCollectorSettings settings) : settings_(std::move(settings)) {
    worker_ = std::thread([this] { Run(); });
}

EventCollector::~EventCollector() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    // Run hands this flag to HttpPost. It is set before the join, which has to wait for a request
    // in progress to return.
    cancel_ = true;
    wake_.notify_all();
    worker_.join();
}

void EventCollector::Post(std::string line) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(line));
        if (pending_.size() > settings_.maxPending) {
            pending_.pop_front();
            ++droppedFromFront_;
        }
        if (pending_.size() < settings_.batchSize) return;
    }
    wake_.notify_all();
}

size_t EventCollector::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void EventCollector::Run() {
    // With a batchSize of 0 even an empty queue would count as a full batch and keep the loop
    // spinning, so 0 is taken as 1.
    const size_t batchSize = std::max<size_t>(settings_.batchSize, 1);
    std::unique_lock lock(mutex_);
    while (!stop_) {
        // A full batch goes as soon as a retry is allowed; a part batch waits for the flush time too.
        const Clock::time_point wakeAt =
            pending_.size() >= batchSize ? retryAt_
                                         : std::max(retryAt_, Clock::now() + Seconds(settings_.flushSeconds));
        wake_.wait_until(lock, wakeAt,
                         [&] { return stop_ || (pending_.size() >= batchSize && Clock::now() >= retryAt_); });
        if (stop_) break;
        if (pending_.empty() || Clock::now() < retryAt_) continue;

        const size_t count = std::min(batchSize, pending_.size());
        std::string body;
        for (size_t i = 0; i < count; ++i) body += pending_[i] + '\n';
        // From here it counts the lines Post gives up during the request. With 20 sent and 3 given
        // up, 17 are left to erase; with 25 given up the whole batch has already gone and none are
        // erased.
        droppedFromFront_ = 0;
        lock.unlock();
        const HttpResult result =
            HttpPost(settings_.url, body, "application/x-ndjson", settings_.timeoutSeconds, cancel_);
        lock.lock();
        if (result.ok) {
            // Lines given up for room while the batch was out were lines of the batch.
            const size_t sentLeft = count - std::min(count, droppedFromFront_);
            pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(sentLeft));
            delivered_ += count;
        } else {
            ++failedBatches_;
            retryAt_ = Clock::now() + Seconds(settings_.retrySeconds);
            if (!stop_)
                Log::Warning("Analytics collector " + settings_.url + ": " + result.error +
                             "; retrying later");
        }
    }
}

}  // namespace tikkel
