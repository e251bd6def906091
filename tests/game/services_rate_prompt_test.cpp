// The rate prompt: the configuration the game passes, the launch report on
// the application's invoke event, the rate and more-games buttons during play,
// and the device layer that is supported only in phone builds.
#include <gtest/gtest.h>

#include "runtime/rate_prompt.h"
#include "runtime/recording_platform.h"
#include "tests/game/game_harness.h"

namespace {

constexpr const char* kRatingsPage = "https://example.com/office-escape/rate";
constexpr const char* kDeveloperPage = "https://example.com/office-escape/more-games";

TEST(RatePrompt, IsCreatedWithTheNineItemsAndCountsEveryInvoke) {
    GameHarness game({.rateSupported = true});
    // Asserted, not just expected, because the next line takes a reference to the first element.
    ASSERT_EQ(game.devices.rate.created.size(), 1u);
    const rt::RatePromptConfig& c = game.devices.rate.created[0];
    EXPECT_EQ(c.appId, "123456");
    EXPECT_EQ(c.title, "Rate This App");
    EXPECT_EQ(c.message, "If you like this app, please rate it!");
    EXPECT_EQ(c.rateButton, "Rate Now");
    EXPECT_EQ(c.laterButton, "Ask Me Later");
    EXPECT_EQ(c.neverButton, "Don't ask again");
    EXPECT_EQ(c.first, 0);
    EXPECT_EQ(c.second, 3);
    EXPECT_EQ(c.third, 0);

    // Raised twice to show that every invoke is reported, not just the first: two events, two
    // launches.
    game.runtime->stage().raise(rt::EventType::Invoke);
    game.runtime->stage().raise(rt::EventType::Invoke);
    EXPECT_EQ(game.devices.rate.launches, 2);
    // The player's answers change nothing in the game.
    nlohmann::json before = game.fields();
    rt::RatePromptEvents& events = game.devices.rate.events;
    // The rate prompt raises an answer only where the game listens to it.
    for (const auto& event : {events.didRate, events.declinedToRate, events.willNeverRate, events.notDisplayed,
                              events.displayed})
        if (event) event();
    // Compares the whole dump of state fields, so a change to any of them by an answer handler
    // would show here.
    EXPECT_EQ(game.fields(), before);
}

// The harness leaves rate support off unless asked, so this game runs as on a device without the
// prompt. The invoke event and both rate buttons, the one in the view and the one in the menu, are
// tried.
TEST(RatePrompt, UnsupportedItIsNeverCreatedAndNoButtonReachesIt) {
    GameHarness game;
    game.runtime->stage().raise(rt::EventType::Invoke);
    game.startNewGame();
    game.tap("rateBtn");
    game.tap("menubtn");
    game.tap("menubg.rateBtn");
    EXPECT_TRUE(game.devices.rate.created.empty());
    EXPECT_EQ(game.devices.rate.launches, 0);
    EXPECT_EQ(game.devices.rate.ratingsOpened, 0);
}

TEST(RatePrompt, RateAndMoreGamesDuringPlayLeaveTheGameWhereItWas) {
    GameHarness game({.rateSupported = true});
    game.startNewGame();
    game.tap("Right_btn");
    // Three seconds on the play clock before any button is tapped; they are the first part of the
    // 00:04 checked at the end.
    game.wait(3000);
    game.tap("rateBtn");
    EXPECT_EQ(game.devices.rate.ratingsOpened, 1) << "at once, whatever the prompt's own conditions";
    game.tap("menubtn");
    game.tap("menubg.rateBtn");
    game.tap("menubg.more_btn");
    // One from the button in the view and one from the menu's. The more-games button goes to the
    // browser instead and leaves this count alone.
    EXPECT_EQ(game.devices.rate.ratingsOpened, 2);
    EXPECT_EQ(game.devices.browser.opened, std::vector<std::string>{kDeveloperPage});
    game.tap("menubg.close_btn");
    // The clock stands while the menu is open, so after closing it one more second makes 3 + 1 =
    // 4. The view is still f1, where the right arrow led.
    game.wait(1000);
    EXPECT_EQ(game.label(), "f1");
    EXPECT_EQ(game.text("timer_txt"), "00:04");
}

TEST(DeviceRatePrompt, OnThisDesktopBuildEveryCallDoesNothing) {
    rt::RecordingBrowser browser;
    // Built without the third argument, so support follows from the build; the next test passes
    // true to get the supported behaviour on a desktop.
    rt::DeviceRatePrompt rate(browser, kRatingsPage);
    EXPECT_FALSE(rt::kPhoneBuild);
    EXPECT_FALSE(rate.supported());
    bool raised = false;
    // A handler is passed so that the test can tell whether the unsupported layer keeps it:
    // launched() must not raise it, and config() stays null even after create.
    rate.create({.appId = "123456"}, {.notDisplayed = [&] { raised = true; }});
    rate.launched();
    rate.goToRatingsNow();
    EXPECT_EQ(rate.config(), nullptr);
    EXPECT_FALSE(raised);
    EXPECT_TRUE(browser.opened.empty());
}

TEST(DeviceRatePrompt, SupportedItOpensTheRatingsPageAndAnswersLaunchesOnceCreated) {
    rt::RecordingBrowser browser;
    rt::DeviceRatePrompt rate(browser, kRatingsPage, true);
    int notDisplayed = 0;
    rate.launched();  // before create: no handlers yet
    // The handler counts its calls, so the launch made before create can be told from the one made
    // after it.
    rate.create({.appId = "123456", .second = 3}, {.notDisplayed = [&] { ++notDisplayed; }});
    ASSERT_NE(rate.config(), nullptr);
    EXPECT_EQ(rate.config()->appId, "123456");
    EXPECT_EQ(rate.config()->second, 3);
    rate.launched();
    // One, although launched() was called twice: the call before create had no handler to answer
    // and is not made up for later.
    EXPECT_EQ(notDisplayed, 1);
    rate.goToRatingsNow();
    rate.goToRatingsNow();
    // Every request opens the page again; nothing remembers that it has been opened before.
    EXPECT_EQ(browser.opened, (std::vector<std::string>{kRatingsPage, kRatingsPage}));

    // Shares the browser with the prompt above, so the count of 2 carries over and a third entry
    // would mean that this address had been opened.
    rt::DeviceRatePrompt broken(browser, "file:///etc/passwd", true);
    broken.goToRatingsNow();
    EXPECT_EQ(browser.opened.size(), 2u) << "the browser refuses anything but http and https";
}

}  // namespace
