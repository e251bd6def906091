#include "runtime/web/canvas_damage.h"

#include <functional>
#include <unordered_map>

namespace rt {

namespace {

struct ItemKey {
    const DisplayObject* object;
    int part;
    bool operator==(const ItemKey&) const = default;
};

struct ItemKeyHash {
    size_t operator()(const ItemKey& k) const { return std::hash<const void*>{}(k.object) * 31 + std::hash<int>{}(k.part); }
};

ItemKey keyOf(const CanvasItem& item) { return {item.object, item.part}; }

bool sameDrawing(const CanvasItem& a, const CanvasItem& b) { return a.hash == b.hash && a.bounds == b.bounds; }

// Collects damaged rectangles within the target. Rectangles that meet are joined into their bounding box, so
// the rectangles never overlap; too many become one; once they cover more than half, the whole target.
class Damage {
public:
    Damage(int width, int height) : target_{0, 0, width, height} {}

    void add(const IntRect& r) {
        IntRect box = r.intersected(target_);
        if (whole() || box.empty()) return;
        for (bool joined = true; joined;) {
            joined = false;
            for (size_t i = 0; i < rects_.size(); ++i) {
                if (!touching(rects_[i], box)) continue;
                box = box.united(rects_[i]);
                rects_.erase(rects_.begin() + static_cast<long>(i));
                joined = true;
                break;
            }
        }
        rects_.push_back(box);
        if (rects_.size() > kMaxCanvasDamageRects) {
            IntRect all;
            for (const IntRect& d : rects_) all = all.united(d);
            rects_ = {all};
        }
        long area = 0;
        for (const IntRect& d : rects_) area += d.area();
        if (2 * area > target_.area()) rects_ = {target_};
    }
    bool whole() const { return rects_.size() == 1 && rects_[0] == target_; }
    const std::vector<IntRect>& rects() const { return rects_; }

private:
    static bool touching(const IntRect& a, const IntRect& b) {
        return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
    }

    IntRect target_;
    std::vector<IntRect> rects_;
};

}  // namespace

std::vector<IntRect> canvasDamage(const std::vector<CanvasItem>& before, const std::vector<CanvasItem>& after,
                                  int width, int height) {
    Damage damage(width, height);
    std::vector<bool> matched(before.size(), false);
    // The last frame's place of the latest item drawn alike that kept its place among the others: one drawn
    // alike from an earlier place has moved below something it was above.
    size_t keptUpTo = 0;
    bool anyKept = false;
    auto pair = [&](size_t i, size_t j) {
        matched[i] = true;
        if (!sameDrawing(before[i], after[j])) {
            damage.add(before[i].bounds);
            damage.add(after[j].bounds);
        } else if (anyKept && i < keptUpTo) {
            damage.add(after[j].bounds);
        } else {
            keptUpTo = i;
            anyKept = true;
        }
    };
    // Mostly the same objects draw in the same order: those are paired in step, without a look-up.
    size_t same = 0;
    for (; same < std::min(before.size(), after.size()) && keyOf(before[same]) == keyOf(after[same]); ++same)
        pair(same, same);
    std::unordered_map<ItemKey, size_t, ItemKeyHash> earlier;
    for (size_t i = same; i < before.size(); ++i) earlier.emplace(keyOf(before[i]), i);
    for (size_t j = same; j < after.size() && !damage.whole(); ++j) {
        auto it = earlier.find(keyOf(after[j]));
        if (it == earlier.end() || matched[it->second])
            damage.add(after[j].bounds);
        else
            pair(it->second, j);
    }
    for (size_t i = 0; i < before.size() && !damage.whole(); ++i)
        if (!matched[i]) damage.add(before[i].bounds);
    return damage.rects();
}

}  // namespace rt
