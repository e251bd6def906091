/*
 * Checks which clips and pictures the art loader refuses and what the error says, what a loaded
 * clip holds, and how registered clip classes are compared with the art. Art arrives as strings
 * through TestScene, from a folder through ArtLibrary::load, or clip by clip through addClipJson.
 * A picture file has to be on disk before a clip that places it is added, because the placement
 * carries the picture's size. Refusals are rt::ArtError exceptions, while registry mismatches come
 * back as a list of strings.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/movie_clip.h"
#include "tests/runtime/test_scene.h"

namespace {

struct LoaderCase {
    const char* what;
    std::vector<std::string> clips;
    std::vector<std::string> messageParts;  // the error names file, clip and entry
};

TEST(ArtLoader, RejectsBrokenArtWithOneMessageNamingWhereAndWhat) {
    // Frames and children count from 1, and a child without "from" starts on frame 1, so "to": 5
    // alone gives span 1..5. In the duplicate row the spans 1..2 and 2..3 meet only on frame 2,
    // the frame the message must name. 1e300 fits a double and gets as far as the check on "to",
    // whereas 778E777 overflows a double and already fails as JSON.
    const std::vector<LoaderCase> cases = {
        {"not JSON", {"{\"symbol\": "}, {"clip0.json", "not valid JSON"}},
        {"unknown clip class",
         {R"({"symbol": "Room", "children": [{"name": "door", "clip": "Nowhere"}]})"},
         {"clip0.json", "clip 'Room'", "'door'", "unknown clip \"Nowhere\""}},
        {"label on a missing frame", {R"({"symbol": "Room", "frames": 2, "labels": {"end": 3}})"},
         {"clip 'Room'", "label \"end\" on frame 3"}},
        {"span outside the timeline",
         {R"({"symbol": "Room", "frames": 2, "children": [{"name": "a", "picture": "box.svg", "to": 5}]})"},
         {"clip 'Room'", "child 1", "span 1..5"}},
        {"duplicate instance names on a frame",
         {R"({"symbol": "Room", "frames": 3, "children": [{"name": "a", "picture": "box.svg", "to": 2},
                                                          {"name": "a", "picture": "dot.svg", "from": 2}]})"},
         {"clip 'Room'", "duplicate instance name 'a' on frame 2"}},
        {"missing picture file",
         {R"({"symbol": "Room", "children": [{"name": "bg", "picture": "gone.svg"}]})"},
         {"clip 'Room'", "'bg'", "picture \"gone.svg\" is missing"}},
        {"a clip that contains itself",
         {R"({"symbol": "Room", "children": [{"name": "again", "clip": "Room"}]})"},
         {"clip 'Room'", "contains itself"}},
        {"a frame number past any int",
         {R"({"symbol": "Room", "frames": 2, "children": [{"name": "a", "picture": "box.svg", "to": 1e300}]})"},
         {"clip 'Room'", "child 1", "\"to\" must be a whole number"}},
        {"a number too large for a double", {R"({"symbol": "Room", "frames": 778E777})"}, {"clip0.json", "not valid JSON"}},
        {"a fractional frame count", {R"({"symbol": "Room", "frames": 2.5})"}, {"clip 'Room'", "\"frames\" must be a whole number"}},
        {"more than one kind of child",
         {R"({"symbol": "Room", "children": [{"clip": "Room", "picture": "box.svg"}]})"},
         {"clip 'Room'", "child 1", "exactly one of"}},
    };
    for (const LoaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Stays empty when nothing is thrown; the expected parts are then not found, so a broken
        // clip that loads fails its row.
        std::string message;
        try {
            TestScene scene(c.clips);
        } catch (const rt::ArtError& e) {
            message = e.what();
        }
        for (const auto& part : c.messageParts) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

TEST(ArtLoader, LoadsAFolderAndReportsAMissingOne) {
    auto dir = makeTempDir("art");
    EXPECT_THROW(rt::ArtLibrary::load((dir / "nothing").string()), rt::ArtError);
    writeFixturePictures(dir);
    std::filesystem::create_directories(dir / "clips");
    // The temporary stream closes at the end of this statement, so the clip is complete on disk
    // before load reads it.
    std::ofstream(dir / "clips" / "Room.json")
        << R"({"symbol": "Room", "class": "Shared", "children": [{"picture": "box.svg", "origin": [20, 10]}]})";
    rt::ArtLibrary art = rt::ArtLibrary::load(dir.string());
    const rt::ClipDef& room = art.clip("Room");
    EXPECT_EQ(room.className, "Shared");
    // The JSON names no instance, so the loader supplies the name. The 40 by 20 size below comes
    // from box.svg, as the JSON gives only an origin.
    EXPECT_EQ(room.placements[0].name, "instance1");
    EXPECT_DOUBLE_EQ(room.placements[0].pictureWidth, 40);
    EXPECT_DOUBLE_EQ(room.placements[0].pictureHeight, 20);
}

// A picture's size is read from its root element's width and height; a size that is not a plain number (of
// pixels) leaves the picture without one, which the placement reports.
TEST(ArtLoader, PictureSizesComeFromTheRootElement) {
    struct Case {
        const char* what;
        const char* svg;
        double width, height;  // 0: refused
    };
    // Attribute order, quote style and spacing must not matter: height = '7.5px' before width=
    // "12" gives 12 by 7.5. A stroke-width of 3 must not pass for the width, and a width of 50% is
    // passed over for the later 30.
    const std::vector<Case> cases = {
        {"plain", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)", 40, 20},
        {"pixels, single quotes, spaces", "<?xml version='1.0'?>\n<svg\n  height = '7.5px'\twidth= \"12\" >", 12, 7.5},
        {"a stroke width before the width", R"(<svg stroke-width="3" width="9" height="4">)", 9, 4},
        {"a first width in percent, then a number", R"(<svg width="50%" width="30" height="6">)", 30, 6},
        {"in percent", R"(<svg width="100%" height="20">)", 0, 0},
        {"no height", R"(<svg width="40">)", 0, 0},
        {"only a child has one", R"(<svg><rect width="4" height="4"/>)", 0, 0},
        {"no root element", R"(<html width="4" height="4">)", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto dir = makeTempDir("sizes");
        std::filesystem::create_directories(dir / "pictures");
        std::ofstream(dir / "pictures" / "p.svg") << c.svg << "</svg>";
        rt::ArtLibrary art(dir.string());
        // Placing one picture twice checks that the second use of a file gets the same size as the
        // first.
        const char* twice = R"({"symbol": "Room", "children": [{"name": "a", "picture": "p.svg"},
                                                                {"name": "b", "picture": "p.svg"}]})";
        if (c.width == 0) {
            EXPECT_THROW(art.addClipJson(twice, "Room.json"), rt::ArtError);
            continue;
        }
        art.addClipJson(twice, "Room.json");
        for (const rt::Placement& p : art.clip("Room").placements) {
            EXPECT_DOUBLE_EQ(p.pictureWidth, c.width);
            EXPECT_DOUBLE_EQ(p.pictureHeight, c.height);
        }
    }
}

TEST(ArtLoader, RegistryExpectationsAreCheckedAgainstTheArt) {
    TestScene scene({R"({"symbol": "Room", "frames": 2, "labels": {"open": 2},
                         "children": [{"name": "door", "picture": "box.svg"}]})"});
    rt::ClipRegistry registry;
    // The art meets door and open. It lacks window and shut and has 2 frames instead of 3, which
    // makes three problems in the order children, labels, frames; Unused has no clip at all and
    // makes the fourth.
    registry.add<rt::MovieClip>("Room", {.children = {"door", "window"}, .labels = {"open", "shut"}, .minFrames = 3});
    registry.add<rt::MovieClip>("Unused");
    std::vector<std::string> problems = registry.checkAgainst(scene.art);
    // Ends the test on a wrong count, since the lines below index 0 to 3.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_NE(problems[0].find("no child named 'window'"), std::string::npos);
    EXPECT_NE(problems[1].find("no frame labelled \"shut\""), std::string::npos);
    EXPECT_NE(problems[2].find("needs at least 3"), std::string::npos);
    EXPECT_NE(problems[3].find("Unused"), std::string::npos);
}

}  // namespace
