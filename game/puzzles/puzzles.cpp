#include "game/puzzles/puzzles.h"

#include <memory>
#include <type_traits>

#include "game/puzzles/chip_board.h"
#include "game/puzzles/colour_box_board.h"
#include "game/puzzles/dial_board.h"
#include "game/puzzles/four_glasses.h"
#include "game/puzzles/key_sequence.h"
#include "game/puzzles/lift_keypad.h"
#include "game/puzzles/line_board.h"
#include "game/puzzles/mail_computer.h"
#include "game/puzzles/pipe_board.h"
#include "game/puzzles/pull_screen.h"
#include "game/puzzles/screw_board.h"
#include "game/puzzles/tile_board.h"
#include "game/puzzles/wheel_lock.h"
#include "runtime/clip_registry.h"

namespace game {

namespace {

/// Registers the puzzle clip class under its art's class with what its code looks up there: a scene
/// object's row says both, any other board says them as kClipClass and expectedArt().
template <class Puzzle> void addOne(rt::ClipRegistry& registry) {
    if constexpr (std::is_base_of_v<SceneObject, Puzzle>)
        registry.add<Puzzle>(Puzzle::row().className, expectations(Puzzle::row()));
    else
        registry.add<Puzzle>(Puzzle::kClipClass, Puzzle::expectedArt());
}

template <class... Puzzles> void add(rt::ClipRegistry& registry) { (addOne<Puzzles>(registry), ...); }

}  // namespace

void registerPuzzles(rt::ClipRegistry& registry) {
    // One class serves the four locks' clip classes, each lock made with its rule.
    for (const WheelLockRule& rule : wheelLockRules())
        registry.addFactory(rule.clipClass, [&rule] { return std::make_shared<WheelLock>(rule); },
                            expectations(wheelLockRow(rule)));
    add<LiftKeypad, PipeBoard, TileBoard, LineBoard, DialBoard, ColourBoxBoard, ChipBoard, ScrewBoard, PullScreen,
        KeypadKey, KeySequence, FourGlasses, MailComputer>(registry);
}

}  // namespace game
