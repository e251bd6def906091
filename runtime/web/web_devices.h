// The browser's devices behind the interfaces of runtime/platform.h. Each one
// calls the page's code (web/library.js) and also remembers what it was asked,
// so that the driver can report it as the headless build does.
//
//   rt::WebSound sound;            // Web Audio; every play is also recorded
//   rt::WebLifecycle lifecycle;    // a browser page lives as a phone app does
//   rt::WebNetwork network;        // the browser's online state
//   rt::WebBrowser browser;        // new pages, http and https only, without an opener
#pragma once

#include "runtime/recording_platform.h"

namespace rt {

/// Sounds from the art's sounds/ folder, decoded and played by Web Audio once the page has been touched.
class WebSound : public RecordingSound {
public:
    void play(const std::string& name, int loops) override;
    void stopAll() override;
};

/// A page is sent to the background and may be ended there as a phone ends an app, so it reports the
/// phones' processor family and the game saves whenever the page is hidden.
class WebLifecycle : public RecordingLifecycle {
public:
    WebLifecycle() { architecture = "ARM"; }
    /// Asks the browser to keep the screen on (a wake lock) or lets it go.
    void keepAwake(bool on) override;
    /// A page cannot close itself: the game shows its title screen again, as it does after quitting.
    void quit() override { quitRequested = true; }
};

/// One interface, "browser", active while the browser says it is online.
class WebNetwork : public NetworkInfo {
public:
    bool supported() const override { return true; }
    std::vector<NetworkInterface> interfaces() const override;
    bool poll() override;

private:
    bool lastOnline_ = true;
    bool polled_ = false;
};

/// Opens http and https addresses as new pages that cannot reach back to the game (no opener).
class WebBrowser : public RecordingBrowser {
public:
    bool open(const std::string& url) override;
};

}  // namespace rt
