/*
 * Answers a game's ad requests with local art clips: a request is logged, becomes a timer on the
 * runtime's clock, and on arrival failureNow() picks a failure event or success. A banner then
 * goes straight onto the stage, while a full-screen ad waits in its Slot until showPending() turns
 * it into the single Cover. The countdown, progress bar and "X" work from that Cover until
 * closeFullScreen() empties it. Requests do nothing before attach() has set the layer. State is
 * updated before events are raised, because handlers may call back in. The rest stores the mode in
 * a file and serves the driver's command.
 */
#include "runtime/house_ads.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "runtime/art_library.h"
#include "runtime/file_io.h"
#include "runtime/movie_clip.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace rt {

namespace {

constexpr const char* kNoFill = "No fill";
constexpr const char* kNoNetwork = "Network error";

const char* bannerName(BannerType type) { return type == BannerType::Smart ? "smart" : "standard"; }

std::string_view fullScreenName(FullScreenAd kind) {
    switch (kind) {
    case FullScreenAd::Interstitial: return "interstitial";
    case FullScreenAd::Rewarded: return "rewarded";
    case FullScreenAd::None: break;
    }
    return "none";
}

}  // namespace

// Unsupported is kept only as supported_ == false, and mode_ falls back to Fill; setMode() drops
// Unsupported too, so mode_ never holds it. supported_ must stay declared before mode_, whose
// initialiser reads it.
HouseAds::HouseAds(HouseAdClips clips, HouseAdsMode startMode)
    : bannerClip_(clips.banner), interstitialClip_(clips.interstitial), rewardedClip_(clips.rewarded),
      closeClip_(clips.close), supported_(startMode != HouseAdsMode::Unsupported),
      mode_(supported_ ? startMode : HouseAdsMode::Fill) {}

// These strings must match the ones passed to gotoAndStop(), child() and childAs() below. Add any
// new lookup here as well, so that art lacking it is reported at attach() and not when an ad
// shows.
std::vector<std::pair<std::string, ArtExpectation>> HouseAds::artExpectations() const {
    return {
        {bannerClip_, {.labels = {"standard", "smart"}}},
        {closeClip_, {.labels = {"off", "on"}}},
        {interstitialClip_, {.children = {"countdown_txt", "close"}}},
        {rewardedClip_, {.children = {"countdown_txt", "close", "bar"}}},
    };
}

void HouseAds::attach(Runtime& runtime) {
    // Every clip is checked before runtime_ and layer_ are set, so a throw leaves the object
    // unattached. Only the first problem found is reported.
    for (const auto& [symbol, expects] : artExpectations()) {
        std::vector<std::string> problems = checkClipArt(runtime.art(), symbol, expects);
        if (!problems.empty()) throw ArtError("house ads: " + problems.front());
    }
    runtime_ = &runtime;
    auto layer = std::make_shared<DisplayObject>();
    runtime.stage().addChild(layer, "ads");
    layer_ = layer;
}

void HouseAds::setMode(HouseAdsMode mode) {
    // Loads already on their way meet the new mode, since failureNow() reads it at arrival: a
    // switch to NoFill fails them, a switch to Refuse does not. Ads that are already ready stay
    // ready.
    if (mode != HouseAdsMode::Unsupported) mode_ = mode;
}

// The layer's container lives on the stage, so it is gone exactly when the runtime is.
DisplayObject* HouseAds::layer() const { return layer_.lock().get(); }

// The handler's parameter types and the argument types are deduced separately, so a std::string
// argument can serve a handler declared with a const reference. An event without a handler is
// skipped.
template <class... Params, class... Args>
void HouseAds::raise(std::function<void(Params...)> AdEvents::*event, Args... args) {
    auto handler = events_.*event;  // a copy: the handler may initialise the layer again
    if (handler) handler(args...);
}

void HouseAds::initialise(const std::string& bannerUnit, AdEvents events) {
    // Calls are logged before any support check, so the log shows what the game asked for even
    // when nothing comes of it.
    log_.push_back("initialise " + bannerUnit);
    if (supported_) events_ = std::move(events);
}

