// Takeable objects that lie directly in a view rather than in a close-up:
// the bottle `sk` and the cap `sk1` of the washroom's controller, and the
// four glasses `pt1`..`pt4` of the break room's. A taken one is hidden
// whenever its view is shown again.
//
//   {"Symbol83_559", Top, {...}, {"sk", "sk1"}, armBottleAndCap},   // a row of the controller table
#pragma once

namespace game {

class ViewController;

/// Values attached to each glass lying in the break room.
struct GlassValues {
    int num = 0;  ///< the glass number 1..4 (instance pt<num>, flag glass_taken<num>)
};

/// `sk` (the bottle, bottle_taken) and `sk1` (the cap, cap_taken).
void armBottleAndCap(ViewController& controller);
/// `pt1`..`pt4` (the counted glass, glass_taken1..4), taken one at a time by the counted-object rule.
void armGlasses(ViewController& controller);

}  // namespace game
