// Taking objects: the fly-in of a new object, the pulse of one more counted
// piece, the layout of the strip and the count texts.
#include <iostream>
#include <string>
#include <vector>

#include "game/inventory/inventory.h"
#include "game/inventory/inventory_host.h"
#include "game/state/my_var.h"
#include "game/state/objects.h"
#include "runtime/movie_clip.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace game {

namespace {

/// Where the take animation shows the object large.
constexpr rt::Point kCentre{390, 200};
/// The height inside the strip at which a new icon waits for the layout.
constexpr double kWaitingIconY = 74.2;
/// Parking place of the big picture and the sparkle outside the animations.
constexpr double kParkedX = -500;

}  // namespace

int* countOf(int n) {
    switch (n) {
        case object::Coins: return &MyVar::IconCount;
        case object::Cards: return &MyVar::IconCount1;
        case object::Glass: return &MyVar::IconCount2;
        default: return nullptr;
    }
}

void Inventory::subtakeInv(int n) {
    host_.DisabledFunc();
    host_.playSound("object");
    host_.held().insert(host_.held().begin(), n);
    clearLooks();
    if (rt::MovieClip* taken = icon(n)) taken->setY(kWaitingIconY);
    rt::MovieClip* called = host_.partClip("called");
    rt::DisplayObject* drops = host_.part("drops");
    rt::MovieClip* strip = content();
    if (!called || !drops || !strip) return newscale();  // nothing to animate: just lay out
    called->setAlpha(1);
    called->setVisible(true);
    called->gotoAndStop(n);
    rt::Point touch = host_.timeline().pointerPosition();
    called->setPosition(touch.x, touch.y);
    called->setScale(0);
    drops->setPosition(kCentre.x, kCentre.y);
    drops->setAlpha(0);
    drops->setScale(1.2);
    rt::Tweener& tweens = host_.timeline().runtime().tweens();
    showEveryPage();
    tweens.to(*strip, 0.2, {.y = 0}, rt::Ease::QuadOut, [this] { showPage(); });
    tweens.to(*drops, 0.3, {.alpha = 0.7}, rt::Ease::QuadOut, [this] { centreReached(); });
    tweens.to(*called, 0.3, {.x = kCentre.x, .y = kCentre.y, .scale = 1.5}, rt::Ease::QuadOut,
              [this] { centreReached(); });
}

void Inventory::centreReached() {
    if (++zm < 2) return;  // the sparkle's fade and the picture's flight both end here
    zm = 0;
    rt::DisplayObject* called = host_.part("called");
    rt::DisplayObject* drops = host_.part("drops");
    if (!called || !drops) return newscale();
    drops->setPosition(called->x(), called->y());
    drops->setScale(1.2);
    host_.timeline().runtime().tweens().to(*drops, 0.3, {.scale = 1, .alpha = 1}, rt::Ease::BounceOut, [this] {
        host_.timeline().runtime().clock().after(100, host_.timeline().weak(), [this] { flyToStrip(); });
    });
}

void Inventory::flyToStrip() {
    rt::DisplayObject* called = host_.part("called");
    rt::DisplayObject* drops = host_.part("drops");
    if (!called || !drops) return newscale();
    drops->setX(kParkedX);
    rt::Point landing = firstSlotFor(*called);
    host_.timeline().runtime().tweens().to(*called, 0.4, {.x = landing.x, .y = landing.y, .scale = 0.4},
                                rt::Ease::SineIn, [this] {
                                    parkBigPicture();
                                    newscale();
                                });
}

rt::Point Inventory::firstSlotFor(const rt::DisplayObject& flying) const {
    // The strip is back on its first page by now, so slot nn0 is where the new icon will show.
    rt::MovieClip* first = marker(0);
    // With no marker or no parent the picture's own position is the target, so it just shrinks
    // where it is.
    if (!first || !flying.parent()) return {flying.x(), flying.y()};
    // The tween sets x and y in the space of the picture's parent, so the marker's origin is taken
    // to global space and from there into that one.
    return flying.parent()->globalToLocal(first->localToGlobal({0, 0}));
}

