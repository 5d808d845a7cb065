#pragma once

namespace tikkel {

// The in-game ad SDK (ad boards placed in the world). The desktop build has no such network; it records
// that it was started and with which profile.
class InGameAdsSdk {
public:
    enum class AgeSegment { Unknown };
    enum class Gender { Unknown };
    struct UserProfile {
        AgeSegment age = AgeSegment::Unknown;
        Gender gender = Gender::Unknown;
    };

    static void Initialize(const UserProfile& profile);
    static bool IsInitialized() { return initialized_; }

private:
    static inline bool initialized_ = false;
};

}  // namespace tikkel
