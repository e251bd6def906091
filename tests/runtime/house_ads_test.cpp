// House ads on the real art: what each mode answers, the load delay,
// refusals while a load is on its way, auto-show and the ready tests, the
// order of events and lifecycle notices around full-screen ads, the cover
// taking every touch, the banner strip's place, the stored mode and the
// driver's `ads` command.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/product.h"
#include "runtime/house_ads.h"
#include "runtime/text_field.h"
#include "tests/runtime/test_scene.h"

namespace rt {

// GoogleTest finds this by argument-dependent lookup in the enum's own namespace, so it must stay
// in rt and outside the unnamed namespace below. Without it a failed comparison would print the
// raw value of the enum.
void PrintTo(FullScreenAd kind, std::ostream* os) {
    *os << (kind == FullScreenAd::None ? "None" : kind == FullScreenAd::Interstitial ? "Interstitial" : "Rewarded");
}

namespace {

/// The art bundle plus a root whose picture takes touches anywhere on the stage.
const ArtLibrary& houseArt() {
    // The bundle is loaded on the first call and then shared by the scenes that follow. The lambda
    // lets the test clip be added while the library is still mutable, before it is bound to the
    // const static.
    static const ArtLibrary art = [] {
        ArtLibrary a = ArtLibrary::load(OE_ART_DIR);
        a.addClipJson(R"({"symbol": "AdsTestRoot", "children": [{"picture": "ads/backdrop.svg"}]})",
                      "AdsTestRoot.json");
        return a;
    }();
    return art;
}

/// A runtime on that root with the house ads initialised; every event and lifecycle notice is recorded.
struct AdsScene {
    // The Platform is built from devices and ads, so both must exist before the runtime.
    // Initialisation follows the order of declaration below, not the order written here. In the
    // body the layer is attached before the stage starts, and the listeners are in place before
    // initialise hands over the callbacks.
    explicit AdsScene(HouseAdsMode mode = HouseAdsMode::Fill)
        : ads(app::kProduct.houseAds, mode),
          runtime(std::make_unique<Runtime>(houseArt(), registry,
                                            Platform{devices.sound, devices.lifecycle, devices.network,
                                                     devices.browser, ads, devices.rate})) {
        ads.attach(*runtime);
        runtime->start("AdsTestRoot");
        // The lifecycle notices go into the same vector as the ad callbacks, so a test can check
        // how the two kinds interleave and not only that each came.
        runtime->stage().on(EventType::AppDeactivate, "test", [this](const Event&) { events.push_back("AppDeactivate"); });
        runtime->stage().on(EventType::AppActivate, "test", [this](const Event&) { events.push_back("AppActivate"); });
        ads.initialise("house-banner", recordingEvents());
    }

    // Each callback becomes one line of text with its arguments, for example failedToReceive(No
    // fill,true,false) for an interstitial that found no ad. The set is returned by value, so a
    // test can swap a single callback and call initialise again. The callbacks hold this, so the
    // scene must stay where it was built.
    AdEvents recordingEvents() {
        auto flag = [](bool b) { return b ? "true" : "false"; };
        AdEvents e;
        // The helper is captured by copy because it is a local that is gone by the time a callback
        // runs.
        e.failedToReceive = [this, flag](const std::string& reason, bool interstitial, bool rewarded) {
            events.push_back("failedToReceive(" + reason + "," + flag(interstitial) + "," + flag(rewarded) + ")");
        };
        e.received = [this, flag](bool interstitial, int w, int h) {
            events.push_back(std::string("received(") + flag(interstitial) + "," + std::to_string(w) + "," +
                             std::to_string(h) + ")");
        };
        e.screenPresented = [this] { events.push_back("screenPresented"); };
        e.screenDismissed = [this, flag](bool r) { events.push_back(std::string("screenDismissed(") + flag(r) + ")"); };
        e.rewardedOpened = [this] { events.push_back("rewardedOpened"); };
        e.rewardedStarted = [this] { events.push_back("rewardedStarted"); };
        e.rewardedRewarded = [this] { events.push_back("rewardedRewarded"); };
        e.rewardedClosed = [this, flag](bool r) { events.push_back(std::string("rewardedClosed(") + flag(r) + ")"); };
        return e;
    }

