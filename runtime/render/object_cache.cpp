/*
 * Writes the state of display objects into byte-string keys and keeps the table of bitmaps that
 * are redrawn when those keys change. The cache's get compares a fresh key with the one stored
 * beside the bitmap and calls store when they differ, so a value that affects the pixels but is
 * missing from the writers leaves an old bitmap in use. Once a frame, endFrame advances the frame
 * counter, removes stale entries, then trims by age if the byte total is over the bound.
 */
#include "runtime/render/object_cache.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "runtime/movie_clip.h"
#include "runtime/render/content_raster.h"
#include "runtime/sprite_batch.h"
#include "runtime/text_field.h"
#include "runtime/tween.h"

namespace rt {

namespace {

// Appends values as bytes; two keys are equal exactly when the same values went in.
class KeyWriter {
public:
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>
    KeyWriter& operator<<(T v) {
        bytes_.append(reinterpret_cast<const char*>(&v), sizeof v);
        return *this;
    }
    // The length goes first so that adjacent strings cannot run together: "ab", "c" and "a", "bc"
    // give different keys.
    KeyWriter& operator<<(const std::string& s) {
        *this << s.size();
        bytes_ += s;
        return *this;
    }
    KeyWriter& operator<<(const Rect& r) { return *this << r.x << r.y << r.width << r.height; }
    KeyWriter& operator<<(Point p) { return *this << p.x << p.y; }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

void writeFilters(KeyWriter& k, const std::vector<Filter>& filters) {
    k << filters.size();
    for (const Filter& f : filters) {
        // A new kind of filter needs its own branch here, or changes to its values would not
        // redraw the baked bitmap.
        if (const auto* g = std::get_if<GlowFilter>(&f))
            k << 'g' << g->color << g->alpha << g->blurX << g->blurY << g->strength << g->quality << g->inner;
        else if (const auto* b = std::get_if<BlurFilter>(&f))
            k << 'b' << b->blurX << b->blurY << b->quality;
    }
}

void writeContent(KeyWriter& k, const DisplayObject& obj) {
    if (const auto* p = dynamic_cast<const Picture*>(&obj)) {
        k << 'p' << p->file() << p->width() << p->height() << p->origin();
    } else if (const auto* t = dynamic_cast<const TextField*>(&obj)) {
        const TextFormat& f = t->format();
        k << 't' << t->text() << f.width << f.height << f.size << f.color << f.bold << f.align << f.font
          << showsCaret(*t);
    } else if (const auto* s = dynamic_cast<const SpriteBatch*>(&obj)) {
        k << 's' << s->sampleScale() << s->blur() << s->blurQuality();
        if (const auto& cell = s->cell()) k << cell->width << cell->height << cell->origin;
        if (const auto* c = std::get_if<CircleSample>(&s->sample()))
            k << c->radius << c->color;
        else if (const auto* pic = std::get_if<PictureSample>(&s->sample()))
            k << pic->file << pic->width << pic->height << pic->origin;
    } else if (const auto* c = dynamic_cast<const MovieClip*>(&obj)) {
        k << 'c' << c->graphics().revision() << c->graphics().strokes().size();
    }
}

void writeSubtree(KeyWriter& k, const DisplayObject& obj) {
    writeContent(k, obj);
    // Positions belong here and not in writeContent: one sample serves all copies, so moving them
    // redraws nothing, but a baked bitmap contains the copies themselves.
    if (const auto* s = dynamic_cast<const SpriteBatch*>(&obj))
        for (const SpritePosition& p : s->positions()) k << p.x << p.y;
    k << obj.children().size();
    for (const auto& child : obj.children()) {
        const DisplayObject& c = *child;
        k << &c << c.x() << c.y() << c.scaleX() << c.scaleY() << c.rotation() << c.alpha() << c.visible();
        const IrisState* iris = c.findValues<IrisState>();
        k << (iris ? iris->progress : 1.0) << c.mask().has_value();
        if (c.mask()) k << *c.mask();
        writeFilters(k, c.filters());
        writeSubtree(k, c);
    }
}

}  // namespace

std::string contentKey(const DisplayObject& obj) {
    KeyWriter k;
    writeContent(k, obj);
    return k.take();
}

// The root's filters are added here because writeSubtree writes those of children only. The root's
// mask and iris are left out, as Painter::draw clips with them outside the baked bitmap.
std::string filteredKey(const DisplayObject& obj) {
    KeyWriter k;
    writeFilters(k, obj.filters());
    writeSubtree(k, obj);
    return k.take();
}

size_t ObjectCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>{}(k.obj);
    h = h * 31 + static_cast<size_t>(k.slot);
    h = h * 31 + std::hash<double>{}(k.kx);
    return h * 31 + std::hash<double>{}(k.ky);
}

void ObjectCache::store(Entry& e, const DisplayObject& obj, const std::string& state, Bitmap bitmap) {
    bytes_ -= e.bytes;
    e.bitmap = std::move(bitmap);
    e.state = state;
    e.made = true;
    e.owner = obj.weak_from_this();
    // For an object that no shared pointer holds, weak_from_this is empty and looks expired at
    // once; owned records that, so that stale and ownerGone do not take it for destroyed.
    e.owned = !e.owner.expired();
    e.bytes = e.bitmap.bytes() + e.state.capacity();
    bytes_ += e.bytes;
}

bool ObjectCache::stale(const Entry& e) const {
    // Adding to lastUsed, rather than subtracting from frame_, avoids unsigned wrap-around in the
    // first 90 frames. An entry last used in frame 10 survives while frame_ is 100 and goes at
    // 101.
    if (e.lastUsed + kKeepFrames < frame_) return true;
    if (!e.owned) return false;
    std::shared_ptr<const DisplayObject> obj = e.owner.lock();
    return !obj || !obj->onStage();
}

void ObjectCache::endFrame() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& item) {
        if (!stale(item.second)) return false;
        bytes_ -= item.second.bytes;
        return true;
    });
    if (bytes_ > maxBytes_) dropLeastRecentlyUsed();
}

// Bitmaps of the frame just drawn are not candidates, so the total can stay over the bound. With
// frame_ now 8, an entry used in frame 7 is kept and one used in frame 6 may go.
void ObjectCache::dropLeastRecentlyUsed() {
    std::vector<std::pair<uint64_t, Key>> byAge;
    for (const auto& [key, e] : entries_)
        if (e.lastUsed + 1 < frame_) byAge.emplace_back(e.lastUsed, key);  // not those of the frame just drawn
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [lastUsed, key] : byAge) {
        if (bytes_ <= maxBytes_) return;
        auto it = entries_.find(key);
        bytes_ -= it->second.bytes;
        entries_.erase(it);
    }
}

}  // namespace rt
