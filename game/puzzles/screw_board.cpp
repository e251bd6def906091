#include "game/puzzles/screw_board.h"

#include "game/objects/scene_host.h"
#include "game/puzzles/screw_board_model.h"
#include "game/state/my_var.h"
#include "game/state/objects.h"

namespace game {

namespace {

// Equal to kScrew in value, but this is a frame and kScrew an object number.
constexpr int kCoverOff = 3;

ScrewBoardFlags currentFlags() {
    return {.screws = {MyVar::screw_hitted1, MyVar::screw_hitted2, MyVar::screw_hitted3, MyVar::screw_hitted4},
            .allScrews = MyVar::all_screw_hitted,
            .board = MyVar::board_hitted,
            .pendrive = MyVar::pendrive_hitted};
}

/// A rest frame of the closed board: a record with all four screws out but the board not yet done (as a save
/// taken while the fourth screw turned once held) is made whole, and the cover comes off.
void coverOffOnceScrewsAreOut(SceneObject& board) {
    if (static_cast<ScrewBoard&>(board).checks()) board.gotoAndPlay(kCoverOff);
}

}  // namespace

const MemberRow& ScrewBoard::row() {
    static const MemberRow board{
        "Symbol22_542",
        MemberKind::CloseUp,
        {{&MyVar::pendrive_hitted, stopAt(25)}, {&MyVar::board_hitted, stopAt(24)},
         {&MyVar::all_screw_hitted, stopAt(10)}},
        {rest(1, {click("w1", nullptr, stopAt(2))}).entering(coverOffOnceScrewsAreOut),
         rest(2).entering(coverOffOnceScrewsAreOut),
         rest({10, "s1"}, {use("w2", object::Board, &MyVar::board_hitted, playFrom(11))}),
         rest({24, "s3"}, {use("w3", object::Pendrive, &MyVar::pendrive_hitted, stopAt(25))}), rest({25, "s4"})},
        {animation(kCoverOff, 9), animation({11, "s2"}, 23)},
    };
    return board;
}

ScrewBoard::ScrewBoard() : SceneObject(row()) {}

void ScrewBoard::memberTouched(SceneObject&) { checks(); }

void ScrewBoard::memberAnimationEnded(SceneObject&) { takeCoverOff(); }

bool ScrewBoard::checks() {
    if (MyVar::all_screw_hitted || !allScrewsOut(currentFlags())) return false;
    MyVar::all_screw_hitted = true;
    host().removeObject(object::Screw);
    return true;
}

void ScrewBoard::takeCoverOff() {
    if (MyVar::all_screw_hitted && currentFrame() < kCoverOff) gotoAndPlay(kCoverOff);
}

}  // namespace game
