/*
 * Reads the local time from the C library, and looks through the network interfaces to tell
 * whether anything can be reached.
 */
#include "app/SystemEnvironment.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <ctime>

namespace korvel {

int64_t SystemEnvironment::LocalSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The zone's offset turns UTC into wall-clock seconds: at UTC+2, 1000 becomes 8200.
    return now + local.tm_gmtoff;
}

bool SystemEnvironment::IsReachable() const {
    if (hasLocalServer) return true;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool connected = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // Loopback runs without any network, so it does not count.
        connected |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return connected;
}

}  // namespace korvel
