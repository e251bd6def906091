// The small clips of the services and the title menu's way out: the
// connectivity check, the ad break's pending-interstitial clip, the pictures
// laid over a view that let touches through, and the quit message.
//
//   rt::ClipRegistry registry;
//   game::registerServiceClips(registry);   // "Symbol6copy4_385", "qwDS", "Symbol1copy41_35", ...
#pragma once

namespace rt {
class ClipRegistry;
}

namespace game {

/// Registers the service clip classes with the children and frames their code looks up.
void registerServiceClips(rt::ClipRegistry& registry);

}  // namespace game
