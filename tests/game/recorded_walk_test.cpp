// Replays recorded walks through the real executable, headless, as a player
// would drive it: every reply must be ok, and a game saved on the way home
// continues, after a restart of the application, exactly where it was.
//
// The whole game's walk (whole_game.txt) is a driver script with a few lines
// for this test, all starting with "#": "# text" names the step that follows,
// "#expect NAME=JSON ..." checks fields of the driver's state (or its label),
// "#restart" starts a new process on the same save store (the continued game
// must hold the state it went home with), "#background" and "#adbreak" send a
// phone build to the background and back, at once or during the next ad break.
// At every step and check no progress flag may have gone back to false, and
// every tap must reach the object it names.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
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

/// One process of the game driven a line at a time: one reply per command.
class Session {
public:
    Session(const std::filesystem::path& dataDir, const std::string& arch) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            if (FILE* null = std::fopen("/dev/null", "w")) dup2(fileno(null), STDERR_FILENO);
            close(in[1]);
            close(out[0]);
            execl(OE_BINARY, OE_BINARY, "--headless", "--drive", "--data-dir", dataDir.c_str(), "--arch",
                  arch.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~Session() {
        if (to_) std::fclose(to_);
        if (from_) std::fclose(from_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// The reply to one command; {"ok": false} with an error when the process has gone.
    json send(const std::string& line) {
        if (!to_ || !from_) return {{"ok", false}, {"error", "the game did not start"}};
        std::fputs((line + "\n").c_str(), to_);
        std::fflush(to_);
        std::string reply;
        for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';) reply += static_cast<char>(c);
        if (reply.empty()) return {{"ok", false}, {"error", "the game ended without a reply"}};
        return json::parse(reply, nullptr, false);
    }

private:
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

/// A progress flag of the game (its kind of event in its name); flags only ever become true.
bool progressFlag(const std::string& name) {
    static const std::regex kind("(_(taken|hitted|clicked|seen|used|solved|fixed|opened)[0-9]*|^nex|^flows|^lights_on)$");
    return !runOnly(name) && std::regex_search(name, kind);
}

/// The two lift flags, cleared on entering the upper floor so that every ride needs the keypad.
bool liftFlag(const std::string& name) { return name == "lift_operated" || name == "played"; }

struct WalkOptions {
    std::string arch = "x86";
    /// From this line on (1-based) the walk goes home, restarts and continues before going on; 0: never.
    int continueAt = 0;
};

/// Plays a walk of whole_game.txt's form; returns the first difference, naming the line, the step, what was
/// expected and what was seen, or nothing when the walk went through.
std::optional<std::string> playWalk(const std::string& walk, const WalkOptions& options) {
    auto dir = makeTempDir("whole-walk");
    auto session = std::make_unique<Session>(dir, options.arch);
    std::ifstream in(std::string(OE_FIXTURES_DIR) + "/walks/" + walk);
    if (!in) return walk + ": cannot be read";
    const bool phone = options.arch == "ARM";
    std::string line, step = "(start)";
    json seen, saved;  // the last state seen in this process; the state the last process went home with
    int n = 0;
    auto where = [&] { return walk + ":" + std::to_string(n) + " (" + step + "): "; };
    auto run = [&](const std::string& command) -> std::optional<std::string> {
        json r = session->send(command);
        if (!r.value("ok", false)) return where() + "\"" + command + "\" failed: " + r.dump();
        return std::nullopt;
    };
    auto restart = [&] {
        session.reset();
        session = std::make_unique<Session>(dir, options.arch);
        saved = seen;
        seen = json();
    };
    // A state: like the saved one after a continue, and no progress flag lost since the last one.
    auto look = [&]() -> std::optional<std::string> {
        json now = session->send("state");
        if (!now.value("ok", false)) return where() + "no state: " + now.dump();
        if (!saved.is_null() && now["fields"]["once"] == true) {  // once the continued game runs
            for (const auto& [name, value] : saved["fields"].items())
                if (!runOnly(name) && now["fields"][name] != value)
                    return where() + "continued with " + name + " = " + now["fields"][name].dump() + ", saved " +
                           value.dump();
            saved = json();
        }
        if (seen.is_object())
            for (const auto& [name, value] : seen["fields"].items())
                if (progressFlag(name) && !liftFlag(name) && value == true && now["fields"][name] != true)
                    return where() + name + " went back to false";
        seen = now;
        return std::nullopt;
    };
    const std::vector<std::string> home = {"tap menubtn", "tap menubg.hm_btn", "settle", "quit"};
    const std::vector<std::string> resume = {"settle 20000", "wait 6000", "ads close", "tap loadbtn", "settle"};
    while (std::getline(in, line)) {
        ++n;
        if (line.empty()) continue;
        if (n == options.continueAt) {
            if (auto e = look()) return e;
            for (const auto& c : home)
                if (auto e = run(c)) return e;
            restart();
            for (const auto& c : resume)
                if (auto e = run(c)) return e;
            if (auto e = look()) return e;
        }
        if (line.starts_with("# ")) {
            if (auto e = look()) return e;
            step = line.substr(2);
        } else if (line == "#restart") {
            restart();
        } else if (line == "#background") {
            if (!phone) continue;
            for (const char* c : {"app deactivate", "wait 3000", "app activate"})
                if (auto e = run(c)) return e;
        } else if (line == "#adbreak") {
            if (!phone) continue;
            auto breakShown = [&] { return session->send("query nMc").value("label", json()) == "adv"; };
            for (int s = 0; s < 500 && !breakShown(); ++s) session->send("wait 1000");
            if (!breakShown()) return where() + "no ad break within 500 s";
            for (const char* c : {"app deactivate", "wait 3000", "app activate"})
                if (auto e = run(c)) return e;
            for (int s = 0; s < 60 && breakShown(); ++s) session->send("wait 1000");
            if (breakShown()) return where() + "the ad break did not end";
            if (auto e = run("ads close")) return e;
            if (auto e = run("settle")) return e;
        } else if (line.starts_with("#expect ")) {
            if (auto e = look()) return e;
            std::istringstream checks(line.substr(8));
            for (std::string check; checks >> check;) {
                size_t eq = check.find('=');
                std::string name = check.substr(0, eq);
                json expected = json::parse(check.substr(eq + 1), nullptr, false);
                const json& got = name == "label" ? seen["label"] : seen["fields"][name];
                if (got != expected)
                    return where() + name + " expected " + expected.dump() + ", seen " + got.dump();
            }
        } else if (!line.starts_with("#")) {
            // A tap must reach the object named, not something lying over it.
            std::string path = line.starts_with("tap ") ? session->send("query " + line.substr(4)).value("path", "") : "";
            json r = session->send(line);
            if (!r.value("ok", false)) return where() + "\"" + line + "\" failed: " + r.dump();
            if (!path.empty()) {
                std::string target = r.value("target", "");
                if (target != path && !target.starts_with(path + "."))
                    return where() + "\"" + line + "\" reached " + target + " instead of " + path;
            }
        }
    }
    return std::nullopt;
}

TEST(RecordedWalk, TheWholeGameFromTheTitleToTheEndScreen) {
    EXPECT_EQ(playWalk("whole_game.txt", {}), std::nullopt);
}

TEST(RecordedWalk, TheWholeGameOnAPhoneSentToTheBackgroundOnTheWay) {
    EXPECT_EQ(playWalk("whole_game.txt", {.arch = "ARM"}), std::nullopt);
}

/// The line of the walk that names this step.
int lineOfStep(const std::string& walk, const std::string& step) {
    std::ifstream in(std::string(OE_FIXTURES_DIR) + "/walks/" + walk);
    int n = 0;
    for (std::string line; std::getline(in, line);)
        if (++n && line == "# " + step) return n;
    return 0;
}

TEST(RecordedWalk, AGameSavedAtTheEndOfEachStrandIsContinuedToTheEndScreen) {
    // The step each strand's last step leads to: the game goes home just before it, a new process continues.
    const char* const nextSteps[] = {
        "The office: brush, cable and camera",                                          // lines and bag
        "The store room: flash and torch",                                              // the card of the dial
        "The corridor: the key opens the side door",                                    // the printer's clue
        "The lobby: call the lift to the fifth floor",                                  // the chip board
        "The store room: the cable into the socket, the screen pulled down",           // the first code
        "The server room: the plate on the light switch, and the light shows the wheels' code",  // the second
        "The lobby: the lift again",                                                    // the first pipe
        "The kitchen: the second coin buys the second card; the juice machine pours two juices",  // the remote
        "The tube with the bowl and the brush: the new brush",                          // the cups' clue
        "The server room: the cups lock holds the pen and the cell",                    // the tiles' first clue
        "The tile board: every border cell on the right gets a tile of the fourth kind",  // the second
        "The slide cleaned with the new brush: the print",                              // the slide
        "The corridor: the picture frame takes the print and gives the card machine",  // the print
        "The exit door: the new ID card in the reader",                                 // the new ID card
    };
    for (const char* step : nextSteps) {
        SCOPED_TRACE(step);
        int line = lineOfStep("whole_game.txt", step);
        ASSERT_GT(line, 0) << "no such step in the walk";
        EXPECT_EQ(playWalk("whole_game.txt", {.continueAt = line}), std::nullopt);
    }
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
