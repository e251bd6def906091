// Using objects: selection by touch, the inspection panel's opening rule,
// using up and removing objects, spending counted pieces, the glasses
// hand-out, the input lock and the end of the game.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/state/my_var.h"
#include "tests/game/inventory_fixture.h"

using game::Inventory;
using game::MyVar;

namespace {

// A selection shows in several places at once: the icon, the marker of the slot it lies in, the
// text in ans and the "called" clip, whose frame is the object's number. Newest objects come
// first, so 5 lies in slot 1 and 13 in slot 2, counting from 0, and the marker checks use those
// slot numbers.
TEST_F(InventoryTest, TouchSelectsOneIconAndItsSlotUntilDeselected) {
    hold({13, 5, 9});  // array 9, 5, 13
    game.tap(iconPath(5));
    EXPECT_TRUE(inv().isSelected(5));
    EXPECT_EQ(marker(1)->currentFrame(), 2);
    // Two looks are one icon plus one slot marker; more would mean that an earlier selection was
    // left lit.
    EXPECT_EQ(selectedLooks(), 2);
    EXPECT_EQ(inv().ans, "5");
    EXPECT_EQ(game.clip("called")->currentFrame(), 5);
    EXPECT_EQ(game.find("called")->findValues<game::ObjectId>()->id, 5);

    game.tap(iconPath(5));
    EXPECT_TRUE(inv().isSelected(5)) << "touching the selected icon keeps it selected";

    game.tap(iconPath(13));
    EXPECT_FALSE(inv().isSelected(5));
    EXPECT_TRUE(inv().isSelected(13));
    EXPECT_EQ(marker(2)->currentFrame(), 2);
    EXPECT_EQ(selectedLooks(), 2);

    game.tap("Right_btn");
    EXPECT_EQ(selectedLooks(), 0) << "the arrows deselect";
}

// The steps share one inventory and run in order, so each starts from the panel frame the step
// before left. An open panel stays with its object: while the camera holds frame 2, water (21)
// gets selected but the frame stays 2; after a close the same object opens frame 3.
TEST_F(InventoryTest, InspectionPanelOpensOnlyWhenClosedOrOnItsOwnObject) {
    hold({6, 11, 21, 39, 40, 45});
    struct Step {
        const char* what;
        int select;       // object selected, or 0 to close the panel
        int panelFrame;   // the panel's frame afterwards
    };
    const Step steps[] = {
        {"camera opens its frame", 6, 2},
        {"flash only selects while the camera is open", 11, 2},
        {"camera again keeps its frame", 6, 2},
        {"water only selects while the camera is open", 21, 2},
        {"close", 0, 1},
        {"a plain object opens nothing", 11, 1},
        {"water", 21, 3},
        {"a drink does not switch the open panel", 39, 3},
        {"close", 0, 1},
        {"a drink opens the glasses before any pouring", 40, 5},
        {"the glasses keep their frame", 45, 5},
    };
    for (const Step& step : steps) {
        if (step.select) inv().pannalscontentclicks(step.select);
        else inv().btncloserfuns();
        EXPECT_EQ(panel()->currentFrame(), step.panelFrame) << step.what;
        // Closed means both frame 1 and parked at x 1000; the open frames lie at x 0.
        EXPECT_EQ(panel()->x(), step.panelFrame == 1 ? 1000 : 0) << step.what;
        if (step.select) EXPECT_TRUE(inv().isSelected(step.select)) << step.what;
        else EXPECT_EQ(selectedLooks(), 0) << step.what;
    }
    inv().btncloserfuns();
    // Closing from the glasses frame hands out the glasses, and so takes the input lock, once a
    // drink is poured; here juice_hitted1 is still unset.
    EXPECT_FALSE(locked()) << "no glasses handed out before a drink is poured";

    // From here a drink is selected without opening anything, and object 45 is what leads to frame
    // 5.
    MyVar::juice_hitted1 = true;
    inv().pannalscontentclicks(39);
    EXPECT_EQ(panel()->currentFrame(), 1) << "after the first pouring the drinks no longer open it";
    inv().pannalscontentclicks(45);
    EXPECT_EQ(panel()->currentFrame(), 5);
}

// No step has been done on these objects, so each close-up must rest on frame 1. The panel is
// closed at the end of every round because an open one would not switch to the next object.
TEST_F(InventoryTest, EachInspectedObjectShowsItsOwnCloseUpOnTheCard) {
    struct Case {
        int object;
        int panelFrame;
        const char* closeUp;
    };
    const Case cases[] = {
        {6, 2, "Symbol141_204"},  {21, 3, "Symbol142_207"}, {27, 4, "Symbol144_213"}, {45, 5, "Symbol145_216"},
        {15, 6, "Symbol150_230"}, {17, 7, "Symbol152_238"}, {1, 8, "Symbol181_244"},  {10, 9, "Symbol152_247"},
    };
    hold({6, 21, 27, 45, 15, 17, 1, 10});
    // In stage coordinates this covers x 92 to 788 and y 50 to 426.
    const rt::Rect card{92, 50, 696, 376};  // the panel's card, clear of the strip and the banner
    for (const Case& c : cases) {
        inv().pannalscontentclicks(c.object);
        game.settle();
        ASSERT_EQ(panel()->currentFrame(), c.panelFrame) << "object " << c.object;
        rt::MovieClip* shown = game.clip("panel.closeup");
        ASSERT_NE(shown, nullptr) << "object " << c.object;
        EXPECT_EQ(shown->className(), c.closeUp) << "object " << c.object;
        EXPECT_EQ(shown->currentFrame(), 1) << c.closeUp << ": nothing done yet";
        rt::Rect drawn = shown->stageBounds();
        EXPECT_TRUE(drawn.x >= card.x && drawn.y >= card.y && drawn.x + drawn.width <= card.x + card.width &&
                    drawn.y + drawn.height <= card.y + card.height)
            << c.closeUp << " spills off the card: " << drawn.x << ", " << drawn.y << ", " << drawn.width << " x "
            << drawn.height;
        game.tap("panel.btn");
        ASSERT_EQ(panel()->currentFrame(), 1);
    }
}

// The hand-out hangs on closing the panel, not on the pouring itself. The flag is set and the
// selected drink used up first; then the close button starts the take of object 45. The strip is
// checked after settle(), when the take has run its course and only 45 is left.
TEST_F(InventoryTest, ClosingTheGlassesHandsThemOutOnceAfterThePouring) {
    hold({39});
    game.tap(iconPath(39));
    ASSERT_EQ(panel()->currentFrame(), 5);
    MyVar::juice_hitted1 = true;  // as the first glass's pouring target does
    inv().coomonremo();
    game.tap("panel.btn");
    EXPECT_EQ(MyVar::glassNum, 1);
    EXPECT_TRUE(locked()) << "the glasses come with the full take";
    EXPECT_EQ(panel()->currentFrame(), 1);
    game.settle();
    EXPECT_EQ(game.ads().array, (std::vector<int>{45}));
    expectLaidOut();
    // b1 already shows the poured juice, while b3 stays on frame 1 until coffee_hitted is set and
    // the panel has been closed again.
    EXPECT_EQ(game.clip("pannals.content.md45.b1")->currentFrame(), 2);
    EXPECT_EQ(game.clip("pannals.content.md45.b3")->currentFrame(), 1);

    game.tap(iconPath(45));
    ASSERT_EQ(panel()->currentFrame(), 5);
    MyVar::coffee_hitted = true;
    // The glasses are already held at this second close, so their strip picture is brought up to
    // date but no take starts and input stays free.
    game.tap("panel.btn");
    EXPECT_FALSE(locked()) << "nothing more is handed out";
    EXPECT_EQ(game.ads().array, (std::vector<int>{45}));
    EXPECT_EQ(game.clip("pannals.content.md45.b3")->currentFrame(), 2);
}

// Object 3 leaves slot 1, so 2 and 1 each move one slot forward, and the used icon is parked at
// (1500, 1000).
TEST_F(InventoryTest, UsingTheSelectedObjectClosesTheGap) {
    hold({1, 2, 3, 4});  // array 4, 3, 2, 1
    game.tap(iconPath(3));
    inv().coomonremo();
    EXPECT_EQ(game.ads().array, (std::vector<int>{4, 2, 1}));
    EXPECT_EQ(icon(3)->x(), 1500);
    EXPECT_EQ(icon(3)->y(), 1000);
    expectLaidOut();
    EXPECT_EQ(selectedLooks(), 0);

    // With no selection the call must leave the array as it is, not take the object that moved
    // into the gap.
    inv().coomonremo();  // nothing is selected now
    EXPECT_EQ(game.ads().array, (std::vector<int>{4, 2, 1}));
}

// removeObject goes by number, not by selection. Object 45 is selected while 1 is removed, yet the
// selection must be cleared as well. Layout is checked after every removal, so a failure names the
// object that caused it. Object 7 is not on the list and must be the one left.
TEST_F(InventoryTest, FixedRemovalsTakeTheirOwnObjectWhereverItIs) {
    const int removals[] = {1, 6, 10, 15, 17, 21, 27, 3, 33, 34, 35, 45};
    hold({1, 6, 10, 15, 17, 21, 27, 3, 33, 34, 35, 45, 7});
    game.tap(iconPath(45));
    for (int object : removals) {
        inv().removeObject(object);
        EXPECT_EQ(std::count(game.ads().array.begin(), game.ads().array.end(), object), 0) << object;
        EXPECT_EQ(icon(object)->x(), 1500) << object;
        EXPECT_EQ(selectedLooks(), 0);
        expectLaidOut();
    }
    EXPECT_EQ(game.ads().array, (std::vector<int>{7}));
}

// Spending needs the object selected, the target's flag unset and enough pieces held. Success
// subtracts the pieces, sets the flag and deselects: 3 glasses less 2 leave 1. A refusal changes
// nothing: 1 glass where 2 are needed stays 1 and stays selected.
TEST_F(InventoryTest, SpendingCountedPiecesNeedsEnoughOfThemSelected) {
    struct Case {
        const char* what;
        int object;
        int held;
        int needed;
        bool selected;
        bool flagSet;
        bool acts;
        int left;
    };
    const Case cases[] = {
        {"one of two coins", game::object::Coins, 2, 1, true, false, true, 1},
        {"the last coin", game::object::Coins, 1, 1, true, false, true, 0},
        {"the last card", game::object::Cards, 1, 1, true, false, true, 0},
        {"two of three glasses", game::object::Glass, 3, 2, true, false, true, 1},
        {"two glasses, one held", game::object::Glass, 1, 2, true, false, false, 1},
        {"a coin not selected", game::object::Coins, 2, 1, false, false, false, 2},
        {"a target already served", game::object::Coins, 2, 1, true, true, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own game, so no strip or selection carries over from the case before.
        GameHarness fresh;
        fresh.startNewGame();
        Inventory& inv = fresh.ads().inventory();
        // One piece is taken the normal way to bring the icon into the strip; the count is then
        // overwritten with the case's number before the touch.
        inv.takeCountedPiece(c.object);
        fresh.settle();
        *game::countOf(c.object) = c.held;
        inv.same_obj_funs();
        if (c.selected) fresh.tap("pannals.content.md" + std::to_string(c.object));
        bool flag = c.flagSet;

        EXPECT_EQ(inv.spendCounted(c.object, c.needed, flag), c.acts);
        // The flag goes in by reference: success sets it, a refusal leaves it alone, and one that
        // was already set stays set.
        EXPECT_EQ(flag, c.acts || c.flagSet);
        EXPECT_EQ(*game::countOf(c.object), c.left);
        bool stillHeld = std::count(fresh.ads().array.begin(), fresh.ads().array.end(), c.object) == 1;
        // The icon leaves the array when the count reaches zero, as when 1 coin of 1 is spent;
        // with pieces left it stays and shows the new number.
        EXPECT_EQ(stillHeld, c.left > 0);
        if (c.acts && stillHeld) {
            EXPECT_EQ(fresh.text("pannals.content.md" + std::to_string(c.object) + ".gtxt"), std::to_string(c.left));
        }
        EXPECT_EQ(inv.isSelected(c.object), c.selected && !c.acts) << "spending deselects; a refusal keeps it";
    }
}

// The touches cover two icons, the strip's arrow, the scene arrow and the menu button, and the
// checks below look at what each would have changed.
TEST_F(InventoryTest, NothingRespondsWhileTheInputLockIsOn) {
    hold({5, 6});
    game.ads().DisabledFunc();
    for (const char* where : {"pannals.content.md5", "pannals.content.md6", "pannals.Up_Arr", "Right_btn", "menubtn"})
        game.tap(where);
    EXPECT_EQ(selectedLooks(), 0);
    EXPECT_EQ(panel()->currentFrame(), 1);
    EXPECT_EQ(content()->y(), 0);
    EXPECT_EQ(game.label(), "main");
    EXPECT_FALSE(game.ads().gametimePause) << "the menu stays closed";

    game.ads().EnabledFunc();
    // The same touch on 6 works once the lock is off, which shows that the lock had stopped it and
    // not a wrong path.
    game.tap(iconPath(6));
    EXPECT_EQ(panel()->currentFrame(), 2);
}

// The icon can still be found after allremovedfuns(), but it is no longer a button, so a touch
// selects nothing; the scene arrow leaves the view on "main" too.
TEST_F(InventoryTest, AfterTheEndOfTheGameNoIconCanBeSelected) {
    hold({5});
    game.ads().allremovedfuns();
    game.tap(iconPath(5));
    EXPECT_FALSE(inv().isSelected(5));
    EXPECT_FALSE(icon(5)->buttonMode());
    game.tap("Right_btn");
    EXPECT_EQ(game.label(), "main");
}

}  // namespace
