/*
 * Fetches a map of record texts over HTTP on a worker thread and serves it by key. Fetch leaves
 * its result in answer_, guarded by mutex_; Poll takes it from there on the main thread, sets the
 * status and runs the callback. A good result waits in fetched_ until Activate copies it to
 * active_ and writes the cache file, which the constructor loads at the next start. A finished
 * fetch alone therefore does not change what GetValue returns.
 */
#include "services/remoteconfig/RemoteConfigService.h"

#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/system/FileSystem.h"
#include "framework/logging/FrameworkLog.h"
#include "services/backends/HttpGet.h"

namespace tikkel {

RemoteConfigService::RemoteConfigService(RemoteConfigSettings settings) : settings_(std::move(settings)) {
    LoadCache();
}

RemoteConfigService::~RemoteConfigService() {
    // Raised before the join so that the running request can see it. The join must follow, because
    // the worker uses this object's members and destroying a joinable std::thread ends the
    // program.
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

void RemoteConfigService::LoadCache() {
    const auto text = FileSystem::ReadFile(FileSystem::DataDirectory() / kCacheFile);
    if (!text) return;
    std::string error;
    if (ParseRemoteValues(*text, active_, error)) return;
    // Kept out of the way, or the same bad answer would be read again at every start.
    const auto aside = FileSystem::MoveAside(FileSystem::DataDirectory() / kCacheFile);
    FrameworkLog::Warning(std::string(kCacheFile) + ": " + error + "; the defaults are used" +
                          (aside ? " and the file was kept as " + aside->filename().string() : ""));
}

std::optional<std::string> RemoteConfigService::CannotFetch(const RemoteConfigSettings& settings) {
    const char* offline = std::getenv("TIKKEL_OFFLINE");
    if (settings.url.empty()) return "no remote configuration address is set";
    if (offline && std::strcmp(offline, "1") == 0) return "no network";
    return std::nullopt;
}

RemoteConfigService::Answer RemoteConfigService::Request(const RemoteConfigSettings& settings,
                                                         const std::atomic<bool>& cancel) {
    Answer answer;
    HttpResult http = HttpGet(settings.url, settings.timeoutSeconds, cancel);
    if (!http.ok)
        answer.error = settings.url + ": " + http.error;
    else if (!ParseRemoteValues(http.body, answer.values, answer.error))
        answer.error = settings.url + ": " + answer.error;
    else
        answer.ok = true;
    return answer;
}

void RemoteConfigService::Fetch(FetchCallback done) {
    if (pending_) return;
    // A worker whose answer was already polled is still joinable, and assigning a new thread over
    // it would end the program.
    if (worker_.joinable()) worker_.join();
    pending_ = std::move(done);
    status_ = LastFetchStatus::Pending;
    // Without a way to the network the answer is known at once, and a headless run stays reproducible.
    if (auto reason = CannotFetch(settings_)) {
        // The refusal goes through answer_ like a real one, so the callback still runs from Poll
        // and not inside Fetch.
        std::lock_guard lock(mutex_);
        answer_ = Answer{false, std::move(*reason), {}};
        return;
    }
    worker_ = std::thread([this] {
        Answer answer = Request(settings_, cancel_);
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    });
}

void RemoteConfigService::Poll() {
    std::optional<Answer> answer;
    {
        // Only the swap is locked: the callback below may call Fetch, which can lock mutex_
        // itself.
        std::lock_guard lock(mutex_);
        answer.swap(answer_);
    }
    if (!answer) return;
    fetchTime_ = std::chrono::system_clock::now();
    error_ = answer->error;
    status_ = answer->ok ? LastFetchStatus::Success : LastFetchStatus::Failure;
    if (answer->ok) fetched_ = std::move(answer->values);
    // Emptied before the call, or a Fetch made inside the callback would see a pending one and
    // return.
    FetchCallback done = std::exchange(pending_, {});
    if (done) done(answer->ok ? TaskOutcome::Completed : TaskOutcome::Faulted);
}

void RemoteConfigService::Activate() {
    if (status_ != LastFetchStatus::Success) return;
    // Replaces the whole map: a key the new answer lacks falls back to its default, not to the
    // previous value.
    active_ = fetched_;
    nlohmann::json cache(active_);
    if (!FileSystem::WriteFileAtomic(FileSystem::DataDirectory() / kCacheFile,
                                     cache.dump(1, ' ', false, nlohmann::json::error_handler_t::replace)))
        FrameworkLog::Warning(std::string("could not keep the remote values in ") + kCacheFile);
}

std::optional<std::string> RemoteConfigService::GetValue(const std::string& key) const {
    if (const auto it = active_.find(key); it != active_.end()) return it->second;
    if (const auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

}  // namespace tikkel
