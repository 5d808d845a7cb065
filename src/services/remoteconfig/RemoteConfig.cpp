/*
 * Fills typed records from a bundled JSON asset and replaces them with remote values where a fetch
 * brings usable ones. Awake loads the defaults, copies them to the live fields and has
 * SdkBootstrap call Init, which starts the fetch. Update polls the service, and OnFetchCompleted
 * raises a flag that a coroutine waits for before it reads the records and tells the listeners.
 * The TIKKEL_REMOTE_RECORDS list drives the per-record steps, so a record added there goes through
 * all of them.
 */
#include "services/remoteconfig/RemoteConfig.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/system/FileSystem.h"
#include "engine/system/Format.h"
#include "engine/system/Log.h"
#include "framework/logging/FrameworkLog.h"
#include "services/remoteconfig/SdkBootstrap.h"

namespace tikkel {
namespace {

// gmtime_r fills the local tm instead of a shared static one. The epoch gives "1970-01-01 00:00:00
// UTC", 23 characters, which fits the buffer.
std::string UtcTime(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return text;
}

}  // namespace

// Drops carriage returns, so a Windows line end becomes a plain line feed. Absent or empty text
// gives nullopt, and SetDefaultsAndRead then leaves that record's field as it is.
std::optional<std::string> RemoteConfig::CorrectString(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::string corrected;
    corrected.reserve(text->size());
    for (const char c : *text)
        if (c != '\r') corrected += c;
    return corrected;
}

void RemoteConfig::Awake() {
    SingletonComponent<RemoteConfig>::Awake();
    // A duplicate stops here, so it loads no records and starts no fetch of its own.
    if (&Instance() != this) return;
    LoadDefaultRecords();
// Each live field starts as a copy of its DF twin, so it holds its default before a fetch ends, or
// if none succeeds.
#define TIKKEL_COPY_DEFAULT(Type, field) field = field##DF;
    TIKKEL_REMOTE_RECORDS(TIKKEL_COPY_DEFAULT)
#undef TIKKEL_COPY_DEFAULT
    service_ = std::make_unique<RemoteConfigService>(RemoteConfigSettings::Load());
    // The callback may outlive this component, so it holds a Ref and tests it. service_ has to
    // exist by now, because Init uses it without a check.
    SdkBootstrap::CheckAndTryInit([self = Ref<RemoteConfig>(this)] {
        if (self) self->Init();
    });
    StartRoutine(ApplyWhenFetched());
}

void RemoteConfig::LoadDefaultRecords() {
    const auto text = FileSystem::ReadAsset(kDefaultsAsset);
    // The last argument turns exceptions off: malformed text gives a discarded value, which fails
    // the is_object test just as a missing asset does.
    const auto all = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!all.is_object()) {
        Log::Error(std::string(kDefaultsAsset) + (text ? ": not a JSON object" : ": missing") +
                   "; the records start empty");
        return;
    }
// The type's name is the JSON key. A record that is missing or does not parse is logged, and the
// loop over the list goes on to the others.
#define TIKKEL_LOAD_DEFAULT(Type, field)                                              \
    if (const auto it = all.find(#Type); it == all.end()) {                           \
        Log::Error(std::string(kDefaultsAsset) + ": no record \"" #Type "\"");        \
    } else if (std::string error; !ParseRemoteRecord(it->dump(), field##DF, error)) { \
        Log::Error(std::string(kDefaultsAsset) + ": record \"" #Type "\": " + error); \
    }
    TIKKEL_REMOTE_RECORDS(TIKKEL_LOAD_DEFAULT)
#undef TIKKEL_LOAD_DEFAULT
}

// The check covers a duplicate, whose Awake returns before the service is made.
void RemoteConfig::Update() {
    if (service_) service_->Poll();
}

void RemoteConfig::Init() {
    service_->Fetch([self = Ref<RemoteConfig>(this)](RemoteConfigService::TaskOutcome outcome) {
        if (self) self->OnFetchCompleted(outcome);
    });
}

// The outcome picks only the first log line; the service's own status decides what follows. The
// flag goes up in every case, so a failed fetch does not leave ApplyWhenFetched waiting.
void RemoteConfig::OnFetchCompleted(RemoteConfigService::TaskOutcome outcome) {
    using Outcome = RemoteConfigService::TaskOutcome;
    using Status = RemoteConfigService::LastFetchStatus;
    FrameworkLog::Info(outcome == Outcome::Canceled  ? "Fetch canceled."
                       : outcome == Outcome::Faulted ? "Fetch encountered an error."
                                                     : "Fetch completed successfully!");
    switch (service_->lastFetchStatus()) {
        case Status::Success:
            // Has to come before the flag is raised, as the records are read just once after that.
            service_->Activate();
            FrameworkLog::Info(Format("Remote data loaded and ready (last fetch time {0}).",
                                      UtcTime(service_->lastFetchTime())));
            break;
        case Status::Failure:
            FrameworkLog::Info("Fetch failed for unknown reason");
            FrameworkLog::Warning(service_->lastError());
            break;
        case Status::Pending:
            FrameworkLog::Info("Latest Fetch call still pending.");
            break;
    }
    IsRemoteFetchCompleted = true;
}

Routine RemoteConfig::ApplyWhenFetched() {
    // Waits on a stored flag rather than an event, so a fetch that ends before the routine starts
    // is not missed.
    co_await WaitUntil{[this] { return IsRemoteFetchCompleted; }};
    SetDefaultsAndRead();
}

// The order counts: the service gets the defaults before its values are read, and
// IsRemoteDataApplied turns true only once the completion listeners have run.
void RemoteConfig::SetDefaultsAndRead() {
    Defaults defaults;
#define TIKKEL_DEFAULT_TEXT(Type, field) defaults[#Type] = RemoteRecordToJson(field##DF);
    TIKKEL_REMOTE_RECORDS(TIKKEL_DEFAULT_TEXT)
#undef TIKKEL_DEFAULT_TEXT
    for (const auto& listener : OnSetDefault) listener(defaults);
    service_->SetDefaults(defaults);
// Parses into a copy of the default and moves it over on success, so a bad remote text cannot
// leave the live field half changed. One record's failure does not keep the next from being read.
#define TIKKEL_READ_RECORD(Type, field)                                                                   \
    if (const auto text = CorrectString(service_->GetValue(#Type))) {                                     \
        FrameworkLog::Info(std::string(#Type ": ") + *text);                                              \
        Type record = field##DF;                                                                          \
        if (std::string error; ParseRemoteRecord(*text, record, error))                                   \
            field = std::move(record);                                                                    \
        else                                                                                              \
            FrameworkLog::Warning(std::string("remote record \"" #Type "\" kept its default: ") + error); \
    }
    TIKKEL_REMOTE_RECORDS(TIKKEL_READ_RECORD)
#undef TIKKEL_READ_RECORD
    for (const auto& listener : OnSetDataCompleted) listener();
    IsRemoteDataApplied = true;
}

}  // namespace tikkel
