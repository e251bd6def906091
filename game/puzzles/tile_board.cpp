/*
 * Runs a tile puzzle in which two picked tiles trade places until the model calls the board
 * solved. Entering the board frame resets the model and arms the cells; clicks go through fun1()
 * to the model, and a completed pair starts two slides under the host's input lock. Both slides
 * end in endFun(), where the second settles the swap, unlocks input and lets checkFun() play the
 * opening.
 */
#include "game/puzzles/tile_board.h"

#include <string>
#include <vector>

#include "game/button.h"
#include "game/objects/scene_host.h"
#include "game/state/my_var.h"
#include "game/state/objects.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr int kBoardFrame = 2;
constexpr int kOpeningStart = 3;
constexpr int kOpened = 15;
constexpr const char* kCellHandler = "fun1";

}  // namespace

rt::GlowFilter tileGlow() {
    return {.color = 0xFFFF00, .alpha = 1, .blurX = 4, .blurY = 4, .strength = 3, .quality = 2};
}

const MemberRow& TileBoard::row() {
    static const MemberRow board = [] {
        std::vector<std::string> tiles;
        for (int k = 1; k <= TileBoardModel::kCells; ++k) {
            tiles.push_back("m" + std::to_string(k));
            tiles.push_back("c" + std::to_string(k));
        }
        // The row is static and shared, so this step gets its board as an argument. The reset
        // comes first because MoveFun1() reads each tile's kind from the model.
        auto setUp = [](SceneObject& board) {
            auto& tiles = static_cast<TileBoard&>(board);
            tiles.resetBoard();
            tiles.MoveFun1();
        };
        return MemberRow{"Symbol71copy2_471",
                         MemberKind::CloseUp,
                         {{&MyVar::diamond_used, stopAt(kOpened)}},
                         {rest(1, {click("w2", nullptr, stopAt(kBoardFrame))}), rest(kBoardFrame).entering(setUp),
                          rest({kOpened, "s2"}, {take("sk", object::Slide, &MyVar::slide_taken)})},
                         {animation(kOpeningStart, kOpened - 1)},
                         tiles};
    }();
    return board;
}

TileBoard::TileBoard() : SceneObject(row()) {}

rt::MovieClip* TileBoard::tile(int cell) const { return childAs<rt::MovieClip>("m" + std::to_string(cell)); }

void TileBoard::resetBoard() {
    board_ = TileBoardModel();
    correctCount_ = 0;
}

void TileBoard::MoveFun1() {
    for (int k = 1; k <= TileBoardModel::kCells; ++k) {
        rt::MovieClip* m = tile(k);
        rt::DisplayObject* c = child("c" + std::to_string(k));
        if (!m || !c) continue;
        m->gotoAndStop(board_.kind(k));
        // dx and dy keep the tile's home, which is both the target of its partner's slide and the
        // place it returns to afterwards.
        m->values<TileValues>() = {.num = k, .dx = m->x(), .dy = m->y()};
        c->values<TileValues>() = {.num = k};
        makeButton(*c);
        c->on(rt::EventType::Click, kCellHandler,
              [this](const rt::Event& e) { fun1(e.currentTarget->values<TileValues>().num); });
    }
}

void TileBoard::setSelected(int cell, bool selected) {
    rt::MovieClip* m = tile(cell);
    if (!m) return;
    m->values<TileValues>().select = selected;
    if (selected) m->setFilters({tileGlow()});
    else m->setFilters({});
}

void TileBoard::fun1(int cell) {
    switch (board_.click(cell)) {
    case TileBoardModel::Click::Ignored: return;
    case TileBoardModel::Click::Selected: setSelected(cell, true); return;
    case TileBoardModel::Click::SwapStarted: break;
    }
    int a = board_.first(), b = board_.second();
    rt::MovieClip* ta = tile(a);
    rt::MovieClip* tb = tile(b);
    if (!ta || !tb) return;
    setSelected(b, true);
    // Both frames are saved now because endFun() changes ta's frame before tb takes it over.
    ta->values<TileValues>().fm = ta->currentFrame();
    tb->values<TileValues>().fm = tb->currentFrame();
    host().DisabledFunc();
    // The swap that solves the board is recorded at the tap, so that a save while the tiles slide holds it.
    TileBoardModel swapped = board_;
    // Only the copy is finished; board_ keeps its pending pair for endFun() to read.
    swapped.finishSwap();
    if (swapped.solved(MyVar::diamond_seen, MyVar::blue_seen)) MyVar::diamond_used = true;
    slide(a, b);
    slide(b, a);
}

void TileBoard::slide(int from, int to) {
    rt::MovieClip* moving = tile(from);
    const TileValues& target = tile(to)->values<TileValues>();
    // The tween may outlast the board, so it holds a weak pointer and does nothing once the board
    // is gone.
    std::weak_ptr<rt::DisplayObject> self = weak();
    runtime().tweens().to(*moving, kTileSlideSeconds, {.x = target.dx, .y = target.dy}, rt::Ease::QuadOut, [self] {
        if (auto board = std::dynamic_pointer_cast<TileBoard>(self.lock())) board->endFun();
    });
}

void TileBoard::endFun() {
    // Each slide calls this once: the first takes the count to 1 and returns, the second takes it
    // to 2 and goes on.
    if (++correctCount_ < 2) return;
    int a = board_.first(), b = board_.second();
    rt::MovieClip* ta = tile(a);
    rt::MovieClip* tb = tile(b);
    board_.finishSwap();
    // The clips go home and trade frames instead: with a on frame 2 and b on frame 5, a ends on 5
    // and b on 2, so the picture stays as the slides left it.
    for (rt::MovieClip* m : {ta, tb}) {
        const TileValues& home = m->values<TileValues>();
        m->setPosition(home.dx, home.dy);
    }
    setSelected(a, false);
    setSelected(b, false);
    ta->gotoAndStop(tb->values<TileValues>().fm);
    tb->gotoAndStop(ta->values<TileValues>().fm);
    correctCount_ = 0;
    host().EnabledFunc();
    checkFun();
}

void TileBoard::checkFun() {
    if (!board_.solved(MyVar::diamond_seen, MyVar::blue_seen)) return;
    // Detaches the cells so that no tap starts another swap during the opening.
    for (int k = 1; k <= TileBoardModel::kCells; ++k)
        if (rt::DisplayObject* c = child("c" + std::to_string(k))) c->off(rt::EventType::Click, kCellHandler);
    gotoAndPlay(kOpeningStart);
}

}  // namespace game
