/*
 * Walks the machine's interface list and stops at the first one that is up, running, not loopback
 * and holds an IPv4 or IPv6 address; a failed listing counts as offline.
 */
#include "engine/services/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {

bool SystemReachability::online() const {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool found = false;
    for (const ifaddrs* i = list; i != nullptr && !found; i = i->ifa_next) {
        // An interface without an address is listed with a null ifa_addr.
        if (i->ifa_addr == nullptr) continue;
        int family = i->ifa_addr->sa_family;
        bool up = (i->ifa_flags & IFF_UP) != 0 && (i->ifa_flags & IFF_RUNNING) != 0;
        found = up && (i->ifa_flags & IFF_LOOPBACK) == 0 && (family == AF_INET || family == AF_INET6);
    }
    ::freeifaddrs(list);
    return found;
}

}  // namespace engine