// A load on its way is a repeating timer that the arrival stops, not a one-shot
// call: the driver's settle waits for one-shot calls, and when nothing fills the
// game asks again at every failure, so it would never settle.
TimerHandle HouseAds::afterLoadDelay(std::function<void()> arrive) {
    // The layer owns the timer, so no arrival comes once the stage has dropped the layer; the
    // arrival methods therefore use layer() without a null test.
    return runtime_->clock().every(kLoadDelayMs, layer_, std::move(arrive));
}

void HouseAds::showBanner(BannerType type) {
    log_.push_back(std::string("showBanner ") + bannerName(type));
    if (!supported_ || !layer()) return;
    // Only the latest request counts. Asked at 0 ms and again at 200 ms, one banner arrives, at
    // 700 ms.
    runtime_->clock().stop(bannerRequest_);
    bannerRequest_ = afterLoadDelay([this, type] { bannerArrived(type); });
}

void HouseAds::bannerArrived(BannerType type) {
    // The timer repeats, so without this stop the banner would arrive again every kLoadDelayMs.
    runtime_->clock().stop(bannerRequest_);
    bannerRequest_ = {};
    // A failure leaves a banner that is already showing, and banner_, as they were.
    if (const char* failure = failureNow()) {
        raise(&AdEvents::failedToReceive, std::string(failure), false, false);
        return;
    }
    DisplayObject& layer = *this->layer();
    if (DisplayObject* old = layer.child("banner")) layer.removeChild(old);
    auto strip = MovieClip::create(bannerClip_, runtime_->art(), runtime_->registry());
    strip->gotoAndStop(bannerName(type));
    Rect size = strip->localBounds();
    // Subtracting the bounds' origin places the visible strip wherever the clip's own zero point
    // lies. On an 800 by 480 stage, a 320 by 50 strip whose bounds start at (-160, -25) goes to x
    // = 240 + 160 = 400 and y = 430 + 25 = 455.
    strip->setPosition((StageConfig::width - size.width) / 2 - size.x, StageConfig::height - size.height - size.y);
    layer.addChild(strip, "banner", 0);  // under a full-screen ad
    runtime_->stage().moveToTop(&layer);
    banner_ = type;
    // Raised last, so a handler that removes or replaces the banner finds it in place. The casts
    // drop any fraction of a pixel.
    raise(&AdEvents::received, false, static_cast<int>(size.width), static_cast<int>(size.height));
}

// Like a real network, a request that arrives while no interface is up fails.
const char* HouseAds::failureNow() const {
    NetworkInfo& network = runtime_->platform().network;
    // Where the platform cannot report interfaces, the network counts as up. Where it can, an
    // empty list counts as down, because none_of is true for no elements.
    if (network.supported()) {
        std::vector<NetworkInterface> interfaces = network.interfaces();
        if (std::ranges::none_of(interfaces, [](const NetworkInterface& i) { return i.active; })) return kNoNetwork;
    }
    // Refuse is no failure here: it acts only in startLoad(), which is why banners still arrive in
    // that mode.
    return mode_ == HouseAdsMode::NoFill ? kNoFill : nullptr;
}

void HouseAds::removeBanner() {
    log_.push_back("removeBanner");
    DisplayObject* layer = this->layer();
    if (!supported_ || !layer) return;
    runtime_->clock().stop(bannerRequest_);
    bannerRequest_ = {};
    if (DisplayObject* strip = layer->child("banner")) layer->removeChild(strip);
    banner_.reset();
}

bool HouseAds::loadInterstitial(const std::string& unit, bool autoShow) {
    log_.push_back("loadInterstitial " + unit + (autoShow ? " autoshow" : ""));
    return startLoad(FullScreenAd::Interstitial, autoShow);
}

