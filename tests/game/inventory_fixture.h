// A new game in view "main" with a few helpers for the inventory's tests:
// taking objects the way the game does, and reading the strip by name.
//
//   TEST_F(InventoryTest, Example) {
//       hold({13, 5});                 // two takes, each run to its end
//       game.tap("pannals.content.md5");
//       EXPECT_TRUE(inv().isSelected(5));
//   }
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/inventory/inventory.h"
#include "tests/game/game_harness.h"

class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override { game.startNewGame(); }

    game::Inventory& inv() { return game.ads().inventory(); }
    /// Takes each object in turn with the full take animation, as a take target does.
    void hold(std::initializer_list<int> objects) {
        for (int n : objects) {
            inv().subtakeInv(n);
            game.settle();
        }
    }
    rt::MovieClip* icon(int n) { return game.clip("pannals.content.md" + std::to_string(n)); }
    rt::MovieClip* marker(int slot) { return game.clip("pannals.content.nn" + std::to_string(slot)); }
    rt::MovieClip* content() { return game.clip("pannals.content"); }
    rt::MovieClip* panel() { return game.clip("panel"); }
    std::string iconPath(int n) { return "pannals.content.md" + std::to_string(n); }
    bool locked() { return !game.ads().mouseEnabled() && !game.ads().mouseChildren(); }
    /// The icons held, each on its slot marker in the order of `array`.
    void expectLaidOut() {
        const std::vector<int>& held = game.ads().array;
        for (size_t slot = 0; slot < held.size(); ++slot) {
            EXPECT_EQ(icon(held[slot])->x(), marker(static_cast<int>(slot))->x()) << "md" << held[slot];
            EXPECT_EQ(icon(held[slot])->y(), marker(static_cast<int>(slot))->y()) << "md" << held[slot];
        }
    }
    /// Icons and slot markers at frame 2.
    int selectedLooks() {
        int shown = 0;
        for (int n = 1; n <= game::object::kCount; ++n) shown += icon(n)->currentFrame() == 2;
        for (int slot = 0; slot < 25; ++slot) shown += marker(slot)->currentFrame() == 2;
        return shown;
    }

    GameHarness game;
};
