#include "runtime/render/damage.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "runtime/render/sprite_blit.h"

namespace rt {

namespace {

struct OpKey {
    const DisplayObject* object;
    int part;
    bool operator==(const OpKey&) const = default;
};

struct OpKeyHash {
    size_t operator()(const OpKey& k) const { return std::hash<const void*>{}(k.object) * 31 + std::hash<int>{}(k.part); }
};

OpKey keyOf(const DrawOp& op) { return {op.object, op.part}; }

// Collects damaged rectangles within the target; once they cover more than half of it, the whole target.
class DamageRegion {
public:
    DamageRegion(int width, int height) : target_{0, 0, width, height}, region_(cairo_region_create()) {}
    ~DamageRegion() { cairo_region_destroy(region_); }
    DamageRegion(const DamageRegion&) = delete;
    DamageRegion& operator=(const DamageRegion&) = delete;

    void add(const IntRect& r) {
        IntRect within = r.intersected(target_);
        if (whole_ || within.empty()) return;
        cairo_rectangle_int_t rect{within.x, within.y, within.width, within.height};
        cairo_region_union_rectangle(region_, &rect);
        if (cairo_region_num_rectangles(region_) > kMaxDamageRects) {
            cairo_rectangle_int_t extents;
            cairo_region_get_extents(region_, &extents);
            cairo_region_destroy(region_);
            region_ = cairo_region_create_rectangle(&extents);
        }
        whole_ = 2 * area() > target_.area();
    }
    bool whole() const { return whole_; }
    /// The region's rectangles. The region keeps them in bands of rows, so two boxes of different heights
    /// side by side come as four; pieces that stack with the same columns are joined again, as each one
    /// costs the replay a pass over every operation that reaches into it.
    std::vector<IntRect> rects() const {
        if (whole_) return {target_};
        std::vector<IntRect> out;
        for (int i = 0; i < cairo_region_num_rectangles(region_); ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(region_, i, &r);
            auto above = std::find_if(out.begin(), out.end(), [&](const IntRect& o) {
                return o.x == r.x && o.width == r.width && o.bottom() == r.y;
            });
            if (above != out.end())
                above->height += r.height;
            else
                out.push_back({r.x, r.y, r.width, r.height});
        }
        return out;
    }

private:
    long area() const {
        long sum = 0;
        for (int i = 0; i < cairo_region_num_rectangles(region_); ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(region_, i, &r);
            sum += static_cast<long>(r.width) * r.height;
        }
        return sum;
    }

    IntRect target_;
    cairo_region_t* region_;
    bool whole_ = false;
};

// Marks the entries of the longest rising subsequence of `order`: the operations that kept their place
// while the others moved past them.
std::vector<bool> longestRising(const std::vector<size_t>& order) {
    constexpr size_t kNone = SIZE_MAX;
    std::vector<size_t> tails;  // tails[k]: the entry ending the rising run of length k + 1 with the lowest end
    std::vector<size_t> previous(order.size(), kNone);
    for (size_t i = 0; i < order.size(); ++i) {
        auto it = std::lower_bound(tails.begin(), tails.end(), order[i],
                                   [&](size_t entry, size_t value) { return order[entry] < value; });
        if (it != tails.begin()) previous[i] = *(it - 1);
        if (it == tails.end())
            tails.push_back(i);
        else
            *it = i;
    }
    std::vector<bool> kept(order.size(), false);
    for (size_t i = tails.empty() ? kNone : tails.back(); i != kNone; i = previous[i]) kept[i] = true;
    return kept;
}

// Where two operations differ: for sprite copies that only moved, the copies that moved, where they were
// and where they are; otherwise all of both.
void addChanges(DamageRegion& damage, const DrawOp& before, const DrawOp& after) {
    if (before.copies.empty() || before.copies.size() != after.copies.size() || !sameBesidesCopies(before, after)) {
        damage.add(before.bounds);
        damage.add(after.bounds);
        return;
    }
    for (size_t i = 0; i < before.copies.size() && !damage.whole(); ++i) {
        const IntRect& was = before.copies[i];
        const IntRect& is = after.copies[i];
        if (was == is) continue;
        damage.add(was.intersected(before.bounds));
        damage.add(is.intersected(after.bounds));
    }
}

}  // namespace

std::vector<IntRect> damageBetween(const DrawList& before, const DrawList& after, int width, int height) {
    DamageRegion damage(width, height);
    std::vector<bool> matched(before.size(), false);
    std::vector<size_t> oldIndex, newIndex;  // operations drawn alike in both frames
    // Operation i of the last frame is operation j of this one: alike, or damage where they differ.
    auto pair = [&](size_t i, size_t j) {
        matched[i] = true;
        if (sameDrawing(before[i], after[j])) {
            oldIndex.push_back(i);
            newIndex.push_back(j);
        } else {
            addChanges(damage, before[i], after[j]);
        }
    };
    // Mostly the same objects draw in the same order: those are paired in step, without a look-up.
    size_t same = 0;
    for (; same < std::min(before.size(), after.size()) && keyOf(before[same]) == keyOf(after[same]); ++same)
        pair(same, same);
    std::unordered_map<OpKey, size_t, OpKeyHash> earlier;
    for (size_t i = same; i < before.size(); ++i) earlier.emplace(keyOf(before[i]), i);
    for (size_t j = same; j < after.size() && !damage.whole(); ++j) {
        auto it = earlier.find(keyOf(after[j]));
        if (it == earlier.end() || matched[it->second]) {
            damage.add(after[j].bounds);
            continue;
        }
        pair(it->second, j);
    }
    for (size_t i = 0; i < before.size() && !damage.whole(); ++i)
        if (!matched[i]) damage.add(before[i].bounds);
    if (!damage.whole()) {
        std::vector<bool> inPlace = longestRising(oldIndex);
        for (size_t k = 0; k < oldIndex.size(); ++k)
            if (!inPlace[k]) damage.add(after[newIndex[k]].bounds);
    }
    return damage.rects();
}

}  // namespace rt
