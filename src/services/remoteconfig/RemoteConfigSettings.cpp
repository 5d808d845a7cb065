/*
 * Builds the fetch settings in three layers: built-in values, then the settings file, then the
 * environment's address, each over the one before.
 */
#include "services/remoteconfig/RemoteConfigSettings.h"

#include <cstdlib>
#include <string_view>

#include "services/settings/SettingsFile.h"

namespace tikkel {

RemoteConfigSettings RemoteConfigSettings::Load() {
    constexpr std::string_view kShape = "expected {\"url\": text, \"timeoutSeconds\": number}";
    RemoteConfigSettings settings;
    // Taken whole or not at all: one member of the wrong kind voids the other too.
    if (const auto file = SettingsFile::Open("settings/RemoteConfigSettings.json", kShape)) {
        if (!file->Fits("url", SettingsFile::Kind::Text) ||
            !file->Fits("timeoutSeconds", SettingsFile::Kind::Number)) {
            file->Complain(kShape);
        } else {
            file->Read("url", settings.url);
            double timeout = 0.0;
            file->Read("timeoutSeconds", timeout);
            // Zero or a negative number, like a missing member, leaves the built-in 5 seconds.
            if (timeout > 0.0) settings.timeoutSeconds = timeout;
        }
    }
    // Applied last, so it wins even over a refused file.
    if (const char* url = std::getenv("TIKKEL_REMOTE_CONFIG_URL")) settings.url = url;
    return settings;
}

}  // namespace tikkel
