// What the game needs from the device, one small interface each. Every
// interface has a recording implementation (recording_platform.h) used by
// headless runs and tests; real ones live beside it (linux_*, sdl_*).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rt {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    /// Plays the sound registered under `name`; `loops` 0 plays it once, more repeats it.
    virtual void play(const std::string& name, int loops) = 0;
    virtual void stopAll() = 0;
};

class Lifecycle {
public:
    virtual ~Lifecycle() = default;
    /// "ARM" on ARM processors of any width, "x86" on Intel-compatible ones.
    virtual std::string cpuArchitecture() const = 0;
    virtual void keepAwake(bool on) = 0;
    virtual void quit() = 0;
};

struct NetworkInterface {
    std::string name;
    bool active = false;
};

class NetworkInfo {
public:
    virtual ~NetworkInfo() = default;
    virtual bool supported() const = 0;
    virtual std::vector<NetworkInterface> interfaces() const = 0;
    /// Checks for a change of state since the last poll; true when one happened.
    virtual bool poll() = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    /// Opens an http or https address (webAddress, runtime/web_address.h) in the system browser; anything
    /// else is refused (false).
    virtual bool open(const std::string& url) = 0;
};

/// Events that the ad layer raises back to the game.
struct AdEvents {
    std::function<void(const std::string& reason, bool interstitial, bool rewarded)> failedToReceive;
    std::function<void(bool interstitial, int width, int height)> received;
    std::function<void()> screenPresented;
    std::function<void(bool rewarded)> screenDismissed;
    std::function<void()> leftApplication;
    std::function<void()> rewardedOpened, rewardedStarted, rewardedRewarded;
    std::function<void(bool rewarded)> rewardedClosed;
};

enum class BannerType { Smart, Standard };

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual bool supported() const = 0;
    virtual void initialise(const std::string& bannerUnit, AdEvents events) = 0;
    /// Always horizontally centred at the bottom.
    virtual void showBanner(BannerType type) = 0;
    virtual void removeBanner() = 0;
    /// False when the layer refuses the load (for example while another one is in progress).
    virtual bool loadInterstitial(const std::string& unit, bool autoShow) = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showPendingInterstitial() = 0;
    virtual bool loadRewarded(const std::string& unit, bool autoShow) = 0;
    virtual bool rewardedReady() const = 0;
    virtual void showPendingRewarded() = 0;
};

struct RatePromptConfig {
    std::string appId, title, message, rateButton, laterButton, neverButton;
    int first = 0, second = 0, third = 0;
};

struct RatePromptEvents {
    std::function<void()> didRate, declinedToRate, willNeverRate, notDisplayed, displayed;
};

class RatePrompt {
public:
    virtual ~RatePrompt() = default;
    virtual bool supported() const = 0;
    virtual void create(const RatePromptConfig& config, RatePromptEvents events) = 0;
    virtual void launched() = 0;
    virtual void goToRatingsNow() = 0;
};

/// Every device facility in one place; the runtime does not own them.
struct Platform {
    SoundOutput& sound;
    Lifecycle& lifecycle;
    NetworkInfo& network;
    Browser& browser;
    AdNetwork& ads;
    RatePrompt& rate;
};

}  // namespace rt