bool HouseAds::loadRewarded(const std::string& unit, bool autoShow) {
    log_.push_back("loadRewarded " + unit + (autoShow ? " autoshow" : ""));
    return startLoad(FullScreenAd::Rewarded, autoShow);
}

bool HouseAds::startLoad(FullScreenAd kind, bool autoShow) {
    Slot& slot = slotOf(kind);
    // A refusal raises no event; the false result is the only sign. Each kind has its own slot, so
    // an interstitial and a rewarded video can load side by side.
    if (!supported_ || !layer() || mode_ == HouseAdsMode::Refuse || slot.loading) return false;
    slot.autoShow = autoShow;
    slot.loading = afterLoadDelay([this, kind] { loadArrived(kind); });
    return true;
}

void HouseAds::loadArrived(FullScreenAd kind) {
    Slot& slot = slotOf(kind);
    runtime_->clock().stop(slot.loading);
    // Cleared before any event is raised, so a handler may ask for the same kind again at once;
    // startLoad() would refuse while the handle is set.
    slot.loading = {};
    bool interstitial = kind == FullScreenAd::Interstitial;
    if (const char* failure = failureNow()) {
        // slot.ready is left alone, so an ad from an earlier load can still be shown after a
        // failed reload.
        raise(&AdEvents::failedToReceive, std::string(failure), interstitial, !interstitial);
        return;
    }
    slot.ready = true;
    expectLoadedCovers();
    raise(&AdEvents::received, interstitial, StageConfig::width, StageConfig::height);
    // If the received handler has already shown the ad, ready is false by now and showPending()
    // does nothing.
    if (slot.autoShow) showPending(kind);
}

void HouseAds::showPendingInterstitial() {
    log_.push_back("showPendingInterstitial");
    showPending(FullScreenAd::Interstitial);
}

void HouseAds::showPendingRewarded() {
    log_.push_back("showPendingRewarded");
    showPending(FullScreenAd::Rewarded);
}

void HouseAds::showPending(FullScreenAd kind) {
    Slot& slot = slotOf(kind);
    // While another full-screen ad shows, this one stays ready but is not queued: it needs a new
    // call after the other closes.
    if (!supported_ || !layer() || !slot.ready || fullScreen() != FullScreenAd::None) return;
    // An ad is used up by showing it. The flag falls before showCover() raises events, so a
    // handler sees the slot empty and can load the next one.
    slot.ready = false;
    expectLoadedCovers();
    showCover(kind);
}

void HouseAds::expectLoadedCovers() {
    // Rebuilt from both flags after each change of one, so the list is empty once no loaded ad is
    // left.
    std::vector<std::string> covers;
    if (interstitial_.ready) covers.push_back(interstitialClip_);
    if (rewarded_.ready) covers.push_back(rewardedClip_);
    if (DisplayObject* l = layer()) l->expectChildren(std::move(covers));
}

void HouseAds::showCover(FullScreenAd kind) {
    bool rewarded = kind == FullScreenAd::Rewarded;
    DisplayObject& layer = *this->layer();
    auto clip = MovieClip::create(rewarded ? rewardedClip_ : interstitialClip_, runtime_->art(), runtime_->registry());
    layer.addChild(clip, "cover");
    runtime_->stage().moveToTop(&layer);
    // Must be filled before showCountdown() and the events below, which read it. The clip owns the
    // countdown timer and cover_ holds the clip only weakly, so neither is kept alive from here.
    cover_ = {.kind = kind,
              .clip = clip,
              .countdown = runtime_->clock().every(1000, clip->weak(), [this] { countDown(); }),
              .secondsLeft = rewarded ? kRewardedSeconds : kInterstitialSeconds,
              .shownAt = runtime_->clock().now()};
    if (DisplayObject* close = clip->child("close"))
        close->on(EventType::Click, "close", [this](const Event&) {
            // The listener is there from the start, so it must check for itself that the countdown
            // allows closing.
            if (closeWorks()) closeFullScreen();
        });
    if (rewarded) clip->on(EventType::EnterFrame, "progress", [this](const Event&) { showProgress(); });
    // The cover keeps its touches: not even the stage's own listeners hear them.
    for (EventType t : {EventType::TouchDown, EventType::TouchUp, EventType::Click, EventType::PointerMove})
        clip->on(t, "modal", [](const Event& e) { e.stopPropagation(); });
    // The timer's first tick comes only after a second; this sets the opening text and the state
    // of the "X" until then.
    showCountdown();
    runtime_->input().push({.kind = InputKind::Deactivate});
    raise(&AdEvents::screenPresented);
    if (rewarded) {
        raise(&AdEvents::rewardedOpened);
        raise(&AdEvents::rewardedStarted);
    }
}

