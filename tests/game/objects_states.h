// The states of every scene object: for flags set as in a game, the rest frame
// a newly created member lands on, exactly the handlers it arms there, the
// pictures it shows and hides and the clue flags it sets. The same table is
// checked on synthetic timelines and on the real art.
//
//   for (const StateCase& c : memberStates()) { ...set words(c.flags)...; create c.member; ... }
#pragma once

#include <vector>

struct StateCase {
    const char* member;
    const char* flags;    ///< set before the member is created
    int frame;            ///< where it lands
    const char* armed;    ///< exactly these handlers
    const char* looks = "";  ///< children shown, and hidden with a leading "!"
    const char* sets = "";   ///< clue flags set by landing there
    bool plays = false;      ///< it plays on from `frame` (under the input lock)
};

/// Most of each member's chain; flags accumulate as they do in a game.
const std::vector<StateCase>& memberStates();
