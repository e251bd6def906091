// The room views: where the arrows lead, what each view entry records, and
// the first-entry set-up running once per start or continue.
#include <algorithm>

#include <gtest/gtest.h>

#include "game/state/my_var.h"
#include "game/views/view_controller.h"
#include "tests/game/game_harness.h"

using game::MyVar;

namespace {

// The chain skips f4 and f6. The arrows never lead into them, so the test enters them by frame
// label and checks the way back.
TEST(Navigation, ArrowsWalkTheChainAndTheSideViewsLeadBack) {
    GameHarness game;
    game.startNewGame();
    for (const char* next : {"f1", "f2", "f3", "f5", "f7", "f8"}) {
        game.tap("Right_btn");
        EXPECT_EQ(game.label(), next);
    }
    EXPECT_FALSE(game.find("Right_btn")->visible()) << "no view to the right of the last one";
    // Calling the handler directly bypasses the hidden button, so this shows that the handler
    // itself stays put at the end of the chain.
    game.ads().Right_btnFun();
    EXPECT_EQ(game.label(), "f8");
    for (const char* back : {"f7", "f5", "f3", "f2", "f1", "main"}) {
        game.tap("Left_btn");
        EXPECT_EQ(game.label(), back);
    }

    struct Side {
        const char* view;
        const char* back;
    };
    for (const Side side : {Side{"f4", "f1"}, Side{"f6", "f5"}}) {
        game.ads().gotoAndStop(side.view);  // as the lift door and the key door do
        EXPECT_FALSE(game.find("Right_btn")->visible()) << side.view;
        game.ads().Right_btnFun();
        EXPECT_EQ(game.label(), side.view);
        game.tap("Left_btn");
        EXPECT_EQ(game.label(), side.back);
    }
    // The 17 are 12 taps along the chain, 2 taps back from the side views and 3 direct
    // Right_btnFun calls, which sound although they lead nowhere. The jumps by gotoAndStop add
    // none.
    EXPECT_EQ(game.devices.sound.takePlayed().size(), 1u + 17u) << "the music, then one sound per tap";
}

TEST(Navigation, ViewEntryRecordsTheViewAndSetsTheArrows) {
    GameHarness game;
    game.startNewGame();
    EXPECT_FALSE(game.find("Left_btn")->visible());
    EXPECT_TRUE(game.find("Right_btn")->visible());
    EXPECT_TRUE(game.find("Right_btn")->buttonMode());
    game.ads().Left_btnFun();  // no view to the left of "main"
    EXPECT_EQ(game.label(), "main");

    game.tap("Right_btn");
    EXPECT_EQ(MyVar::pframe, "f1");
    EXPECT_EQ(MyVar::lastFrame, 5);
    // The number is in the store at once, but the device copy is still empty, so a view entry does
    // not write through.
    EXPECT_EQ(game.store->getNumber("lastFrame"), 5);
    EXPECT_FALSE(game.store->readDevice()) << "nothing reaches the device on a view entry";
    for (const char* arrow : {"Left_btn", "Right_btn"}) EXPECT_TRUE(game.find(arrow)->visible()) << arrow;
    for (const char* arrow : {"Up_btn", "Down_btn"}) EXPECT_FALSE(game.find(arrow)->visible()) << arrow;
}

TEST(Navigation, AnArrowShowsOnlyWhereAViewLiesBehindItAlsoAfterACloseUpCloses) {
    struct Case {
        const char* view;
        bool left, right;
    };
    const Case cases[] = {{"main", false, true}, {"f1", true, true}, {"f2", true, true},
                          {"f3", true, true},    {"f4", true, false}, {"f5", true, true},
                          {"f6", true, false},   {"f7", true, true},  {"f8", true, false}};
    GameHarness game;
    game.startNewGame();
    for (const Case& c : cases) {
        // Jumping straight to each view also covers f4 and f6, which the arrows cannot reach.
        game.ads().gotoAndStop(c.view);
        // The view's own controller, as every close-up's closing reaches it.
        std::string container = "dor" + std::to_string(game.frame() - 3) + ".dor";
        // The first pass checks what the view entry set. Its tween_fun and endFun then hide and
        // restore the arrows, and the second pass checks what endFun restored.
        for (const char* moment : {"on entry", "after a close-up closed"}) {
            EXPECT_EQ(game.find("Left_btn")->visible(), c.left) << c.view << " " << moment;
            EXPECT_EQ(game.find("Right_btn")->visible(), c.right) << c.view << " " << moment;
            auto* controller = dynamic_cast<game::ViewController*>(game.find(container));
            // The cast yields null for a wrong container name or type, so the test must stop here
            // before the pointer is used.
            ASSERT_NE(controller, nullptr) << container;
            controller->tween_fun();
            EXPECT_FALSE(game.find("Left_btn")->visible() || game.find("Right_btn")->visible()) << c.view;
            controller->endFun();
        }
    }
}

TEST(Navigation, EnteringTheUpperFloorNeedsTheLiftOperatedAgain) {
    GameHarness game;
    game.startNewGame();
    // Both flags are raised by hand, so it is the entry into f4 that must clear them.
    MyVar::played = true;
    MyVar::lift_operated = true;
    game.ads().gotoAndStop("f4");
    EXPECT_FALSE(MyVar::played);
    EXPECT_FALSE(MyVar::lift_operated);
}

TEST(Navigation, TheFirstEntrySetUpRunsOncePerStartOrContinue) {
    GameHarness game({.adsSupported = true});
    game.startNewGame();
    // Six taps reach f8 and six more return to "main", so every view on the chain is entered
    // again. A set-up that ran on each entry would add music and clock timers.
    for (int i = 0; i < 6; ++i) game.tap("Right_btn");
    for (int i = 0; i < 6; ++i) game.tap("Left_btn");
    EXPECT_EQ(game.devices.sound.playing, std::vector<std::string>{"bgSound"});
    game.wait(3000);
    // One timer counts 3 in 3000 ms, while a second one would bring the count to 6.
    EXPECT_EQ(game.ads().timerunss, 3) << "one play clock timer";

    // Home, then continue in the side room behind the key door.
    game.ads().gotoAndStop("f5");
    game.ads().gotoAndStop("f6");
    game.tap("menubtn");
    game.tap("menubg.hm_btn");
    EXPECT_TRUE(game.devices.sound.playing.empty());
    // Dropping the earlier calls makes the banner count below cover the continue alone.
    game.devices.ads.calls.clear();
    game.tap("loadbtn");
    EXPECT_EQ(game.label(), "f6");
    EXPECT_TRUE(game.ads().once);
    EXPECT_EQ(game.devices.sound.playing, std::vector<std::string>{"bgSound"});
    EXPECT_EQ(std::count(game.devices.ads.calls.begin(), game.devices.ads.calls.end(), "showBanner smart"), 2)
        << "continue and the set-up each ask for the banner";
    game.wait(2000);
    // The 3 seconds from before going home are kept and the 2 new ones added. Restarting at zero
    // would give 2, and a doubled timer 7.
    EXPECT_EQ(game.ads().timerunss, 5);
    EXPECT_EQ(game.text("timer_txt"), "00:05");
}

TEST(Navigation, TheDownArrowOnlyClearsTheSelection) {
    GameHarness game;
    game.startNewGame();
    game.tap("Right_btn");
    // The one selected entry is 7 at index 0, which pairs the icon md7 with the slot nn0.
    game.ads().array = {7};
    rt::MovieClip* icon = game.clip("pannals.content.md7");
    rt::MovieClip* slot = game.clip("pannals.content.nn0");
    // Both clips leave frame 1 by hand, so finding them there again proves that the handler reset
    // them.
    icon->gotoAndStop(2);
    slot->gotoAndStop(2);
    // This discards the music and the arrow tap, leaving just the sound of the call below.
    game.devices.sound.takePlayed();
    game.ads().Down_btnFun();
    EXPECT_EQ(game.label(), "f1");
    EXPECT_EQ(icon->currentFrame(), 1);
    EXPECT_EQ(slot->currentFrame(), 1);
    EXPECT_EQ(game.devices.sound.takePlayed(), std::vector<std::string>{"button"});
}

}  // namespace
