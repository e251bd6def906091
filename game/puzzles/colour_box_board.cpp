/*
 * Runs the block puzzle as a cycle: a click starts a half turn, the end of that turn arms the
 * block for touch-down, a touch-down swaps the block for its copy, and the release tests the copy
 * against the frame. The model decides whether a turn, a drag or a fit is accepted, and the clip
 * shows the result. setUp() has to run first, since it creates model_.
 */
#include "game/puzzles/colour_box_board.h"

#include <string>

#include "game/button.h"
#include "game/objects/scene_host.h"
#include "game/state/my_var.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr const char* kClickKey = "FunCall";
constexpr const char* kDownKey = "on_downs";
constexpr double kTurnSeconds = 1;

std::string blockName(int num) { return "b" + std::to_string(num); }

}  // namespace

rt::ArtExpectation ColourBoxBoard::expectedArt() {
    return {.children = {"b1", "b2", "b3", "b4", "ff", "dup"}};
}

ColourBoxBoard::ColourBoxBoard() {
    setFrameScript(1, [this] { setUp(); });
}

void ColourBoxBoard::setUp() {
    stop();
    std::array<double, ColourBoxBoardModel::kBlocks> angles{};
    for (int num = 1; num <= ColourBoxBoardModel::kBlocks; ++num)
        if (rt::DisplayObject* block = child(blockName(num))) angles[num - 1] = block->rotation();
    // Each run of setUp() builds a new model, so placed blocks and the expected order start over.
    // A missing block counts as angle 0.
    model_.emplace(angles);
    drag_.setUp(child("dup"));
    if (MyVar::blocks_solved) return;
    box_fun();
    drag_.listen(*this, [this] { return model_ && model_->dragging(); }, [this] { on_ups(); });
}

void ColourBoxBoard::box_fun() {
    for (int num = 1; num <= ColourBoxBoardModel::kBlocks; ++num) {
        rt::DisplayObject* block = child(blockName(num));
        if (!block) continue;
        block->values<PieceValues>() = {.num = num, .hits = model_->placed(num - 1)};
        makeButton(*block);
        block->on(rt::EventType::Click, kClickKey, [this, num](const rt::Event&) { FunCall(num); });
    }
}

void ColourBoxBoard::FunCall(int num) {
    rt::DisplayObject* block = child(blockName(num));
    if (!block || !model_->startTurn(num - 1)) return;
    sceneHost(*this).DisabledFunc();
    // The tween may finish after the board is gone, so the callback touches the board only if this
    // weak pointer still locks.
    std::weak_ptr<rt::DisplayObject> alive = weak();
    runtime().tweens().to(*block, kTurnSeconds, {.rotation = block->rotation() + 180}, rt::Ease::QuadOut,
                          [this, alive, num] {
                              if (alive.lock()) ends(num);
                          });
}

void ColourBoxBoard::ends(int num) {
    sceneHost(*this).EnabledFunc();
    // The model adds its own 180 degrees instead of reading the display: a block that started at
    // 180 reaches 360, which is kept as 0, upright.
    model_->turnEnded(num - 1);
    if (rt::DisplayObject* block = child(blockName(num)))
        block->on(rt::EventType::TouchDown, kDownKey, [this, num](const rt::Event& e) { on_downs(num, e.stagePoint); });
}

void ColourBoxBoard::on_downs(int num, rt::Point stagePoint) {
    rt::DisplayObject* block = child(blockName(num));
    auto* dup = childAs<rt::MovieClip>("dup");
    // touchDown() stands last in the test, so a missing block or copy never leaves the model with
    // a drag begun.
    if (!block || !dup || !model_->touchDown(num - 1)) return;
    block->setVisible(false);
    dup->setRotation(block->rotation());
    dup->gotoAndStop(num);
    drag_.startAt(stagePoint);
}

void ColourBoxBoard::on_ups() {
    if (!model_ || !model_->dragging()) return;
    auto self = shared_from_this();  // the completion plays the holder on, which takes this board away
    int num = model_->dragged() + 1;
    auto* target = childAs<rt::MovieClip>("ff");
    rt::DisplayObject* dup = child("dup");
    bool marks = target && dup && pixelsOverlap(dup->child("cc"), target->child("cc"));
    // release() is called even when the marks don't overlap, because it also ends the drag in the
    // model. It returns true only if marks is true, so target is not null in the branch below.
    bool fits = model_->release(marks);
    rt::DisplayObject* block = child(blockName(num));
    if (fits) {
        target->nextFrame();
        reveal(*target);
        if (block) block->values<PieceValues>().hits = true;
    } else if (block) {
        block->setVisible(true);
    }
    drag_.goHome();
    // release() made every block undraggable, so the touch-down handlers go as well; a block gets
    // its handler back in ends() after another turn.
    for (int n = 1; n <= ColourBoxBoardModel::kBlocks; ++n)
        if (rt::DisplayObject* b = child(blockName(n))) b->off(rt::EventType::TouchDown, kDownKey);
    box_fun();
    if (model_->complete()) checkFun();
}

void ColourBoxBoard::checkFun() {
    if (!MyVar::colourbox_seen) return;
    MyVar::blocks_solved = true;
    for (int n = 1; n <= ColourBoxBoardModel::kBlocks; ++n)
        if (rt::DisplayObject* b = child(blockName(n))) {
            b->off(rt::EventType::TouchDown, kDownKey);
            b->off(rt::EventType::Click, kClickKey);
        }
    drag_.stop();
    if (auto* holder = dynamic_cast<rt::MovieClip*>(parent())) holder->gotoAndPlay("s1");
}

}  // namespace game
