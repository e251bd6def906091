/*
 * Lets the player draw one continuous stroke through the dots and judges it on release. A
 * touch-down in ms_dwn() sets the anchor, makes a rubber band and starts listening; pointer moves
 * redraw the band, while mc_entr() tests the pen tip once a frame and hands a newly touched dot to
 * reach(), which fixes the band there and starts the next. mc_up() stops listening before
 * checkFun() either records success or starts over. The display list owns the lines, and the
 * members hold only weak pointers to them.
 */
#include "game/puzzles/line_board.h"

#include <string>

#include "game/button.h"
#include "game/objects/scene_host.h"
#include "game/state/my_var.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr double kLineWidth = 3;
constexpr uint32_t kLineColour = 0xFF66FF;
/// Where the helper dots wait until they are needed.
constexpr double kParkedX = 1000;
constexpr const char* kDotHandler = "ms_dwn";
constexpr const char* kMoveHandler = "mc_mov";
constexpr const char* kUpHandler = "mc_up";
constexpr const char* kFrameHandler = "mc_entr";

/// The drawn part of a dot, which the pen tip must touch; its touch area around it does not count.
const rt::DisplayObject& dotShape(const rt::DisplayObject& dot) {
    // Falls back to the whole dot when the art has no `spot`, so the dot can still be reached.
    const rt::DisplayObject* spot = dot.child("spot");
    return spot ? *spot : dot;
}

}  // namespace

rt::GlowFilter lineGlow() {
    return {.color = 0xFF33FF, .alpha = 1, .blurX = 8, .blurY = 8, .strength = 3, .quality = 2};
}

rt::ArtExpectation LineBoard::expectedArt() {
    std::vector<std::string> named = {"dragclip"};
    for (int k = 1; k <= kLineDots; ++k) named.push_back("d" + std::to_string(k));
    return {.children = named};
}

LineBoard::LineBoard() {
    setFrameScript(1, [this] {
        stop();
        stroke_.clear();
        eArr_.clear();
        // Once the puzzle is solved the dots are left unarmed.
        if (!MyVar::Lines_used) fun1();
    });
}

rt::MovieClip* LineBoard::dot(int k) const { return childAs<rt::MovieClip>("d" + std::to_string(k)); }

void LineBoard::fun1() {
    // mc_entr() does not filter out hidden dots itself, so the helpers are moved far away as well
    // as hidden.
    for (int k = kBoardDots + 1; k <= kLineDots; ++k)
        if (rt::MovieClip* d = dot(k)) {
            d->setX(kParkedX);
            d->setVisible(false);
        }
    // Undoes the swaps of an earlier stroke: the dots that swaps hide are 1, 2 and 7, and they
    // must be visible again before the next one.
    for (int k = 1; k <= kLineDots; ++k)
        for (const DotSwap& s : dotSwaps(k))
            if (rt::MovieClip* d = dot(s.hides)) d->setVisible(true);
    for (int k = 1; k <= kLineDots; ++k) {
        rt::MovieClip* d = dot(k);
        if (!d) continue;
        d->values<LineDotValues>() = {.num = k, .enab = false};
        makeButton(*d);
        d->on(rt::EventType::TouchDown, kDotHandler,
              [this](const rt::Event& e) { ms_dwn(e.currentTarget->values<LineDotValues>().num); });
    }
    if (rt::DisplayObject* pen = child("dragclip")) {
        // The pen sits under the finger, so it must not take the touches meant for the dots.
        pen->setMouseEnabled(false);
        pen->setMouseChildren(false);
    }
}

rt::Point LineBoard::dotCentre(int k) const {
    rt::MovieClip* d = dot(k);
    return d ? rt::Point{d->x(), d->y()} : rt::Point{};
}

void LineBoard::ms_dwn(int k) {
    // A solved board that stays on show takes no second stroke.
    if (listening_ || MyVar::Lines_used) return;
    if (rt::DisplayObject* pen = child("dragclip")) {
        // Brings the pen to the finger before the first frame test, which would otherwise start
        // from where the last stroke left it.
        rt::Point p = pointerPosition();
        pen->setPosition(p.x, p.y);
    }
    // The pressed dot is only the anchor here and is not yet reached. mc_entr() takes it when the
    // pen tip touches its drawn part, so a touch on the margin starts a band without counting the
    // dot.
    anchor_ = dotCentre(k);
    dummyFun();
    listen(true);
}

void LineBoard::dummyFun() {
    // The layer is made with the first band after an erase and then reused, so removing this one
    // clip clears the whole drawing.
    auto layer = lines_.lock();
    if (!layer) {
        // One layer on top of the board that lets every touch through to the dots below.
        auto made = std::make_shared<rt::MovieClip>();
        made->stop();
        made->setMouseEnabled(false);
        made->setMouseChildren(false);
        addChild(made, "lines");
        lines_ = made->weak();
        layer = made;
    }
    auto line = std::make_shared<rt::MovieClip>();
    line->stop();
    line->setFilters({lineGlow()});
    layer->addChild(line);
    con_ = line->weak();
}

