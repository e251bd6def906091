// Recording implementations of the device interfaces, for headless runs and
// tests: they do nothing on the device and remember what was asked of them.
//
//   rt::RecordingPlatform devices;
//   rt::Runtime runtime(art, registry, devices.platform());
//   devices.sound.played;     // every sound played, in order
#pragma once

#include <string>
#include <vector>

#include "runtime/platform.h"

namespace rt {

class RecordingSound : public SoundOutput {
public:
    void play(const std::string& name, int loops) override;
    void stopAll() override { playing.clear(); }
    std::vector<std::string> played;   ///< every play since the last takePlayed()
    std::vector<std::string> playing;  ///< looped sounds that have not been stopped
    std::vector<std::string> takePlayed();
};

class RecordingLifecycle : public Lifecycle {
public:
    std::string architecture = "x86";
    bool awake = false;
    bool quitRequested = false;
    std::string cpuArchitecture() const override { return architecture; }
    void keepAwake(bool on) override { awake = on; }
    void quit() override { quitRequested = true; }
};

class RecordingNetwork : public NetworkInfo {
public:
    bool canList = true;
    std::vector<NetworkInterface> list{{"eth0", true}};
    bool changed = false;
    bool supported() const override { return canList; }
    std::vector<NetworkInterface> interfaces() const override { return list; }
    bool poll() override;
};

/// Accepts and records exactly the addresses every browser opens (webAddress).
class RecordingBrowser : public Browser {
public:
    std::vector<std::string> opened;
    bool open(const std::string& url) override;
};

/// Ads that only record what the game asked of them; nothing is ever shown.
class RecordingAds : public AdNetwork {
public:
    bool isSupported = false;
    bool interstitialWaiting = false;  ///< what the ready tests answer
    bool rewardedWaiting = false;
    std::vector<std::string> calls;
    AdEvents events;
    bool supported() const override { return isSupported; }
    void initialise(const std::string& bannerUnit, AdEvents e) override;
    void showBanner(BannerType type) override;
    void removeBanner() override { calls.push_back("removeBanner"); }
    bool loadInterstitial(const std::string& unit, bool autoShow) override;
    bool interstitialReady() const override { return interstitialWaiting; }
    void showPendingInterstitial() override { calls.push_back("showPendingInterstitial"); }
    bool loadRewarded(const std::string& unit, bool autoShow) override;
    bool rewardedReady() const override { return rewardedWaiting; }
    void showPendingRewarded() override { calls.push_back("showPendingRewarded"); }
};

class RecordingRatePrompt : public RatePrompt {
public:
    bool isSupported = false;
    std::vector<RatePromptConfig> created;
    int launches = 0;
    int ratingsOpened = 0;
    RatePromptEvents events;
    bool supported() const override { return isSupported; }
    void create(const RatePromptConfig& config, RatePromptEvents e) override;
    void launched() override { ++launches; }
    void goToRatingsNow() override { ++ratingsOpened; }
};

/// One of each, ready to hand to a Runtime.
struct RecordingPlatform {
    RecordingSound sound;
    RecordingLifecycle lifecycle;
    RecordingNetwork network;
    RecordingBrowser browser;
    RecordingAds ads;
    RecordingRatePrompt rate;
    Platform platform() { return {sound, lifecycle, network, browser, ads, rate}; }
};

}  // namespace rt
