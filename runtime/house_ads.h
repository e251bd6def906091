// House ads: the maker's own promotion served through the ad-network
// interface, drawn from the art clips it is given (HouseAdClips). Loads
// arrive kLoadDelayMs after the request on the runtime's clock. The banner
// is a strip at the bottom centre of the stage that takes the touches on
// itself; interstitials and rewarded videos cover the whole
// stage, take every touch, count down and close with their "X". Everything
// sits in one container on the stage above the main timeline, "stage.ads",
// with the children "banner" and "cover" (".close", ".countdown_txt").
//
// Events, in order (the lifecycle notices are pushed into the runtime's input
// queue first, so the game gets them at the next input pass, after these):
//   load arrives          received(interstitial, w, h) or failedToReceive("No fill", interstitial, rewarded)
//   banner arrives        the strip shows, then received(false, w, h)
//   interstitial shown    [Deactivate] screenPresented
//   interstitial closed   [Activate] screenDismissed(false)
//   rewarded shown        [Deactivate] screenPresented, rewardedOpened, rewardedStarted
//   rewarded watched      rewardedRewarded, kRewardedSeconds after it showed; it stays until closed
//   rewarded closed       [Activate] rewardedClosed(true), screenDismissed(true)
// An interstitial's "X" works once its countdown ends; a rewarded video's at
// any time, but closed early it raises no rewardedRewarded.
//
// While the network is down (NetworkInfo lists no active interface) every load
// and banner fails with failedToReceive("Network error", ...) when it arrives.
// Modes: Fill answers every request; NoFill fails every load and banner with
// the failure event after the delay; Refuse refuses every interstitial and
// rewarded load (false) while banners still show; Unsupported, given at
// construction, makes supported() false and every call a no-op for the run.
//
//   rt::HouseAds ads({"Strip", "Cover", "Video", "CloseX"}, rt::readAdsMode(dataDir + "/ads-mode"));
//   rt::Runtime runtime(art, registry, {sound, lifecycle, network, browser, ads, rate}, {800, 480, 30});
//   ads.attach(runtime);      // before start(): the game initialises its ads on its first frame
//   runtime.start("Main");
//   driver.addCommand("ads", rt::houseAdsCommand(ads, runtime, dataDir + "/ads-mode"));
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/clip_registry.h"
#include "runtime/clock.h"
#include "runtime/driver.h"
#include "runtime/platform.h"

namespace rt {

class DisplayObject;
class MovieClip;
class Runtime;

enum class HouseAdsMode { Fill, NoFill, Refuse, Unsupported };
enum class FullScreenAd { None, Interstitial, Rewarded };

/// The art clips the house ads are drawn from, by symbol.
struct HouseAdClips {
    std::string_view banner;        ///< the strip, on frames labelled "standard" and "smart"
    std::string_view interstitial;  ///< its cover, with the children "countdown_txt" and "close"
    std::string_view rewarded;      ///< its cover, with "countdown_txt", "close" and the progress "bar"
    std::string_view close;         ///< the covers' "X", on frames labelled "off" and "on"
};

class HouseAds : public AdNetwork {
public:
    static constexpr double kLoadDelayMs = 500;
    static constexpr int kInterstitialSeconds = 5;  ///< until the "X" works
    static constexpr int kRewardedSeconds = 10;     ///< length of the video

    /// Drawn from `clips`; Unsupported makes supported() false for this run. The layer must outlive the runtime.
    explicit HouseAds(HouseAdClips clips, HouseAdsMode startMode = HouseAdsMode::Fill);

    /// Puts the layer's container on the runtime's stage; throws ArtError when the art lacks a clip, child or
    /// label the layer looks up. Until then every load is refused and nothing shows.
    void attach(Runtime& runtime);
    /// How requests are answered from now on; Unsupported changes nothing now (support is fixed at start).
    void setMode(HouseAdsMode mode);

