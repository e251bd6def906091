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
constexpr const char* kFrameKey = "on_movs";
constexpr double kEasing = 0.3;
constexpr double kTurnSeconds = 1;
constexpr double kIrisSeconds = 0.3;

std::string blockName(int num) { return "b" + std::to_string(num); }
std::string chipName(int num) { return "c" + std::to_string(num); }

/// The iris reveal of a target that has just changed frame.
void reveal(rt::DisplayObject& target) { target.runtime().tweens().iris(target, kIrisSeconds, rt::Ease::QuintOut); }

bool pixelsOverlap(const rt::DisplayObject* a, const rt::DisplayObject* b) {
    return a && b && a->runtime().pixelOverlap(*a, *b);
}

}  // namespace

// ---------------------------------------------------------------- drag copy

void DragCopy::setUp(rt::DisplayObject* dup) {
    dup_ = dup ? dup->weak() : std::weak_ptr<rt::DisplayObject>();
    if (dup) home_ = {dup->x(), dup->y()};
}

void DragCopy::startAt(rt::Point stagePoint) {
    auto dup = dup_.lock();
    if (!dup || !dup->parent()) return;
    rt::Point at = dup->parent()->globalToLocal(stagePoint);
    dup->setPosition(at.x, at.y);
    dup->setVisible(true);
}

void DragCopy::ease() {
    auto dup = dup_.lock();
    if (!dup || !dup->parent()) return;
    rt::Point finger = dup->parent()->pointerPosition();
    dup->setPosition(dup->x() + (finger.x - dup->x()) * kEasing, dup->y() + (finger.y - dup->y()) * kEasing);
}

void DragCopy::goHome() {
    if (auto dup = dup_.lock()) dup->setPosition(home_.x, home_.y);
}

// ---------------------------------------------------------------- colour box

ColourBoxBoard::ColourBoxBoard() {
    setFrameScript(1, [this] { setUp(); });
}

void ColourBoxBoard::setUp() {
    stop();
    std::array<double, ColourBoxBoardModel::kBlocks> angles{};
    for (int num = 1; num <= ColourBoxBoardModel::kBlocks; ++num)
        if (rt::DisplayObject* block = child(blockName(num))) angles[num - 1] = block->rotation();
    model_.emplace(angles);
    dup_.setUp(child("dup"));
    if (MyVar::blocks_solved) return;
    box_fun();
    release_.listen(*this, rt::EventType::TouchUp, [this](const rt::Event&) { on_ups(); });
    on(rt::EventType::EnterFrame, kFrameKey, [this](const rt::Event&) {
        if (model_ && model_->dragging()) dup_.ease();
    });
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
    std::weak_ptr<rt::DisplayObject> alive = weak();
    runtime().tweens().to(*block, kTurnSeconds, {.rotation = block->rotation() + 180}, rt::Ease::QuadOut,
                          [this, alive, num] {
                              if (alive.lock()) ends(num);
                          });
}

void ColourBoxBoard::ends(int num) {
    sceneHost(*this).EnabledFunc();
    model_->turnEnded(num - 1);
    if (rt::DisplayObject* block = child(blockName(num)))
        block->on(rt::EventType::TouchDown, kDownKey, [this, num](const rt::Event& e) { on_downs(num, e.stagePoint); });
}

void ColourBoxBoard::on_downs(int num, rt::Point stagePoint) {
    rt::DisplayObject* block = child(blockName(num));
    auto* dup = childAs<rt::MovieClip>("dup");
    if (!block || !dup || !model_->touchDown(num - 1)) return;
    block->setVisible(false);
    dup->setRotation(block->rotation());
    dup->gotoAndStop(num);
    dup_.startAt(stagePoint);
}

void ColourBoxBoard::on_ups() {
    if (!model_ || !model_->dragging()) return;
    auto self = shared_from_this();  // the completion plays the holder on, which takes this board away
    int num = model_->dragged() + 1;
    auto* target = childAs<rt::MovieClip>("ff");
    rt::DisplayObject* dup = child("dup");
    bool marks = target && dup && pixelsOverlap(dup->child("cc"), target->child("cc"));
    bool fits = model_->release(marks);
    rt::DisplayObject* block = child(blockName(num));
    if (fits) {
        target->nextFrame();
        reveal(*target);
        if (block) block->values<PieceValues>().hits = true;
    } else if (block) {
        block->setVisible(true);
    }
    dup_.goHome();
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
    stopListening();
    if (auto* holder = dynamic_cast<rt::MovieClip*>(parent())) holder->gotoAndPlay("s1");
}

void ColourBoxBoard::stopListening() {
    release_.stop();
    off(rt::EventType::EnterFrame, kFrameKey);
}

// ---------------------------------------------------------------- chip board

const MemberRow& ChipBoard::row() {
    static const MemberRow board{
        "Symbol23_524",
        MemberKind::CloseUp,
        {{&MyVar::chip_fixed, stopAt(25)}, {&MyVar::pendrive_hitted, stopAt(3)}, {&MyVar::board_hitted, stopAt(2)}},
        {rest(1), rest(2),
         rest(3, {click("w1", &MyVar::nex, stopAt(4))})
             .arrowTo(Arrow::Show)
             .entering([](SceneObject& o) { static_cast<ChipBoard&>(o).stopListening(); }),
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
    dup_.setUp(child("dup"));
    box_fun();
    release_.listen(*this, rt::EventType::TouchUp, [this](const rt::Event&) { on_ups(); });
    on(rt::EventType::EnterFrame, kFrameKey, [this](const rt::Event&) {
        if (model_ && model_->dragging()) dup_.ease();
    });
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
    if (!chip || !dup || !model_ || !model_->touchDown(num - 1)) return;
    chip->setVisible(false);
    dup->gotoAndStop(num);
    dup_.startAt(stagePoint);
}

void ChipBoard::on_ups() {
    if (!model_ || !model_->dragging()) return;
    int num = model_->dragged() + 1;
    rt::DisplayObject* dup = child("dup");
    int socket = model_->release(
        [&](int s) { return pixelsOverlap(dup, child("g" + std::to_string(s))); });
    rt::DisplayObject* chip = child(chipName(num));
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
    dup_.goHome();
}

void ChipBoard::checkFun() {
    MyVar::chip_fixed = true;
    for (int n = 1; n <= ChipBoardModel::kChips; ++n)
        if (rt::DisplayObject* c = child(chipName(n))) c->off(rt::EventType::TouchDown, kDownKey);
    stopListening();
    gotoAndPlay("s1");
}

void ChipBoard::stopListening() {
    release_.stop();
    off(rt::EventType::EnterFrame, kFrameKey);
}

}  // namespace game
