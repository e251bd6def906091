#include "game/puzzles/pipe_board.h"

#include <string>

#include "game/objects/scene_host.h"
#include "game/puzzles/puzzle_touch.h"
#include "game/state/my_var.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr int kFirstPipe = 25;
constexpr int kSecondPipe = 26;
constexpr int kBoardFrame = 3;
constexpr int kOpeningStart = 4;
constexpr int kOpeningEnd = 18;
constexpr const char* kDoorHandler = "w2_clk";
constexpr const char* kGapHandler = "w1_fun1";
constexpr const char* kPieceHandler = "FunCall";

void showFitted(rt::MovieClip& board, const char* gap, bool fitted) {
    if (auto* b = board.childAs<rt::MovieClip>(gap)) b->gotoAndStop(fitted ? 2 : 1);
}

}  // namespace

rt::GlowFilter pipeGlow() {
    return {.color = 0x00CCFF, .alpha = 1, .blurX = 30, .blurY = 30, .strength = 1, .quality = 2, .inner = true};
}

PipeBoardClip::PipeBoardClip() {
    setFrameScript(1, [this] { doorFrame(); });
    setFrameScript(2, [this] { gapsFrame(); });
    setFrameScript(kBoardFrame, [this] { boardFrame(); });
    setFrameScript(kOpeningStart, [this] { sceneHost(*this).DisabledFunc(); });
    setFrameScript(kOpeningEnd, [this] {
        sceneHost(*this).EnabledFunc();
        closeCloseUp(*this);
    });
    setFrameScript(kOpeningEnd + 1, [this] { stop(); });
}

rt::MovieClip* PipeBoardClip::piece(int k) const { return childAs<rt::MovieClip>("d" + std::to_string(k)); }

void PipeBoardClip::doorFrame() {
    stop();
    if (MyVar::pipes_used) gotoAndStop("s1");
    else if (MyVar::all_pipe_hitted) gotoAndStop(kBoardFrame);
    else Click_Fun1();
}

void PipeBoardClip::Click_Fun1() {
    rt::DisplayObject* door = child("w2");
    if (!door) return;
    makeTouchable(*door);
    door->on(rt::EventType::Click, kDoorHandler, [this](const rt::Event& e) {
        e.currentTarget->off(rt::EventType::Click, kDoorHandler);
        MyVar::door_clicked = true;
        gotoAndStop(MyVar::all_pipe_hitted ? kBoardFrame : 2);
    });
}

void PipeBoardClip::gapsFrame() {
    stop();
    showFitted(*this, "b1", MyVar::pipe_hitted1);
    showFitted(*this, "b2", MyVar::pipe_hitted2);
    if (MyVar::all_pipe_hitted) gotoAndStop(kBoardFrame);
    else clickfun();
}

void PipeBoardClip::clickfun() {
    rt::DisplayObject* gaps = child("w1");
    if (!gaps) return;
    makeTouchable(*gaps);
    gaps->on(rt::EventType::Click, kGapHandler, [this](const rt::Event& e) {
        SceneHost& host = sceneHost(*e.currentTarget);
        if (host.isSelected(kFirstPipe)) {
            MyVar::pipe_hitted1 = true;
            host.coomonremo();
            showFitted(*this, "b1", true);
            checks();
        } else if (host.isSelected(kSecondPipe)) {
            MyVar::pipe_hitted2 = true;
            host.coomonremo();
            showFitted(*this, "b2", true);
            checks();
        }
    });
}

void PipeBoardClip::checks() {
    if (!MyVar::pipe_hitted1 || !MyVar::pipe_hitted2) return;
    MyVar::all_pipe_hitted = true;
    gotoAndStop(kBoardFrame);
}

void PipeBoardClip::boardFrame() {
    stop();
    board_ = PipeBoard();
    for (int k = 1; k <= PipeBoard::kPieces; ++k)
        if (rt::MovieClip* p = piece(k)) {
            p->setRotation(board_.angle(k));
            p->setFilters({});
        }
    if (MyVar::pipes_used) gotoAndStop("s1");
    else DiscountFun();
}

void PipeBoardClip::DiscountFun() {
    for (int k = 1; k <= PipeBoard::kPieces; ++k) {
        rt::MovieClip* p = piece(k);
        if (!p) continue;
        p->values<PipePieceValues>().num = k;
        makeTouchable(*p);
        p->on(rt::EventType::Click, kPieceHandler,
              [this](const rt::Event& e) { FunCall(e.currentTarget->values<PipePieceValues>().num); });
    }
}

void PipeBoardClip::FunCall(int k) {
    rt::MovieClip* p = piece(k);
    if (!p) return;
    sceneHost(*this).DisabledFunc();
    p->nextFrame();
    double from = p->rotation();
    board_.turn(k);
    std::weak_ptr<rt::DisplayObject> self = weak();
    runtime().tweens().to(*p, kPipeTurnSeconds, {.rotation = from + 90}, rt::Ease::QuadOut, [self, k] {
        if (auto board = std::dynamic_pointer_cast<PipeBoardClip>(self.lock())) board->ends(k);
    });
}

void PipeBoardClip::ends(int k) {
    sceneHost(*this).EnabledFunc();
    if (rt::MovieClip* p = piece(k)) {
        if (board_.glows(k)) p->setFilters({pipeGlow()});
        else p->setFilters({});
    }
    DiscountFunDone();
}

void PipeBoardClip::DiscountFunDone() {
    if (!board_.solved()) return;
    MyVar::pipes_used = true;
    for (int k = 1; k <= PipeBoard::kPieces; ++k)
        if (rt::MovieClip* p = piece(k)) p->off(rt::EventType::Click, kPieceHandler);
    gotoAndPlay(kOpeningStart);
}

}  // namespace game
