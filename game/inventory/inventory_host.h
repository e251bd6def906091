// What the inventory asks of the main timeline that owns it: the objects held,
// its parts by path, the input lock and the sound, and the timeline itself as
// a clip (its runtime's tweens and clock, the stage, the view to return to).
// The main timeline implements it; the inventory knows nothing else of it.
//
//   InventoryHost& host = inventoryHost(*this);   // from any clip on stage
//   host.inventory().subtakeInv(object::Key);
//   host.DisabledFunc();                          // the take's fly-in begins
#pragma once

#include <string>
#include <vector>

#include "runtime/movie_clip.h"

namespace game {

class Inventory;

class InventoryHost {
public:
    virtual ~InventoryHost() = default;

    /// The inventory the host owns.
    virtual Inventory& inventory() = 0;
    /// The object numbers held, newest first: the main timeline's `array`, saved with the game.
    virtual std::vector<int>& held() = 0;
    /// The object at a dot-separated path of instance names below the main timeline, or null.
    virtual rt::DisplayObject* part(const std::string& path) const = 0;
    virtual rt::MovieClip* partClip(const std::string& path) const = 0;
    /// Input lock: one switch for the whole game screen; the last call wins.
    virtual void DisabledFunc() = 0;
    virtual void EnabledFunc() = 0;
    /// Plays a registered sound once ("object", "refuse").
    virtual void playSound(const std::string& name) = 0;
    /// The main timeline as a clip.
    virtual rt::MovieClip& timeline() = 0;
};

/// The host at the root of the stage that `obj` is on; throws std::logic_error when off stage or the root is no host.
InventoryHost& inventoryHost(const rt::DisplayObject& obj);

}  // namespace game
