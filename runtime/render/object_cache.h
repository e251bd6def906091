// Bitmaps that belong to one display object (its text, its strokes, its
// sprite sample, or the whole object baked with its filters), each kept with
// a key of the state it was drawn from. A bitmap is redrawn only when that key
// changes. It is dropped once its object is destroyed or has left the stage,
// when it has not been drawn for a while, and, least recently drawn first,
// while the cache holds more than its byte bound.
//
//   std::string state = rt::contentKey(field);
//   const rt::Bitmap& b = objects.get(&field, rt::CacheSlot::Content, kx, ky, state,
//                                     [&] { return rt::rasteriseText(field, kx, ky, caret); });
//   objects.endFrame();       // once per frame: forgets what is gone, old or over the bound
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "runtime/render/bitmap.h"

namespace rt {

class DisplayObject;

enum class CacheSlot { Content, Filtered };

/// Everything that decides what an object draws itself (not its transform, alpha or children).
std::string contentKey(const DisplayObject& obj);
/// The state of a filtered object and of everything below it, its own transform and alpha left out.
std::string filteredKey(const DisplayObject& obj);

class ObjectCache {
public:
    /// Bitmaps and state keys of objects not drawn in the last frame are dropped beyond `maxBytes`.
    explicit ObjectCache(size_t maxBytes = kMaxBytes) : maxBytes_(maxBytes) {}

    /// The bitmap of that object, slot and scale, made with `make` when missing or drawn from another state.
    template <class Make>
    const Bitmap& get(const DisplayObject* obj, CacheSlot slot, double kx, double ky, const std::string& state,
                      Make&& make) {
        Entry& e = entries_[Key{obj, slot, kx, ky}];
        if (!e.made || e.state != state || e.ownerGone()) store(e, *obj, state, make());
        e.lastUsed = frame_;
        return e.bitmap;
    }
    /// Ends a frame: drops what belongs to objects destroyed or off the stage, what was not used for
    /// `kKeepFrames` frames, and then the least recently used until the cache is within its bound.
    void endFrame();
    size_t size() const { return entries_.size(); }
    /// The pixels and state keys held, in bytes.
    size_t bytes() const { return bytes_; }

    static constexpr uint64_t kKeepFrames = 90;
    /// The default bound: about four frames of 1600 x 960.
    static constexpr size_t kMaxBytes = 24u << 20;

private:
    struct Key {
        const DisplayObject* obj;
        CacheSlot slot;
        double kx, ky;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        std::string state;
        Bitmap bitmap;
        std::weak_ptr<const DisplayObject> owner;
        bool owned = false;  ///< the object was held by a shared pointer, so `owner` tells when it is gone
        size_t bytes = 0;
        uint64_t lastUsed = 0;
        bool made = false;

        /// The object it was made for is destroyed; another may stand at its address.
        bool ownerGone() const { return owned && owner.expired(); }
    };
    void store(Entry& e, const DisplayObject& obj, const std::string& state, Bitmap bitmap);
    /// Whether the entry's object can no longer be drawn, or was not for too long.
    bool stale(const Entry& e) const;
    void dropLeastRecentlyUsed();

    std::unordered_map<Key, Entry, KeyHash> entries_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
};

}  // namespace rt
