// Device events delivered to operations of the services: each handler
// reaches them only while their host exists, so a device layer that outlives
// the game calls nothing that is gone.
//
//   network.initialise(f_.bta, {.received = whileAlive(host_, &Services::onReceiveAd), ...});
#pragma once

#include <functional>

#include "game/services/service_host.h"
#include "game/services/services.h"

namespace game {

/// A callback with the operation's own parameters that runs `op` on the host's services while it exists.
template <class... Args>
std::function<void(Args...)> whileAlive(ServiceHost& host, void (Services::*op)(Args...)) {
    return [self = host.timeline().weak(), &host, op](Args... args) {
        if (self.lock()) (host.services().*op)(args...);
    };
}

}  // namespace game
