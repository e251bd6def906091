/*
 * Links the clip class name used in art to its C++ type.
 */
#include "game/effects/effects.h"

#include "game/effects/snow_effect.h"
#include "runtime/clip_registry.h"

namespace game {

void registerEffects(rt::ClipRegistry& registry) { registry.add<SnowEffect>("SnowEffect"); }

}  // namespace game
