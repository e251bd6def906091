/*
 * Tells the clip registry which class to make for each puzzle's art, and which children, labels
 * and frame counts to expect there. Boards registered through addMember() take both from their
 * row; the others have them spelled out in registerPuzzlesII().
 */
#include "game/puzzles/puzzles_ii.h"

#include "game/puzzles/colour_box_board.h"
#include "game/puzzles/dial_board.h"
#include "game/puzzles/pull_screen.h"
#include "game/puzzles/screw_board.h"
#include "game/puzzles/key_sequence.h"
#include "runtime/clip_registry.h"

namespace game {

namespace {

/// A scene-object puzzle of class T, registered with what its row expects of the art.
template <class T> void addMember(rt::ClipRegistry& registry) {
    // The row is read here, at registration, while the factory makes a new board each time it is
    // called.
    registry.addFactory(T::row().className, [] { return std::make_shared<T>(); }, expectations(T::row()));
}

}  // namespace

void registerPuzzlesII(rt::ClipRegistry& registry) {
    registry.add<DialBoard>("gdgdfg_443",
                            {.children = {"m1", "m2", "a1", "a2", "a3", "a4", "st"}, .labels = {"reset"}, .minFrames = 2});
    registry.add<ColourBoxBoard>("sfdgfd_633", {.children = {"b1", "b2", "b3", "b4", "ff", "dup"}});
    addMember<ChipBoard>(registry);
    registry.add<PullScreen>("Symbol5copy3_487",
                             {.children = {"n1", "mm", "upan", "dpan", "ss"}, .minFrames = 3});
    registry.add<KeypadKey>("PuzzleKey", {.minFrames = 2});
    addMember<KeySequence>(registry);
    addMember<FourGlasses>(registry);
    addMember<ScrewBoard>(registry);
    addMember<MailComputer>(registry);
}

}  // namespace game
