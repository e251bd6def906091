// The room views' clip classes: the view container (Symbol121_682), the
// nested container (Symbol18_517) and the twelve view controllers, each
// registered with the children its code looks up.
//
//   rt::ClipRegistry registry;
//   game::registerViews(registry);
#pragma once

namespace rt {
class ClipRegistry;
}

namespace game {

void registerViews(rt::ClipRegistry& registry);

}  // namespace game
