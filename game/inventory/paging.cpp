// Paging the strip: five pages of five slots, 347 px each; Up shows later slots.
#include "game/inventory/inventory.h"
#include "game/shell/ads.h"
#include "runtime/movie_clip.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr double kPage = 347;
/// Up acts while the strip is above this height: from y 0 it moves at most four pages.
constexpr double kLastUpFrom = -1300;

}  // namespace

void Inventory::armArrows() {
    rt::MovieClip* strip = content();
    if (!strip) return;
    rt::DisplayObject* up = root_.part("pannals.Up_Arr");
    if (up && strip->y() > kLastUpFrom) {
        makeButton(*up);
        up->on(rt::EventType::TouchDown, "Up_ArrFun", whileAlive([this] { Up_ArrFun(); }));
    }
    if (rt::DisplayObject* down = root_.part("pannals.Down_Arr")) {
        makeButton(*down);
        down->on(rt::EventType::Click, "Down_ArrFun", whileAlive([this] { Down_ArrFun(); }));
    }
}

void Inventory::Up_ArrFun() {
    rt::MovieClip* strip = content();
    if (strip && strip->y() > kLastUpFrom) movePage(-kPage);
}

void Inventory::Down_ArrFun() {
    rt::MovieClip* strip = content();
    if (strip && strip->y() < 0) movePage(kPage);
}

void Inventory::movePage(double by) {
    rt::MovieClip* strip = content();
    root_.DisabledFunc();
    prev();
    root_.runtime().tweens().to(*strip, 1, {.y = strip->y() + by}, rt::Ease::QuadOut, [this] {
        root_.EnabledFunc();
        armArrows();
    });
}

}  // namespace game