void LineBoard::drawTo(rt::MovieClip& line, rt::Point to) {
    rt::Graphics& g = line.graphics();
    // Clearing first keeps one segment per clip, however often the band is redrawn. The layer and
    // its lines are never moved here, so dot centres serve directly as line coordinates.
    g.clear();
    g.lineStyle(kLineWidth, kLineColour, 1);
    g.moveTo(anchor_.x, anchor_.y);
    g.lineTo(to.x, to.y);
}

void LineBoard::listen(bool active) {
    listening_ = active;
    if (!active) {
        // The stage is reached through the pointer kept: a board taken off the stage no longer knows it.
        if (auto s = stage_.lock()) {
            s->off(rt::EventType::PointerMove, kMoveHandler);
            s->off(rt::EventType::TouchUp, kUpHandler);
        }
        stage_.reset();
        off(rt::EventType::EnterFrame, kFrameHandler);
        return;
    }
    rt::Stage* s = stage();
    if (!s) return;
    stage_ = s->weak();
    // The stage can outlive the board, so the handlers hold a weak pointer and do nothing once the
    // board is gone.
    std::weak_ptr<rt::DisplayObject> self = weak();
    auto onBoard = [self](void (LineBoard::*handler)()) {
        return [self, handler](const rt::Event&) {
            if (auto board = std::dynamic_pointer_cast<LineBoard>(self.lock())) ((*board).*handler)();
        };
    };
    // Move and release are heard on the stage, so the stroke goes on, and ends, wherever the
    // finger is.
    s->on(rt::EventType::PointerMove, kMoveHandler, onBoard(&LineBoard::mc_mov));
    s->on(rt::EventType::TouchUp, kUpHandler, onBoard(&LineBoard::mc_up));
    on(rt::EventType::EnterFrame, kFrameHandler, onBoard(&LineBoard::mc_entr));
}

void LineBoard::mc_mov() {
    if (auto line = std::dynamic_pointer_cast<rt::MovieClip>(con_.lock())) drawTo(*line, pointerPosition());
}

void LineBoard::mc_entr() {
    if (cancelledByCover()) return;
    rt::DisplayObject* pen = child("dragclip");
    if (!pen) return;
    rt::Point p = pointerPosition();
    pen->setPosition(p.x, p.y);
    // reachFirst() marks the dot it returns as well as finding it, so a dot is reported once per
    // stroke and reach() must follow for each non-zero result.
    int k = stroke_.reachFirst([this, pen](int d) {
        rt::MovieClip* candidate = dot(d);
        return candidate && rt::Runtime::boundsOverlap(dotShape(*candidate), *pen);
    });
    if (k) reach(k);
}

void LineBoard::reach(int k) {
    // Needs a k that reachFirst() has just returned: its test required the clip to exist, so the
    // pointer is not checked again.
    dot(k)->values<LineDotValues>().enab = true;
    // The model takes each number once, so a second visit needs another dot in the same place.
    // Reaching 6 puts d12 on d2 and d11 on d7, and reaching 3 puts d13 on d1, which lets the
    // stroke end 11, 12, 13.
    for (const DotSwap& s : dotSwaps(k)) {
        rt::MovieClip* hidden = dot(s.hides);
        rt::MovieClip* shown = dot(s.shows);
        if (!hidden || !shown) continue;
        hidden->setVisible(false);
        shown->setPosition(hidden->x(), hidden->y());
        shown->setVisible(true);
    }
    if (auto line = std::dynamic_pointer_cast<rt::MovieClip>(con_.lock())) {
        drawTo(*line, dotCentre(k));
        // When the first dot reached is the one pressed, this segment runs from its centre to the
        // same centre and still counts, so thirteen dots keep thirteen segments.
        eArr_.push_back(line->weak());
    }
    // The anchor moves only after the finished segment is drawn, since drawTo() starts from it.
    anchor_ = dotCentre(k);
    dummyFun();
}

void LineBoard::mc_up() {
    // A true result means the stroke has already been erased and the board armed again, so it must
    // not be judged as well.
    if (cancelledByCover()) return;
    listen(false);
    checkFun();
}

bool LineBoard::cancelledByCover() {
    if (!sceneHost(*this).gameCovered()) return false;
    listen(false);
    startOver();
    return true;
}

void LineBoard::checkFun() {
    if (!stroke_.right(MyVar::Lines_seen)) {
        startOver();
        return;
    }
    MyVar::Lines_used = true;
    // Set before the holder plays on: a holder that shows the board on its first frame only takes it away.
    runtime().clock().after(kLineCleanUpMs, weak(), [this] { EndFun(); });
    if (auto* holder = dynamic_cast<rt::MovieClip*>(parent())) holder->gotoAndPlay(2);
}

// The drawing is cleared; the dots stay as they are, since a solved board takes no second stroke.
void LineBoard::EndFun() { erase(); }

void LineBoard::erase() {
    // Dropping the layer drops the unfinished band too, which is never in eArr_.
    if (auto layer = lines_.lock()) removeChild(layer.get());
    lines_.reset();
    con_.reset();
    eArr_.clear();
    stroke_.clear();
}

void LineBoard::startOver() {
    // Erasing comes first, so the dots are armed again with an empty stroke and no old lines.
    erase();
    fun1();
}

void LineBoard::destroyed() {
    // A board removed in mid-stroke would otherwise leave its handlers on the stage.
    if (listening_) listen(false);
}

}  // namespace game
