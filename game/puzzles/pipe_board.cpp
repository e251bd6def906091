/*
 * Runs a pipe puzzle in two stages: two missing pipes are fitted on frame 2, then the pieces are
 * turned on frame 3 until the model reports the board solved. The row's entry hooks arm each
 * stage, and the MyVar flags record progress. A tap in FunCall() turns the model at once and the
 * picture by a tween, and ends() runs when the tween finishes, sets the glow and lets
 * DiscountFunDone() start the opening. The model is the reference for angles and glow, so the
 * picture must start from its angles.
 */
#include "game/puzzles/pipe_board.h"

#include <string>
#include <vector>

#include "game/button.h"
#include "game/objects/member_hooks.h"
#include "game/objects/scene_host.h"
#include "game/state/my_var.h"
#include "game/state/objects.h"
#include "runtime/runtime.h"

namespace game {

namespace {

// These numbers follow the art's timeline: turning on 3, the opening on 4 to 18, the solved rest
// on 19. They are used both in the row and in the jumps below, so they must change together.
constexpr int kBoardFrame = 3;
constexpr int kOpeningStart = 4;
constexpr int kOpeningEnd = 18;
constexpr int kSolved = 19;
constexpr const char* kGapHandler = "w1_fun1";
constexpr const char* kPieceHandler = "FunCall";

/// A gap of the run, the pipe object that fills it and the flag that records it fitted.
struct Gap {
    // The pointer leads to the MyVar flag itself, so writing through it records the pipe for the
    // whole game.
    const char* name;
    int pipe;
    bool* fitted;
};
const Gap kGaps[] = {{"b1", object::FirstPipe, &MyVar::pipe_hitted1}, {"b2", object::SecondPipe, &MyVar::pipe_hitted2}};

void showFitted(rt::MovieClip& board, const Gap& gap) {
    // Both states are set explicitly, so the picture is right whatever frame the clip was on
    // before.
    if (auto* b = board.childAs<rt::MovieClip>(gap.name)) b->gotoAndStop(*gap.fitted ? 2 : 1);
}

}  // namespace

rt::GlowFilter pipeGlow() {
    return {.color = 0x00CCFF, .alpha = 1, .blurX = 30, .blurY = 30, .strength = 1, .quality = 2, .inner = true};
}

const MemberRow& PipeBoard::row() {
    // Built once, on the first call, and shared by every board; the hooks therefore take the board
    // as an argument and capture nothing.
    static const MemberRow board = [] {
        auto gaps = [](SceneObject& board) {
            auto& pipes = static_cast<PipeBoard&>(board);
            pipes.showFittedPipes();
            pipes.clickfun();
        };
        auto pieces = [](SceneObject& board) {
            auto& pipes = static_cast<PipeBoard&>(board);
            pipes.resetPieces();
            pipes.DiscountFun();
        };
        std::vector<std::string> named = {"w1", "b1", "b2"};
        for (int k = 1; k <= PipeBoardModel::kPieces; ++k) named.push_back("d" + std::to_string(k));
        return MemberRow{
            "Symbol128_656",
            MemberKind::CloseUp,
            {{&MyVar::pipes_used, stopAt(kSolved)}, {&MyVar::all_pipe_hitted, stopAt(kBoardFrame)}},
            {rest(1, {click("w2", &MyVar::door_clicked, stopAt(2))}), rest(2).entering(gaps),
             rest(kBoardFrame).entering(pieces), rest({kSolved, "s1"})},
            {animation(kOpeningStart, kOpeningEnd).endingWith(closeTheCloseUp)},
            named};
    }();
    return board;
}

PipeBoard::PipeBoard() : SceneObject(row()) {}

rt::MovieClip* PipeBoard::piece(int k) const { return childAs<rt::MovieClip>("d" + std::to_string(k)); }

void PipeBoard::showFittedPipes() {
    for (const Gap& gap : kGaps) showFitted(*this, gap);
}

void PipeBoard::clickfun() {
    rt::DisplayObject* gaps = child("w1");
    if (!gaps) return;
    makeButton(*gaps);
    gaps->on(rt::EventType::Click, kGapHandler, [this](const rt::Event& e) {
        SceneHost& h = sceneHost(*e.currentTarget);
        // One click fits at most one pipe: the loop returns after the first gap whose pipe is
        // selected, and a click with neither pipe selected changes nothing.
        for (const Gap& gap : kGaps) {
            if (!h.isSelected(gap.pipe)) continue;
            *gap.fitted = true;
            h.coomonremo();
            showFitted(*this, gap);
            checks();
            return;
        }
    });
}

void PipeBoard::checks() {
    if (!MyVar::pipe_hitted1 || !MyVar::pipe_hitted2) return;
    MyVar::all_pipe_hitted = true;
    // Entering this frame runs the `pieces` hook, which resets and arms the pieces.
    gotoAndStop(kBoardFrame);
}

void PipeBoard::resetPieces() {
    // A new model and the rotations taken from it keep picture and rules in step; turns made
    // before leaving the frame are dropped, along with their glow.
    board_ = PipeBoardModel();
    for (int k = 1; k <= PipeBoardModel::kPieces; ++k)
        if (rt::MovieClip* p = piece(k)) {
            p->setRotation(board_.angle(k));
            p->setFilters({});
        }
}

void PipeBoard::DiscountFun() {
    for (int k = 1; k <= PipeBoardModel::kPieces; ++k) {
        rt::MovieClip* p = piece(k);
        if (!p) continue;
        p->values<PipePieceValues>().num = k;
        makeButton(*p);
        p->on(rt::EventType::Click, kPieceHandler,
              [this](const rt::Event& e) { FunCall(e.currentTarget->values<PipePieceValues>().num); });
    }
}

void PipeBoard::FunCall(int k) {
    rt::MovieClip* p = piece(k);
    if (!p) return;
    // Paired with EnabledFunc() in ends(), which the tween calls on finishing; a return added
    // between here and the tween would leave the pair open.
    host().DisabledFunc();
    p->nextFrame();
    // Read before the tween starts, as the target is relative: a piece at 90 turns to 180.
    double from = p->rotation();
    board_.turn(k);
    // The turn that solves the board is recorded at the tap, so that a save while the piece turns holds it.
    if (board_.solved()) MyVar::pipes_used = true;
    // The board may be gone when the tween finishes, so the callback holds a weak pointer and the
    // piece's number, and ends() looks the piece up again.
    std::weak_ptr<rt::DisplayObject> self = weak();
    runtime().tweens().to(*p, kPipeTurnSeconds, {.rotation = from + 90}, rt::Ease::QuadOut, [self, k] {
        if (auto board = std::dynamic_pointer_cast<PipeBoard>(self.lock())) board->ends(k);
    });
}

void PipeBoard::ends(int k) {
    host().EnabledFunc();
    if (rt::MovieClip* p = piece(k)) {
        // The model was turned at the tap, so this already reflects the new angle. Only the piece
        // that turned has its glow updated.
        if (board_.glows(k)) p->setFilters({pipeGlow()});
        else p->setFilters({});
    }
    DiscountFunDone();
}

void PipeBoard::DiscountFunDone() {
    // Asked again here, after the turn is complete, so that the opening waits for the last piece
    // to come to rest.
    if (!board_.solved()) return;
    // Removing the handlers first keeps the pieces from being turned while the opening plays.
    for (int k = 1; k <= PipeBoardModel::kPieces; ++k)
        if (rt::MovieClip* p = piece(k)) p->off(rt::EventType::Click, kPieceHandler);
    gotoAndPlay(kOpeningStart);
}

}  // namespace game
