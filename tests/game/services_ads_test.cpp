// The ads of the main timeline: what each moment of the game asks of the ad
// layer, the events that reload or end something, retries that come only from
// failures, and a device without ads.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "game/state/my_var.h"
#include "tests/game/game_harness.h"

using game::MyVar;
using Calls = std::vector<std::string>;

namespace {

constexpr const char* kWalkthrough = "https://example.com/office-escape/walkthrough";
const std::string kSmart = "showBanner smart";
const std::string kRemove = "removeBanner";
const std::string kLoadInterstitial = "loadInterstitial house-interstitial";
const std::string kLoadRewarded = "loadRewarded house-rewarded";

// Hands over what the ad layer recorded since the last take and leaves the list empty, so each
// comparison sees only the calls of its own step. The clear is needed because a moved-from vector
// is valid but its contents are unspecified.
Calls takeCalls(GameHarness& game) {
    Calls calls = std::move(game.devices.ads.calls);
    game.devices.ads.calls.clear();
    return calls;
}

// One game runs through all the steps in order, each starting from the state the previous one
// left: "connection back" needs the lost connection before it, and "continue" needs the save made
// by going home. A step moved or taken out changes what the later ones see.
TEST(AdRequests, EachMomentOfTheGameAsksForItsAds) {
    struct Step {
        const char* moment;
        std::function<void(GameHarness&)> act;
        // The exact list in exact order, repeats included; an empty list means the moment must ask
        // for nothing.
        Calls calls;
    };
    const Step steps[] = {
        {"launch: the network, then the intro's preloads", [](GameHarness&) {},
         {"initialise house-banner", kLoadRewarded, kLoadInterstitial}},
        {"title and instructions", [](GameHarness& g) {
             g.toTitle();
             g.tap("play_btn");
         }, {}},
        {"next, then the first-entry set-up", [](GameHarness& g) { g.tap("next_btn"); },
         {kRemove, kSmart, kRemove, kSmart}},
        {"connection lost, after 2 s", [](GameHarness& g) {
             // The loss is given two seconds to be noticed before the calls are taken; the one
             // call expected by then is the banner's removal.
             g.setNetwork(false);
             g.wait(2000);
         }, {kRemove}},
        {"connection back", [](GameHarness& g) { g.setNetwork(true); }, {kRemove, kRemove, kSmart}},
        {"home", [](GameHarness& g) {
             g.tap("menubtn");
             g.tap("menubg.hm_btn");
         }, {kRemove}},
        {"continue, then the first-entry set-up", [](GameHarness& g) { g.tap("loadbtn"); },
         {kRemove, kSmart, kRemove, kSmart}},
        {"end screen", [](GameHarness& g) { g.ads().gotoAndStop("finalpages"); }, {kRemove}},
        {"again", [](GameHarness& g) { g.tap("again_btn"); }, {kRemove}},
    };
    // Building the harness already launches the game, so the launch calls are on record before the
    // first step, whose action is therefore empty.
    GameHarness game({.adsSupported = true});
    for (const Step& step : steps) {
        SCOPED_TRACE(step.moment);
        step.act(game);
        EXPECT_EQ(takeCalls(game), step.calls);
    }
}

TEST(AdRequests, WaitingAdsAreShownAtTheIntrosEndAndWhenTheHintIsAnsweredYes) {
    GameHarness game({.adsSupported = true});
    // Set before the intro has run to its end, because that is the moment at which a waiting
    // interstitial is looked for.
    game.devices.ads.interstitialWaiting = true;
    game.devices.ads.rewardedWaiting = true;
    game.toTitle();
    Calls intro = takeCalls(game);
    // Counted instead of compared as a whole, since the launch calls are still in the same list.
    EXPECT_EQ(std::count(intro.begin(), intro.end(), "showPendingInterstitial"), 1);
    game.startNewGame();
    game.tap("walk_btn");
    // Drops what the new game and the hint button asked for, so that the yes button alone accounts
    // for the next list.
    takeCalls(game);
    game.tap("watch_vid.vid_Btn");
    EXPECT_EQ(takeCalls(game), (Calls{"showPendingRewarded"}));
}

TEST(AdRequests, WithoutAdsNoOperationReachesTheAdLayer) {
    GameHarness game;
    game.startNewGame();
    game::Ads& ads = game.ads();
    // Each operation is called directly through a member pointer, so the check does not depend on
    // which moment of the game happens to use it.
    for (void (game::Services::*op)() :
         {&game::Services::initAdNetwork, &game::Services::showSmartBanner, &game::Services::showAdBottomCenter,
          &game::Services::destroyAd, &game::Services::banner_new, &game::Services::showInterstitialAd,
          &game::Services::preloadInterstitialAd, &game::Services::showPendingInterstitial,
          &game::Services::preloadRewardedVideoAd, &game::Services::showPendingRewardedVideo})
        (ads.services().*op)();
    // One second is left on the countdown, so the first 1000 ms of the wait start the break; the
    // 122 frames after that take about 4067 ms at 30 a second.
    ads.timeCnt = 1;
    game.wait(1000 + 122 * 1000.0 / 30);  // a whole ad break
    // The break still plays through to its end label; only the calls to the ad layer are absent.
    EXPECT_EQ(game.clip("nMc")->currentLabel(), "ends");
    EXPECT_TRUE(game.devices.ads.calls.empty());
    // The banner operations above ran too, yet neither flag may claim a banner that was never
    // shown.
    EXPECT_FALSE(ads.smartVis1);
    EXPECT_FALSE(ads.smartVis2);
}

TEST(AdEvents, DismissalsAndClosingsReloadTheirKindAndTheFirstClosedVideoOpensTheWalkthrough) {
    struct Case {
        const char* event;
        // The value screenDismiss has before the event. It separates the first closed video, which
        // opens the walkthrough, from a later one, which only reloads.
        bool screenDismissBefore;
        std::function<void(rt::AdEvents&)> raise;
        Calls calls;
        bool opensWalkthrough;
    };
    const Case cases[] = {
        {"interstitial dismissed", false, [](rt::AdEvents& e) { e.screenDismissed(false); }, {kLoadInterstitial},
         false},
        {"rewarded video dismissed", false, [](rt::AdEvents& e) { e.screenDismissed(true); },
         {kLoadInterstitial, kLoadRewarded}, false},
        {"first rewarded video closed", false, [](rt::AdEvents& e) { e.rewardedClosed(true); }, {kLoadRewarded}, true},
        {"later rewarded video closed", true, [](rt::AdEvents& e) { e.rewardedClosed(true); }, {kLoadRewarded}, false},
        {"closed, not a rewarded video", false, [](rt::AdEvents& e) { e.rewardedClosed(false); }, {}, true},
        {"presented, left, opened, started, rewarded", false,
         [](rt::AdEvents& e) {
             // The ad layer raises an event only where the game listens to it.
             for (const auto& event : {e.screenPresented, e.leftApplication, e.rewardedOpened, e.rewardedStarted,
                                       e.rewardedRewarded})
                 if (event) event();
         },
         {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // A new game for each case, so that the browser's list of opened pages starts empty and
        // can be compared as a whole.
        GameHarness game({.adsSupported = true});
        game.startNewGame();
        // Opens the hint prompt, which gives the visibility and Hint_clicked checks below
        // something that can change.
        game.tap("walk_btn");
        // Written after the game has started, and in every case, because MyVar's members are
        // static and would otherwise carry over from the case before.
        MyVar::screenDismiss = c.screenDismissBefore;
        takeCalls(game);
        c.raise(game.devices.ads.events);
        EXPECT_EQ(takeCalls(game), c.calls);
        EXPECT_EQ(game.devices.browser.opened, c.opensWalkthrough ? Calls{kWalkthrough} : Calls{});
        // The flag is only ever raised here: it is true afterwards if it was true before or if
        // this event opened the walkthrough, and no event puts it back to false.
        EXPECT_EQ(MyVar::screenDismiss, c.screenDismissBefore || c.opensWalkthrough);
        EXPECT_EQ(game.find("watch_vid")->visible(), !c.opensWalkthrough) << "the hint prompt closes with it";
        EXPECT_EQ(MyVar::Hint_clicked, !c.opensWalkthrough);
    }
}

TEST(AdEvents, RetriesComeOnlyFromFailureEventsAndTheStandardBannerOnlyDuringPlay) {
    GameHarness game({.adsSupported = true});
    game.startNewGame();
    takeCalls(game);
    // A full minute of play in which a retry driven by a timer would show up as a call.
    game.wait(60000);
    EXPECT_TRUE(takeCalls(game).empty()) << "nothing is asked for again without an event";

    // Going home ends play, which is the condition the rest of the test is about.
    game.tap("menubtn");
    game.tap("menubg.hm_btn");
    // Set by hand so that the failure has something to clear. The calls made by going home are
    // dropped next, leaving only what the failure itself asks for.
    game.ads().smartVis1 = true;
    takeCalls(game);
    game.devices.ads.events.failedToReceive("no fill", false, false);
    EXPECT_FALSE(game.ads().smartVis1);
    EXPECT_TRUE(takeCalls(game).empty()) << "no game runs: no standard banner";
}

}  // namespace
