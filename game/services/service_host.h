// What the services ask of the main timeline that owns them: the timeline
// itself as a clip (its runtime's devices and clock, the stage, its parts),
// and the sound and the hint prompt, which a lost connection and a closed
// video reach. The main timeline implements it.
//
//   Services& services = serviceHost(*this).services();   // from any clip on stage
//   services.isConnectionOn();
#pragma once

#include <string>

#include "runtime/movie_clip.h"

namespace game {

class Services;

class ServiceHost {
public:
    virtual ~ServiceHost() = default;

    /// The services the host owns.
    virtual Services& services() = 0;
    /// The main timeline as a clip.
    virtual rt::MovieClip& timeline() = 0;
    /// The object at a dot-separated path of instance names below the main timeline, or null.
    virtual rt::DisplayObject* part(const std::string& path) const = 0;
    /// Restarts the background music when a game runs and nothing holds it.
    virtual void soundFun_new() = 0;
    virtual void stopAllSounds() = 0;
    /// Closes the hint prompt.
    virtual void playnofun() = 0;
};

/// The host at the root of the stage that `obj` is on; throws std::logic_error when off stage or the root is no host.
ServiceHost& serviceHost(const rt::DisplayObject& obj);

}  // namespace game
