#include "game/puzzles/screw_board.h"

#include "game/objects/scene_host.h"
#include "game/puzzles/puzzle_controls.h"
#include "game/puzzles/screw_board_model.h"
#include "game/state/my_var.h"

namespace game {

namespace {

constexpr int kScrew = 3;
constexpr int kBoard = 4;
constexpr int kPendrive = 5;

ScrewBoardFlags currentFlags() {
    return {.screws = {MyVar::screw_hitted1, MyVar::screw_hitted2, MyVar::screw_hitted3, MyVar::screw_hitted4},
            .allScrews = MyVar::all_screw_hitted,
            .board = MyVar::board_hitted,
            .pendrive = MyVar::pendrive_hitted};
}

}  // namespace

ScrewBoard::ScrewBoard() {
    setFrameScript(1, [this] { closedFrame(); });
    setFrameScript(2, [this] { screwsFrame(); });
    setFrameScript(3, [this] { sceneHost(*this).DisabledFunc(); });
    setFrameScript(9, [this] { sceneHost(*this).EnabledFunc(); });
    setFrameScript(10, [this] { waitForBoard(); });
    setFrameScript(11, [this] { sceneHost(*this).DisabledFunc(); });
    setFrameScript(23, [this] { sceneHost(*this).EnabledFunc(); });
    setFrameScript(24, [this] { waitForPendrive(); });
    setFrameScript(25, [this] { stop(); });
}

void ScrewBoard::closedFrame() {
    stop();
    if (const char* label = screwBoardRestLabel(currentFlags())) {
        gotoAndStop(label);
        return;
    }
    if (rt::DisplayObject* w1 = child("w1")) armClick(*w1, [this] { gotoAndStop(2); });
}

void ScrewBoard::screwsFrame() {
    stop();
    if (MyVar::all_screw_hitted) gotoAndStop("s1");
}

void ScrewBoard::checks() {
    if (MyVar::all_screw_hitted || !allScrewsOut(currentFlags())) return;
    MyVar::all_screw_hitted = true;
    sceneHost(*this).removeObject(kScrew);
    gotoAndPlay(3);
}

void ScrewBoard::waitForBoard() {
    stop();
    if (MyVar::board_hitted) {
        gotoAndStop("s3");
        return;
    }
    if (rt::DisplayObject* w2 = child("w2"))
        armUse(*w2, kBoard, [this] {
            MyVar::board_hitted = true;
            sceneHost(*this).coomonremo();
            gotoAndPlay("s2");
        });
}

void ScrewBoard::waitForPendrive() {
    stop();
    if (MyVar::pendrive_hitted) {
        gotoAndStop("s4");
        return;
    }
    if (rt::DisplayObject* w3 = child("w3"))
        armUse(*w3, kPendrive, [this] {
            MyVar::pendrive_hitted = true;
            sceneHost(*this).coomonremo();
            gotoAndStop("s4");
        });
}

}  // namespace game