    // Hands over what was recorded since the last call, which lets a test check one phase at a
    // time. The clear is needed because a moved-from vector has no guaranteed contents.
    std::vector<std::string> takeEvents() {
        std::vector<std::string> out = std::move(events);
        events.clear();
        return out;
    }
    /// Loads one of a kind and lets it arrive.
    void loadReady(FullScreenAd kind) {
        // Auto-show is off, so the ad only becomes ready and the test decides when it is shown.
        // The result is dropped here; a refused load surfaces in the checks that follow.
        kind == FullScreenAd::Interstitial ? ads.loadInterstitial("house-interstitial", false)
                                           : ads.loadRewarded("house-rewarded", false);
        runtime->advance(HouseAds::kLoadDelayMs);
    }
    // Showing alone does not deliver the lifecycle notice. The input pass does, so after this call
    // AppDeactivate is among the recorded events if the ad was shown.
    void showPending(FullScreenAd kind) {
        kind == FullScreenAd::Interstitial ? ads.showPendingInterstitial() : ads.showPendingRewarded();
        runtime->processInput();
    }
    nlohmann::json drive(const std::string& line) { return driver.execute(line); }
    DisplayObject* find(const std::string& selector) { return driver.select(selector); }
    // A dynamic_cast of null gives null, so a missing cover yields the placeholder text and a
    // readable failure instead of a crash.
    std::string countdown() {
        auto* text = dynamic_cast<TextField*>(find("stage.ads.cover.countdown_txt"));
        return text ? text->text() : "(no cover)";
    }

