#pragma once

namespace tikkel {

// How the desktop's own house ads behave: "settings/HouseAdsSettings.json" under assets. The failure
// switches can be overridden with TIKKEL_HOUSE_ADS_FAIL = "load", "show", "both" or "none", so a
// player or a test can watch the game cope with an ad that never comes.
struct HouseAdsSettings {
    double loadSeconds = 1.0;       // real time a video takes to load
    double countdownSeconds = 5.0;  // real time the card must stay up to earn its reward
    bool failLoad = false;          // every load fails
    bool failShow = false;          // a loaded video fails to show

    // A malformed file or member is reported and the defaults kept.
    static HouseAdsSettings Load();
};

}  // namespace tikkel
