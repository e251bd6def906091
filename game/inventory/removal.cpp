// Objects leaving the strip: the selected one after a use, a fixed one by
// number, and pieces of counted objects spent on a target.
#include <algorithm>

#include "game/inventory/inventory.h"
#include "game/inventory/inventory_host.h"
#include "runtime/movie_clip.h"

namespace game {

namespace {

/// Where used icons go, out of sight.
constexpr rt::Point kUsedIconAt{1500, 1000};

}  // namespace

void Inventory::coomonremo() {
    auto selected = std::dynamic_pointer_cast<rt::MovieClip>(anothermov.lock());
    if (!selected || selected->currentFrame() != 2) return;  // nothing selected: nothing to use up
    int n = selected->values<ObjectId>().id;
    prev();
    std::erase(host_.held(), n);
    selected->setPosition(kUsedIconAt.x, kUsedIconAt.y);
    funloop();
}

void Inventory::removeObject(int n) {
    prev();
    if (rt::MovieClip* used = icon(n)) used->setPosition(kUsedIconAt.x, kUsedIconAt.y);
    std::erase(host_.held(), n);
    funloop();
}

bool Inventory::spendCounted(int n, int needed, bool& ownFlag) {
    int* count = countOf(n);
    if (!count || !isSelected(n) || *count < needed || ownFlag) return false;
    ownFlag = true;
    *count -= needed;
    if (rt::MovieClip* spent = icon(n)) spent->gotoAndStop(1);
    prev();
    if (*count >= 1) refreshCount(n);
    else removeObject(n);
    return true;
}

}  // namespace game
