// The screen flow of the main timeline: intro, title, instructions, views,
// home, end screen and again; the continue button; the lifecycle handlers.
#include <optional>

#include <gtest/gtest.h>

#include "game/state/my_var.h"
#include "tests/game/game_harness.h"
#include "tests/runtime/test_scene.h"

using game::MyVar;

namespace {

/// A store on the device holding `record`, in a fresh folder.
std::filesystem::path deviceWith(const rt::StoreRecord& record) {
    // Writes through a real SaveStore under the game's own store name, so a harness given this
    // folder reads the record as its own save.
    std::filesystem::path dir = makeTempDir("saved");
    rt::SaveStore store(game::kSaveStoreName, dir.string());
    for (const auto& [key, value] : record) store.set(key, value);
    // set() alone changes the record in memory; the flush brings it to the device, where the game
    // started next will find it.
    store.flush();
    return dir;
}

TEST(ScreenFlow, IntroHoldsThenPlaysThroughToTheTitle) {
    GameHarness game({.adsSupported = true});
    EXPECT_EQ(game.devices.ads.calls, (std::vector<std::string>{"initialise house-banner",
                                                                "loadRewarded house-rewarded",
                                                                "loadInterstitial house-interstitial"}));
    // Ten milliseconds short of four seconds, so the intro must still hold on its first frame; the
    // next 100 ms carry it past that mark.
    game.wait(3990);
    EXPECT_EQ(game.clip("intro")->currentFrame(), 1);
    game.wait(100);
    EXPECT_GT(game.clip("intro")->currentFrame(), 1);
    // 248 frames at 30 a second take about 8267 ms. Less 200 this stops at roughly 12157 ms, a
    // little before the intro's end near 12267, and the 400 ms that follow step over it.
    game.wait(248 * 1000.0 / 30 - 200);
    EXPECT_EQ(game.frame(), 1);
    game.wait(400);
    EXPECT_EQ(game.label(), "playpage");
}

// A single walk through the screens. At each stop it checks the label together with the store, in
// memory (holdsData) and on the device (readDevice), because the two change at different moments.
TEST(ScreenFlow, PlayNextHomeContinueEndAgain) {
    GameHarness game;
    game.toTitle();
    EXPECT_EQ(game.clip("loadbtn")->currentFrame(), 1);

    game.tap("play_btn");
    EXPECT_EQ(game.label(), "instrcutionpage");
    // Play starts from an empty record; nothing is held until a view is entered.
    EXPECT_FALSE(game.store->holdsData());

    game.tap("next_btn");
    EXPECT_EQ(game.label(), "main");
    EXPECT_TRUE(game.ads().gametimeStart);
    // The view entry puts lastFrame into the record in memory only.
    EXPECT_EQ(game.store->getNumber("lastFrame"), 4);
    // A kill at this point would leave no save, since nothing has been written to the device yet.
    EXPECT_FALSE(game.store->readDevice());

    game.tap("Right_btn");
    game.tap("menubtn");
    game.tap("menubg.hm_btn");
    EXPECT_EQ(game.label(), "playpage");
    // Going home is what writes the save. lastFrame is then 5, the view f1 reached by the right
    // arrow, where the first view gave 4.
    std::optional<rt::StoreRecord> saved = game.store->readDevice();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), 163u);
    EXPECT_EQ(std::get<double>(saved->at("lastFrame")), 5);
    // Back on the title the continue button shows its second look, now that a view is saved.
    EXPECT_EQ(game.clip("loadbtn")->currentFrame(), 2);

    game.tap("loadbtn");
    EXPECT_EQ(game.label(), "f1");

    game.ads().allremovedfuns();
    game.ads().gotoAndStop("finalpages");
    EXPECT_EQ(game.label(), "finalpages");
    game.tap("again_btn");
    EXPECT_EQ(game.label(), "playpage");
    // Again wipes the record both in memory and on the device, so the continue button falls back
    // to its first look.
    EXPECT_FALSE(game.store->holdsData());
    EXPECT_FALSE(game.store->readDevice());
    EXPECT_EQ(game.clip("loadbtn")->currentFrame(), 1);
}

TEST(ScreenFlow, ContinueIsOfferedOnlyWithASavedView) {
    struct Case {
        const char* what;
        rt::StoreRecord record;
        // The frame of the continue button: 1 when there is nothing to continue, 2 when there is.
        int look;
        const char* afterTap;
    };
    const Case cases[] = {
        {"fresh installation", {}, 1, "playpage"},
        {"a saved view", {{"lastFrame", 6.0}}, 2, "f2"},
        {"data but no view", {{"lastFrame", 0.0}, {"score", 70.0}}, 1, "playpage"},
    };
    // What counts is a view, not data: a record with a score but lastFrame 0 is treated like a
    // fresh installation, while lastFrame 6 alone is enough to continue in f2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game({.dataDir = deviceWith(c.record)});
        game.toTitle();
        EXPECT_EQ(game.clip("loadbtn")->currentFrame(), c.look);
        EXPECT_EQ(game.find("loadbtn")->buttonMode(), c.look == 2);
        // Tapped even when not offered; the game must then stay on the title.
        game.tap("loadbtn");
        EXPECT_EQ(game.label(), c.afterTap);
    }
}

