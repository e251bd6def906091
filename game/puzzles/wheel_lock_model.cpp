/*
 * Holds the table of wheel locks and the two decisions made from it: whether a set of wheel frames
 * opens a lock, and which frame follows a tap. Clue, solved and taken flags are pointers into
 * MyVar, so a rule reads and writes the live game state.
 */
#include "game/puzzles/wheel_lock_model.h"

#include <algorithm>

#include "game/state/my_var.h"
#include "game/state/objects.h"

namespace game {

namespace {

std::vector<WheelLockRule> makeRules() {
    // The two clip classes of the wheels lock are identical in every respect.
    WheelLockRule wheels{"Symbol88_579", {4, 3, 7, 6}, {&MyVar::wheels_seen}, &MyVar::wheels_used, 0, 11, 12,
                         {{"sk", object::FirstPipe, &MyVar::pipe_taken1}}};
    // The copy shares the flag pointers, so solving either clip marks both as solved.
    WheelLockRule twin = wheels;
    twin.clipClass = "Symbol88_572";
    return {
        {"Symbol132_692", {6, 2, 3, 4}, {&MyVar::cups_seen}, &MyVar::cups_used, object::Glasses, 15, 16,
         {{"sk", object::Pen, &MyVar::pen_taken}, {"sk1", object::Cell, &MyVar::cell_taken}}},
        {"Symbol48_166", {6, 5, 4, 3, 2}, {&MyVar::early_seen, &MyVar::early_seen1}, &MyVar::early_used, 0, 16, 17,
         {{"sk", object::Liquid, &MyVar::liquid_taken}}},
        wheels,
        twin,
    };
}

}  // namespace

bool WheelLockRule::opens(const std::vector<int>& wheelFrames) const {
    // Vector equality also compares lengths and order: {6, 2, 3} does not open a lock with targets
    // {6, 2, 3, 4}.
    return wheelFrames == targets && std::all_of(clues.begin(), clues.end(), [](const bool* f) { return *f; });
}

const std::vector<WheelLockRule>& wheelLockRules() {
    static const std::vector<WheelLockRule> rules = makeRules();
    return rules;
}

const WheelLockRule* wheelLockRule(std::string_view clipClass) {
    for (const WheelLockRule& r : wheelLockRules())
        if (clipClass == r.clipClass) return &r;
    return nullptr;
}

// With 10 frames, 3 gives 4 and 10 gives 1.
int steppedWheel(int frame, int lastFrame) { return frame >= lastFrame ? 1 : frame + 1; }

}  // namespace game
