// The set-up of the strip for a started or continued game, selecting an icon,
// the answer to a refused use, the inspection panel and the glasses hand-out.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/button.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_clips.h"
#include "game/inventory/inventory_host.h"
#include "game/state/my_var.h"
#include "game/state/objects.h"
#include "runtime/movie_clip.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"

namespace game {

namespace {

/// The inspection panel: closed on frame 1 at (1000, 0), open at (0, 0) on one object's frame.
constexpr int kPanelClosed = 1;
constexpr int kGlassesFrame = 5;
constexpr rt::Point kPanelClosedAt{1000, 0};

bool anyDrinkPoured() {
    return MyVar::juice_hitted1 || MyVar::juice_hitted2 || MyVar::coffee_hitted || MyVar::tea_hitted;
}

bool isDrink(int n) { return n >= object::Coffee && n <= object::SecondJuice; }

}  // namespace

rt::Listener Inventory::whileAlive(std::function<void()> fn) {
    // The inventory lives exactly as long as its main timeline.
    return [root = host_.timeline().weak(), fn = std::move(fn)](const rt::Event&) {
        if (root.lock()) fn();
    };
}

void Inventory::rebuild() {
    funloop();
    inventrys();
    same_obj_funs();
}

void Inventory::inventrys() {
    for (int n = 1; n <= object::kCount; ++n) {
        rt::MovieClip* each = icon(n);
        if (!each) continue;
        each->values<ObjectId>().id = n;
        makeButton(*each);
        each->on(rt::EventType::TouchDown, "pannalscontentclicks", whileAlive([this, n] { pannalscontentclicks(n); }));
    }
    if (rt::DisplayObject* close = host_.part("panel.btn")) {
        makeButton(*close);
        close->on(rt::EventType::TouchDown, "btncloserfuns", whileAlive([this] { btncloserfuns(); }));
    }
    listenForRefusedUses();
}

void Inventory::listenForRefusedUses() {
    rt::Stage* stage = host_.timeline().stage();
    if (!stage) return;
    // The stage hears a touch last, after every target below the finger has had it.
    stage->on(rt::EventType::TouchDown, "refusedUseDown", whileAlive([this] {
        int selected = selectedObject();
        try_ = {selected, selected ? progress() : nlohmann::json()};
    }));
    stage->on(rt::EventType::Click, "refusedUseClick", whileAlive([this] {
        UseTry tap = std::exchange(try_, {});
        if (!tap.selected || !tap.asked || selectedObject() != tap.selected || progress() != tap.progress) return;
        shake(tap.selected, 0);
        host_.playSound("refuse");
    }));
}

nlohmann::json Inventory::progress() const { return {MyVar::toJson(), host_.held()}; }

void Inventory::shake(int n, size_t step) {
    // Offsets from the slot, in pixels: a short shake that ends on the slot.
    static constexpr std::array<double, 5> kOffsets{7, -6, 4, -2, 0};
    static constexpr double kStepSeconds = 0.07;  // the whole shake lasts about a third of a second
    const std::vector<int>& array = host_.held();
    auto held = std::find(array.begin(), array.end(), n);
    rt::MovieClip* place = held == array.end() ? nullptr : marker(static_cast<int>(held - array.begin()));
    rt::MovieClip* each = place ? icon(n) : nullptr;
    if (!each || step >= kOffsets.size()) return;
    // Each step aims at the slot the icon holds now, so the shake always ends where the strip puts it.
    host_.timeline().runtime().tweens().to(*each, kStepSeconds, {.x = place->x() + kOffsets[step]}, rt::Ease::Linear,
                                [root = host_.timeline().weak(), this, n, step] {
                                    if (root.lock()) shake(n, step + 1);
                                });
}

void Inventory::handOutGlasses() {
    if (!anyDrinkPoured() || MyVar::glassNum != 0) return;
    MyVar::glassNum = 1;
    subtakeInv(object::Glasses);
}

void Inventory::pannalscontentclicks(int n) {
    rt::MovieClip* touched = icon(n);
    if (!touched) return;
    ans = touched->name().substr(2);
    anothermov = touched->weak();
    if (rt::MovieClip* called = host_.partClip("called")) {
        dummymovieclip = called->weak();
        called->values<ObjectId>().id = touched->values<ObjectId>().id;
        called->gotoAndStop(n);
    }
    prev();
    touched->gotoAndStop(2);
    const std::vector<int>& array = host_.held();
    if (auto held = std::find(array.begin(), array.end(), n); held != array.end())
        if (rt::MovieClip* slot = marker(static_cast<int>(held - array.begin()))) slot->gotoAndStop(2);
    same_obj_funs();
    openInspection(n);
}

bool Inventory::isSelected(int n) const {
    rt::MovieClip* strip = content();
    auto* each = strip ? strip->childAs<rt::MovieClip>("md" + std::to_string(n)) : nullptr;
    try_.asked = true;
    return each && each->currentFrame() == 2;
}

int Inventory::selectedObject() const {
    rt::MovieClip* strip = content();
    for (int n = 1; strip && n <= object::kCount; ++n)
        if (auto* each = strip->childAs<rt::MovieClip>("md" + std::to_string(n)); each && each->currentFrame() == 2)
            return n;
    return 0;
}

void Inventory::prev() {
    for (int n = 1; n <= object::kCount; ++n)
        if (rt::MovieClip* each = icon(n)) each->gotoAndStop(1);
    for (size_t slot = 0; slot < host_.held().size(); ++slot)
        if (rt::MovieClip* place = marker(static_cast<int>(slot))) place->gotoAndStop(1);
}

void Inventory::clearLooks() {
    prev();
    for (int n = 1; n <= object::kCount; ++n)
        if (rt::MovieClip* each = icon(n)) each->setFilters({});
}

int Inventory::panelFrameFor(int n) {
    using namespace object;
    switch (n) {
        case Camera: return 2;
        case Water: return 3;
        case Pen: return 4;
        case Coffee: case Tea: case FirstJuice: case SecondJuice: case Glasses: return kGlassesFrame;
        case CardMachine: return 6;
        case Tube: return 7;
        case Liquid: return 8;
        case Slide: return 9;
        default: return 0;
    }
}

void Inventory::openInspection(int n) {
    int frame = panelFrameFor(n);
    rt::MovieClip* panel = frame ? host_.partClip("panel") : nullptr;
    if (!panel) return;
    int shown = panel->currentFrame();
    // While another object's inspection is open, selecting only selects: the object is for use in it.
    // The drinks open the glasses' frame only until the first one is poured; then the glasses do.
    bool opens = isDrink(n) ? shown == kPanelClosed && !anyDrinkPoured() : shown == kPanelClosed || shown == frame;
    if (!opens) return;
    panel->setPosition(0, 0);
    panel->gotoAndStop(frame);
}

void Inventory::btncloserfuns() {
    rt::MovieClip* panel = host_.partClip("panel");
    if (!panel) return;
    if (panel->currentFrame() == kGlassesFrame) {
        handOutGlasses();
        if (MyVar::glassNum == 1) glassVis();
    }
    prev();
    panel->setPosition(kPanelClosedAt.x, kPanelClosedAt.y);
    panel->gotoAndStop(kPanelClosed);
    if (!MyVar::pframe.empty()) host_.timeline().gotoAndStop(MyVar::pframe);
}

void Inventory::glassVis() {
    if (rt::MovieClip* glasses = icon(object::Glasses)) markPouredGlasses(*glasses);
}

}  // namespace game
