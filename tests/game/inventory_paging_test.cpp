// The strip's paging signs: the page shown, the arrows dimmed when no held
// object lies beyond them and only the page's own icons shown, kept true
// through paging, takes and removals; the inspections of the page shown
// expected; and the strip's controls big enough for a fingertip.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/display_object.h"
#include "tests/game/inventory_fixture.h"

namespace {

constexpr int kLit = 1;
constexpr int kDimmed = 2;

/// Takes objects 1..count, each with its whole take animation (the newest first in the strip).
void holdFirst(GameHarness& game, int count) {
    for (int n = 1; n <= count; ++n) {
        game.ads().inventory().subtakeInv(n);
        game.settle();
    }
}

void press(GameHarness& game, const std::string& arrow) {
    game.tap("pannals." + arrow);
    game.settle();
}

void expectSigns(GameHarness& game, int page, int down, int up, const std::string& where) {
    EXPECT_EQ(game.clip("pannals.pages")->currentFrame(), page) << where;
    EXPECT_EQ(game.clip("pannals.Down_Arr")->currentFrame(), down) << where << ": Down_Arr";
    EXPECT_EQ(game.clip("pannals.Up_Arr")->currentFrame(), up) << where << ": Up_Arr";
    // Only the icons of the page shown can be seen and touched.
    const std::vector<int>& held = game.ads().array;
    for (size_t slot = 0; slot < held.size(); ++slot)
        EXPECT_EQ(game.clip("pannals.content.md" + std::to_string(held[slot]))->visible(),
                  static_cast<int>(slot / 5) == page - 1)
            << where << ": md" << held[slot] << " in slot " << slot;
}

TEST(InventoryPaging, PageMarkAndArrowsFollowThePagesAndWhatLiesBeyond) {
    struct Case {
        int held;
        std::vector<std::string> presses;
        int page, down, up;
    };
    const Case cases[] = {
        {0, {}, 1, kDimmed, kDimmed},
        {5, {}, 1, kDimmed, kDimmed},  // a full first page, nothing beyond
        {6, {}, 1, kDimmed, kLit},
        {6, {"Up_Arr"}, 2, kLit, kDimmed},
        {6, {"Up_Arr", "Up_Arr"}, 3, kLit, kDimmed},  // a dimmed arrow still pages
        {11, {"Up_Arr"}, 2, kLit, kLit},
        {11, {"Up_Arr", "Up_Arr", "Down_Arr"}, 2, kLit, kLit},
        {2, {"Up_Arr", "Up_Arr", "Up_Arr", "Up_Arr", "Up_Arr"}, 5, kLit, kDimmed},  // the last page
        {2, {"Down_Arr"}, 1, kDimmed, kDimmed},
    };
    for (const Case& c : cases) {
        GameHarness game;
        game.startNewGame();
        holdFirst(game, c.held);
        for (const std::string& arrow : c.presses) press(game, arrow);
        expectSigns(game, c.page, c.down, c.up,
                    std::to_string(c.held) + " held, " + std::to_string(c.presses.size()) + " presses");
    }
}

TEST_F(InventoryTest, PagingSignsStayTrueThroughTakesAndRemovals) {
    holdFirst(game, 6);
    expectSigns(game, 1, kDimmed, kLit, "six held");
    press(game, "Up_Arr");
    expectSigns(game, 2, kLit, kDimmed, "the second page");

    inv().subtakeInv(7);  // a take goes back to the first page
    game.wait(250);
    expectSigns(game, 1, kDimmed, kLit, "the take scrolled back");
    game.settle();

    inv().removeObject(7);
    inv().removeObject(6);
    expectSigns(game, 1, kDimmed, kDimmed, "five left: all on the first page");
}

TEST_F(InventoryTest, TheInspectionsThePageShownOpensAreExpected) {
    holdFirst(game, 6);  // the camera (6) opens frame 2, the liquid (1) frame 8, the others none
    EXPECT_EQ(panel()->expectedFrames(), std::vector<int>{2}) << "the first page: 6 to 2";
    press(game, "Up_Arr");
    EXPECT_EQ(panel()->expectedFrames(), std::vector<int>{8}) << "the second page: 1";
}

TEST_F(InventoryTest, StripControlsFitAFingertipInsideTheStrip) {
    holdFirst(game, 6);
    game.clip("panel")->setPosition(0, 0);  // the close button where the open panel shows it
    struct Control {
        std::string path;
        bool slot;  // an icon on a slot of the page shown
    };
    std::vector<Control> strip = {{"pannals.Down_Arr", false}, {"pannals.Up_Arr", false}};
    for (int slot = 0; slot < 5; ++slot) strip.push_back({iconPath(game.ads().array[slot]), true});
    auto box = [&](const std::string& path) { return game.find(path)->stageBounds(); };
    auto gap = [](const rt::Rect& a, const rt::Rect& b) {
        return std::max(std::max(b.x - (a.x + a.width), a.x - (b.x + b.width)),
                        std::max(b.y - (a.y + a.height), a.y - (b.y + b.height)));
    };

    for (const std::string& path : {std::string("panel.btn"), std::string("menubtn")}) {
        EXPECT_GE(box(path).width, 55) << path;
        EXPECT_GE(box(path).height, 55) << path;
    }
    for (size_t i = 0; i < strip.size(); ++i) {
        const rt::Rect own = box(strip[i].path);
        EXPECT_GE(own.width, 55) << strip[i].path;
        EXPECT_GE(own.height, 55) << strip[i].path;
        EXPECT_GE(own.x, 0) << strip[i].path;
        EXPECT_LE(own.x + own.width, 80) << strip[i].path;
        EXPECT_GE(gap(own, box("menubtn")), 8) << strip[i].path << " and the menu button";
        for (size_t j = 0; j < i; ++j) {
            // Five slots and two arrows fill the strip's height: the slots stand 4 px apart, the arrows 8.
            double needed = strip[i].slot && strip[j].slot ? 4 : 8;
            EXPECT_GE(gap(own, box(strip[j].path)), needed) << strip[i].path << " and " << strip[j].path;
        }
    }
}

}  // namespace
