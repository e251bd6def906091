// The per-object bitmap cache: what it keeps of objects that are destroyed,
// taken off the stage or hidden, and the byte bound on what it holds.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/product.h"
#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/movie_clip.h"
#include "runtime/recording_platform.h"
#include "runtime/render/object_cache.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"

namespace {

// A 32 x 32 ARGB bitmap: 4 KiB of pixels.
constexpr size_t kBitmapBytes = 32 * 32 * 4;

struct ObjectCacheTest : testing::Test {
    rt::ArtLibrary art;
    rt::ClipRegistry registry;
    rt::RecordingPlatform devices;
    rt::Runtime runtime{art, registry, devices.platform(), app::kProduct.stage};
    rt::Stage& stage = runtime.stage();
    int made = 0;

    std::shared_ptr<rt::MovieClip> placed() {
        auto clip = std::make_shared<rt::MovieClip>();
        stage.addChild(clip);
        return clip;
    }
    /// Draws `obj`'s content through the cache, counting the bitmaps made.
    void draw(rt::ObjectCache& cache, const rt::DisplayObject& obj, const std::string& state = "a") {
        cache.get(&obj, rt::CacheSlot::Content, 1, 1, state, [&] {
            ++made;
            return rt::Bitmap::blank({0, 0, 32, 32}, 1, 1);
        });
    }
};

TEST_F(ObjectCacheTest, EntriesOfObjectsThatCanNoLongerBeDrawnGoAtTheEndOfTheFrame) {
    enum class Change { Destroy, TakeOff, Hide };
    struct Case {
        const char* what;
        Change change;
        size_t kept;
    };
    const Case cases[] = {
        {"destroyed", Change::Destroy, 0},
        {"taken off the stage, still alive", Change::TakeOff, 0},
        {"hidden on the stage: it may show again", Change::Hide, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::ObjectCache cache;
        auto clip = placed();
        draw(cache, *clip);
        cache.endFrame();
        if (c.change == Change::Hide) {
            clip->setVisible(false);
        } else {
            stage.removeChild(clip.get());
            if (c.change == Change::Destroy) clip.reset();
        }
        cache.endFrame();
        EXPECT_EQ(cache.size(), c.kept);
        EXPECT_EQ(cache.bytes() >= kBitmapBytes, c.kept > 0);
    }
}

TEST_F(ObjectCacheTest, ByteBoundDropsTheLeastRecentlyDrawnButNeverWhatTheLastFrameDrew) {
    rt::ObjectCache cache(3 * kBitmapBytes + 512);  // three bitmaps and their keys
    std::vector<std::shared_ptr<rt::MovieClip>> clips;
    for (int i = 0; i < 6; ++i) clips.push_back(placed());
    // One new object a frame, with the first drawn again every frame: it stays the most recent.
    for (size_t i = 1; i < clips.size(); ++i) {
        draw(cache, *clips[0]);
        draw(cache, *clips[i]);
        cache.endFrame();
        EXPECT_LE(cache.bytes(), 3 * kBitmapBytes + 512);
    }
    made = 0;
    draw(cache, *clips[0]);
    draw(cache, *clips[5]);
    draw(cache, *clips[4]);
    EXPECT_EQ(made, 0) << "the three most recently drawn are kept";
    draw(cache, *clips[1]);
    EXPECT_EQ(made, 1) << "an older one was dropped and is made again";
    cache.endFrame();
    EXPECT_EQ(cache.size(), 4u) << "a frame that draws more than the bound keeps all it drew";

    // A changed state replaces the bitmap and its bytes instead of adding to them.
    size_t before = cache.bytes();
    draw(cache, *clips[0], "b");
    EXPECT_EQ(made, 2);
    EXPECT_EQ(cache.bytes(), before);
}

}  // namespace
