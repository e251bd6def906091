// The picture loader: which addresses load, what each failure says, and that
// outcomes come only later on the clock, once, while their owner lives.
#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "runtime/display_object.h"
#include "runtime/image_loader.h"
#include "tests/runtime/test_scene.h"

namespace fs = std::filesystem;

namespace {

// Nothing is painted, so the picture is fully transparent; the tests look at its size alone.
void writePng(const fs::path& path, int width, int height) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

// Both callbacks raise the same counter, so a second outcome, or one of each kind, shows up as a
// count other than one.
struct Outcome {
    std::optional<rt::LoadedImage> image;
    std::optional<std::string> error;
    int calls = 0;
};

class ImageLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        writeFixturePictures(dir);  // pictures/box.svg is 40 x 20
        // The space in the name lets the tests ask for the file both as it is and as "%20" in a
        // file address.
        writePng(dir / "photo one.png", 30, 16);
        std::ofstream(dir / "notes.txt") << "not a picture";
        // Starts with the PNG signature and has no picture data after it, so it is recognised as a
        // PNG and fails later than notes.txt does, with another message.
        std::ofstream(dir / "broken.png") << "\x89PNG\r\n\x1a\n and then nothing of a PNG";
    }
    rt::ImageLoader::Loaded onLoaded() {
        return [this](const rt::LoadedImage& image) { outcome.image = image; ++outcome.calls; };
    }
    rt::ImageLoader::Failed onFailed() {
        return [this](const std::string& error) { outcome.error = error; ++outcome.calls; };
    }
    // Starts from an empty outcome, then lets the clock run by zero milliseconds: the result is
    // due at once but is delivered by the clock, not by load().
    Outcome loadNow(const std::string& address) {
        outcome = {};
        loader.load(address, owner, onLoaded(), onFailed());
        clock.advance(0);
        return outcome;
    }

    fs::path dir = makeTempDir("image-loader");
    rt::Clock clock;
    // Keeps to the clock above it, which must therefore be declared first and outlive it.
    rt::ImageLoader loader{clock};
    std::shared_ptr<rt::DisplayObject> owner = std::make_shared<rt::DisplayObject>();
    Outcome outcome;
};

TEST_F(ImageLoaderTest, LoadsLocalPngAndSvgFilesByPathOrFileAddress) {
    const std::string svg = (dir / "pictures" / "box.svg").string();
    const std::string png = (dir / "photo one.png").string();
    struct Case {
        std::string address;
        std::string path;
        double width, height;
        bool bitmap;
    } cases[] = {
        {svg, svg, 40, 20, false},
        {"file://" + svg, svg, 40, 20, false},
        {"FILE://localhost" + svg, svg, 40, 20, false},
        {png, png, 30, 16, true},
        {"file://" + (dir / "photo%20one.png").string(), png, 30, 16, true},
        {(dir / "pictures" / ".." / "photo one.png").string(), png, 30, 16, true},
    };
    for (const Case& c : cases) {
        Outcome o = loadNow(c.address);
        // Has to stop the test on failure, as the lines below read through `image`.
        ASSERT_TRUE(o.image) << c.address << ": " << o.error.value_or("");
        EXPECT_EQ(o.image->path, c.path) << c.address;
        EXPECT_EQ(o.image->width, c.width) << c.address;
        EXPECT_EQ(o.image->height, c.height) << c.address;
        EXPECT_EQ(o.image->bitmap, c.bitmap) << c.address;
        EXPECT_EQ(o.calls, 1) << c.address;
    }
}

TEST_F(ImageLoaderTest, RefusesRemoteAndUnreadablePicturesNamingWhy) {
    struct Case {
        std::string address;
        std::string says;
    } cases[] = {
        {"http://example.org/a.png", "remote pictures are not loaded"},
        {"HTTPS://example.org/a.png", "remote pictures are not loaded"},
        {"ftp://example.org/a.png", "unsupported address"},
        {"file://relative/a.png", "needs an absolute path"},
        {"", "empty picture address"},
        {(dir / "missing.png").string(), "missing.png: no such file"},
        {dir.string(), "not a file"},
        {(dir / "notes.txt").string(), "notes.txt: not a PNG or SVG picture"},
        {(dir / "broken.png").string(), "broken.png: unreadable PNG picture"},
    };
    for (const Case& c : cases) {
        Outcome o = loadNow(c.address);
        EXPECT_FALSE(o.image) << c.address;
        ASSERT_TRUE(o.error) << c.address;
        // Looks for a part of the message, because the full text may hold the path of the
        // temporary directory, which the table does not spell out.
        EXPECT_NE(o.error->find(c.says), std::string::npos) << c.address << ": " << *o.error;
        EXPECT_EQ(o.calls, 1) << c.address;
    }
}

TEST_F(ImageLoaderTest, OutcomeComesLaterOnceAndOnlyForTheLastLoadWhileItsOwnerLives) {
    const std::string svg = (dir / "pictures" / "box.svg").string();
    // A refused address could be answered at once, yet its failure also waits for the clock. The
    // caller can thus finish its own setup before any callback runs.
    loader.load("http://example.org/a.png", owner, onLoaded(), onFailed());
    EXPECT_EQ(outcome.calls, 0) << "never inside load()";
    EXPECT_TRUE(loader.pending());

    loader.load(svg, owner, onLoaded(), onFailed());  // replaces the refused one
    clock.advance(100);
    // One call without an error means that the failure of the replaced load was dropped, not just
    // delivered first.
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.error);
    EXPECT_FALSE(loader.pending());

    outcome = {};
    loader.load(svg, owner, onLoaded(), onFailed());
    // The load is already queued on the clock here, so cancelling must stop its delivery and not
    // just its start.
    loader.cancel();
    clock.advance(100);
    EXPECT_EQ(outcome.calls, 0) << "cancelled";

    loader.load(svg, owner, onLoaded(), onFailed());
    // Releases the test's own pointer. The owner dies here only if the loader does not keep it
    // alive, so the loader may hold no more than a weak reference.
    owner.reset();
    clock.advance(100);
    EXPECT_EQ(outcome.calls, 0) << "owner gone";
}

}  // namespace
