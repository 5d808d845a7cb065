/*
 * Judges from the local network interfaces alone, sending nothing, so true means a link is there,
 * not that any server answers.
 */
#include "engine/system/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <string_view>

#include "engine/system/AppIdentity.h"

namespace tikkel {

bool NetworkReachability::IsReachable() {
    if (const char* offline = AppIdentity::Environment("OFFLINE");
        offline && std::string_view(offline) == "1")
        return false;
    ifaddrs* list = nullptr;
    // A failed listing counts as offline.
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    // One running interface besides loopback is enough.
    for (const ifaddrs* it = list; it && !up; it = it->ifa_next)
        up = (it->ifa_flags & IFF_UP) && (it->ifa_flags & IFF_RUNNING) && !(it->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
}

}  // namespace tikkel
