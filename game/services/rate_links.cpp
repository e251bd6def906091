// The rate prompt and the outside pages: the ratings page, the maker's page
// and the walkthrough video page, all opened in the system browser.
#include "game/services/event_handlers.h"
#include "game/shell/main_timeline.h"
#include "runtime/runtime.h"

namespace game {

void Ads::initRatePrompt() {
    rt::RatePrompt& prompt = devices().rate;
    if (!prompt.supported()) return;
    prompt.create(
        {.appId = "123456",
         .title = "Rate This App",
         .message = "If you like this app, please rate it!",
         .rateButton = "Rate Now",
         .laterButton = "Ask Me Later",
         .neverButton = "Don't ask again",
         .first = 0,
         .second = 3,
         .third = 0},
        {.didRate = whileAlive(*this, &Ads::onDidRate),
         .declinedToRate = whileAlive(*this, &Ads::onDeclinedToRate),
         .willNeverRate = whileAlive(*this, &Ads::onWillNeverRate),
         .notDisplayed = whileAlive(*this, &Ads::onRateNotDisplayed),
         .displayed = whileAlive(*this, &Ads::onRateDisplayed)});
    stage()->on(rt::EventType::Invoke, "onInvoke", handler(&Ads::onInvoke));
}

void Ads::onInvoke() { devices().rate.launched(); }

void Ads::rateBtnFun() { showRatingsPageNow(); }

void Ads::showRatingsPageNow() {
    if (devices().rate.supported()) devices().rate.goToRatingsNow();
}

void Ads::inst_fun() { devices().browser.open(developerPage); }

void Ads::openWalkthrough() { devices().browser.open(walkthroughPage); }

}  // namespace game
