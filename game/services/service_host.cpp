/*
 * Finds an object's ServiceHost by casting its root; a null root or one of another type throws.
 */
#include "game/services/service_host.h"

#include <stdexcept>

namespace game {

ServiceHost& serviceHost(const rt::DisplayObject& obj) {
    auto* host = dynamic_cast<ServiceHost*>(obj.root());
    if (!host) throw std::logic_error("\"" + obj.name() + "\" is not on a stage whose root holds the services");
    return *host;
}

}  // namespace game