void HouseAds::countDown() {
    // From 5, four ticks show 4, 3, 2 and 1, and the fifth reaches 0 and stops the timer. Stopping
    // it also ensures the reward is raised only once per cover.
    if (--cover_.secondsLeft > 0) {
        showCountdown();
        return;
    }
    runtime_->clock().stop(cover_.countdown);
    showCountdown();
    if (cover_.kind == FullScreenAd::Rewarded) raise(&AdEvents::rewardedRewarded);
}

bool HouseAds::closeWorks() const { return cover_.kind == FullScreenAd::Rewarded || cover_.secondsLeft <= 0; }

void HouseAds::showCountdown() {
    auto clip = cover_.clip.lock();
    if (!clip) return;
    bool rewarded = cover_.kind == FullScreenAd::Rewarded;
    std::string n = std::to_string(cover_.secondsLeft);
    std::string line = cover_.secondsLeft > 0 ? (rewarded ? "Ad — reward in " : "Ad — closes in ") + n
                                              : (rewarded ? "Reward earned — tap X to close" : "Ad — tap X to close");
    if (auto* text = clip->childAs<TextField>("countdown_txt")) text->setText(line);
    if (auto* close = clip->childAs<MovieClip>("close")) {
        close->gotoAndStop(closeWorks() ? "on" : "off");
        close->setButtonMode(closeWorks());
    }
}

void HouseAds::showProgress() {
    auto clip = cover_.clip.lock();
    DisplayObject* bar = clip ? clip->child("bar") : nullptr;
    if (!bar) return;
    // The length is turned into milliseconds to match the clock: 2500 ms into a 10 second video
    // gives 0.25. The clamp below keeps the bar full while the finished video waits to be closed.
    double watched = (runtime_->clock().now() - cover_.shownAt) / (kRewardedSeconds * 1000.0);
    bar->setScaleX(std::clamp(watched, 0.0, 1.0));
}

bool HouseAds::closeFullScreen() {
    if (fullScreen() == FullScreenAd::None) return false;
    // The copy keeps what the steps below need while cover_ is emptied first, so a handler that
    // shows the next ad finds fullScreen() at None and its new cover is not overwritten.
    Cover closed = cover_;
    cover_ = {};
    if (auto clip = closed.clip.lock()) layer()->removeChild(clip.get());
    runtime_->input().push({.kind = InputKind::Activate});
    if (closed.kind == FullScreenAd::Interstitial) {
        raise(&AdEvents::screenDismissed, false);
    } else {
        raise(&AdEvents::rewardedClosed, true);
        raise(&AdEvents::screenDismissed, true);
    }
    return true;
}

// banner_ can outlast the stage, so it counts only while the layer exists; fullScreen() treats
// cover_ the same way.
std::optional<BannerType> HouseAds::banner() const { return layer() ? banner_ : std::nullopt; }

FullScreenAd HouseAds::fullScreen() const { return layer() ? cover_.kind : FullScreenAd::None; }

std::vector<std::string> HouseAds::takeLog() {
    std::vector<std::string> out = std::move(log_);
    // A moved-from vector has unspecified contents, so it is cleared to start the new log empty.
    log_.clear();
    return out;
}

// ---- The stored mode

