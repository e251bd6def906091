// Every step of the rooms that needs no puzzle, played by taps through the real
// executable; then home, a new process and continue: the saved state comes back
// and every close-up opened again shows the rest frame it was left on.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/objects/members.h"
#include "runtime/art_library.h"
#include "tests/runtime/test_scene.h"

namespace {

using nlohmann::json;

std::string walkFile(const std::string& walk) { return std::string(OE_FIXTURES_DIR) + "/walks/" + walk; }

/// Runs one walk in a fresh process on `dataDir`: each command with its reply.
std::vector<std::pair<std::string, json>> replay(const std::string& walk, const std::filesystem::path& dataDir) {
    // The walk file becomes the process's standard input, and standard error is dropped so that
    // the pipe carries only standard output. The quotes keep a path with spaces in one argument.
    std::string command = std::string(OE_BINARY) + " --headless --drive --data-dir '" + dataDir.string() +
                          "' < '" + walkFile(walk) + "' 2>/dev/null";
    // Every return runs pclose, which waits for the process to exit. The second replay therefore
    // starts only after the first process has ended and left its data in the directory.
    std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
    std::ifstream commands(walkFile(walk));
    std::vector<std::pair<std::string, json>> steps;
    if (!out) return steps;
    std::string line, reply;
    // The int lets EOF be told apart from a byte of the reply. Text after the last newline is not
    // recorded as a step.
    for (int c; (c = fgetc(out.get())) != EOF;) {
        if (c != '\n') {
            reply += static_cast<char>(c);
            continue;
        }
        // Replies are matched to commands by position alone, the third reply line to the third
        // line of the walk, so the walk needs exactly one reply per line. A reply that is not JSON
        // makes parse throw, which fails the test.
        std::getline(commands, line);
        steps.emplace_back(line, json::parse(reply));
        reply.clear();
    }
    return steps;
}

// Searches from the end, so a walk that asks for the state several times yields the last answer.
// The reference points into `steps`, which must outlive it.
const json& lastState(const std::vector<std::pair<std::string, json>>& steps) {
    static const json none;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        if (it->first == "state") return it->second;
    return none;
}

/// The corridor's members the walk goes through, whose art may still be on its way.
std::string corridorArtMissing() {
    rt::ArtLibrary art = rt::ArtLibrary::load(OE_ART_DIR);
    for (const char* member : {"Symbol5_503", "Symbol42_504", "Symbol43_553", "Symbol30_508"}) {
        bool drawn = false;
        // A clip of the right class with fewer frames than its row's minFrames still counts as
        // missing.
        for (const auto& [symbol, def] : art.clips())
            drawn = drawn || (def.className == member &&
                              def.totalFrames >= game::expectations(*game::memberRow(member)).minFrames);
        if (!drawn) return member;
    }
    return {};
}

TEST(ObjectsWalk, EveryStepWithoutAPuzzleByTapsThenContinuedOnTheSameRestFrames) {
    if (std::string missing = corridorArtMissing(); !missing.empty())
        GTEST_SKIP() << missing << " is not drawn yet: the walk goes through the corridor";
    auto dir = makeTempDir("objects-walk");
    auto played = replay("objects_no_puzzle.txt", dir);
    ASSERT_FALSE(played.empty()) << "the executable did not run";
    for (const auto& [command, reply] : played) EXPECT_TRUE(reply["ok"]) << command << ": " << reply.dump();
    // Refers into `played`, which stays alive for the comparison with the resumed state below.
    const json& before = lastState(played)["fields"];
    ASSERT_TRUE(before.is_object());
    const char* steps[] = {"Lines_seen",      "money_clicked",  "key_taken",       "key_hitted",     "battery_taken",
                           "tube_taken",      "frame_clicked",  "music_clicked",   "num_1323_seen",  "paper_taken",
                           "brush_taken",     "cable_taken",    "camera_taken",    "pendrive_taken", "paper_hitted",
                           "printer_clicked", "system_seen",    "flash_taken",     "torch_taken",    "cable_hitted",
                           "flash_hitted",    "camera_clicked", "battery_hitted",  "cam_taken",      "cam_hitted",
                           "cam_clicked",     "early_seen",     "bottle_taken",    "cap_taken",      "pipe_taken2",
                           "tap_clicked",     "bottle_hitted",  "water_taken"};
    // A name absent from the state reads as false, so it fails here under its own name.
    for (const char* flag : steps) EXPECT_EQ(before.value(flag, false), true) << flag;

    // The same directory is the only link between the two processes.
    auto resumed = replay("objects_continue.txt", dir);
    for (const auto& [command, reply] : resumed) EXPECT_TRUE(reply["ok"]) << command << ": " << reply.dump();
    const struct {
        const char* member;
        int frame;
    } reopened[] = {{"Symbol84_567", 43}, {"Symbol30_508", 10}, {"Symbol29_516", 124}, {"Symbol74copy_454", 8},
                    {"Symbol52_186", 105}, {"Symbol325_175", 10}};
    for (const auto& [member, frame] : reopened) {
        // Without this check, a member that the second walk never queries would pass unnoticed.
        bool queried = false;
        for (const auto& [command, reply] : resumed)
            if (command.starts_with("query") && command.ends_with(member)) {
                queried = true;
                // A reply without a frame reads as 0, which matches none of the expected frames.
                EXPECT_EQ(reply.value("frame", 0), frame) << member;
            }
        EXPECT_TRUE(queried) << member;
    }
    const json& after = lastState(resumed)["fields"];
    for (const char* flag : steps) EXPECT_EQ(after.value(flag, false), true) << flag;
    // JSON arrays are equal only with the same elements in the same order.
    EXPECT_EQ(after["array"], before["array"]);
}

}  // namespace
