// Bitmaps that belong to one display object (its text, its strokes, its
// sprite sample, or the whole object baked with its filters), each kept with
// a key of the state it was drawn from. A bitmap is redrawn only when that key
// changes, and dropped when its object has not been drawn for a while.
//
//   std::string state = rt::contentKey(field);
//   const rt::Bitmap& b = objects.get(&field, rt::CacheSlot::Content, kx, ky, state,
//                                     [&] { return rt::rasteriseText(field, kx, ky, caret); });
//   objects.endFrame();       // once per frame: forgets bitmaps unused for a while
#pragma once

#include <cstdint>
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
    /// The bitmap of that object, slot and scale, made with `make` when missing or drawn from another state.
    template <class Make>
    const Bitmap& get(const DisplayObject* obj, CacheSlot slot, double kx, double ky, const std::string& state,
                      Make&& make) {
        Entry& e = entries_[Key{obj, slot, kx, ky}];
        if (!e.made || e.state != state) {
            e.bitmap = make();
            e.state = state;
            e.made = true;
        }
        e.lastUsed = frame_;
        return e.bitmap;
    }
    /// Ends a frame; bitmaps not used for `kKeepFrames` frames are dropped.
    void endFrame();
    size_t size() const { return entries_.size(); }

    static constexpr uint64_t kKeepFrames = 90;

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
        uint64_t lastUsed = 0;
        bool made = false;
    };
    std::unordered_map<Key, Entry, KeyHash> entries_;
    uint64_t frame_ = 0;
};

}  // namespace rt
