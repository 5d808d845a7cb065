#pragma once

#include <string>

namespace tikkel {

// Where the remote records come from: "settings/RemoteConfigSettings.json" under assets, with the
// address overridable by TIKKEL_REMOTE_CONFIG_URL. No address means no fetch.
struct RemoteConfigSettings {
    std::string url;
    double timeoutSeconds = 5.0;

    static RemoteConfigSettings Load();
};

}  // namespace tikkel
