#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/singletons/SingletonComponent.h"
#include "services/remoteconfig/RemoteConfigService.h"
#include "services/remoteconfig/RemoteRecords.h"

namespace tikkel {

// The meta-game's tuning records: a built-in default copy of each (from assets) and a live copy that
// the fetched record replaces once, at start. Readers take the live record and fall back to the
// default when it is missing: RemoteConfig::Read(live, df).
class RemoteConfig : public SingletonComponent<RemoteConfig> {
public:
    using Defaults = std::map<std::string, std::string>;
    static constexpr const char* kDefaultsAsset = "remote/RemoteDefaults.json";

#define TIKKEL_RECORD_FIELDS(Type, field) \
    std::optional<Type> field;            \
    Type field##DF;
    TIKKEL_REMOTE_RECORDS(TIKKEL_RECORD_FIELDS)
#undef TIKKEL_RECORD_FIELDS

    bool IsRemoteFetchCompleted = false;
    bool IsRemoteDataApplied = false;

    // Raised with the defaults (key → JSON text) before they go to the service; listeners may add keys.
    static inline std::vector<std::function<void(Defaults&)>> OnSetDefault;
    // Raised once every record has been read.
    static inline std::vector<std::function<void()>> OnSetDataCompleted;

    template <class Record>
    static const Record& Read(const std::optional<Record>& live, const Record& df) {
        return live ? *live : df;
    }
    // The record of that type as readers see it: live, else the default; without the service (a screen
    // shown on its own) a record of built-in zeros.
    template <class Record>
    static Record Current();
    // An empty text is none; any other loses its carriage returns.
    static std::optional<std::string> CorrectString(const std::optional<std::string>& text);

    RemoteConfigService& Service() {
        return *service_;
    }

    void Awake() override;
    void Update() override;

private:
    void LoadDefaultRecords();
    void Init();
    void OnFetchCompleted(RemoteConfigService::TaskOutcome outcome);
    Routine ApplyWhenFetched();
    void SetDefaultsAndRead();

    std::unique_ptr<RemoteConfigService> service_;
};

#define TIKKEL_RECORD_CURRENT(Type, field)                                       \
    template <>                                                                  \
    inline Type RemoteConfig::Current<Type>() {                                  \
        return Exists() ? Read(Instance().field, Instance().field##DF) : Type{}; \
    }
TIKKEL_REMOTE_RECORDS(TIKKEL_RECORD_CURRENT)
#undef TIKKEL_RECORD_CURRENT

}  // namespace tikkel