// Every field but lastFrame is absent from the save, so each value below is the one a missing
// entry falls back to. Loading must not depend on a complete record.
TEST(ScreenFlow, ARecordHoldingOnlyLastFrameContinuesWithDefaults) {
    GameHarness game({.dataDir = deviceWith({{"lastFrame", 9.0}})});
    game.continueGame();
    EXPECT_EQ(game.label(), "f5");
    EXPECT_EQ(game.ads().timeCnt, game::kAdInterval);
    EXPECT_EQ(game.ads().timerunss, 0);
    EXPECT_TRUE(game.ads().array.empty());
    EXPECT_FALSE(game.ads().gameStatus);
    EXPECT_EQ(MyVar::TopCount, 0);
    EXPECT_TRUE(game.ads().once);
}

TEST(ScreenFlow, SavedArrayEntriesThatAreNoObjectsOrRepeatAreDroppedAndSaidWhy) {
    GameHarness game({.dataDir = deviceWith({{"lastFrame", 4.0}, {"array", std::vector<double>{13, 99, 5, 13, 2.5}}})});
    // Capturing starts just before continuing, because that is when the saved entries are checked
    // and the reasons printed.
    testing::internal::CaptureStderr();
    game.continueGame();
    std::string said = testing::internal::GetCapturedStderr();
    // The first 13 and the 5 stay, in their saved order. 99 and 2.5 are no objects, and the second
    // 13 is a repeat.
    EXPECT_EQ(game.ads().array, (std::vector<int>{13, 5}));
    EXPECT_NE(said.find("array holds 99, not an object; dropped"), std::string::npos) << said;
    EXPECT_NE(said.find("array holds 13 twice; dropped"), std::string::npos) << said;
    EXPECT_NE(said.find("array holds 2.5, not an object; dropped"), std::string::npos) << said;
}

// 13 is a number but not the frame of a view; the game goes to the first view instead of refusing
// the save.
TEST(ScreenFlow, ASavedViewThatIsNoViewContinuesInTheFirstView) {
    GameHarness game({.dataDir = deviceWith({{"lastFrame", 13.0}})});
    game.continueGame();
    EXPECT_EQ(game.label(), "main");
}

// The title has the close-ups a continued game reopens rasterised ahead: the hotspots it expects are those
// shown at their close-up frame once the game continues.
TEST(ScreenFlow, TheTitleExpectsTheCloseUpsAContinuedGameReopens) {
    struct Case {
        // The saved lastFrame, TopCount and BotCount. Top picks the close-up in the view and
        // bottom the one nested in it, with 0 for none: 8, 2, 3 opens m2 in f4 and m3 inside it.
        double lastFrame, top, bottom;
        std::vector<std::string> open;  ///< the hotspots shown open after continuing, outer first
    };
    const Case cases[] = {
        {8, 2, 3, {"dor5.dor.m2", "dor5.dor.m2.dor.m3"}},  // the kitchen, and its pan inside
        {6, 1, 0, {"dor3.dor.m1"}},
        {6, 0, 0, {}},
        {8, 9, 0, {}},  // no such hotspot: every close-up is shown closed
    };
    for (const Case& c : cases) {
        // Packs the three numbers into one for the failure message, so 8, 2, 3 reads as 823.
        SCOPED_TRACE(c.lastFrame * 100 + c.top * 10 + c.bottom);
        GameHarness game(
            {.dataDir = deviceWith({{"lastFrame", c.lastFrame}, {"TopCount", c.top}, {"BotCount", c.bottom}})});
        game.toTitle();
        // Has to be read on the title, before continuing: once the game is in a view the list is
        // empty, as the last check of the loop shows.
        std::vector<std::string> expected = game.ads().expectedChildren();
        EXPECT_EQ(game.ads().expectedChildFrame(), 2);
        game.continueGame();
        std::vector<std::string> shown;
        for (const std::string& path : c.open) {
            rt::MovieClip* spot = game.clip(path);
            // Asserted before use, since a path that finds no clip gives a null pointer.
            ASSERT_NE(spot, nullptr) << path;
            EXPECT_EQ(spot->currentFrame(), 2) << path;
            // The expected list names symbols, not paths, so the symbol of each open hotspot is
            // collected, outer first, to compare both content and order.
            shown.push_back(spot->definition()->symbol);
        }
        EXPECT_EQ(expected, shown);
        EXPECT_TRUE(game.ads().expectedChildren().empty()) << "in the view, its own hotspots say what comes next";
    }
}