    ClipRegistry registry;
    RecordingPlatform devices;
    HouseAds ads;  // outlives the runtime
    std::unique_ptr<Runtime> runtime;
    // Built from the runtime, so it has to be declared after it. The test that resets the runtime
    // goes on with ads alone and no longer uses drive, find or countdown.
    Driver driver{*runtime};
    std::vector<std::string> events;
};

// The walk starts at the object itself, so an object counts as inside itself. A null object, such
// as a hit test that found nothing, gives false.
bool isInside(const DisplayObject* o, const DisplayObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// ---- Loads

TEST(HouseAds, EachModeAnswersLoadsAndBannersItsOwnWay) {
    // One row per mode: accepted is what the load calls return at once, ready and loadEvents are
    // what holds after the delay. NoFill accepts and fails later, whereas Refuse turns the load
    // down at once without an event yet still serves banners.
    struct Case {
        HouseAdsMode mode;
        bool supported, accepted, ready;
        std::vector<std::string> loadEvents;
        std::optional<BannerType> banner;
        std::vector<std::string> bannerEvents;
    };
    const std::vector<Case> cases = {
        {HouseAdsMode::Fill, true, true, true, {"received(true,800,480)", "received(false,800,480)"},
         BannerType::Standard, {"received(false,320,50)"}},
        {HouseAdsMode::NoFill, true, true, false,
         {"failedToReceive(No fill,true,false)", "failedToReceive(No fill,false,true)"}, std::nullopt,
         {"failedToReceive(No fill,false,false)"}},
        {HouseAdsMode::Refuse, true, false, false, {}, BannerType::Standard, {"received(false,320,50)"}},
        {HouseAdsMode::Unsupported, false, false, false, {}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(adsModeName(c.mode)));
        AdsScene s(c.mode);
        EXPECT_EQ(s.ads.supported(), c.supported);
        EXPECT_EQ(s.ads.loadInterstitial("house-interstitial", false), c.accepted);
        EXPECT_EQ(s.ads.loadRewarded("house-rewarded", false), c.accepted);
        s.runtime->advance(HouseAds::kLoadDelayMs);
        // Taking the events here also empties the list, so the banner check below sees only what
        // the banner raised.
        EXPECT_EQ(s.takeEvents(), c.loadEvents);
        EXPECT_EQ(s.ads.interstitialReady(), c.ready);
        EXPECT_EQ(s.ads.rewardedReady(), c.ready);

        s.ads.showBanner(BannerType::Standard);
        s.runtime->advance(HouseAds::kLoadDelayMs);
        EXPECT_EQ(s.takeEvents(), c.bannerEvents);
        EXPECT_EQ(s.ads.banner(), c.banner);
        // The reported banner and the display tree must agree: a strip is on the stage exactly
        // when a type is reported.
        EXPECT_EQ(s.find("stage.ads.banner") != nullptr, c.banner.has_value());
    }
}

TEST(HouseAds, RequestsFailWhileTheNetworkIsDownAndServeAgainOnceItIsBack) {
    AdsScene s;
    s.devices.network.list = {{"eth0", false}, {"wlan0", false}};
    // The request is accepted even with both interfaces down; the failure arrives as an event
    // after the delay. Auto-show is on, so the check for no full-screen ad also shows that a
    // failed load puts nothing on the stage.
    EXPECT_TRUE(s.ads.loadInterstitial("house-interstitial", true));
    s.ads.showBanner(BannerType::Standard);
    s.runtime->advance(HouseAds::kLoadDelayMs);
    EXPECT_EQ(s.takeEvents(), (std::vector<std::string>{"failedToReceive(Network error,true,false)",
                                                        "failedToReceive(Network error,false,false)"}));
    EXPECT_FALSE(s.ads.interstitialReady());
    EXPECT_EQ(s.ads.fullScreen(), FullScreenAd::None);
    EXPECT_EQ(s.ads.banner(), std::nullopt);

    // A request made while up that arrives after the network went down fails too.
    s.devices.network.list = {{"wlan0", true}};
    s.ads.loadRewarded("house-rewarded", true);
    // The link was up when the request was made and is down when it falls due, so the expected
    // error shows that the network is looked at on arrival.
    s.devices.network.list = {{"wlan0", false}};
    s.runtime->advance(HouseAds::kLoadDelayMs);
    EXPECT_EQ(s.takeEvents(), std::vector<std::string>{"failedToReceive(Network error,false,true)"});
    EXPECT_EQ(s.ads.fullScreen(), FullScreenAd::None);

    s.devices.network.list = {{"wlan0", true}};
    // The earlier interstitial request failed, and this one is accepted and becomes ready: a
    // failure leaves nothing behind that blocks the next load.
    s.loadReady(FullScreenAd::Interstitial);
    EXPECT_TRUE(s.ads.interstitialReady());
}

TEST(HouseAds, ALoadArrivesOnlyAfterTheDelay) {
    AdsScene s;
    s.ads.loadInterstitial("house-interstitial", true);
    s.ads.showBanner(BannerType::Smart);
    // One millisecond short of the delay nothing may have happened; the single millisecond
    // advanced further down lands exactly on it and brings both the banner and the interstitial.
    s.runtime->advance(HouseAds::kLoadDelayMs - 1);
    EXPECT_EQ(s.takeEvents(), std::vector<std::string>{});
    EXPECT_FALSE(s.ads.interstitialReady());
    EXPECT_EQ(s.ads.banner(), std::nullopt);
    EXPECT_EQ(s.ads.fullScreen(), FullScreenAd::None);
    s.runtime->advance(1);
    EXPECT_EQ(s.ads.banner(), BannerType::Smart);
    EXPECT_EQ(s.ads.fullScreen(), FullScreenAd::Interstitial);
}

TEST(HouseAds, RefusesALoadWhileOneOfTheSameKindIsOnItsWay) {
    AdsScene s;
    EXPECT_TRUE(s.ads.loadInterstitial("house-interstitial", false));
    // This refused call asks for auto-show while the load under way did not. Had it altered that
    // load, a screenPresented would join the two received events and the count below would not be
    // 2.
    EXPECT_FALSE(s.ads.loadInterstitial("house-interstitial", true));
    // The two kinds are tracked apart, so a rewarded load is accepted while an interstitial is on
    // its way.
    EXPECT_TRUE(s.ads.loadRewarded("house-rewarded", false));
    EXPECT_FALSE(s.ads.loadRewarded("house-rewarded", false));
    s.runtime->advance(HouseAds::kLoadDelayMs);
    EXPECT_EQ(s.takeEvents().size(), 2u);  // the refused loads raise nothing

    // A ready ad does not block a new load, and stays ready while it is on its way.
    EXPECT_TRUE(s.ads.loadInterstitial("house-interstitial", false));
    EXPECT_TRUE(s.ads.interstitialReady());
}

TEST(HouseAds, AutoShowShowsOnArrivalUnlessAnotherAdCoversTheStage) {
    AdsScene s;
    s.loadReady(FullScreenAd::Rewarded);
    s.showPending(FullScreenAd::Rewarded);
    // This one falls due while the rewarded cover is up. It must not replace that cover, and it is
    // not lost either: it waits as a ready ad.
    s.ads.loadInterstitial("house-interstitial", true);
    s.runtime->advance(HouseAds::kLoadDelayMs);
    EXPECT_EQ(s.ads.fullScreen(), FullScreenAd::Rewarded);
    EXPECT_TRUE(s.ads.interstitialReady());

    s.ads.closeFullScreen();
    // Lets the AppActivate of the close come out now, so that the takeEvents below discards it and
    // it cannot mix with the events of the next show.
    s.runtime->processInput();
    s.ads.loadInterstitial("house-interstitial", true);  // replaces the waiting one, and shows itself
    s.takeEvents();
    s.runtime->advance(HouseAds::kLoadDelayMs);
    EXPECT_EQ(s.takeEvents(), (std::vector<std::string>{"received(true,800,480)", "screenPresented"}));
    s.runtime->processInput();  // the notice of a show on the clock comes with the next input pass
    EXPECT_EQ(s.takeEvents(), std::vector<std::string>{"AppDeactivate"});
    EXPECT_EQ(s.ads.fullScreen(), FullScreenAd::Interstitial);
    // Showing uses the ad up, so the next one needs a load of its own.
    EXPECT_FALSE(s.ads.interstitialReady());
}

TEST(HouseAds, ShowPendingShowsOnlyAReadyAdWhoseCoverWasExpected) {
    for (FullScreenAd kind : {FullScreenAd::Interstitial, FullScreenAd::Rewarded}) {
        AdsScene s;
        s.showPending(kind);
        EXPECT_EQ(s.ads.fullScreen(), FullScreenAd::None);
        s.ads.loadInterstitial("house-interstitial", false);
        s.ads.loadRewarded("house-rewarded", false);
        s.showPending(kind);  // still on its way
        EXPECT_EQ(s.ads.fullScreen(), FullScreenAd::None);
        // Held by reference on purpose: the checks below read the same list again after the load
        // arrives and after the show, and must see it change from empty to two names and then to
        // one.
        const std::vector<std::string>& expected = s.find("stage.ads")->expectedChildren();
        EXPECT_TRUE(expected.empty());
        s.runtime->advance(HouseAds::kLoadDelayMs);
        EXPECT_EQ(expected, (std::vector<std::string>{"HouseAdInterstitial", "HouseAdRewarded"}))
            << "loaded covers have their pictures rasterised ahead";
        s.showPending(kind);
        EXPECT_EQ(s.ads.fullScreen(), kind);
        // Only the kind that was shown is used up. The other stays loaded, which is why one
        // expected cover remains.
        EXPECT_FALSE(kind == FullScreenAd::Interstitial ? s.ads.interstitialReady() : s.ads.rewardedReady());
        EXPECT_EQ(expected.size(), 1u) << "only the other one is still to come";
    }
}

TEST(HouseAds, NoFillRetriesDoNotKeepTheDriverFromSettling) {
    AdsScene s(HouseAdsMode::NoFill);
    // As the game does: every failure asks again at once.
    AdEvents retrying = s.recordingEvents();
    // Every failure starts another load at once, so some load is always on its way. If settling
    // waited for loads, it would use up its 5000 ms; it is expected to report settled after
    // waiting 0.
    retrying.failedToReceive = [&](const std::string&, bool, bool) { s.ads.loadInterstitial("house-interstitial", false); };
    s.ads.initialise("house-banner", retrying);
    s.ads.loadInterstitial("house-interstitial", false);
    nlohmann::json reply = s.drive("settle 5000");
    EXPECT_EQ(reply["settled"], true) << reply.dump();
    EXPECT_EQ(reply["waited"], 0);
}

// ---- Full-screen ads

TEST(HouseAds, FullScreenAdsRaiseTheirEventsAndNoticesInOrder) {
    // Events are checked in three stretches: on showing, while the clock runs for watchMs, and on
    // the tap that closes. An event that comes in the wrong stretch fails even if the overall
    // order is right.
    struct Case {
        const char* name;
        FullScreenAd kind;
        double watchMs;  // before the "X" is tapped
        std::vector<std::string> onShow, whileWatching, onClose;
    };
    const std::vector<std::string> rewardedShow = {"screenPresented", "rewardedOpened", "rewardedStarted",
                                                   "AppDeactivate"};
    // Shared by both rewarded rows. Closing after 3000 ms of the ten-second video expects the same
    // closing events as a full watch; the rows differ only in rewardedRewarded, which needs the
    // whole time.
    const std::vector<std::string> rewardedClose = {"rewardedClosed(true)", "screenDismissed(true)", "AppActivate"};
    const std::vector<Case> cases = {
        {"interstitial", FullScreenAd::Interstitial, HouseAds::kInterstitialSeconds * 1000.0,
         {"screenPresented", "AppDeactivate"}, {}, {"screenDismissed(false)", "AppActivate"}},
        {"rewarded, watched", FullScreenAd::Rewarded, HouseAds::kRewardedSeconds * 1000.0, rewardedShow,
         {"rewardedRewarded"}, rewardedClose},
        {"rewarded, closed early", FullScreenAd::Rewarded, 3000, rewardedShow, {}, rewardedClose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsScene s;
        s.loadReady(c.kind);
        // Drops the received event of the load, which would otherwise head the list expected on
        // showing.
        s.takeEvents();
        s.showPending(c.kind);
        EXPECT_EQ(s.takeEvents(), c.onShow);
        s.runtime->advance(c.watchMs);
        EXPECT_EQ(s.takeEvents(), c.whileWatching);
        EXPECT_TRUE(s.drive("tap stage.ads.cover.close")["ok"]);
        EXPECT_EQ(s.takeEvents(), c.onClose);
        EXPECT_EQ(s.ads.fullScreen(), FullScreenAd::None);
        EXPECT_EQ(s.find("stage.ads.cover"), nullptr);
    }
}

TEST(HouseAds, TheInterstitialCloseWorksOnlyAfterItsCountdown) {
    AdsScene s;
    s.loadReady(FullScreenAd::Interstitial);
    s.showPending(FullScreenAd::Interstitial);
    EXPECT_EQ(s.countdown(), "Ad — closes in 5");
    EXPECT_FALSE(s.find("stage.ads.cover.close")->buttonMode());
    s.runtime->advance(1000);
    EXPECT_EQ(s.countdown(), "Ad — closes in 4");
    // After one second of five the tap has to be ignored. The assertion that follows stops the
    // test if the cover went away, since the later lookups dereference parts of it.
    s.drive("tap stage.ads.cover.close");
    ASSERT_EQ(s.ads.fullScreen(), FullScreenAd::Interstitial);
    // Together with the first second this makes 5000 ms, exactly the end of the countdown, where
    // the button turns on.
    s.runtime->advance(4000);
    EXPECT_EQ(s.countdown(), "Ad — tap X to close");
    EXPECT_TRUE(s.find("stage.ads.cover.close")->buttonMode());
    s.drive("tap stage.ads.cover.close");
    EXPECT_EQ(s.ads.fullScreen(), FullScreenAd::None);
}

TEST(HouseAds, TheRewardedVideoShowsItsProgress) {
    AdsScene s;
    s.loadReady(FullScreenAd::Rewarded);
    s.showPending(FullScreenAd::Rewarded);
    EXPECT_EQ(s.countdown(), "Ad — reward in 10");
    s.runtime->advance(5000);
    EXPECT_EQ(s.countdown(), "Ad — reward in 5");
    // Five of the ten seconds have passed, so the bar stands at half its full width.
    EXPECT_NEAR(s.find("stage.ads.cover.bar")->scaleX(), 0.5, 0.01);
    auto* promo = dynamic_cast<MovieClip*>(s.find("stage.ads.cover.promo"));
    ASSERT_NE(promo, nullptr);
    EXPECT_GT(promo->currentFrame(), 1);  // the promotion plays
    // This takes the clock to 11 seconds, one past the end, so the bar must stop at full width
    // instead of growing to 1.1.
    s.runtime->advance(6000);
    EXPECT_EQ(s.countdown(), "Reward earned — tap X to close");
    EXPECT_DOUBLE_EQ(s.find("stage.ads.cover.bar")->scaleX(), 1.0);
    EXPECT_EQ(s.ads.fullScreen(), FullScreenAd::Rewarded);  // stays until closed
}

TEST(HouseAds, TheCoverTakesEveryTouch) {
    AdsScene s;
    MovieClip* root = s.runtime->stage().mainTimeline();
    int reachedRoot = 0;
    // The root's picture takes touches anywhere, so a press, release or click that got past the
    // cover would be counted here.
    for (EventType t : {EventType::TouchDown, EventType::TouchUp, EventType::Click})
        root->on(t, "test", [&](const Event&) { ++reachedRoot; });
    // The banner is only requested here; the wait inside loadReady brings it in along with the
    // interstitial, so strip and cover are on the stage together.
    s.ads.showBanner(BannerType::Smart);
    s.loadReady(FullScreenAd::Interstitial);
    s.showPending(FullScreenAd::Interstitial);

    DisplayObject* cover = s.find("stage.ads.cover");
    // The first two points are opposite corners of the 800 by 480 stage. The point 400,460 lies
    // within the banner's strip, which begins at y 430, so the cover must win over the banner as
    // well as over the game.
    for (Point p : {Point{0, 0}, Point{799, 479}, Point{400, 240}, Point{400, 460}, Point{10, 300}}) {
        s.runtime->input().push({.kind = InputKind::Press, .point = p});
        s.runtime->input().push({.kind = InputKind::Release, .point = p});
        s.runtime->processInput();
        EXPECT_TRUE(isInside(s.runtime->stage().hitTarget(p), cover)) << p.x << "," << p.y;
    }
    EXPECT_EQ(reachedRoot, 0);

    s.ads.closeFullScreen();
    s.drive("press 400 240");
    EXPECT_EQ(reachedRoot, 1);  // the game gets its touches back
}

TEST(HouseAds, ShowingAndClosingFromATouchDeliversTheNoticesInTheSamePass) {
    AdsScene s;
    s.loadReady(FullScreenAd::Rewarded);
    s.takeEvents();
    // As the game's hint prompt does: a click shows the video.
    s.runtime->stage().mainTimeline()->on(EventType::Click, "watch", [&](const Event&) { s.ads.showPendingRewarded(); });
    // There is no extra input pass after the tap: the notice must come out of the same pass that
    // ran the click handler.
    s.drive("tap root");
    EXPECT_EQ(s.takeEvents().back(), "AppDeactivate");
    s.drive("tap stage.ads.cover.close");
    EXPECT_EQ(s.takeEvents().back(), "AppActivate");
}

TEST(HouseAds, AnAdShownOnDismissalLeavesTheAppDeactivated) {
    AdsScene s;
    s.loadReady(FullScreenAd::Interstitial);
    s.loadReady(FullScreenAd::Rewarded);
    s.showPending(FullScreenAd::Interstitial);
    AdEvents next = s.recordingEvents();
    // The rewarded ad is shown from within the close of the interstitial, while that close is
    // still running. The new cover must survive the rest of the close, and the last notice must
    // match it.
    next.screenDismissed = [&](bool) { s.ads.showPendingRewarded(); };
    s.ads.initialise("house-banner", next);
    s.takeEvents();
    s.ads.closeFullScreen();
    s.runtime->processInput();
    EXPECT_EQ(s.ads.fullScreen(), FullScreenAd::Rewarded);
    EXPECT_EQ(s.takeEvents().back(), "AppDeactivate");
}

// ---- Banner

TEST(HouseAds, TheBannerIsAStripAtTheBottomCentreAboveTheGame) {
    struct Case {
        BannerType type;
        Rect bounds;
    };
    // The strips are centred on a stage 800 wide and sit on its lower edge: (800 - 320) / 2 = 240,
    // (800 - 468) / 2 = 166 and 480 - 50 = 430.
    for (const Case& c : {Case{BannerType::Standard, {240, 430, 320, 50}}, Case{BannerType::Smart, {166, 430, 468, 50}}}) {
        AdsScene s;
        s.ads.showBanner(c.type);
        s.runtime->advance(HouseAds::kLoadDelayMs);
        EXPECT_EQ(s.ads.banner(), c.type);
        Rect b = s.find("stage.ads.banner")->stageBounds();
        EXPECT_EQ(std::vector<double>({b.x, b.y, b.width, b.height}),
                  std::vector<double>({c.bounds.x, c.bounds.y, c.bounds.width, c.bounds.height}));
        Stage& stage = s.runtime->stage();
        // The ad layer is the child right after the main timeline, so it is drawn over the game
        // and gets touches first.
        EXPECT_EQ(stage.childAt(0), stage.mainTimeline());
        EXPECT_EQ(stage.child("ads"), stage.childAt(1));
        // Touches on the strip stay there; elsewhere they reach the game.
        EXPECT_TRUE(isInside(stage.hitTarget(b.centre()), s.find("stage.ads.banner")));
        EXPECT_EQ(stage.hitTarget({400, 200}), stage.mainTimeline());
    }
}

TEST(HouseAds, ANewBannerReplacesTheOldAndRemovalCancelsARequest) {
    AdsScene s;
    s.ads.showBanner(BannerType::Smart);
    s.runtime->advance(HouseAds::kLoadDelayMs);
    s.ads.showBanner(BannerType::Standard);
    s.runtime->advance(HouseAds::kLoadDelayMs);
    EXPECT_EQ(s.ads.banner(), BannerType::Standard);
    // One child means the old strip was taken off and not merely covered by the new one.
    EXPECT_EQ(s.find("stage.ads")->numChildren(), 1);

    s.ads.showBanner(BannerType::Smart);
    // At this point the standard strip is showing and a smart one is on its way. Removal has to
    // deal with both, or the smart strip would appear after the delay.
    s.ads.removeBanner();
    s.runtime->advance(HouseAds::kLoadDelayMs);
    EXPECT_EQ(s.ads.banner(), std::nullopt);
    EXPECT_EQ(s.find("stage.ads.banner"), nullptr);
}

// ---- Life of the layer

TEST(HouseAds, CallsAfterTheRuntimeIsGoneDoNothing) {
    AdsScene s;
    s.loadReady(FullScreenAd::Interstitial);
    s.showPending(FullScreenAd::Interstitial);
    s.ads.loadRewarded("house-rewarded", false);
    // The runtime goes while a cover is showing and a rewarded load is on its way. The ads object
    // lives on, so it must forget both and treat later calls as having no stage to work on.
    s.runtime.reset();
    EXPECT_EQ(s.ads.fullScreen(), FullScreenAd::None);
    EXPECT_FALSE(s.ads.closeFullScreen());
    EXPECT_FALSE(s.ads.loadInterstitial("house-interstitial", false));
    s.ads.showBanner(BannerType::Smart);
    s.ads.showPendingRewarded();
    EXPECT_EQ(s.ads.banner(), std::nullopt);
}

TEST(HouseAds, AttachNamesTheClipTheArtLacks) {
    TestScene scene({R"({"symbol": "Root"})"});
    HouseAds ads(app::kProduct.houseAds);
    try {
        ads.attach(*scene.runtime);
        FAIL() << "attached without its art";
    } catch (const ArtError& e) {
        EXPECT_NE(std::string(e.what()).find("HouseAdBanner"), std::string::npos) << e.what();
    }
}

TEST(HouseAds, DrawsFromTheClipsItIsGivenOnceTheyHoldWhatItLooksUp) {
    // The smallest clips the layer accepts under names of the test's own. The rewarded cover needs
    // a bar on top of what the interstitial has, and the cases below take out one piece at a time.
    const std::string strip = R"({"symbol": "Strip", "frames": 2, "labels": {"standard": 1, "smart": 2},
                                  "children": [{"picture": "box.svg"}]})";
    const std::string closeX = R"({"symbol": "CloseX", "frames": 2, "labels": {"off": 1, "on": 2}})";
    const std::string cover = R"({"symbol": "Cover", "children": [{"name": "countdown_txt", "picture": "box.svg"},
                                                                  {"name": "close", "clip": "CloseX"}]})";
    const std::string video = R"({"symbol": "Video", "children": [{"name": "countdown_txt", "picture": "box.svg"},
                                                                  {"name": "close", "clip": "CloseX"},
                                                                  {"name": "bar", "picture": "dot.svg"}]})";
    // Works on a copy, so the full clip stays whole for the other cases. A part that does not
    // occur makes replace throw, so a mistyped part cannot pass as a case.
    auto without = [](std::string clip, const std::string& part) { return clip.replace(clip.find(part), part.size(), ""); };
    struct Case {
        std::vector<std::string> clips;
        std::string lacking;  // what the error names; empty: the layer attaches
    };
    const std::vector<Case> cases = {
        {{strip, closeX, cover, video}, ""},
        {{closeX, cover, video}, "the art has no clip 'Strip'"},
        {{without(strip, R"(, "smart": 2)"), closeX, cover, video}, "\"smart\""},
        {{strip, closeX, cover, without(video, R"("name": "bar", )")}, "'bar'"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> clips = c.clips;
        clips.push_back(R"({"symbol": "Root"})");
        TestScene scene(clips);
        HouseAds ads({.banner = "Strip", .interstitial = "Cover", .rewarded = "Video", .close = "CloseX"});
        if (!c.lacking.empty()) {
            try {
                ads.attach(*scene.runtime);
                // Records the failure without leaving the test, so the remaining cases still run.
                ADD_FAILURE() << "attached without " << c.lacking;
            } catch (const ArtError& e) {
                EXPECT_NE(std::string(e.what()).find(c.lacking), std::string::npos) << e.what();
            }
            continue;
        }
        ads.attach(*scene.runtime);
        scene.start("Root");
        ads.showBanner(BannerType::Smart);
        // Loaded with auto-show, so the cover appears on arrival without a separate call to show
        // it.
        ads.loadRewarded("house-rewarded", true);
        scene.runtime->advance(HouseAds::kLoadDelayMs);
        EXPECT_EQ(ads.banner(), BannerType::Smart);
        EXPECT_EQ(ads.fullScreen(), FullScreenAd::Rewarded);
        // Only the Video clip has a bar; finding one shows that the rewarded cover was not built
        // from the interstitial's clip.
        EXPECT_NE(scene.find("stage.ads.cover.bar"), nullptr) << "the rewarded cover is a Video";
    }
}

