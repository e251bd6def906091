// The rate prompt of this device. Apps are rated in the store of a phone, so
// the prompt is supported only in Android and iOS builds; on any other system
// supported() is false, every call does nothing and the game's rate buttons
// have no effect. Where it is supported, "go to ratings now" opens the app's
// ratings page in the browser. The layer draws no prompt of its own: a
// reported launch is answered with the "not displayed" event.
//
//   rt::DeviceRatePrompt rate(browser, settings.ratingsPage);
//   rt::Runtime runtime(art, registry, {sound, lifecycle, network, browser, ads, rate}, {800, 480, 30});
//   rate.supported();                               // false on a desktop build
#pragma once

#include <string>

#include "runtime/platform.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace rt {

/// True when this build runs on a phone (Android or iOS).
#if defined(__ANDROID__) || (defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
inline constexpr bool kPhoneBuild = true;
#else
inline constexpr bool kPhoneBuild = false;
#endif

class DeviceRatePrompt : public RatePrompt {
public:
    /// `supported` is the build's own answer unless a test says otherwise; the browser must outlive the layer.
    DeviceRatePrompt(Browser& browser, std::string ratingsPage, bool supported = kPhoneBuild);

    bool supported() const override { return supported_; }
    /// Keeps the configuration and the event handlers; nothing when unsupported.
    void create(const RatePromptConfig& config, RatePromptEvents events) override;
    /// Raises `notDisplayed` once the prompt has been created; nothing before or when unsupported.
    void launched() override;
    /// Opens the ratings page in the browser; nothing when unsupported.
    void goToRatingsNow() override;

    /// The configuration passed to create(), if any.
    const RatePromptConfig* config() const { return created_ ? &config_ : nullptr; }

private:
    Browser& browser_;
    std::string ratingsPage_;
    bool supported_;
    bool created_ = false;
    RatePromptConfig config_;
    RatePromptEvents events_;
};

}  // namespace rt
