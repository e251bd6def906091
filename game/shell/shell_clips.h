// The shell's clip classes and their registration: the main timeline, the
// intro, the ad break, the menu panels and their buttons, the quit message,
// the hint prompt, and the instructions overlay's buttons; with them, the
// service clips of game/services.
//
//   rt::ClipRegistry registry;
//   game::registerShellClips(registry, context);   // "Ads", "Symbol1copy15_27", ...
#pragma once

namespace rt {
class ClipRegistry;
}

namespace game {

struct GameContext;

/// Registers every shell clip class with the children and labels its code looks up.
void registerShellClips(rt::ClipRegistry& registry, GameContext& context);

}  // namespace game
