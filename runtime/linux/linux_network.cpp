/*
 * Condenses the system's address list into one entry per interface and detects changes by
 * comparing snapshots. Snapshots are sorted by name before they are compared, so a different
 * listing order alone is no change. poll() moves the stored snapshot forward, while interfaces()
 * reads afresh and leaves it alone.
 */
#include "runtime/linux/linux_network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace rt {

std::vector<NetworkInterface> interfacesFrom(const ifaddrs* list) {
    // getifaddrs() gives one entry per address family, so a name comes up several times.
    std::vector<NetworkInterface> result;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name || (a->ifa_flags & IFF_LOOPBACK)) continue;
        bool seen = std::ranges::any_of(result, [&](const NetworkInterface& i) { return i.name == a->ifa_name; });
        if (seen) continue;
        // Both flags are needed: an interface can be switched on (IFF_UP) without being
        // operational (IFF_RUNNING).
        bool active = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        result.push_back({a->ifa_name, active});
    }
    return result;
}

std::vector<NetworkInterface> readInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        static bool reported = false;  // polled every second: say it once
        if (!reported) std::fprintf(stderr, "network: cannot list the interfaces: %s\n", std::strerror(errno));
        reported = true;
        // To poll() an empty list looks as if the interfaces had gone, so a failed read after a
        // successful one can count as a change.
        return {};
    }
    std::vector<NetworkInterface> result = interfacesFrom(list);
    freeifaddrs(list);
    return result;
}

namespace {

std::vector<NetworkInterface> sortedByName(std::vector<NetworkInterface> list) {
    std::ranges::sort(list, {}, &NetworkInterface::name);
    return list;
}

// Compares position by position, so both lists must already be sorted.
bool sameState(const std::vector<NetworkInterface>& a, const std::vector<NetworkInterface>& b) {
    return std::ranges::equal(a, b, [](const NetworkInterface& x, const NetworkInterface& y) {
        return x.name == y.name && x.active == y.active;
    });
}

}  // namespace

// read_ is declared before last_ and so is ready when last_ calls it; the parameter has been moved
// from by then.
LinuxNetwork::LinuxNetwork(Reader read) : read_(std::move(read)), last_(sortedByName(read_())) {}

bool LinuxNetwork::poll() {
    std::vector<NetworkInterface> now = sortedByName(read_());
    if (sameState(now, last_)) return false;
    last_ = std::move(now);
    return true;
}

}  // namespace rt
