// The remembered window place: what is written is read back; a file that is
// broken, foreign or holds a size no window can have is ignored with a line
// naming the file and the fault; a missing one is no fault at all.
#include "runtime/sdl/window_placement.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/runtime/test_scene.h"

namespace {

namespace fs = std::filesystem;

TEST(WindowPlacement, WhatIsWrittenIsReadBack) {
    fs::path dir = makeTempDir("window-placement");
    // The second case takes the extremes: a negative x, as on a screen left of the main one, both
    // side limits, and full screen. The first leaves fullScreen at its default.
    const std::vector<rt::WindowPlacement> cases = {
        {.x = 10, .y = 20, .width = 960, .height = 576},
        {.x = -1800, .y = 0, .width = rt::kMinWindowSide, .height = rt::kMaxWindowSide, .fullScreen = true},
    };
    for (const rt::WindowPlacement& p : cases) {
        // Both cases share this path, so the first write has to make the folder and the second has
        // to replace an existing file.
        const std::string file = (dir / "new folder" / "window.json").string();  // the folder is made
        ASSERT_TRUE(rt::writeWindowPlacement(file, p));
        EXPECT_EQ(rt::readWindowPlacement(file), p);
        EXPECT_FALSE(fs::exists(file + ".tmp"));
    }
}

TEST(WindowPlacement, AMissingFileIsSilentlyNone) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(rt::readWindowPlacement((makeTempDir("window-placement") / "window.json").string()), std::nullopt);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(WindowPlacement, FilesThatCannotBeUsedAreIgnoredWithTheirFault) {
    // The file's whole text, and a part of the message it must cause. The match is partial, so the
    // wording around it may vary.
    struct Case {
        std::string text, fault;
    };
    // A valid beginning up to the trailing comma, so that rows built on it pass the format and
    // version checks and reach the fault in a single field.
    const std::string head = R"({"format": "window-placement", "version": 1, )";
    const std::string place = R"("x": 5, "y": 6, )";
    // An absent field is reported like one of the wrong type. 99999999999 does not fit 32 bits and
    // would wrap to 1215752191 if it were narrowed first, so the message must show the number as
    // it was written.
    const std::vector<Case> cases = {
        {"", "not JSON"},
        {"{\"format\": \"window-placement\", ", "not JSON"},
        {"[800, 480]", "not a window placement file"},
        {R"({"format": "another-program", "version": 1})", "not a window placement file"},
        {R"({"format": "window-placement", "version": 2})", "unknown version"},
        {head + R"("x": 5, "width": 800, "height": 480, "fullScreen": false})", "\"y\" is not a whole number"},
        {head + place + R"("width": "800", "height": 480, "fullScreen": false})", "\"width\" is not a whole number"},
        {head + place + R"("width": 800.5, "height": 480, "fullScreen": false})", "\"width\" is not a whole number"},
        {head + place + R"("width": 0, "height": 480, "fullScreen": false})", "\"width\" is 0, outside 100 to 16384"},
        {head + place + R"("width": 800, "height": 99999999999, "fullScreen": false})", "\"height\" is 99999999999"},
        {head + R"("x": 4000000, "y": 6, "width": 800, "height": 480, "fullScreen": false})", "\"x\" is 4000000"},
        {head + place + R"("width": 800, "height": 480})", "\"fullScreen\" is not true or false"},
        {head + place + R"("width": 800, "height": 480, "fullScreen": "yes"})", "\"fullScreen\" is not true or false"},
    };
    fs::path dir = makeTempDir("window-placement-faults");
    const std::string file = (dir / "window.json").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before it is read; trunc removes the previous case's text.
        std::ofstream(file, std::ios::trunc) << c.text;
        testing::internal::CaptureStderr();
        EXPECT_EQ(rt::readWindowPlacement(file), std::nullopt);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(file), std::string::npos) << said;
        EXPECT_NE(said.find(c.fault), std::string::npos) << said;
    }
}

TEST(WindowPlacement, AFailedWriteSaysSoAndLeavesNothingBehind) {
    fs::path dir = makeTempDir("window-placement-unwritable");
    // A regular file takes the place of the parent folder, so creating the folder fails whatever
    // rights the user has.
    std::ofstream(dir / "taken") << "a file where the folder would go";
    const std::string file = (dir / "taken" / "window.json").string();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(rt::writeWindowPlacement(file, {}));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write"), std::string::npos);
    EXPECT_FALSE(fs::exists(file + ".tmp"));
}

}  // namespace
