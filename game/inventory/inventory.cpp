// Finding the strip's parts; the working fields; the end of the game.
#include "game/inventory/inventory.h"

#include <iostream>
#include <stdexcept>
#include <string>

#include "game/inventory/inventory_host.h"
#include "game/state/objects.h"
#include "runtime/movie_clip.h"

namespace game {

// A failed cast becomes an exception, so callers can use the returned reference without a check.
InventoryHost& inventoryHost(const rt::DisplayObject& obj) {
    auto* host = dynamic_cast<InventoryHost*>(obj.root());
    if (!host) throw std::logic_error("\"" + obj.name() + "\" is not on a stage whose root holds the inventory");
    return *host;
}

rt::MovieClip* Inventory::content() const { return host_.partClip("pannals.content"); }

// Without a strip this gives null silently; a strip that lacks the icon is also logged. Callers
// have to test for null in both cases.
rt::MovieClip* Inventory::icon(int n) const {
    rt::MovieClip* strip = content();
    if (!strip) return nullptr;
    auto* found = strip->childAs<rt::MovieClip>("md" + std::to_string(n));
    if (!found) std::cerr << "inventory: no icon \"md" << n << "\" in pannals.content\n";
    return found;
}

// Slots count from 0 but object numbers from 1: the first marker is "nn0", the first icon "md1".
rt::MovieClip* Inventory::marker(int slot) const {
    rt::MovieClip* strip = content();
    if (!strip) return nullptr;
    auto* found = strip->childAs<rt::MovieClip>("nn" + std::to_string(slot));
    if (!found) std::cerr << "inventory: no slot marker \"nn" << slot << "\" in pannals.content\n";
    return found;
}

void Inventory::switchOff() {
    for (int n = 1; n <= object::kCount; ++n)
        if (rt::MovieClip* each = icon(n)) {
            each->setButtonMode(false);
            // Removal goes by listener name, so this text must match the one used when the icons
            // are armed.
            each->off(rt::EventType::TouchDown, "pannalscontentclicks");
        }
}

// Touches neither the host's held objects nor the icons on stage; resetting the weak pointers
// destroys no clip.
void Inventory::reset() {
    zm = 0;
    anothermov.reset();
    ans.clear();
    dummymovieclip.reset();
}

nlohmann::json Inventory::stateFields() const {
    return {{"zm", zm}, {"ans", ans}};
}

}  // namespace game