// ---- Stored mode and the driver's command

TEST(HouseAdsMode, IsStoredForTheNextStart) {
    std::filesystem::path dir = makeTempDir("ads-mode");
    std::string file = (dir / "data" / "ads-mode").string();
    EXPECT_EQ(readAdsMode(file), HouseAdsMode::Fill);  // nothing stored yet
    // Fill is also the answer for a missing or damaged file, so it comes last: after Unsupported,
    // reading Fill proves that the write replaced the stored word.
    for (HouseAdsMode m : {HouseAdsMode::NoFill, HouseAdsMode::Refuse, HouseAdsMode::Unsupported, HouseAdsMode::Fill}) {
        writeAdsMode(file, m);
        EXPECT_EQ(readAdsMode(file), m);
    }
    // A mode word followed by a megabyte of blanks is not read at all.
    const std::vector<std::string> damagedFiles = {"", "sometimes\n", "fill nofill", "\x01\xff",
                                                   "nofill" + std::string(1 << 20, ' ')};
    for (const std::string& damaged : damagedFiles) {
        // The temporary stream is closed at the end of this statement, so the contents are on disk
        // before the file is read.
        std::ofstream(file, std::ios::trunc) << damaged;
        EXPECT_EQ(readAdsMode(file), HouseAdsMode::Fill) << damaged.substr(0, 20);
    }
    // The path uses the mode file itself as a directory, which cannot work, so the failure to
    // write must be reported by an exception.
    EXPECT_THROW(writeAdsMode((dir / "data" / "ads-mode" / "below-a-file").string(), HouseAdsMode::Fill),
                 std::runtime_error);
    std::filesystem::remove(file);
    // The regular file had to be removed first because mkfifo fails on an existing path. Opening a
    // pipe to read normally blocks until a writer comes, so a plain open would hang the test here.
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    EXPECT_EQ(readAdsMode(file), HouseAdsMode::Fill) << "a pipe is not waited on";
}

