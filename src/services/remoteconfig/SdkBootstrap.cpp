/*
 * Runs a dependency check and holds callers' callbacks until it ends. Calls made during the check
 * only join the queue; OnChecked then empties it. A failed check leaves hasInstance_ false, so the
 * next call starts another check.
 */
#include "services/remoteconfig/SdkBootstrap.h"

#include <string>
#include <utility>

#include "framework/logging/FrameworkLog.h"

namespace tikkel {
namespace {

const char* StatusName(SdkBootstrap::DependencyStatus status) {
    switch (status) {
        case SdkBootstrap::DependencyStatus::Available:
            return "Available";
        case SdkBootstrap::DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case SdkBootstrap::DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case SdkBootstrap::DependencyStatus::UnavailableOther:
            break;
    }
    return "UnavailableOther";
}

}  // namespace

void SdkBootstrap::CheckAndTryInit(Callback callback) {
    if (hasInstance_) {
        callback();
        return;
    }
    queue_.push_back(std::move(callback));
    if (checking_) return;
    // Set before the check starts, because the check may call OnChecked before it returns, and
    // that clears the flag.
    checking_ = true;
    if (check_)
        check_(&OnChecked);
    else
        OnChecked(DependencyStatus::Available);
}

void SdkBootstrap::OnChecked(DependencyStatus status) {
    checking_ = false;
    if (status == DependencyStatus::Available)
        hasInstance_ = true;
    else
        FrameworkLog::Error(std::string("Could not resolve all SDK dependencies: ") + StatusName(status));
    // The queue is emptied first: after a failure a callback may call CheckAndTryInit again, which
    // would otherwise grow the vector being walked.
    for (Callback& callback : std::exchange(queue_, {})) callback();
}

void SdkBootstrap::SetDependencyCheck(DependencyCheck check) {
    check_ = std::move(check);
}

void SdkBootstrap::Reset() {
    hasInstance_ = checking_ = false;
    queue_.clear();
    check_ = nullptr;
}

}  // namespace tikkel
