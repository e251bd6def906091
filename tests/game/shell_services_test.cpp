// The first ad, connectivity, rate and link services: the banner's states,
// the offline pop-up and its delay, the failure retries, the rate prompt.
#include <fstream>

#include <gtest/gtest.h>

#include "game/services/settings.h"
#include "game/state/my_var.h"
#include "runtime/art_library.h"
#include "tests/game/game_harness.h"
#include "tests/runtime/test_scene.h"

using game::MyVar;

namespace {

TEST(Banner, AFailedSmartBannerGivesWayToTheStandardOneUntilRemoved) {
    GameHarness game({.adsSupported = true});
    game.startNewGame();
    game.devices.ads.calls.clear();
    // The two flags tell an interstitial and a rewarded failure apart. With both false, the failed
    // ad is the banner.
    game.devices.ads.events.failedToReceive("no fill", false, false);
    EXPECT_FALSE(game.ads().smartVis1);
    EXPECT_TRUE(game.ads().smartVis2);
    // With smartVis1 down, a smart request makes no device call, so the list still holds the one
    // fallback from the failure.
    game.ads().services().showSmartBanner();
    EXPECT_EQ(game.devices.ads.calls, std::vector<std::string>{"showBanner standard"}) << "smart requests ignored";

    // Removing the ad lifts the block on smart banners. The list was not cleared, so the fallback
    // comes first, then two removals from destroyAd, then the smart request.
    game.ads().services().destroyAd();
    game.ads().services().showSmartBanner();
    EXPECT_EQ(game.devices.ads.calls, (std::vector<std::string>{"showBanner standard", "removeBanner", "removeBanner",
                                                                "showBanner smart"}));
    game.devices.ads.events.received(false, 320, 50);
    EXPECT_EQ(game.text("ftxt"), "success");
}

TEST(Banner, FailedLoadsAreRetriedByTheirKind) {
    struct Case {
        bool interstitial, rewarded, screenDismiss;
        std::vector<std::string> calls;
    };
    // A failed interstitial just reloads itself. A failed rewarded ad also brings up the standard
    // banner, and with screenDismiss set the reload is skipped while the banner still comes.
    const Case cases[] = {
        {true, false, false, {"loadInterstitial house-interstitial"}},
        {false, true, false, {"loadRewarded house-rewarded", "showBanner standard"}},
        {false, true, true, {"showBanner standard"}},
    };
    for (const Case& c : cases) {
        // A fresh harness per case keeps one failure's banner flags and calls out of the next.
        GameHarness game({.adsSupported = true});
        game.startNewGame();
        // This is set after the game has started, so the start cannot overwrite it.
        MyVar::screenDismiss = c.screenDismiss;
        game.ads().smartVis1 = true;
        game.devices.ads.calls.clear();
        game.devices.ads.events.failedToReceive("error", c.interstitial, c.rewarded);
        EXPECT_EQ(game.devices.ads.calls, c.calls);
    }
}

TEST(Connectivity, TheOfflinePopUpComesAfter2SecondsOnceAGameWasEntered) {
    GameHarness game({.adsSupported = true});
    game.toTitle();
    game.setNetwork(false);
    EXPECT_FALSE(MyVar::monVal) << "not armed on the title screen after launch";

    game.tap("play_btn");
    game.tap("next_btn");
    // The network is already off since the title screen. The same report is repeated, and now that
    // a game was entered it sets monVal.
    game.setNetwork(false);
    EXPECT_TRUE(MyVar::monVal);
    game.setNetwork(true);  // back within 2 s: never shown
    // Waiting past the 2 seconds would reveal a pop-up whose pending delay had survived the
    // reconnection.
    game.wait(2500);
    EXPECT_FALSE(game.find("popUp")->visible());

    game.setNetwork(false);
    // The waits of 1900 and then 200 ms bracket the 2 second delay. The music must play right up
    // to the pop-up and stop with it.
    game.wait(1900);
    EXPECT_FALSE(game.find("popUp")->visible());
    EXPECT_EQ(game.devices.sound.playing, std::vector<std::string>{"bgSound"});
    game.wait(200);
    EXPECT_TRUE(game.find("popUp")->visible());
    EXPECT_TRUE(game.devices.sound.playing.empty());

    game.devices.ads.calls.clear();
    game.setNetwork(true);
    EXPECT_FALSE(game.find("popUp")->visible());
    EXPECT_FALSE(MyVar::monVal);
    // Coming back online removes the old banner, with the same two calls as destroyAd, before
    // asking for a smart one.
    EXPECT_EQ(game.devices.ads.calls, (std::vector<std::string>{"removeBanner", "removeBanner", "showBanner smart"}));
    EXPECT_EQ(game.devices.sound.playing, std::vector<std::string>{"bgSound"});
}

TEST(Connectivity, InterfacesThatCannotBeListedLeaveTheLastResult) {
    GameHarness game;
    EXPECT_TRUE(game.ads().hasWifi);
    // While the list cannot be read, losing the network must not change hasWifi. The old answer
    // stands until a scan succeeds.
    game.devices.network.canList = false;
    game.setNetwork(false);
    EXPECT_TRUE(game.ads().hasWifi);
    game.devices.network.canList = true;
    // Each entry pairs an interface name with whether it is active. A readable list without an
    // active one does clear the flag.
    game.devices.network.list = {{"lo", false}};
    game.ads().services().isConnectionOn();
    EXPECT_FALSE(game.ads().hasWifi);
    // The inactive eth1 after the active wlan0 matters: a scan that let the last entry decide
    // would end with false.
    game.devices.network.list = {{"lo", false}, {"wlan0", true}, {"eth1", false}};
    game.ads().services().isConnectionOn();
    EXPECT_TRUE(game.ads().hasWifi) << "the first active interface ends the scan";
}

TEST(RatePrompt, IsCreatedOnceAndTheRateButtonsOpenTheRatingsPage) {
    GameHarness game({.rateSupported = true});
    // The size is asserted because the next lines index the first entry.
    ASSERT_EQ(game.devices.rate.created.size(), 1u);
    EXPECT_EQ(game.devices.rate.created[0].title, "Rate This App");
    EXPECT_EQ(game.devices.rate.created[0].second, 3);
    game.toTitle();
    game.tap("rateBtn");
    game.tap("menubtn1");
    game.tap("menubg1.rateBtn");
    // One opening comes from the title's button and one from the button in the menu.
    EXPECT_EQ(game.devices.rate.ratingsOpened, 2);
    game.tap("menubg1.more_btn");
    EXPECT_EQ(game.devices.browser.opened, std::vector<std::string>{"https://example.com/office-escape/more-games"});

    // The default harness has no rating support, so the same tap must open nothing.
    GameHarness unsupported;
    unsupported.toTitle();
    unsupported.tap("rateBtn");
    EXPECT_EQ(unsupported.devices.rate.ratingsOpened, 0);
}

TEST(Settings, ABrokenSettingsFileNamesTheFileAndTheKey) {
    std::filesystem::path dir = makeTempDir("settings");
    struct Case {
        const char* text;
        const char* error;
    };
    // A null text stands for a file that is never written. The last case also lacks the other
    // keys, yet the wrong type of "bannerUnit" is what must be reported, so that key is checked
    // before the missing ones.
    const Case cases[] = {
        {nullptr, "cannot be read"},
        {"{\"bannerUnit\": ", "not valid JSON"},
        {"[1]", "must hold one JSON object"},
        {R"({"bannerUnit": "b", "interstitialUnit": "i", "rewardedUnit": "r", "developerPage": "d"})",
         "no \"walkthroughPage\""},
        {R"({"bannerUnit": 5})", "\"bannerUnit\" must be a text"},
    };
    for (const Case& c : cases) {
        std::filesystem::path file = dir / "settings.json";
        // Removing the previous case's file keeps a null text meaning a missing file. Removing a
        // file that is not there is no error.
        std::filesystem::remove(file);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // it is read.
        if (c.text) std::ofstream(file) << c.text;
        try {
            game::readSettings(file.string());
            ADD_FAILURE() << "no error for " << (c.text ? c.text : "a missing file");
        } catch (const rt::ArtError& e) {
            // The message must hold the path, a colon and the reason in one piece; text around
            // them is allowed.
            EXPECT_NE(std::string(e.what()).find(file.string() + ": " + c.error), std::string::npos) << e.what();
        }
    }
}

}  // namespace
