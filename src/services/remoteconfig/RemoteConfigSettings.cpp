#include "services/remoteconfig/RemoteConfigSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"

namespace tikkel {

RemoteConfigSettings RemoteConfigSettings::Load() {
    constexpr const char* kFile = "settings/RemoteConfigSettings.json";
    RemoteConfigSettings settings;
    if (const auto text = FileSystem::ReadAsset(kFile)) {
        const auto j = nlohmann::json::parse(*text, nullptr, false);
        const auto url = j.is_object() ? j.find("url") : j.end();
        const auto timeout = j.is_object() ? j.find("timeoutSeconds") : j.end();
        if (!j.is_object() || (url != j.end() && !url->is_string()) ||
            (timeout != j.end() && !timeout->is_number()))
            Log::Error(std::string(kFile) + ": expected {\"url\": text, \"timeoutSeconds\": number}");
        else {
            if (url != j.end()) settings.url = url->get<std::string>();
            if (timeout != j.end() && timeout->get<double>() > 0.0)
                settings.timeoutSeconds = timeout->get<double>();
        }
    }
    if (const char* url = std::getenv("TIKKEL_REMOTE_CONFIG_URL")) settings.url = url;
    return settings;
}

}  // namespace tikkel
