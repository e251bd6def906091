// Ads (banner, interstitial, rewarded video) through the device's ad layer,
// and the connectivity watch with its offline pop-up. Every ad operation does
// nothing on a device without ads; a load the layer refuses is dropped.
#include <vector>

#include "game/services/event_handlers.h"
#include "game/services/settings.h"
#include "game/shell/main_timeline.h"
#include "game/state/my_var.h"
#include "runtime/art_library.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace game {

namespace {

/// Delay between finding no connection and covering the game with the offline pop-up.
constexpr double kOfflineDelayMs = 2000;

}  // namespace

void Ads::loadSettings() {
    Settings settings = readSettings(runtime().art().directory() + "/settings.json");
    bta = settings.bannerUnit;
    ita = settings.interstitialUnit;
    mta = settings.rewardedUnit;
    developerPage = settings.developerPage;
    walkthroughPage = settings.walkthroughPage;
}

void Ads::initAdNetwork() {
    rt::AdNetwork& network = devices().ads;
    if (!network.supported()) return;
    network.initialise(bta, rt::AdEvents{
                                .failedToReceive = whileAlive(*this, &Ads::onFailedReceiveAd),
                                .received = whileAlive(*this, &Ads::onReceiveAd),
                                .screenPresented = whileAlive(*this, &Ads::onScreenPresented),
                                .screenDismissed = whileAlive(*this, &Ads::onScreenDismissed),
                                .leftApplication = whileAlive(*this, &Ads::onLeaveApplication),
                                .rewardedOpened = whileAlive(*this, &Ads::onRewardedVideoOpened),
                                .rewardedStarted = whileAlive(*this, &Ads::onRewardedVideoStarted),
                                .rewardedRewarded = whileAlive(*this, &Ads::onRewardedVideoRewarded),
                                .rewardedClosed = whileAlive(*this, &Ads::onRewardedVideoClosed),
                            });
}

void Ads::showSmartBanner() {
    if (!devices().ads.supported() || smartVis2) return;
    smartVis1 = true;
    destroyAd();
    devices().ads.showBanner(rt::BannerType::Smart);
}

void Ads::showAdBottomCenter() {
    if (!devices().ads.supported() || smartVis1) return;
    smartVis2 = true;
    devices().ads.showBanner(rt::BannerType::Standard);
}

void Ads::destroyAd() {
    if (!devices().ads.supported()) return;
    smartVis2 = false;
    devices().ads.removeBanner();
}

void Ads::banner_new() {
    if (gametimeStart) showSmartBanner();
}

void Ads::showInterstitialAd() {
    if (devices().ads.supported()) devices().ads.loadInterstitial(ita, true);
}

void Ads::preloadInterstitialAd() {
    if (devices().ads.supported()) devices().ads.loadInterstitial(ita, false);
}

void Ads::showPendingInterstitial() {
    rt::AdNetwork& network = devices().ads;
    if (network.supported() && network.interstitialReady()) network.showPendingInterstitial();
}

void Ads::preloadRewardedVideoAd() {
    if (devices().ads.supported()) devices().ads.loadRewarded(mta, false);
}

void Ads::showPendingRewardedVideo() {
    rt::AdNetwork& network = devices().ads;
    if (network.supported() && network.rewardedReady()) network.showPendingRewarded();
}

void Ads::onFailedReceiveAd(const std::string&, bool interstitial, bool rewarded) {
    smartVis1 = false;
    if (interstitial) preloadInterstitialAd();
    if (!MyVar::screenDismiss && rewarded) preloadRewardedVideoAd();
    // A failed banner during play gives way to the standard banner.
    if (!interstitial && gametimeStart) showAdBottomCenter();
}

void Ads::onReceiveAd(bool, int, int) {
    if (auto* text = childAs<rt::TextField>("ftxt")) text->setText("success");
    if (smartVis1) smartVis2 = false;
}

void Ads::onScreenDismissed(bool rewarded) {
    preloadInterstitialAd();
    if (rewarded) preloadRewardedVideoAd();
}

void Ads::onRewardedVideoClosed(bool rewarded) {
    if (rewarded) preloadRewardedVideoAd();
    if (MyVar::screenDismiss) return;
    playnofun();
    MyVar::screenDismiss = true;
    openWalkthrough();
}

void Ads::isConnectionOn() {
    rt::NetworkInfo& network = devices().network;
    std::vector<rt::NetworkInterface> interfaces;
    if (network.supported()) interfaces = network.interfaces();
    for (const rt::NetworkInterface& i : interfaces) {
        hasWifi = i.active;
        if (hasWifi) break;
    }
    // Only once a game has been entered does a lost connection cover the game.
    bool armed = once || MyVar::monopen;
    if (hasWifi) {
        if (rt::DisplayObject* popUp = part("popUp")) popUp->setVisible(false);
        if (!armed || !MyVar::monVal) return;
        MyVar::monVal = false;
        if (!gametimeStart) return;
        destroyAd();
        banner_new();
        soundFun_new();
        return;
    }
    if (!armed) return;
    MyVar::monVal = true;
    runtime().clock().after(kOfflineDelayMs, weak(), [this] {
        if (!MyVar::monVal) return;
        stopAllSounds();
        destroyAd();
        if (rt::DisplayObject* popUp = part("popUp")) popUp->setVisible(true);
    });
}

void Ads::onNetwork_ChangeHandler() { isConnectionOn(); }

}  // namespace game
