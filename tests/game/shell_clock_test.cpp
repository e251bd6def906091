// The play clock and score, the interruptions that hold both counters, the
// ad break every 480 counted seconds, and the end screen.
#include <functional>

#include <gtest/gtest.h>

#include "game/state/my_var.h"
#include "tests/game/game_harness.h"

using game::MyVar;

namespace {

// The score follows the counted seconds: 59 x 7 = 413 and 60 x 7 = 420, while the display carries
// over from 00:59 to 01:00.
TEST(PlayClock, ShowsMinutesAndSecondsAndScoresSevenASecond) {
    GameHarness game;
    game.startNewGame();
    game.wait(59000);
    EXPECT_EQ(game.text("timer_txt"), "00:59");
    EXPECT_EQ(game.ads().score, 413);
    game.wait(1000);
    EXPECT_EQ(game.text("timer_txt"), "01:00");
    EXPECT_EQ(game.ads().score, 420);

    // The next second makes 6000, which is 100 minutes. The minutes neither wrap into hours nor
    // get cut to two digits.
    game.ads().timerunss = 5999;
    game.wait(1000);
    EXPECT_EQ(game.text("timer_txt"), "100:00");
}

TEST(PlayClock, EveryInterruptionHoldsBothCounters) {
    struct Case {
        const char* what;
        std::function<void(GameHarness&)> interrupt, resume;
    };
    const Case cases[] = {
        {"menu open", [](GameHarness& g) { g.tap("menubtn"); }, [](GameHarness& g) { g.tap("menubg.close_btn"); }},
        {"hint prompt", [](GameHarness& g) { g.tap("walk_btn"); },
         [](GameHarness& g) { g.tap("watch_vid.vidNo_Btn"); }},
        {"offline", [](GameHarness& g) { g.setNetwork(false); }, [](GameHarness& g) { g.setNetwork(true); }},
        {"background", [](GameHarness& g) { g.deactivate(); }, [](GameHarness& g) { g.activate(); }},
        {"ad break", [](GameHarness& g) { g.clip("nMc")->gotoAndStop("adv"); },
         [](GameHarness& g) { g.clip("nMc")->gotoAndStop("ends"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only on ARM does the game handle deactivation, so the background case would not hold
        // anything on another architecture.
        GameHarness game({.architecture = "ARM"});
        game.startNewGame();
        game.wait(2000);
        c.interrupt(game);
        game.wait(3000);  // shorter than the ad break's own animation
        // The values of the two seconds played before the interruption: 480 - 2 = 478 on the
        // countdown and 2 x 7 = 14 points.
        EXPECT_EQ(game.text("timer_txt"), "00:02");
        EXPECT_EQ(game.text("txt1"), "478");
        EXPECT_EQ(game.ads().score, 14);
        c.resume(game);
        // One second after resuming gives 3 and 477. Held time is not made up for, which would
        // give 6, and resuming must not start a second timer beside the first, which would count
        // twice.
        game.wait(1000);
        EXPECT_EQ(game.text("timer_txt"), "00:03");
        EXPECT_EQ(game.text("txt1"), "477");
    }
}

TEST(AdCountdown, BreaksEvery480CountedSecondsAndGoesOnFrom480) {
    GameHarness game({.adsSupported = true});
    game.startNewGame();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Waits until 1 is left, from wherever the countdown stands: 479 s in the first round, and
        // 477 s in the second, since the first round ends at 478.
        game.wait((game.ads().timeCnt - 1) * 1000.0);
        EXPECT_EQ(game.text("txt1"), "1");
        EXPECT_FALSE(game.ads().adBreakRunning());
        game.devices.ads.calls.clear();
        game.wait(1000);
        EXPECT_EQ(game.text("txt1"), "0");
        EXPECT_TRUE(game.ads().adBreakRunning());
        // The counter is already back at 480 while the text still shows 0. The text is written
        // again with the next counted second, which then shows 479.
        EXPECT_EQ(game.ads().timeCnt, 480);

        int played = game.ads().timerunss;
        game.wait(122 * 1000.0 / 30);  // the break's countdown animation
        EXPECT_EQ(game.clip("nMc")->currentLabel(), "ends");
        EXPECT_EQ(game.devices.ads.calls,
                  (std::vector<std::string>{"loadInterstitial house-interstitial autoshow", "removeBanner",
                                            "showBanner smart"}));
        // The break lasts about 4 s, so a clock that went on running would be ahead of the noted
        // value by now.
        EXPECT_EQ(game.ads().timerunss, played) << "the break costs no play time";
        game.wait(1000);
        EXPECT_EQ(game.text("txt1"), "479");
        game.wait(1000);
        // If the end of the break started another timer beside the old one, two would be taken off
        // each second and this would not be 478.
        EXPECT_EQ(game.text("txt1"), "478") << "one countdown timer";
    }
}

TEST(EndScreen, ShowsTheScoreOfTheCountedSecondsAndAgainClearsEverything) {
    GameHarness game({.adsSupported = true});
    game.startNewGame();
    // 300 s stays below the 480 s of the ad countdown, so no break interferes, and 300 x 7 gives
    // the 2100 shown on the end screen.
    game.wait(300000);
    // The shut-down comes before the jump to the end screen, the order in which the checks below
    // expect the menu button to be dead already.
    game.ads().allremovedfuns();
    game.tap("menubtn");
    EXPECT_FALSE(game.ads().gametimePause) << "the menu button is off after the shut-down";
    game.devices.ads.calls.clear();
    game.ads().gotoAndStop("finalpages");
    EXPECT_EQ(game.text("total_txt"), "2100");
    EXPECT_FALSE(game.ads().gametimeStart);
    EXPECT_TRUE(game.ads().gameStatus);
    EXPECT_TRUE(game.devices.sound.playing.empty());
    EXPECT_EQ(game.devices.ads.calls, std::vector<std::string>{"removeBanner"});
    game.wait(5000);
    EXPECT_EQ(game.ads().timerunss, 300) << "both timers stopped";

    // Raised by hand, so that the check after "again" proves that the MyVar fields are reset too
    // and not just those of the timeline.
    MyVar::key_hitted = true;
    game.tap("again_btn");
    EXPECT_EQ(game.label(), "playpage");
    EXPECT_FALSE(MyVar::key_hitted);
    EXPECT_EQ(game.ads().score, 0);
    EXPECT_FALSE(game.ads().gameStatus);
    EXPECT_FALSE(game.store->holdsData());
    EXPECT_EQ(game.clip("loadbtn")->currentFrame(), 1);
}

}  // namespace
