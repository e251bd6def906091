/*
 * Records device requests in plain lists that a test reads back; the ad loads answer true without
 * loading anything, and event handlers are stored for the test to raise.
 */
#include "runtime/recording_platform.h"

#include "runtime/web_address.h"

namespace rt {

void RecordingSound::play(const std::string& name, int loops) {
    played.push_back(name);
    // With loops 0 a sound ends by itself, so only repeating ones are listed until stopAll().
    if (loops > 0) playing.push_back(name);
}

std::vector<std::string> RecordingSound::takePlayed() {
    std::vector<std::string> out = std::move(played);
    played.clear();
    return out;
}

bool RecordingNetwork::poll() {
    // The flag is read and cleared together, so one change is reported by a single poll.
    bool c = changed;
    changed = false;
    return c;
}

bool RecordingBrowser::open(const std::string& url) {
    if (!webAddress(url)) return false;
    opened.push_back(url);
    return true;
}

void RecordingAds::initialise(const std::string& bannerUnit, AdEvents e) {
    calls.push_back("initialise " + bannerUnit);
    events = std::move(e);
}

void RecordingAds::showBanner(BannerType type) {
    calls.push_back(type == BannerType::Smart ? "showBanner smart" : "showBanner standard");
}

bool RecordingAds::loadInterstitial(const std::string& unit, bool autoShow) {
    calls.push_back("loadInterstitial " + unit + (autoShow ? " autoshow" : ""));
    return true;
}

bool RecordingAds::loadRewarded(const std::string& unit, bool autoShow) {
    calls.push_back("loadRewarded " + unit + (autoShow ? " autoshow" : ""));
    return true;
}

void RecordingRatePrompt::create(const RatePromptConfig& config, RatePromptEvents e) {
    created.push_back(config);
    events = std::move(e);
}

}  // namespace rt
