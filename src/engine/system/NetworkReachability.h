#pragma once

namespace tikkel {

// Whether the machine can reach a network at all, as the platform reports it: false only when no network
// interface other than loopback is up. TIKKEL_OFFLINE=1 reports no network, for tests.
class NetworkReachability {
public:
    static bool IsReachable();
};

}  // namespace tikkel
