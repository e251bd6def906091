// The small clips of the services: the connectivity check, the ad break's
// pending-interstitial clip, and the pictures laid over a view that let
// touches through.
//
//   rt::ClipRegistry registry;
//   game::registerServiceClips(registry);   // "Symbol6copy4_385", "Symbol1copy18_34", "qwDS", ...
#pragma once

namespace rt {
class ClipRegistry;
}

namespace game {

/// Registers the service clip classes with the children and frames their code looks up.
void registerServiceClips(rt::ClipRegistry& registry);

}  // namespace game