TEST(ScreenFlow, ClosingTheApplicationSavesARunningGameOnly) {
    GameHarness game;
    game.startNewGame();
    game.wait(3000);
    game::beforeQuit(*game.runtime);
    std::optional<rt::StoreRecord> saved = game.store->readDevice();
    ASSERT_TRUE(saved);
    EXPECT_EQ(std::get<double>(saved->at("timerunss")), 3);

    // A second game on the same data folder, which therefore starts with the save just written.
    GameHarness next({.dataDir = game.dataDir});
    next.toTitle();
    next.tap("play_btn");
    game::beforeQuit(*next.runtime);  // after play nothing is saved until a view is entered
    // Play has already dropped the old save, and quitting before a view is entered must not write
    // a new one.
    EXPECT_FALSE(next.store->readDevice());
}

// A phone holds the game when it is left and saves on any key; the desktop only saves when its
// window is left (losing the focus, minimised) and holds nothing.
TEST(Lifecycle, OnlyARMHandlesDeactivationActivationAndKeys) {
    struct Case {
        const char* architecture;
        // Serves as the expected value of most checks below: true where the phone's handlers act,
        // false on the desktop.
        bool handled;
    };
    for (const Case c : {Case{"ARM", true}, Case{"x86", false}}) {
        SCOPED_TRACE(c.architecture);
        GameHarness game({.architecture = c.architecture});
        game.toTitle();
        // On the title even the phone saves nothing on a key, as there is no game to save yet.
        game.run("key back");
        EXPECT_FALSE(game.store->readDevice()) << "no game entered yet";
        game.tap("play_btn");
        game.tap("next_btn");
        game.wait(2000);

        game.deactivate();
        EXPECT_EQ(game.devices.sound.playing.empty(), c.handled);
        EXPECT_EQ(game.ads().timedeactive, c.handled);
        EXPECT_TRUE(game.store->readDevice().has_value()) << "saved on leaving, on either";
        game.wait(5000);
        // Two seconds were played before leaving. The phone holds the clock during the five
        // seconds away and stays at 2, while the desktop plays on to 2 + 5 = 7.
        EXPECT_EQ(game.ads().timerunss, c.handled ? 2 : 7);

        game.activate();
        EXPECT_EQ(game.devices.lifecycle.awake, c.handled);
        EXPECT_FALSE(game.ads().timedeactive);
        // The same on both: the phone has started the music again, and on the desktop it never
        // stopped. Exactly one entry also rules out a second copy being started.
        EXPECT_EQ(game.devices.sound.playing, std::vector<std::string>{"bgSound"});

        // Removes the save made on leaving, so that a record found after the key press can only
        // come from that key.
        game.store->clear();
        game.run("key a");
        EXPECT_EQ(game.store->readDevice().has_value(), c.handled);
    }
}

// On the desktop a step that sets a progress flag is saved once its animation has ended (input
// unlocked), so that a kill loses nothing taken; a phone keeps to its own moments.
TEST(Lifecycle, TheDesktopSavesEveryStepOnceItsAnimationHasEnded) {
    // Reads the flag from the device, not from the running game. No save at all, or a save without
    // the key, counts as false, which is what the phone's half of the test relies on.
    auto deviceFlag = [](GameHarness& g, const std::string& key) {
        auto device = g.store->readDevice();
        return device && device->count(key) && std::get<bool>(device->at(key));
    };
    for (const char* architecture : {"x86", "ARM"}) {
        SCOPED_TRACE(architecture);
        const bool desktop = std::string(architecture) == "x86";
        GameHarness game({.architecture = architecture});
        game.startNewGame();
        game.settle();
        EXPECT_FALSE(game.store->readDevice()) << "entering a view is no step of progress";
        // The steps are watched without asking for frames; otherwise the runtime would never come
        // to rest in a quiet room.
        EXPECT_TRUE(game.runtime->framesIdle()) << "watching for steps keeps no frame running";
        game.tap("dor1.dor.m2");
        game.settle();
        game.tap("dor1.dor.m2.@Symbol325_175.w1");
        game.settle();
        EXPECT_EQ(deviceFlag(game, "money_clicked"), desktop);
        game.tap("dor1.dor.m2.@Symbol325_175.sk");
        // The flag is set in memory at the tap, before the animation ends. That gap between memory
        // and device is what the next checks look into.
        ASSERT_TRUE(MyVar::key_taken);
        game.wait(100);
        ASSERT_TRUE(game.ads().inputLocked()) << "the key still flies in";
        EXPECT_FALSE(deviceFlag(game, "key_taken")) << "not saved while its animation runs";
        game.settle();
        // 50 ms covers at least one frame at 30 a second, about 33 ms.
        game.wait(50);  // the frame after the animation's last
        EXPECT_EQ(deviceFlag(game, "key_taken"), desktop);
        if (desktop) {
            // The object taken is saved together with its flag. The store keeps numbers as
            // doubles, hence the vector of double for what the game holds as int.
            EXPECT_EQ(game.store->readDevice()->at("array"), rt::StoreValue(std::vector<double>{13}));
        }
    }
}

