/*
 * Sets a process-wide started flag and logs it; repeat calls return without logging.
 */
#include "services/ads/InGameAdsSdk.h"

#include "engine/system/Log.h"

namespace tikkel {

void InGameAdsSdk::Initialize(const UserProfile&) {
    if (initialized_) return;
    initialized_ = true;
    Log::Info("In-game ads started with an anonymous profile");
}

}  // namespace tikkel