std::string_view adsModeName(HouseAdsMode mode) {
    switch (mode) {
    case HouseAdsMode::Fill: return "fill";
    case HouseAdsMode::NoFill: return "nofill";
    case HouseAdsMode::Refuse: return "refuse";
    case HouseAdsMode::Unsupported: return "unsupported";
    }
    return "fill";
}

std::optional<HouseAdsMode> adsModeFromName(std::string_view name) {
    // Searching through adsModeName() keeps both directions in step, but a new mode must be added
    // to this list. The match is exact: "Fill" is not found.
    for (HouseAdsMode m : {HouseAdsMode::Fill, HouseAdsMode::NoFill, HouseAdsMode::Refuse, HouseAdsMode::Unsupported})
        if (adsModeName(m) == name) return m;
    return std::nullopt;
}

HouseAdsMode readAdsMode(const std::string& file) {
    // The file holds one short word; anything longer is not an ads mode and is not read.
    constexpr long kMaxBytes = 64;
    SmallFile read = readSmallFile(file, kMaxBytes);
    switch (read.state) {
    case SmallFile::State::Missing: return HouseAdsMode::Fill;
    case SmallFile::State::Read: break;
    case SmallFile::State::Unreadable:
        std::fprintf(stderr, "house ads: cannot read %s: %s; using \"fill\"\n", file.c_str(), std::strerror(read.error));
        return HouseAdsMode::Fill;
    case SmallFile::State::NotRegular:
    case SmallFile::State::TooLarge:
        std::fprintf(stderr, "house ads: %s is %s, not an ads mode; using \"fill\"\n", file.c_str(),
                     read.state == SmallFile::State::TooLarge ? "too large" : "not a regular file");
        return HouseAdsMode::Fill;
    }
    std::string text = std::move(read.text);
    // For blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so everything is
    // erased. With "  nofill\n" the last kept index is 7, so erasing from 8 drops the newline and
    // the next line drops the two spaces.
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    text.erase(0, text.find_first_not_of(" \t\r\n"));
    if (auto mode = adsModeFromName(text)) return *mode;
    if (text.size() > 40) text = text.substr(0, 40) + "...";
    std::fprintf(stderr, "house ads: %s holds \"%s\", not an ads mode; using \"fill\"\n", file.c_str(), text.c_str());
    return HouseAdsMode::Fill;
}

void writeAdsMode(const std::string& file, HouseAdsMode mode) {
    std::string problem;
    if (!replaceFile(file, std::string(adsModeName(mode)) + "\n", problem)) throw std::runtime_error(problem);
}

// ---- The driver's command

Driver::Command houseAdsCommand(HouseAds& ads, Runtime& runtime, std::string modeFile) {
    // Both objects are captured by reference and must outlive the command; the file name is
    // copied.
    return [&ads, &runtime, modeFile](const Driver::Args& a) -> nlohmann::json {
        if (a.empty()) {
            std::optional<BannerType> banner = ads.banner();
            return {{"banner", banner ? bannerName(*banner) : "none"},
                    {"fullscreen", fullScreenName(ads.fullScreen())},
                    {"log", ads.takeLog()}};
        }
        if (a.size() == 1 && a[0] == "close") {
            // Read before closing, which resets the kind to None.
            FullScreenAd shown = ads.fullScreen();
            if (!ads.closeFullScreen()) throw DriverError("no full-screen ad is showing");
            runtime.processInput();  // the activation notices
            return {{"closed", fullScreenName(shown)}};
        }
        std::optional<HouseAdsMode> mode = a.size() == 1 ? adsModeFromName(a[0]) : std::nullopt;
        if (!mode) throw DriverError("usage: ads [fill|nofill|refuse|unsupported|close]");
        // Stored first: if writing throws, the running mode stays unchanged.
        writeAdsMode(modeFile, *mode);
        ads.setMode(*mode);
        // After "unsupported" the reply can still say supported is true, since that mode takes
        // effect only at the next start.
        return {{"mode", a[0]}, {"supported", ads.supported()}};
    };
}

}  // namespace rt