// The four frames are the two ends of the held range and their neighbours just outside it, so a
// range off by one on either side fails.
TEST(Lifecycle, DeactivationHoldsTheAdBreakOnlyOnFrames2To88) {
    struct Case {
        int frame;
        bool held;
    };
    for (const Case c : {Case{1, false}, Case{2, true}, Case{88, true}, Case{89, false}}) {
        SCOPED_TRACE(c.frame);
        GameHarness game({.architecture = "ARM"});
        game.startNewGame();
        // Brings the countdown to its last second, so that the break begins within the next wait
        // and need not be waited for in full.
        game.ads().timeCnt = 1;
        game.wait(1000);
        ASSERT_TRUE(game.ads().adBreakRunning());
        rt::MovieClip* ins = game.clip("nMc.ins");
        // Moves the running break to the frame under test; it must be playing, as the check after
        // deactivation looks at whether it was stopped.
        ins->gotoAndPlay(c.frame);

        game.deactivate();
        EXPECT_EQ(game.ads().adStatus, c.held);
        EXPECT_EQ(ins->playing(), !c.held);
        if (c.held) {
            // Five seconds away would be enough to finish the break if it were still playing, so
            // an unchanged frame shows that it is held.
            game.wait(5000);
            EXPECT_EQ(ins->currentFrame(), c.frame);
            game.activate();
            EXPECT_FALSE(game.ads().adStatus);
            EXPECT_TRUE(ins->playing());
        } else {
            game.activate();
        }
        // Held or not, the break must reach its end. A whole one takes 122 frames, about 4.1
        // seconds, so five seconds are enough from any of the four frames.
        game.wait(5000);
        EXPECT_EQ(game.clip("nMc")->currentLabel(), "ends");
    }
}

TEST(Lifecycle, DeactivatingOnTheEndScreenSavesTheFinishedGame) {
    GameHarness game({.architecture = "ARM"});
    game.startNewGame();
    game.tap("Right_btn");
    game.wait(10000);
    game.ads().allremovedfuns();
    game.ads().gotoAndStop("finalpages");
    // Leaving the phone on the end screen must still write a save, with the game marked as
    // finished.
    game.deactivate();

    // Starts on the first game's data folder, as if the application had been launched again after
    // the save.
    GameHarness next({.architecture = "ARM", .dataDir = game.dataDir});
    next.continueGame();
    EXPECT_EQ(next.label(), "f1");
    EXPECT_TRUE(next.ads().gameStatus);
    // Remembered before the wait, to show that a finished game counts no further towards an ad
    // break while its play clock does run on: 10 seconds saved and 3 more make 13.
    int countdown = next.ads().timeCnt;
    next.wait(3000);
    EXPECT_EQ(next.ads().timerunss, 13);
    EXPECT_EQ(next.ads().timeCnt, countdown);
    // The text shows 480, the number timeCnt has in a fresh game.
    EXPECT_EQ(next.text("txt1"), "480");
}

}  // namespace

namespace {

TEST(StateDump, NamesEveryStateFieldWithItsValue) {
    GameHarness game;
    game.startNewGame();
    nlohmann::json fields = game.fields();
    // Goes through MyVar's own table, so a field added there is checked without touching this
    // test. The names after it are not taken from that table and have to be listed by hand.
    for (const game::StateField& f : MyVar::fields()) EXPECT_TRUE(fields.contains(std::string(f.name))) << f.name;
    for (const char* name : {"gametimeStart", "gametimePause", "gameStatus", "timedeactive", "adStatus", "once",
                             "ef_mut", "array", "total", "timerunss", "min", "sec", "score", "timeCnt", "zm",
                             "smartVis1", "smartVis2", "hasWifi"})
        EXPECT_TRUE(fields.contains(name)) << name;
    // A few values of a game just started in its first view, to show that the dump carries the
    // current values and not only the names.
    EXPECT_EQ(fields["pframe"], "main");
    EXPECT_EQ(fields["timeCnt"], 480);
    EXPECT_EQ(fields["once"], true);
    EXPECT_EQ(fields["bgSndObj"], "bgSound");
}

}  // namespace
