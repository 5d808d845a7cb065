#pragma once

#include <functional>
#include <vector>

namespace tikkel {

// Starts the analytics SDK family once and tells everyone who asked when it is up. On the desktop
// the dependency check is immediate and succeeds; a device backend replaces it.
class SdkBootstrap {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
    using Callback = std::function<void()>;
    using DependencyCheck = std::function<void(std::function<void(DependencyStatus)> done)>;

    // The SDK's default app object exists.
    static bool HasInstance() { return hasInstance_; }
    // Runs `callback` now when the SDK is up; else queues it and, on the first call, starts the
    // dependency check. The queue runs once when the check ends, also after a failure (logged).
    static void CheckAndTryInit(Callback callback);

    static void SetDependencyCheck(DependencyCheck check);
    // Back to "not started" with the desktop check, for tests.
    static void Reset();

private:
    static void OnChecked(DependencyStatus status);

    static inline bool hasInstance_ = false;
    static inline bool checking_ = false;
    static inline std::vector<Callback> queue_;
    static inline DependencyCheck check_;
};

}  // namespace tikkel
