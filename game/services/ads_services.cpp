// Ads (banner, interstitial, rewarded video) through the device's ad layer,
// and the connectivity watch with its offline pop-up. Every ad operation does
// nothing on a device without ads; a load the layer refuses is dropped.
#include <vector>

#include "game/services/event_handlers.h"
#include "game/services/service_host.h"
#include "game/services/services.h"
#include "game/services/settings.h"
#include "game/state/my_var.h"
#include "runtime/art_library.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace game {

namespace {

/// Delay between finding no connection and covering the game with the offline pop-up.
constexpr double kOfflineDelayMs = 2000;

}  // namespace

rt::Platform& Services::devices() const { return host_.timeline().runtime().platform(); }

// Must run before initAdNetwork, which hands the banner unit over. If readSettings throws, no
// field has been changed yet.
void Services::loadSettings() {
    Settings settings = readSettings(host_.timeline().runtime().art().directory() + "/settings.json");
    f_.bta = settings.bannerUnit;
    f_.ita = settings.interstitialUnit;
    f_.mta = settings.rewardedUnit;
    f_.developerPage = settings.developerPage;
    f_.walkthroughPage = settings.walkthroughPage;
}

void Services::initAdNetwork() {
    rt::AdNetwork& network = devices().ads;
    if (!network.supported()) return;
    network.initialise(f_.bta, rt::AdEvents{
                                .failedToReceive = whileAlive(host_, &Services::onFailedReceiveAd),
                                .received = whileAlive(host_, &Services::onReceiveAd),
                                .screenDismissed = whileAlive(host_, &Services::onScreenDismissed),
                                .rewardedClosed = whileAlive(host_, &Services::onRewardedVideoClosed),
                            });
}

// smartVis1 and smartVis2 exclude each other: a standard banner in place blocks this request, and
// a requested smart banner blocks showAdBottomCenter.
void Services::showSmartBanner() {
    if (!devices().ads.supported() || f_.smartVis2) return;
    f_.smartVis1 = true;
    destroyAd();
    devices().ads.showBanner(rt::BannerType::Smart);
}

void Services::showAdBottomCenter() {
    if (!devices().ads.supported() || f_.smartVis1) return;
    f_.smartVis2 = true;
    devices().ads.showBanner(rt::BannerType::Standard);
}

// Clears only smartVis2. smartVis1 survives until a request fails, so removing a banner does not
// by itself let the standard one in.
void Services::destroyAd() {
    if (!devices().ads.supported()) return;
    f_.smartVis2 = false;
    devices().ads.removeBanner();
}

void Services::banner_new() {
    if (f_.gametimeStart) showSmartBanner();
}

void Services::showInterstitialAd() {
    if (devices().ads.supported()) devices().ads.loadInterstitial(f_.ita, true);
}

void Services::preloadInterstitialAd() {
    if (devices().ads.supported()) devices().ads.loadInterstitial(f_.ita, false);
}

void Services::showPendingInterstitial() {
    rt::AdNetwork& network = devices().ads;
    if (network.supported() && network.interstitialReady()) network.showPendingInterstitial();
}

void Services::preloadRewardedVideoAd() {
    if (devices().ads.supported()) devices().ads.loadRewarded(f_.mta, false);
}

void Services::showPendingRewardedVideo() {
    rt::AdNetwork& network = devices().ads;
    if (network.supported() && network.rewardedReady()) network.showPendingRewarded();
}

// smartVis1 has to be cleared first, or showAdBottomCenter would return at once. After a failed
// smart banner during play the flags therefore go from smartVis1 set to smartVis2 set. Once
// screenDismiss is set, a failed rewarded video is not loaded again.
void Services::onFailedReceiveAd(const std::string&, bool interstitial, bool rewarded) {
    f_.smartVis1 = false;
    if (interstitial) preloadInterstitialAd();
    if (!MyVar::screenDismiss && rewarded) preloadRewardedVideoAd();
    // A failed banner during play gives way to the standard banner.
    if (!interstitial && f_.gametimeStart) showAdBottomCenter();
}

void Services::onReceiveAd(bool, int, int) {
    if (auto* text = host_.timeline().childAs<rt::TextField>("ftxt")) text->setText("success");
    if (f_.smartVis1) f_.smartVis2 = false;
}

void Services::onScreenDismissed(bool rewarded) {
    preloadInterstitialAd();
    if (rewarded) preloadRewardedVideoAd();
}

// The reload comes before the screenDismiss test, so later videos are still fetched, while the
// hint prompt and the walkthrough page are handled only the first time.
void Services::onRewardedVideoClosed(bool rewarded) {
    if (rewarded) preloadRewardedVideoAd();
    if (MyVar::screenDismiss) return;
    host_.playnofun();
    MyVar::screenDismiss = true;
    openWalkthrough();
}

// Runs on a network change and when the connection-check clip is first shown. monVal remembers a
// loss between calls: it is set when an entered game loses its connection and cleared when a later
// scan finds one.
void Services::isConnectionOn() {
    rt::NetworkInfo& network = devices().network;
    std::vector<rt::NetworkInterface> interfaces;
    if (network.supported()) interfaces = network.interfaces();
    for (const rt::NetworkInterface& i : interfaces) {
        // Stops at the first active interface, so a later inactive one cannot overwrite the
        // result. Where network information is unsupported the loop does not run and hasWifi keeps
        // its earlier value.
        f_.hasWifi = i.active;
        if (f_.hasWifi) break;
    }
    // Only once a game has been entered does a lost connection cover the game.
    bool armed = f_.once || MyVar::monopen;
    if (f_.hasWifi) {
        // The pop-up is hidden even before a game is entered; the rest of the recovery needs a
        // recorded loss.
        if (rt::DisplayObject* popUp = host_.part("popUp")) popUp->setVisible(false);
        if (!armed || !MyVar::monVal) return;
        MyVar::monVal = false;
        if (!f_.gametimeStart) return;
        // Clears smartVis2 as well, without which banner_new would be refused while the standard
        // banner is in place.
        destroyAd();
        banner_new();
        host_.soundFun_new();
        return;
    }
    if (!armed) return;
    MyVar::monVal = true;
    host_.timeline().runtime().clock().after(kOfflineDelayMs, host_.timeline().weak(), [this] {
        // Tests the loss again when the delay ends: a connection lost at 0 ms and found by a scan
        // at 1500 ms has cleared monVal, so at 2000 ms nothing is covered.
        if (!MyVar::monVal) return;
        host_.stopAllSounds();
        destroyAd();
        if (rt::DisplayObject* popUp = host_.part("popUp")) popUp->setVisible(true);
    });
}

void Services::onNetwork_ChangeHandler() { isConnectionOn(); }

}  // namespace game