void Inventory::parkBigPicture() {
    if (rt::DisplayObject* called = host_.part("called")) {
        called->setFilters({});
        called->setX(kParkedX);
        called->setScale(1);
    }
    if (rt::DisplayObject* drops = host_.part("drops")) drops->setX(kParkedX);
}

void Inventory::newscale() {
    funloop();
    rt::MovieClip* newest = host_.held().empty() ? nullptr : icon(host_.held().front());
    if (!newest) return host_.EnabledFunc();
    newest->setScale(0.8);
    host_.timeline().runtime().tweens().to(*newest, 0.5, {.scale = 1}, rt::Ease::BounceOut, [this] { host_.EnabledFunc(); });
}

void Inventory::subtakeInv1(int n) {
    if (!countOf(n)) {
        // Only a counted object's pulse ends by releasing the input lock.
        std::cerr << "inventory: subtakeInv1(" << n << ") is only for the counted objects 33, 34 and 35\n";
        return;
    }
    host_.DisabledFunc();
    host_.playSound("object");
    clearLooks();
    rt::MovieClip* called = host_.partClip("called");
    rt::DisplayObject* drops = host_.part("drops");
    if (!called || !drops) return same_funloops();
    called->setAlpha(1);
    called->setVisible(true);
    called->gotoAndStop(n);
    called->setPosition(kCentre.x, kCentre.y);
    called->setScale(1);
    drops->setPosition(kCentre.x, kCentre.y);
    rt::Tweener& tweens = host_.timeline().runtime().tweens();
    tweens.to(*called, 0.4, {.scale = 1.8}, rt::Ease::QuadOut, [this] {
        rt::DisplayObject* big = host_.part("called");
        if (!big) return same_funloops();
        host_.timeline().runtime().tweens().to(*big, 0.4, {.scale = 1}, rt::Ease::QuadOut, [this] {
            parkBigPicture();
            same_funloops();
        });
    });
}

void Inventory::same_funloops() {
    rt::MovieClip* called = host_.partClip("called");
    int shown = called ? called->currentFrame() : 0;
    if (!countOf(shown)) return;
    refreshCount(shown);
    funloop();
    host_.EnabledFunc();
}

void Inventory::takeCountedPiece(int n) {
    int* count = countOf(n);
    if (!count) {
        std::cerr << "inventory: object " << n << " is not counted; taken as a new object\n";
        return subtakeInv(n);
    }
    // The piece counts at the tap, with its flag, so that a save during the animation holds it.
    bool first = *count <= 0;
    ++*count;
    refreshCount(n);
    if (first) subtakeInv(n);
    else subtakeInv1(n);
}

void Inventory::funloop() {
    const std::vector<int>& array = host_.held();
    for (size_t slot = 0; slot < array.size(); ++slot) {
        rt::MovieClip* held = icon(array[slot]);
        rt::MovieClip* place = marker(static_cast<int>(slot));
        if (held && place) held->setPosition(place->x(), place->y());
    }
    showPage();
}

// Copies the counter into the icon's text and changes no count. An uncounted number or a missing
// icon is ignored silently.
void Inventory::refreshCount(int n) {
    const int* count = countOf(n);
    rt::MovieClip* counted = count ? icon(n) : nullptr;
    if (!counted) return;
    if (auto* text = counted->childAs<rt::TextField>("gtxt")) text->setText(std::to_string(*count));
    else std::cerr << "inventory: icon \"md" << n << "\" has no count text \"gtxt\"\n";
}

void Inventory::same_obj_funs() {
    icon_text();
    icon_text1();
    icon_text2();
}

void Inventory::icon_text() { refreshCount(object::Coins); }
void Inventory::icon_text1() { refreshCount(object::Cards); }
void Inventory::icon_text2() { refreshCount(object::Glass); }

}  // namespace game
