// The executable's --size option: the headless driver draws into a window of
// that size, and a size it cannot use is refused with a message naming it.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/runtime/test_scene.h"

namespace {

struct Outcome {
    // The raw wait status from pclose, not the exit code, so tests compare it only with 0. It
    // stays -1 when the pipe cannot be opened.
    int status = -1;
    std::string output;  ///< stdout and stderr together
};

/// Runs the executable with `args`, feeding it `commands` on stdin.
Outcome runGame(const std::string& args, const std::string& commands, const std::filesystem::path& dir) {
    // The commands go through a file because popen gives a pipe in one direction only, and that
    // one carries the output.
    std::filesystem::path input = dir / "commands.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // command reads it.
    std::ofstream(input) << commands;
    std::string command = std::string(OE_BINARY) + " " + args + " < '" + input.string() + "' 2>&1";
    Outcome run;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return run;
    // An int keeps EOF apart from the byte 0xFF. Reading to the end before pclose lets the program
    // write all its output.
    for (int c; (c = fgetc(out)) != EOF;) run.output += static_cast<char>(c);
    run.status = pclose(out);
    return run;
}

TEST(SizeOption, HeadlessScreenshotsHaveTheWindowSize) {
    std::filesystem::path dir = makeTempDir("size-option");
    std::string shot = (dir / "shot.png").string();
    // One size is narrower in shape than the 800x480 stage (1.33 against 1.67), the other wider
    // (2.17). Both write the same file, so a picture left from the first run would fail the second
    // check.
    for (auto [width, height] : {std::pair{960, 720}, std::pair{1280, 590}}) {
        std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        Outcome run = runGame("--headless --drive --data-dir '" + (dir / "data").string() + "' --size " + size,
                          "screenshot " + shot + "\nquit\n", dir);
        ASSERT_EQ(run.status, 0) << run.output;
        // If the picture cannot be read, cairo returns an error surface of width 0, so the checks
        // below fail without a crash.
        cairo_surface_t* png = cairo_image_surface_create_from_png(shot.c_str());
        EXPECT_EQ(cairo_image_surface_get_width(png), width);
        EXPECT_EQ(cairo_image_surface_get_height(png), height);
        cairo_surface_destroy(png);
    }
}

TEST(SizeOption, SizesThatCannotBeUsedAreRefusedByName) {
    struct Case {
        std::string args, message;
    };
    // The third size ends in the letter O, not a zero: a parser that stopped at the last digit
    // would take it as 960x72.
    const std::vector<Case> cases = {
        {"--headless --drive --size 960", "--size \"960\" is not WIDTHxHEIGHT"},
        {"--headless --drive --size 0x480", "--size \"0x480\""},
        {"--headless --drive --size 960x72O", "--size \"960x72O\""},
        {"--headless --drive --size 5000x480", "sides of 1 to 4096 pixels"},
        {"--headless --drive --size", "--size needs a value"},
        {"--size 960x720", "--size goes with --headless"},
    };
    std::filesystem::path dir = makeTempDir("size-option-errors");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Outcome run = runGame(c.args, "quit\n", dir);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

}  // namespace
