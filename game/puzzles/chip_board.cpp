/*
 * Runs a member whose frame 4 is a fitting board: chips c1 to c6 are dragged onto sockets g1 to
 * g6. Entering that frame starts a new model and attaches the listeners; a press hides the chip
 * and shows the drag copy at the finger, and a release asks the model which socket takes it. The
 * last fit sets chip_fixed and plays on from s1. Going back to frame 3 stops the drag listeners.
 */
#include "game/puzzles/chip_board.h"

#include <string>

#include "game/button.h"
#include "game/objects/scene_host.h"
#include "game/state/my_var.h"

namespace game {

namespace {

constexpr const char* kDownKey = "on_downs";

std::string chipName(int num) { return "c" + std::to_string(num); }

}  // namespace

// The hooks cast the clip to ChipBoard, so only a ChipBoard may be built from this row. On frame 4
// the steps to 3 and 2 lie behind, so only chip_fixed moves the clip on.
const MemberRow& ChipBoard::row() {
    static const MemberRow board{
        "Symbol23_524",
        MemberKind::CloseUp,
        {{&MyVar::chip_fixed, stopAt(25)}, {&MyVar::pendrive_hitted, stopAt(3)}, {&MyVar::board_hitted, stopAt(2)}},
        {rest(1), rest(2),
         rest(3, {click("w1", &MyVar::nex, stopAt(4))})
             .arrowTo(Arrow::Show)
             .entering([](SceneObject& o) { static_cast<ChipBoard&>(o).drag_.stop(); }),
         rest(4, {click("ff", nullptr, stopAt(3))})
             .arrowTo(Arrow::Hide)
             .entering([](SceneObject& o) { static_cast<ChipBoard&>(o).chipCloseUp(); }),
         rest({25, "s2"}).arrowTo(Arrow::Show)},
        {animation({5, "s1"}, 24).endingWith([](SceneObject& o) {
            if (rt::MovieClip* down = closeUpArrow(o)) down->setVisible(true);
        })},
        {"dup", "c1", "c2", "c3", "c4", "c5", "c6", "g1", "g2", "g3", "g4", "g5", "g6"},
    };
    return board;
}

ChipBoard::ChipBoard() : SceneObject(row()) {}

void ChipBoard::chipCloseUp() {
    model_.emplace();
    drag_.setUp(child("dup"));
    box_fun();
    drag_.listen(*this, [this] { return model_ && model_->dragging(); }, [this] { on_ups(); });
}

void ChipBoard::box_fun() {
    for (int num = 1; num <= ChipBoardModel::kChips; ++num) {
        rt::DisplayObject* chip = child(chipName(num));
        if (!chip) continue;
        chip->values<PieceValues>() = {.num = num, .hits = false};
        makeButton(*chip);
        chip->on(rt::EventType::TouchDown, kDownKey, [this, num](const rt::Event& e) { on_downs(num, e.stagePoint); });
    }
}

void ChipBoard::on_downs(int num, rt::Point stagePoint) {
    rt::DisplayObject* chip = child(chipName(num));
    auto* dup = childAs<rt::MovieClip>("dup");
    // The model counts chips from 0, the art from 1: c3 is index 2 and frame 3 of the copy.
    if (!chip || !dup || !model_ || !model_->touchDown(num - 1)) return;
    chip->setVisible(false);
    dup->gotoAndStop(num);
    drag_.startAt(stagePoint);
}

void ChipBoard::on_ups() {
    // Releases anywhere on the stage arrive here, including those with no chip in hand.
    if (!model_ || !model_->dragging()) return;
    int num = model_->dragged() + 1;
    rt::DisplayObject* dup = child("dup");
    int socket = model_->release(
        [&](int s) { return pixelsOverlap(dup, child("g" + std::to_string(s))); });
    rt::DisplayObject* chip = child(chipName(num));
    // Socket 0 means that none took the chip, which then shows again.
    if (socket) {
        if (auto* g = childAs<rt::MovieClip>("g" + std::to_string(socket))) {
            g->gotoAndStop(2);
            reveal(*g);
        }
        if (chip) chip->values<PieceValues>().hits = true;
        if (model_->complete()) {
            checkFun();
            return;  // the drag copy stays where the last chip was dropped
        }
    } else if (chip) {
        chip->setVisible(true);
    }
    drag_.goHome();
}

void ChipBoard::checkFun() {
    // Set before the animation plays, so a clip created again during it goes on to frame 25.
    MyVar::chip_fixed = true;
    for (int n = 1; n <= ChipBoardModel::kChips; ++n)
        if (rt::DisplayObject* c = child(chipName(n))) c->off(rt::EventType::TouchDown, kDownKey);
    drag_.stop();
    gotoAndPlay("s1");
}

}  // namespace game