    bool supported() const override { return supported_; }
    void initialise(const std::string& bannerUnit, AdEvents events) override;
    /// Replaces the banner shown or requested; the new one arrives after the delay.
    void showBanner(BannerType type) override;
    /// Takes the banner away and drops a banner request still on its way.
    void removeBanner() override;
    /// False while an interstitial load is in progress; a ready one stays ready until the new one arrives.
    bool loadInterstitial(const std::string& unit, bool autoShow) override;
    bool interstitialReady() const override { return interstitial_.ready; }
    /// Shows the ready interstitial; nothing when none is ready or a full-screen ad already shows.
    void showPendingInterstitial() override;
    bool loadRewarded(const std::string& unit, bool autoShow) override;
    bool rewardedReady() const override { return rewarded_.ready; }
    void showPendingRewarded() override;

    /// The banner on the stage, if any.
    std::optional<BannerType> banner() const;
    FullScreenAd fullScreen() const;
    /// Closes the full-screen ad, countdown or not, as its "X" would; false when none shows.
    bool closeFullScreen();
    /// Every action the game asked for since the last call ("showBanner smart", "removeBanner", ...);
    /// the supported and ready tests are not logged.
    std::vector<std::string> takeLog();

private:
    struct Slot {
        TimerHandle loading;  ///< set while a load is on its way
        bool autoShow = false;
        bool ready = false;
    };
    struct Cover {
        FullScreenAd kind = FullScreenAd::None;
        std::weak_ptr<MovieClip> clip;
        TimerHandle countdown;
        int secondsLeft = 0;
        double shownAt = 0;
    };

    /// Each clip the layer draws from, by symbol, with what the layer looks up in it.
    std::vector<std::pair<std::string, ArtExpectation>> artExpectations() const;
    DisplayObject* layer() const;
    TimerHandle afterLoadDelay(std::function<void()> arrive);
    Slot& slotOf(FullScreenAd kind) { return kind == FullScreenAd::Interstitial ? interstitial_ : rewarded_; }
    bool startLoad(FullScreenAd kind, bool autoShow);
    void loadArrived(FullScreenAd kind);
    void bannerArrived(BannerType type);
    /// The failure a request arriving now meets (network down, then NoFill), or null.
    const char* failureNow() const;
    void showPending(FullScreenAd kind);
    /// Tells the renderer which covers may be shown next: those of the loaded ads.
    void expectLoadedCovers();
    void showCover(FullScreenAd kind);
    void countDown();
    void showCountdown();
    void showProgress();
    bool closeWorks() const;
    template <class... Params, class... Args>
    void raise(std::function<void(Params...)> AdEvents::*event, Args... args);

    std::string bannerClip_, interstitialClip_, rewardedClip_, closeClip_;
    bool supported_;
    HouseAdsMode mode_;
    Runtime* runtime_ = nullptr;
    std::weak_ptr<DisplayObject> layer_;
    AdEvents events_;
    Slot interstitial_, rewarded_;
    TimerHandle bannerRequest_;
    std::optional<BannerType> banner_;
    Cover cover_;
    std::vector<std::string> log_;
};

/// The mode's name as the driver writes it: "fill", "nofill", "refuse", "unsupported".
std::string_view adsModeName(HouseAdsMode mode);
std::optional<HouseAdsMode> adsModeFromName(std::string_view name);
/// The mode stored in `file`; Fill when there is none. Anything else there is reported on stderr and read as Fill.
HouseAdsMode readAdsMode(const std::string& file);
/// Stores the mode for the next start; throws std::runtime_error naming the file when it cannot.
void writeAdsMode(const std::string& file, HouseAdsMode mode);

/// The driver's `ads` command: `ads` reports the banner, the full-screen ad and the log (then cleared);
/// `ads fill|nofill|refuse|unsupported` sets the mode now and stores it in `modeFile` for the next start;
/// `ads close` closes the full-screen ad.
Driver::Command houseAdsCommand(HouseAds& ads, Runtime& runtime, std::string modeFile);

}  // namespace rt
