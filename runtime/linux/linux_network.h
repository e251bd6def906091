// Network information on Linux: the interfaces that getifaddrs() lists,
// without loopback, each active while it is up and running. poll() reads them
// again and reports whether any appeared, went or changed state.
//
//   rt::LinuxNetwork network;
//   for (const rt::NetworkInterface& i : network.interfaces()) use(i.name, i.active);
//   if (network.poll()) runtime.input().push({.kind = rt::InputKind::NetworkChange});
#pragma once

#include <functional>
#include <vector>

#include "runtime/platform.h"

struct ifaddrs;

namespace rt {

/// The non-loopback interfaces of a getifaddrs() list, each once, in first-seen order.
std::vector<NetworkInterface> interfacesFrom(const ifaddrs* list);
/// The machine's interfaces now; empty when they cannot be read.
std::vector<NetworkInterface> readInterfaces();

class LinuxNetwork : public NetworkInfo {
public:
    using Reader = std::function<std::vector<NetworkInterface>()>;
    /// Reads the interfaces once, so that the first poll reports only changes made after this.
    explicit LinuxNetwork(Reader read = readInterfaces);
    bool supported() const override { return true; }
    std::vector<NetworkInterface> interfaces() const override { return read_(); }
    bool poll() override;

private:
    Reader read_;
    std::vector<NetworkInterface> last_;  // sorted by name
};

}  // namespace rt
