/*
 * Passes each request on to the page after the recording base class, or the opened list, has noted
 * it, and reads the online state afresh at each question.
 */
#include "runtime/web/web_devices.h"

#include "runtime/web_address.h"
#include "runtime/web/page_calls.h"

namespace rt {

void WebSound::play(const std::string& name, int loops) {
    RecordingSound::play(name, loops);
    oe_sound_play(name.c_str(), loops);
}

void WebSound::stopAll() {
    RecordingSound::stopAll();
    oe_sound_stop_all();
}

void WebLifecycle::keepAwake(bool on) {
    RecordingLifecycle::keepAwake(on);
    oe_keep_awake(on ? 1 : 0);
}

std::vector<NetworkInterface> WebNetwork::interfaces() const { return {{"browser", oe_online() != 0}}; }

bool WebNetwork::poll() {
    bool online = oe_online() != 0;
    // The first poll has nothing to compare with, so it only stores the state and returns false.
    bool changed = polled_ && online != lastOnline_;
    polled_ = true;
    lastOnline_ = online;
    return changed;
}

bool WebBrowser::open(const std::string& url) {
    if (!webAddress(url)) return false;
    opened.push_back(url);
    oe_open_page(url.c_str());
    return true;
}

}  // namespace rt
