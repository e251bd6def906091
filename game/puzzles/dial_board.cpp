/*
 * Feeds finger positions to the dial model and draws the driven handle and both rings from its
 * answers. build() creates the model and arms the handles; a touch-down then starts two stage
 * listeners, which run until the release, a solve, a rebuild or the board's destruction. The
 * solved test follows every move as well as the release.
 */
#include "game/puzzles/dial_board.h"

#include <string>

#include "game/button.h"
#include "game/state/my_var.h"

namespace game {

namespace {

constexpr const char* kDownKey = "mcclick";
constexpr const char* kResetKey = "on_click";

std::string handleName(int num) { return "a" + std::to_string(num); }

}  // namespace

rt::ArtExpectation DialBoard::expectedArt() {
    return {.children = {"m1", "m2", "a1", "a2", "a3", "a4", "st"}, .labels = {"reset"}, .minFrames = 2};
}

DialBoard::DialBoard() {
    setFrameScript(1, [this] { build(); });
    // Frame 2 is only a way back to frame 1, whose script calls build() and so starts a fresh
    // model with both rings on frame 1.
    setFrameScript(2, [this] {
        stop();
        gotoAndStop(1);
    });
}

void DialBoard::build() {
    stop();
    // A touch begun before the rebuild must not go on feeding its moves to the new model.
    stopListening();
    std::array<double, 4> placed{};
    for (int num = 1; num <= 4; ++num)
        if (rt::DisplayObject* handle = child(handleName(num))) placed[num - 1] = handle->x();
    model_.emplace(placed);
    // On a solved board the handles stay unarmed, while the reset control below still gets its
    // click.
    if (!MyVar::round_solved) fun();
    if (rt::DisplayObject* st = child("st")) {
        makeButton(*st);
        st->on(rt::EventType::Click, kResetKey, [this](const rt::Event&) { on_click(); });
    }
}

void DialBoard::fun() {
    for (int num = 1; num <= 4; ++num) {
        rt::DisplayObject* handle = child(handleName(num));
        if (!handle) continue;
        handle->values<DialHandleValues>().num = num;
        makeButton(*handle);
        handle->on(rt::EventType::TouchDown, kDownKey,
                   [this, num](const rt::Event& e) { mcclick(num, e.stagePoint); });
    }
}

void DialBoard::mcclick(int num, rt::Point stagePoint) {
    if (!model_ || model_->touchActive()) return;
    // The model works in the board's own x, so stage points are converted first, and handles 1..4
    // become indices 0..3.
    model_->touchDown(num - 1, globalToLocal(stagePoint).x);
    // The finger is followed anywhere on the screen, however fast it goes.
    move_.listen(*this, rt::EventType::PointerMove, [this](const rt::Event& e) { CheckDirection(e.stagePoint); });
    release_.listen(*this, rt::EventType::TouchUp, [this](const rt::Event& e) { on_ups(e.stagePoint); });
}

void DialBoard::CheckDirection(rt::Point stagePoint) {
    if (!model_ || !model_->touchActive()) return;
    auto self = shared_from_this();  // solving plays the holder on, which takes this board away
    model_->drag(globalToLocal(stagePoint).x);
    showModel();
    // The board can be solved before the finger lifts: with ring 2 on frame 33 and the clue seen,
    // dragging a1 right by 99 pixels from ring frame 1 gives 99 / 3 = 33 frames, so ring 1 reaches
    // 34.
    checks();
}

void DialBoard::on_ups(rt::Point stagePoint) {
    if (!model_ || !model_->touchActive()) return;
    auto self = shared_from_this();
    stopListening();
    model_->release(globalToLocal(stagePoint).x);
    showModel();
    checks();
}

void DialBoard::showModel() {
    // The model keeps its driven handle after release(), so on_ups() can still place the handle
    // that was just let go.
    int num = model_->drivenHandle() + 1;
    if (rt::DisplayObject* handle = child(handleName(num))) handle->setX(model_->handleX(num - 1));
    if (auto* ring = childAs<rt::MovieClip>("m1")) ring->gotoAndStop(model_->ring1());
    if (auto* ring = childAs<rt::MovieClip>("m2")) ring->gotoAndStop(model_->ring2());
}

void DialBoard::checks() {
    if (MyVar::round_solved || !model_->solved(MyVar::round_seen)) return;
    for (int num = 1; num <= 4; ++num)
        if (rt::DisplayObject* handle = child(handleName(num))) handle->off(rt::EventType::TouchDown, kDownKey);
    stopListening();
    MyVar::round_solved = true;
    if (auto* holder = dynamic_cast<rt::MovieClip*>(parent())) holder->gotoAndPlay("s1");
}

void DialBoard::on_click() {
    if (rt::DisplayObject* st = child("st")) st->off(rt::EventType::Click, kResetKey);
    gotoAndStop("reset");
}

void DialBoard::stopListening() {
    move_.stop();
    release_.stop();
}

}  // namespace game
