// Paging the strip: five pages of five slots, 347 px each; Up shows later slots.
// The strip shows which page it is on, and dims an arrow with nothing beyond it;
// a dimmed arrow still pages, by the same rules as a lit one. At rest only the
// icons of the page shown are visible, so nothing of another page can be touched.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/button.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_host.h"
#include "runtime/movie_clip.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr double kPage = 347;
constexpr int kPages = 5;
constexpr int kSlotsPerPage = 5;
/// Up acts while the strip is above this height: from y 0 it moves at most four pages.
constexpr double kLastUpFrom = -1300;
/// The arrows' looks: lit, or dimmed when no held object lies beyond them.
constexpr int kLit = 1;
constexpr int kDimmed = 2;

}  // namespace

void Inventory::armArrows() {
    rt::MovieClip* strip = content();
    if (!strip) return;
    rt::DisplayObject* up = host_.part("pannals.Up_Arr");
    if (up && strip->y() > kLastUpFrom) {
        makeButton(*up);
        up->on(rt::EventType::TouchDown, "Up_ArrFun", whileAlive([this] { Up_ArrFun(); }));
    }
    if (rt::DisplayObject* down = host_.part("pannals.Down_Arr")) {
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
    host_.DisabledFunc();
    prev();
    showEveryPage();
    host_.timeline().runtime().tweens().to(*strip, 1, {.y = strip->y() + by}, rt::Ease::QuadOut, [this] {
        host_.EnabledFunc();
        armArrows();
        showPage();
    });
}

int Inventory::page() const {
    rt::MovieClip* strip = content();
    if (!strip) return 0;
    return std::clamp(static_cast<int>(std::lround(-strip->y() / kPage)), 0, kPages - 1);
}

void Inventory::showPage() {
    int shown = page();
    if (rt::MovieClip* marks = host_.partClip("pannals.pages")) marks->gotoAndStop(shown + 1);
    if (rt::MovieClip* down = host_.partClip("pannals.Down_Arr")) down->gotoAndStop(shown > 0 ? kLit : kDimmed);
    const std::vector<int>& array = host_.held();
    bool moreBeyond = array.size() > static_cast<size_t>((shown + 1) * kSlotsPerPage);
    if (rt::MovieClip* up = host_.partClip("pannals.Up_Arr")) up->gotoAndStop(moreBeyond ? kLit : kDimmed);
    for (size_t slot = 0; slot < array.size(); ++slot)
        if (rt::MovieClip* held = icon(array[slot]))
            held->setVisible(static_cast<int>(slot) / kSlotsPerPage == shown);
    expectInspections(shown);
}

void Inventory::expectInspections(int shown) {
    rt::MovieClip* panel = host_.partClip("panel");
    if (!panel) return;
    const std::vector<int>& array = host_.held();
    std::vector<int> frames;
    for (size_t slot = 0; slot < array.size(); ++slot) {
        int frame = static_cast<int>(slot) / kSlotsPerPage == shown ? panelFrameFor(array[slot]) : 0;
        if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end()) frames.push_back(frame);
    }
    panel->expectFrames(frames);
}

void Inventory::showEveryPage() {
    for (int n : host_.held())
        if (rt::MovieClip* held = icon(n)) held->setVisible(true);
}

}  // namespace game
