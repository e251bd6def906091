// The in-game and title menus, the sound rules, the hint prompt and the
// instructions overlay.
#include <optional>

#include <gtest/gtest.h>

#include "game/state/my_var.h"
#include "tests/game/game_harness.h"

using game::MyVar;

namespace {

const std::string kWalkthrough = "https://example.com/office-escape/walkthrough";

TEST(Menus, TheInGameMenuPausesAndGoesHome) {
    GameHarness game;
    game.startNewGame();
    // The clock runs for 2 s first, so the menu is opened in a game already under way.
    game.wait(2000);
    game.tap("menubtn");
    EXPECT_EQ(game.find("menubg")->y(), 0);
    EXPECT_TRUE(game.ads().gametimePause);
    EXPECT_EQ(game.devices.sound.playing, std::vector<std::string>{"bgSound"}) << "the music goes on";
    game.tap("menubg.close_btn");
    EXPECT_EQ(game.find("menubg")->y(), -700);
    EXPECT_FALSE(game.ads().gametimePause);

    // The second opening leaves through the home button instead of the close button. Home does not
    // lift the pause: the flag stays true on the title screen, and continuing with `loadbtn` is
    // what clears it here.
    game.tap("menubtn");
    game.tap("menubg.hm_btn");
    EXPECT_EQ(game.label(), "playpage");
    EXPECT_TRUE(game.ads().gametimePause) << "until play or continue";
    EXPECT_FALSE(game.ads().gametimeStart);
    EXPECT_TRUE(game.devices.sound.playing.empty());
    EXPECT_EQ(game.fields()["gid"], false);
    EXPECT_EQ(game.fields()["tInt"], false);
    game.tap("loadbtn");
    EXPECT_FALSE(game.ads().gametimePause);
}

TEST(Menus, TheTitleMenuAndTheInstructionsOverlayMoveUpAndDown) {
    GameHarness game;
    game.toTitle();
    game.tap("menubtn1");
    EXPECT_EQ(game.find("menubg1")->y(), 0);
    game.tap("menubg1.close_btn");
    EXPECT_EQ(game.find("menubg1")->y(), -700);
    game.tap("menubtn1");
    game.tap("menubg1.hm_btn");
    // Home parks this menu at -750, while its close button parks it at -700, so a check for a
    // closed menu cannot compare with a single y.
    EXPECT_EQ(game.find("menubg1")->y(), -750);

    game.tap("play_btn");
    game.tap("insbtn");
    EXPECT_EQ(game.find("insbg")->y(), 0);
    game.tap("insbg.close_btn");
    EXPECT_EQ(game.find("insbg")->y(), -700);
}

TEST(Sound, SwitchedOffItStaysOffThroughHomeAndContinueButNotForANewGame) {
    // Held in an optional so that the harness can be destroyed before a second one opens the same
    // data directory, as a restart would.
    std::optional<GameHarness> game(std::in_place);
    game->startNewGame();
    game->tap("menubtn");
    EXPECT_EQ(game->clip("menubg.bg_snd")->currentFrame(), 1);
    game->tap("menubg.bg_snd");
    EXPECT_TRUE(game->ads().ef_mut);
    EXPECT_EQ(game->clip("menubg.bg_snd")->currentFrame(), 2);
    EXPECT_TRUE(game->devices.sound.playing.empty());
    // Taking the list also empties it, so the check below sees just what the home tap plays.
    game->devices.sound.takePlayed();
    game->tap("menubg.hm_btn");
    EXPECT_TRUE(game->devices.sound.takePlayed().empty()) << "no effects while sound is off";

    game->tap("loadbtn");
    EXPECT_TRUE(game->ads().ef_mut);
    EXPECT_TRUE(game->devices.sound.playing.empty());
    EXPECT_EQ(game->clip("menubg.bg_snd")->currentFrame(), 2);

    // Back on: the music starts again from its start.
    game->tap("menubtn");
    game->tap("menubg.bg_snd");
    EXPECT_EQ(game->devices.sound.takePlayed(), std::vector<std::string>{"bgSound"});
    EXPECT_EQ(game->clip("menubg.bg_snd")->currentFrame(), 1);

    // Sound is switched off once more before going home; otherwise the new game would start with
    // sound on simply because it was on already.
    game->tap("menubg.bg_snd");
    game->tap("menubg.hm_btn");
    game->tap("play_btn");
    game->tap("next_btn");
    EXPECT_FALSE(game->ads().ef_mut) << "a new game starts with sound on";
    EXPECT_EQ(game->devices.sound.playing, std::vector<std::string>{"bgSound"});

    game->tap("menubtn");
    game->tap("menubg.bg_snd");
    // The path is copied first because it belongs to the harness that `reset` destroys. Sound is
    // off at this moment, so a switch kept in the saved data would show up in the next launch.
    std::filesystem::path dir = game->dataDir;
    game.reset();
    GameHarness next({.dataDir = dir});
    EXPECT_FALSE(next.ads().ef_mut) << "a new launch starts with sound on";
}

TEST(Hint, PromptFirstThenTheWalkthroughDirectlyUntilTheNextLaunch) {
    std::optional<GameHarness> game(std::in_place, GameOptions{.adsSupported = true});
    game->startNewGame();
    EXPECT_FALSE(game->find("watch_vid")->visible());
    game->tap("walk_btn");
    EXPECT_TRUE(game->find("watch_vid")->visible());
    EXPECT_TRUE(MyVar::Hint_clicked);
    EXPECT_TRUE(game->devices.sound.playing.empty());

    // Declining undoes what opening the prompt did: the flag is cleared and the music, silent
    // while the prompt was up, plays again.
    game->tap("watch_vid.vidNo_Btn");
    EXPECT_FALSE(game->find("watch_vid")->visible());
    EXPECT_FALSE(MyVar::Hint_clicked);
    EXPECT_EQ(game->devices.sound.playing, std::vector<std::string>{"bgSound"});

    game->tap("walk_btn");
    game->tap("watch_vid.vid_Btn");  // no video is ready: the prompt stays
    EXPECT_TRUE(game->find("watch_vid")->visible());
    EXPECT_FALSE(MyVar::yes_Clicked);
    // The test delivers the ad's closing event itself, with true for an earned reward. That event,
    // not the tap on `vid_Btn`, closes the prompt and opens the page.
    game->devices.ads.events.rewardedClosed(true);
    EXPECT_FALSE(game->find("watch_vid")->visible());
    EXPECT_FALSE(MyVar::Hint_clicked);
    EXPECT_TRUE(MyVar::screenDismiss);
    EXPECT_EQ(game->devices.browser.opened, std::vector<std::string>{kWalkthrough});

    // The reward has been earned, so the page opens without the prompt. The list of opened pages
    // grows, hence two equal entries.
    game->tap("walk_btn");
    EXPECT_FALSE(game->find("watch_vid")->visible());
    EXPECT_EQ(game->devices.browser.opened, (std::vector<std::string>{kWalkthrough, kWalkthrough}));

    std::filesystem::path dir = game->dataDir;
    game.reset();
    GameHarness next({.dataDir = dir});
    next.startNewGame();
    next.tap("walk_btn");
    EXPECT_TRUE(next.find("watch_vid")->visible()) << "after a restart the prompt comes first again";
    EXPECT_TRUE(next.devices.browser.opened.empty());
}

}  // namespace
