// The game's display effects, registered under the clip classes that the art
// places them by.
//
//   rt::ClipRegistry registry;
//   game::registerEffects(registry);   // "SnowEffect" clips become game::SnowEffect
#pragma once

namespace rt {
class ClipRegistry;
}

namespace game {

void registerEffects(rt::ClipRegistry& registry);

}  // namespace game
