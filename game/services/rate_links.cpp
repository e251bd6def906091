// The rate prompt and the outside pages: the ratings page, the maker's page
// and the walkthrough video page, all opened in the system browser.
#include "game/services/event_handlers.h"
#include "game/services/service_host.h"
#include "game/services/services.h"
#include "runtime/runtime.h"

namespace game {

void Services::initRatePrompt() {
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
        // The player's answers change nothing in the game: no handler listens to them.
        {});
    host_.timeline().stage()->on(rt::EventType::Invoke, "onInvoke", [invoked = whileAlive(host_, &Services::onInvoke)](
                                                                          const rt::Event&) { invoked(); });
}

void Services::onInvoke() { devices().rate.launched(); }

void Services::rateBtnFun() { showRatingsPageNow(); }

void Services::showRatingsPageNow() {
    if (devices().rate.supported()) devices().rate.goToRatingsNow();
}

void Services::inst_fun() { devices().browser.open(f_.developerPage); }

void Services::openWalkthrough() { devices().browser.open(f_.walkthroughPage); }

}  // namespace game
