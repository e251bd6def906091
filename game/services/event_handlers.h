// Device events delivered to operations of the main timeline: each handler
// reaches the main timeline only while it exists, so a device layer that
// outlives the game calls nothing that is gone.
//
//   network.initialise(bta, {.received = whileAlive(*this, &Ads::onReceiveAd), ...});
#pragma once

#include <functional>

#include "game/shell/main_timeline.h"

namespace game {

/// A callback with the operation's own parameters that runs `op` on `root` while it exists.
template <class... Args> std::function<void(Args...)> whileAlive(Ads& root, void (Ads::*op)(Args...)) {
    return [self = root.weak(), op](Args... args) {
        if (auto alive = self.lock()) (static_cast<Ads&>(*alive).*op)(args...);
    };
}

}  // namespace game
