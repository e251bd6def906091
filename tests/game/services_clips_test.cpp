// The service clips on the real art: the connection check of the top bar,
// the pictures that let touches through, the ad break's pending-interstitial
// clip and the quit message; and a short session of the real executable that
// loses and regains the network.
#include <cstdio>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/state/my_var.h"
#include "tests/game/game_harness.h"
#include "tests/runtime/test_scene.h"

using game::MyVar;

namespace {

TEST(ConnectionCheck, EnteringAGameWithoutANetworkShowsTheOfflinePopUpAfter2Seconds) {
    std::filesystem::path saved;
    {
        // The first game ends with this block, before another one opens its folder. Going home is
        // what writes the record that the second round continues from.
        GameHarness first;
        first.startNewGame();
        first.tap("menubtn");
        first.tap("menubg.hm_btn");
        // The path is copied out because the member is destroyed together with the harness.
        saved = first.dataDir;
    }
    for (bool continued : {false, true}) {
        SCOPED_TRACE(continued ? "continue after a new launch" : "new game");
        GameHarness game({.dataDir = continued ? saved : std::filesystem::path()});
        game.devices.network.list = {{"eth0", false}};  // gone, and no change event tells the game
        if (continued) {
            game.continueGame();
        } else {
            game.startNewGame();
        }
        EXPECT_TRUE(MyVar::monVal) << "the top bar's check found no connection";
        // 1900 ms and then 200 ms more bracket the 2 s limit: the pop-up must still be hidden at
        // 1.9 s and be up by 2.1 s.
        game.wait(1900);
        EXPECT_FALSE(game.find("popUp")->visible());
        game.wait(200);
        EXPECT_TRUE(game.find("popUp")->visible());
        // No wait follows, so the pop-up has to close in the handling of the change itself.
        game.setNetwork(true);
        EXPECT_FALSE(game.find("popUp")->visible());
    }
}

TEST(PassThroughPictures, TapsOnThemReachWhatLiesBelow) {
    struct Case {
        const char* view;
        const char* picture;
        rt::Point at;
        const char* reaches;
    };
    // Each point must lie on the picture and on the object beneath it. If the art moves, choose a
    // new point where both overlap.
    const Case cases[] = {
        {"main", "dor1.ivy", {120, 150}, "dor1"},
        {"f3", "dor4.lamp_light", {500, 340}, "dor4.dor.m3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        GameHarness game;
        game.startNewGame();
        game.ads().gotoAndStop(c.view);
        rt::DisplayObject* picture = game.find(c.picture);
        // Stops the case here, since the checks below dereference the picture.
        ASSERT_NE(picture, nullptr);
        // Without this check a point beside the picture would also reach the object below, and the
        // case would prove nothing.
        EXPECT_TRUE(picture->stageBounds().contains(c.at));
        EXPECT_FALSE(picture->mouseEnabled());
        EXPECT_FALSE(picture->mouseChildren());
        EXPECT_EQ(game.driver->pathOf(game.runtime->stage().hitTarget(c.at)), c.reaches);
    }
}

TEST(PendingInterstitialClip, EndsTheAdBreakItStandsInOnItsSecondFrame) {
    GameHarness game({.adsSupported = true});
    game.startNewGame();
    game.devices.ads.calls.clear();
    rt::MovieClip* adBreak = game.clip("nMc");
    // Jumps straight to the frame of the break that holds the pending clip, so the test needs no
    // countdown.
    adBreak->gotoAndStop(5);
    EXPECT_NE(game.find("nMc.pending"), nullptr);
    // One frame at 30 a second, about 33 ms, takes the clip to its second frame. There it sends
    // its parent to the end label, and leaving the frame removes the clip, which is why the lookup
    // below finds nothing.
    game.wait(1000.0 / 30);
    EXPECT_EQ(adBreak->currentLabel(), "ends");
    EXPECT_EQ(game.find("nMc.pending"), nullptr);
    EXPECT_EQ(game.devices.ads.calls, (std::vector<std::string>{"removeBanner", "showBanner smart"}))
        << "no interstitial was ready; the break's end asks for the banner";
}

// The message is shown and hidden by position: y 0 is on the stage, -700 is above it. The cancel
// round comes first to show that asking alone requests no quit and that the menu can be used
// again.
TEST(QuitMessage, QuitInTheTitleMenuAsksFirstAndOkClosesTheApplication) {
    GameHarness game;
    game.toTitle();
    game.tap("menubtn1");
    game.tap("menubg1.quit_btn");
    EXPECT_EQ(game.find("quit_msg")->y(), 0);
    game.tap("quit_msg.cancelBtn");
    EXPECT_EQ(game.find("quit_msg")->y(), -700);
    EXPECT_FALSE(game.devices.lifecycle.quitRequested);
    EXPECT_EQ(game.find("menubg1")->y(), 0) << "back in the menu";

    game.tap("menubg1.quit_btn");
    game.tap("quit_msg.okBtn");
    EXPECT_TRUE(game.devices.lifecycle.quitRequested);
}

/// Runs the real executable headless on `commands`; one reply per command.
std::vector<nlohmann::json> drive(const std::vector<std::string>& commands) {
    std::filesystem::path dir = makeTempDir("services-session");
    std::filesystem::path input = dir / "commands.txt";
    // The stream is a temporary, so it is flushed and closed at the end of this statement. The
    // shell below therefore finds a complete file, with each command ended by a newline.
    std::ofstream(input) << [&] {
        std::string text;
        for (const std::string& c : commands) text += c + "\n";
        return text;
    }();
    // The quotes keep a path with spaces in one piece, and the data folder inside the new
    // directory keeps the session apart from other saved games.
    std::string command = std::string(OE_BINARY) + " --headless --drive --data-dir '" + (dir / "data").string() +
                          "' < '" + input.string() + "' 2>/dev/null";
    // With pclose as deleter the pipe is closed and the child waited for on every way out, also
    // when a reply fails to parse and throws. A null pointer is not passed to the deleter.
    std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
    std::vector<nlohmann::json> replies;
    // An empty list makes the caller's size check fail, which reports a process that could not be
    // started.
    if (!out) return replies;
    std::string line;
    for (int ch; (ch = fgetc(out.get())) != EOF;) {
        // A reply is complete only at its newline. Text after the last newline is dropped, so a
        // reply cut off by a crash shows up as one too few.
        if (ch != '\n') {
            line += static_cast<char>(ch);
            continue;
        }
        replies.push_back(nlohmann::json::parse(line));
        line.clear();
    }
    return replies;
}

TEST(ServicesSession, TheRealExecutableLosesAndRegainsTheNetworkDuringPlay) {
    // The checks below use positions in this list: 6 and 10 are the two "ads" queries, 9 and 12
    // the two pop-up queries. Inserting a command shifts them all. The 2100 ms wait goes just past
    // the 2 s limit.
    const std::vector<std::string> commands = {
        "settle",        "ads close",  "settle",      "tap play_btn", "tap next_btn", "wait 600", "ads",
        "net down",      "wait 2100",  "query popUp", "ads",          "net up",       "query popUp",
    };
    std::vector<nlohmann::json> r = drive(commands);
    // Has to stop the test, because positions up to 12 are read from here on.
    ASSERT_EQ(r.size(), commands.size()) << "the executable did not answer every command";
    for (size_t i = 0; i < r.size(); ++i) EXPECT_TRUE(r[i]["ok"]) << commands[i] << ": " << r[i].dump();
    EXPECT_EQ(r[1]["closed"], "interstitial") << "the start-up interstitial";
    EXPECT_EQ(r[6]["banner"], "smart");
    // Searched for instead of compared, since the log may also hold calls made before play began.
    EXPECT_NE(std::ranges::find(r[6]["log"], "showBanner smart"), r[6]["log"].end());
    EXPECT_EQ(r[9]["visible"], true);
    EXPECT_EQ(r[10]["banner"], "none");
    EXPECT_EQ(r[12]["visible"], false);
}

}  // namespace
