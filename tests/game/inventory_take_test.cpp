// Taking objects into the strip: the chained fly-in under the input lock,
// the scroll back to the first page, counted objects, paging and the
// rebuild of a continued game.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/state/my_var.h"
#include "runtime/text_field.h"
#include "tests/game/inventory_fixture.h"
#include "tests/runtime/test_scene.h"

using game::MyVar;

namespace {

// Samples one take at fixed moments: the waits add up to 450, 950, 1400, 1550 and 1850 ms after
// the call, so a change to one wait shifts every later check.
TEST_F(InventoryTest, TakeFliesInUnderTheInputLockAndTakesTheFirstSlot) {
    // An object already held shows that the new one goes in front of it: {13, 5}, not {5, 13}.
    hold({5});
    rt::DisplayObject* called = game.find("called");
    rt::DisplayObject* drops = game.find("drops");
    game.run("move 300 250");  // where the player touched the object

    // Not followed by settle, so the checks below see the take's first moment: the picture still
    // at the pointer's x of 300 and at scale 0.
    inv().subtakeInv(13);
    EXPECT_TRUE(locked());
    EXPECT_EQ(game.ads().array, (std::vector<int>{13, 5}));
    EXPECT_EQ(game.clip("called")->currentFrame(), 13);
    EXPECT_EQ(called->x(), 300);
    EXPECT_EQ(called->scaleX(), 0);
    EXPECT_EQ(drops->alpha(), 0);
    EXPECT_EQ(icon(13)->y(), 74.2) << "waits above the first slot for the layout";

    game.wait(450);  // the picture is large in the centre, the sparkle bounces on it
    EXPECT_EQ(called->x(), 390);
    EXPECT_EQ(called->y(), 200);
    EXPECT_EQ(called->scaleX(), 1.5);
    EXPECT_EQ(drops->x(), 390);
    EXPECT_GT(drops->alpha(), 0.7);

    // An x between 40 and 390 means the picture has left the centre but not yet arrived; the
    // sparkle is already parked off the stage at -500.
    game.wait(500);  // flying to the first slot, shrinking
    EXPECT_EQ(drops->x(), -500);
    EXPECT_GT(called->x(), 40);
    EXPECT_LT(called->x(), 390);
    EXPECT_LT(called->scaleX(), 1.5);

    game.wait(450);  // landed: the new icon pops on the first slot
    EXPECT_EQ(called->x(), -500);
    EXPECT_EQ(called->scaleX(), 1);
    expectLaidOut();
    EXPECT_LT(icon(13)->scaleX(), 1);
    game.wait(150);
    EXPECT_TRUE(locked()) << "the lock holds until the pop ends, about 1.6 s in";

    game.wait(300);
    EXPECT_FALSE(locked());
    EXPECT_EQ(icon(13)->scaleX(), 1);
    EXPECT_EQ(inv().zm, 0);
}

TEST_F(InventoryTest, TakeScrollsBackToTheFirstPageAndDeselects) {
    // The newest object comes first, so the strip reads 7, 6, 5, 4, 3, 2, 1. With five slots a
    // page, object 2 in slot 5 (counted from 0) is the first icon of the second page.
    hold({1, 2, 3, 4, 5, 6, 7});
    game.tap("pannals.Up_Arr");
    game.settle();
    ASSERT_EQ(content()->y(), -347);
    game.tap(iconPath(2));  // on the second page, slot 5
    ASSERT_TRUE(inv().isSelected(2));

    inv().subtakeInv(8);
    // Read before any time passes: the selection goes with the call itself, while the scroll back
    // needs the wait below.
    EXPECT_EQ(selectedLooks(), 0);
    game.wait(250);
    EXPECT_EQ(content()->y(), 0);
    game.settle();
    EXPECT_EQ(game.ads().array, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
    expectLaidOut();
}

TEST_F(InventoryTest, CountedObjectsTakeOnceThenOnlyCount) {
    inv().takeCountedPiece(game::object::Coins);
    game.settle();
    // Puts 5 in front of the coins. Were the second coin taken as a new object, the coins would
    // move to the front and the array checks below would fail.
    hold({5});
    EXPECT_EQ(MyVar::IconCount, 1);
    EXPECT_EQ(game.text("pannals.content.md33.gtxt"), "1");
    EXPECT_EQ(game.ads().array, (std::vector<int>{5, game::object::Coins}));

    inv().takeCountedPiece(game::object::Coins);  // the second coin only pulses in the centre
    EXPECT_TRUE(locked());
    EXPECT_EQ(game.find("called")->x(), 390);
    game.wait(400);
    EXPECT_GT(game.find("called")->scaleX(), 1.5);
    EXPECT_EQ(game.text("pannals.content.md33.gtxt"), "2") << "counted at the tap; the pulse only shows it";
    game.settle();
    EXPECT_FALSE(locked());
    EXPECT_EQ(MyVar::IconCount, 2);
    EXPECT_EQ(game.text("pannals.content.md33.gtxt"), "2");
    EXPECT_EQ(game.ads().array, (std::vector<int>{5, game::object::Coins})) << "no icon moved";
    expectLaidOut();
    EXPECT_EQ(game.find("called")->x(), -500);

    // Spent down to none, the icon leaves; the next coin is a new object again.
    for (bool* flag : {&MyVar::coin_hitted1, &MyVar::coin_hitted2}) {
        game.tap(iconPath(game::object::Coins));
        // Two coins are held and each pass spends one, so the count goes from 2 to 1 to 0, and
        // only the second pass empties the coins' place in the array.
        ASSERT_TRUE(inv().spendCounted(game::object::Coins, 1, *flag));
    }
    EXPECT_EQ(game.ads().array, (std::vector<int>{5}));
    inv().takeCountedPiece(game::object::Coins);
    EXPECT_EQ(game.ads().array, (std::vector<int>{game::object::Coins, 5}));
    game.settle();
    // A count of 1, not 3, shows that the new coin starts from the spent count.
    EXPECT_EQ(MyVar::IconCount, 1);
    expectLaidOut();
}

TEST_F(InventoryTest, AFurtherCountedPieceCountsAtTheTapSoThatASaveDuringItsPulseHoldsIt) {
    for (int n : {game::object::Coins, game::object::Cards, game::object::Glass}) {
        SCOPED_TRACE(n);
        inv().takeCountedPiece(n);
        game.settle();
        // Points at the live counter, so each later read of *count gives the value of that moment,
        // not a copy from before the second piece.
        const int* count = game::countOf(n);
        std::string text = "pannals.content.md" + std::to_string(n) + ".gtxt";
        inv().takeCountedPiece(n);
        EXPECT_EQ(*count, 2) << "counted with the piece's flag, before the pulse";
        EXPECT_EQ(game.text(text), "2");
        // The lock checked next proves that this moment falls inside the pulse; after its end, the
        // count of 2 would say nothing about a save made during it.
        game.wait(400);
        ASSERT_TRUE(locked()) << "still pulsing";
        EXPECT_EQ(*count, 2);
        game.settle();
        EXPECT_EQ(*count, 2) << "the pulse's end adds nothing";
        EXPECT_EQ(game.text(text), "2");
    }
}

TEST_F(InventoryTest, PulseIsOnlyForCountedObjects) {
    // Object 13 is neither counted nor held here, so the call must leave both the lock and the
    // array untouched.
    inv().subtakeInv1(13);
    EXPECT_FALSE(locked()) << "a pulse of another object would never lift the lock";
    EXPECT_TRUE(game.ads().array.empty());
}

TEST_F(InventoryTest, PagingStopsAtTheLastPageAndAtTheFirstAndDeselects) {
    hold({1, 2});
    struct Press {
        const char* arrow;
        double y;  // the strip's height after the press
    };
    // One page is 347 high, so the fifth lies at 4 * -347 = -1388. The rows run in one game, and
    // each starts where the row before left the strip, so their order matters.
    const Press presses[] = {
        {"pannals.Down_Arr", 0},  // already on the first page
        {"pannals.Up_Arr", -347}, {"pannals.Up_Arr", -694}, {"pannals.Up_Arr", -1041}, {"pannals.Up_Arr", -1388},
        {"pannals.Up_Arr", -1388},  // the fifth page is the last
        {"pannals.Down_Arr", -1041},
    };
    for (const Press& press : presses) {
        // Selects by a call instead of a tap, because object 1 sits on the first page and its icon
        // is not shown on the others.
        inv().pannalscontentclicks(1);
        // Worked out before the tap, while content() still has its old height. The second press at
        // -1388 gives false: no lock is expected and the selection stays.
        bool moves = press.y != content()->y();
        game.tap(press.arrow);
        EXPECT_EQ(locked(), moves) << press.arrow << " to " << press.y;
        game.settle();
        EXPECT_EQ(content()->y(), press.y) << press.arrow;
        EXPECT_EQ(inv().isSelected(1), !moves) << "a press that moves the strip deselects";
    }
}

TEST(InventoryContinue, RebuildsTheSavedOrderAndCountsWithNothingSelected) {
    std::filesystem::path dir = makeTempDir("inventory-saved");
    {
        // The inner block closes this store before the game opens its own on the same directory.
        rt::SaveStore saved(game::kSaveStoreName, dir.string());
        saved.set("lastFrame", 6.0);
        saved.set("array", std::vector<double>{13, 35, 5});
        // This is the counter of object 35, whose icon must show "3" after the rebuild.
        saved.set("IconCount2", 3.0);
        saved.flush();
    }
    GameHarness game({.dataDir = dir});
    game.continueGame();
    ASSERT_EQ(game.label(), "f2");
    EXPECT_EQ(game.ads().array, (std::vector<int>{13, 35, 5}));
    for (int slot = 0; slot < 3; ++slot) {
        rt::MovieClip* held = game.clip("pannals.content.md" + std::to_string(game.ads().array[slot]));
        EXPECT_EQ(held->y(), game.clip("pannals.content.nn" + std::to_string(slot))->y());
        // Frame 1 is the unselected look; a selected icon stands at frame 2.
        EXPECT_EQ(held->currentFrame(), 1);
        EXPECT_TRUE(held->buttonMode());
    }
    EXPECT_EQ(game.text("pannals.content.md35.gtxt"), "3");
    EXPECT_EQ(game.clip("panel")->currentFrame(), 1);
}

TEST(InventoryContinue, HandsOutTheGlassesOfADrinkPouredBeforeTheSave) {
    std::filesystem::path dir = makeTempDir("inventory-poured");
    {
        rt::SaveStore saved(game::kSaveStoreName, dir.string());
        saved.set("lastFrame", 8.0);
        // The save has the drink poured but no glass (45) among the held objects, so continuing
        // has to supply it.
        saved.set("array", std::vector<double>{38});
        saved.set("coffee_hitted", true);
        saved.flush();
    }
    GameHarness game({.dataDir = dir});
    game.continueGame();
    // The count is there as soon as the game continues; the glass is looked for in the strip only
    // after settle, in front of 38 as the newest object.
    EXPECT_EQ(MyVar::glassNum, 1);
    game.settle();
    EXPECT_EQ(game.ads().array, (std::vector<int>{45, 38}));
    EXPECT_EQ(game.clip("pannals.content.md45.b3")->currentFrame(), 2) << "the icon shows the poured coffee itself";
}

}  // namespace
