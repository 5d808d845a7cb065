#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "services/remoteconfig/RemoteConfigSettings.h"
#include "services/remoteconfig/RemoteValues.h"

namespace tikkel {

// The desktop stand-in for the remote-configuration service: one GET of a JSON object whose members
// are record keys and whose values are the records' JSON texts (or the records themselves). The
// request runs on a worker thread; its end is reported on the main thread from Poll(). The values
// of the last good answer are kept in the data folder and serve until a newer answer arrives.
class RemoteConfigService {
public:
    enum class TaskOutcome { Completed, Faulted, Canceled };
    enum class LastFetchStatus { Success, Failure, Pending };
    using Values = RemoteValues;
    using FetchCallback = std::function<void(TaskOutcome)>;

    explicit RemoteConfigService(RemoteConfigSettings settings);
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    static constexpr const char* kCacheFile = "remote_config_cache.json";

    // Starts a fresh fetch; `done` runs from a later Poll(). A fetch already running is not restarted.
    void Fetch(FetchCallback done);
    // Hands a finished fetch to its callback; call once per frame on the main thread.
    void Poll();
    // Makes the last fetched values the ones GetValue serves, and keeps them for the next run.
    void Activate();
    void SetDefaults(Values defaults) { defaults_ = std::move(defaults); }

    // The active value of a key, else its default, else none.
    std::optional<std::string> GetValue(const std::string& key) const;
    LastFetchStatus lastFetchStatus() const { return status_; }
    std::chrono::system_clock::time_point lastFetchTime() const { return fetchTime_; }
    const std::string& lastError() const { return error_; }

private:
    struct Answer {
        bool ok = false;
        std::string error;
        Values values;
    };
    // Why no request can be made, if so.
    static std::optional<std::string> CannotFetch(const RemoteConfigSettings& settings);
    static Answer Request(const RemoteConfigSettings& settings, const std::atomic<bool>& cancel);
    void LoadCache();

    RemoteConfigSettings settings_;
    Values defaults_, active_, fetched_;
    LastFetchStatus status_ = LastFetchStatus::Pending;
    std::chrono::system_clock::time_point fetchTime_{};
    std::string error_;

    FetchCallback pending_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::mutex mutex_;
    std::optional<Answer> answer_;  // guarded by mutex_
};

}  // namespace tikkel
