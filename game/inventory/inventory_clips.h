// The inventory's clip classes: the strip `pannals`, the inspection panel
// `panel` and the glasses icon, registered with what their code looks up.
//
//   rt::ClipRegistry registry;
//   game::registerInventoryClips(registry);   // "Symbol407copy2_255", "InspectionPanel", ...
#pragma once

namespace rt {
class ClipRegistry;
class DisplayObject;
}  // namespace rt

namespace game {

void registerInventoryClips(rt::ClipRegistry& registry);

/// Shows on the glasses icon (its glasses b1..b4) the drinks that have been poured.
void markPouredGlasses(rt::DisplayObject& glassesIcon);

}  // namespace game