TEST(HouseAdsCommand, ReportsSetsTheModeAndCloses) {
    AdsScene s;
    std::string file = (makeTempDir("ads-command") / "ads-mode").string();
    s.driver.addCommand("ads", houseAdsCommand(s.ads, *s.runtime, file));

    nlohmann::json r = s.drive("ads");
    EXPECT_EQ(r["banner"], "none");
    EXPECT_EQ(r["fullscreen"], "none");
    // The entry comes from the scene's constructor. Each report empties the log, which is why the
    // later ones list only the calls made since.
    EXPECT_EQ(r["log"], nlohmann::json({"initialise house-banner"}));

    s.ads.showBanner(BannerType::Smart);
    s.ads.loadInterstitial("house-interstitial", true);
    s.ads.removeBanner();
    // The smart request was cancelled before it could arrive, so only the standard strip appears,
    // yet the log keeps all four calls in order.
    s.ads.showBanner(BannerType::Standard);
    s.runtime->advance(HouseAds::kLoadDelayMs);
    r = s.drive("ads");
    EXPECT_EQ(r["banner"], "standard");
    EXPECT_EQ(r["fullscreen"], "interstitial");
    EXPECT_EQ(r["log"], nlohmann::json({"showBanner smart", "loadInterstitial house-interstitial autoshow",
                                        "removeBanner", "showBanner standard"}));
    EXPECT_EQ(s.drive("ads")["log"], nlohmann::json::array());

    r = s.drive("ads close");
    EXPECT_EQ(r["closed"], "interstitial");
    EXPECT_EQ(s.events.back(), "AppActivate");  // delivered before the reply
    r = s.drive("ads close");
    EXPECT_EQ(r["ok"], false);
    EXPECT_EQ(r["error"], "ads: no full-screen ad is showing");

    s.drive("ads nofill");
    EXPECT_EQ(readAdsMode(file), HouseAdsMode::NoFill);
    // The nofill mode applies to the running layer at once as well as being stored, so this load
    // is accepted and then fails.
    s.ads.loadRewarded("house-rewarded", false);
    s.runtime->advance(HouseAds::kLoadDelayMs);
    EXPECT_EQ(s.events.back(), "failedToReceive(No fill,false,true)");

    r = s.drive("ads unsupported");
    EXPECT_EQ(r["supported"], true);  // from the next start
    // A new layer built from the stored word stands for the next start. It is unsupported, while
    // the running one keeps answering as before.
    EXPECT_FALSE(HouseAds(app::kProduct.houseAds, readAdsMode(file)).supported());
    EXPECT_TRUE(s.ads.loadRewarded("house-rewarded", false));  // still as nofill now

    for (const char* bad : {"ads sometimes", "ads fill now", "ads close now"}) {
        r = s.drive(bad);
        EXPECT_EQ(r["ok"], false) << bad;
        EXPECT_EQ(r["error"], "ads: usage: ads [fill|nofill|refuse|unsupported|close]") << bad;
    }
    // None of the rejected lines may store anything; "ads fill now" begins with a valid mode, and
    // taking it would have left Fill here.
    EXPECT_EQ(readAdsMode(file), HouseAdsMode::Unsupported);
}

}  // namespace
}  // namespace rt
