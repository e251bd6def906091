/*
 * Gates each call on a support flag fixed at construction; launched() also needs an earlier
 * create(), while goToRatingsNow() works without one and reports a failed open on stderr.
 */
#include "runtime/rate_prompt.h"

#include <cstdio>

namespace rt {

DeviceRatePrompt::DeviceRatePrompt(Browser& browser, std::string ratingsPage, bool supported)
    : browser_(browser), ratingsPage_(std::move(ratingsPage)), supported_(supported) {}

void DeviceRatePrompt::create(const RatePromptConfig& config, RatePromptEvents events) {
    if (!supported_) return;
    config_ = config;
    events_ = std::move(events);
    created_ = true;
}

void DeviceRatePrompt::launched() {
    if (!supported_ || !created_) return;
    // Handlers are optional, so an unset one is skipped.
    if (events_.notDisplayed) events_.notDisplayed();
}

void DeviceRatePrompt::goToRatingsNow() {
    if (!supported_) return;
    if (!browser_.open(ratingsPage_))
        std::fprintf(stderr, "rate prompt: the ratings page \"%s\" was not opened\n", ratingsPage_.c_str());
}

}  // namespace rt
