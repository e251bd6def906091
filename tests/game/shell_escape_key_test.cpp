// Esc on the desktop: it taps the close control of the topmost thing open (a
// menu, the hint prompt, the instructions, the inspection panel, a nested
// close-up before the close-up holding it), or the menu button in a room with
// nothing open, and so does exactly what that tap does. Where a tap would do
// nothing (input locked, nothing open on the title screen) and on a phone,
// where the back key belongs to the system, it changes nothing.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/main_timeline.h"
#include "game/state/my_var.h"
#include "tests/game/game_harness.h"

using game::MyVar;

namespace {

void escape(GameHarness& game) {
    game.run("key back");
    game.settle();
}

double y(GameHarness& game, const std::string& selector) { return game.find(selector)->y(); }

TEST(EscapeKey, ClosesTheTopmostThingOpenOrOpensTheMenu) {
    struct Case {
        std::string name;
        std::function<void(GameHarness&)> open;   ///< from the first room, with nothing open
        std::function<bool(GameHarness&)> closed;  ///< true once Esc has done what the close control does
        std::string view = "main";                 ///< where the game stays
    };
    const std::vector<Case> cases = {
        {"the menu button in a room",
         [](GameHarness&) {},
         [](GameHarness& g) { return y(g, "menubg") == game::kPanelShownY && g.ads().gametimePause; }},
        {"the in-game menu",
         [](GameHarness& g) { g.tap("menubtn"); },
         [](GameHarness& g) { return y(g, "menubg") == game::kPanelHiddenY && !g.ads().gametimePause; }},
        {"the hint prompt",
         [](GameHarness& g) { g.tap("walk_btn"); },
         [](GameHarness& g) { return !g.find("watch_vid")->visible() && !MyVar::Hint_clicked; }},
        {"a close-up",
         [](GameHarness& g) {
             g.tap("dor1.dor.m1");
             g.settle();
         },
         [](GameHarness& g) { return MyVar::TopCount == 0 && g.find("Right_btn")->visible(); }},
        {"a nested close-up, before the one holding it",
         [](GameHarness& g) {
             g.ads().gotoAndStop("f4");
             g.tap("dor5.dor.m1");
             g.settle();
             g.tap("dor5.dor.m1.dor.m3");
             g.settle();
         },
         [](GameHarness&) { return MyVar::BotCount == 0 && MyVar::TopCount == 1; },
         "f4"},
        {"the inspection panel",
         [](GameHarness& g) {
             g.ads().inventory().subtakeInv(6);
             g.settle();
             g.tap("pannals.content.md6");
             g.settle();
         },
         [](GameHarness& g) { return g.clip("panel")->currentFrame() == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        game.startNewGame();
        c.open(game);
        ASSERT_FALSE(c.closed(game)) << "already as Esc would leave it";
        escape(game);
        EXPECT_TRUE(c.closed(game));
        EXPECT_EQ(game.label(), c.view);
    }
}

TEST(EscapeKey, ClosesTheTitleScreensPanels) {
    GameHarness game;
    game.toTitle();
    escape(game);
    EXPECT_EQ(game.label(), "playpage") << "nothing open: nothing to do";
    EXPECT_NE(y(game, "menubg1"), game::kPanelShownY);

    game.tap("menubtn1");
    ASSERT_EQ(y(game, "menubg1"), game::kPanelShownY);
    escape(game);
    EXPECT_EQ(y(game, "menubg1"), game::kPanelHiddenY);

    game.tap("play_btn");
    game.tap("insbtn.mc");
    ASSERT_EQ(y(game, "insbg"), game::kPanelShownY);
    escape(game);
    EXPECT_EQ(y(game, "insbg"), game::kPanelHiddenY);
    EXPECT_EQ(game.label(), "instrcutionpage");
}

TEST(EscapeKey, DoesNothingWhileInputIsLockedOrOnAPhone) {
    {
        GameHarness game;
        game.startNewGame();
        game.ads().DisabledFunc();
        escape(game);
        EXPECT_NE(y(game, "menubg"), game::kPanelShownY) << "input locked";
    }
    GameHarness phone({.architecture = "ARM"});
    phone.startNewGame();
    escape(phone);
    EXPECT_NE(y(phone, "menubg"), game::kPanelShownY) << "the back key is the phone's";
}

}  // namespace
