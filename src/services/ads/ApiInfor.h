#pragma once

namespace tikkel {

// The ad switches record (its remote form replaces the built-in one once fetched).
struct ApiInfor {
    bool UseGDPR = false;
    bool IsUseBanner = false;
    int InterstitialInterval = 60;
    float TimeLoading = 1.0f;  // seconds of the loading overlay before a full-screen ad
};

}  // namespace tikkel
