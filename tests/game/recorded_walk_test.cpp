// Replays recorded walks through the real executable, headless, as a player
// would drive it: every reply must be ok, and a game saved on the way home
// continues, after a restart of the application, exactly where it was.
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/runtime/test_scene.h"

namespace {

using nlohmann::json;

/// Runs one walk in a fresh process on `dataDir`; one reply per command.
std::vector<json> replay(const std::string& walk, const std::filesystem::path& dataDir) {
    std::string command = std::string(OE_BINARY) + " --headless --drive --data-dir '" + dataDir.string() + "' < '" +
                          OE_FIXTURES_DIR + "/walks/" + walk + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
    std::vector<json> replies;
    if (!out) return replies;
    std::string line;
    for (int c; (c = fgetc(out.get())) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        replies.push_back(json::parse(line));
        line.clear();
    }
    return replies;
}

const json* lastState(const std::vector<json>& replies) {
    for (auto it = replies.rbegin(); it != replies.rend(); ++it)
        if (it->contains("fields")) return &*it;
    return nullptr;
}

/// Fields that belong to one run of the application and are not saved.
bool runOnly(const std::string& name) {
    static const std::vector<std::string> names = {
        "yes_Clicked", "no_Clicked", "screenDismiss", "Hint_clicked", "monopen", "monVal", "gametimePause",
        "timedeactive", "adStatus", "ef_mut", "zm", "ans", "min", "sec", "smartVis1", "smartVis2", "hasWifi",
        "bgSndObj", "subSoundObj", "gametimeStart", "once"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(RecordedWalk, SavedGameContinuesAfterARestartExactlyWhereItWas) {
    auto dir = makeTempDir("walk");
    std::vector<json> walk = replay("first_steps.txt", dir);
    ASSERT_FALSE(walk.empty()) << "the executable did not run";
    for (const json& r : walk) EXPECT_TRUE(r["ok"]) << r.dump();
    const json* before = lastState(walk);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->at("label"), "f8");
    EXPECT_EQ(before->at("fields").at("array"), json::array({20, 18}));  // cap, then bottle: newest first
    EXPECT_EQ(before->at("fields").at("TopCount"), 2);                   // the tap's close-up is open

    std::vector<json> resumed = replay("continue.txt", dir);
    for (const json& r : resumed) EXPECT_TRUE(r["ok"]) << r.dump();
    const json* after = lastState(resumed);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->at("label"), "f8");
    for (const auto& [name, value] : before->at("fields").items()) {
        if (!runOnly(name)) {
            EXPECT_EQ(after->at("fields").at(name), value) << name;
        }
    }
}

}  // namespace
