/*
 * Builds the review flow from two lambdas without state: request answers whether the network is
 * reachable, and launch does nothing when no ToastMgr exists.
 */
#include "services/backends/DesktopReviewFlow.h"

#include "engine/system/NetworkReachability.h"
#include "framework/ui/ToastMgr.h"

namespace tikkel {

API::ReviewFlow DesktopReviewFlow() {
    return {.request = [] { return NetworkReachability::IsReachable(); },
            .launch =
                [] {
                    if (ToastMgr::Exists())
                        ToastMgr::Instance().Show("Enjoying Tikkel Nights? Thanks for playing!");
                }};
}

}  // namespace tikkel
