// A new game with helpers for the puzzle boards' tests: open the close-up
// that holds a board (with the flags that let the player reach it), find the
// board there by its clip class, hold objects, and touch by raw stage points.
//
//   TEST_F(PuzzleBoardsTest, Example) {
//       rt::MovieClip* lock = open(kCupsLock);
//       tapChild(*lock, "w2");
//       EXPECT_EQ(lock->currentFrame(), 2);
//   }
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/inventory/inventory.h"
#include "game/state/my_var.h"
#include "runtime/art_library.h"
#include "runtime/movie_clip.h"
#include "tests/game/game_harness.h"

/// Where a board stands: the view, the hotspot path that opens its close-up and the counters recording it open.
struct BoardPlace {
    const char* board;     ///< the board's clip class
    const char* view;
    const char* hotspot;   ///< path of the hotspot clip whose frame 2 is the close-up
    int top;
    int bottom = 0;
    const char* holder = nullptr;  ///< a clip class between the hotspot and the board, if any
    int hotspotFrame = 2;          ///< the close-up frame that shows the board
};

inline const BoardPlace kCupsLock{"Symbol132_692", "f6", "dor7.dor.m5", 5};
inline const BoardPlace kFiveWheelLock{"Symbol48_166", "main", "dor1.dor.m2", 2};
inline const BoardPlace kWheelsLock{"Symbol88_579", "f8", "dor9.dor.m1", 1};
inline const BoardPlace kLiftKeypad{"Symbol34_410", "f1", "dor2.dor.m2", 2, 0, nullptr, 3};
inline const BoardPlace kPipeBoard{"Symbol128_656", "f4", "dor5.dor.m2.dor.m5", 2, 5};
inline const BoardPlace kTileBoard{"Symbol71copy2_471", "f3", "dor4.dor.m2", 2};
inline const BoardPlace kLineBoard{"dfdss_391", "f1", "dor2.dor.m1", 1, 0, "Symbol55_390"};

class PuzzleBoardsTest : public ::testing::Test {
public:
    PuzzleBoardsTest() {
        game::MyVar::resetAll();
        game.startNewGame();
    }
    ~PuzzleBoardsTest() override { game::MyVar::resetAll(); }

    /// The first clip of class `cls` at or below `from`, or null.
    static rt::MovieClip* findClass(rt::DisplayObject& from, const std::string& cls) {
        if (from.className() == cls) return dynamic_cast<rt::MovieClip*>(&from);
        for (const auto& c : from.children())
            if (rt::MovieClip* found = findClass(*c, cls)) return found;
        return nullptr;
    }

    /// Shows the view with the board's close-up recorded open, as a continued game does, and returns the board.
    rt::MovieClip* open(const BoardPlace& p) {
        game.ads().gotoAndStop(std::string(p.view) == "main" ? "f1" : "main");
        game::MyVar::TopCount = p.top;
        game::MyVar::BotCount = p.bottom;
        game.ads().gotoAndStop(p.view);
        game.wait(100);
        rt::MovieClip* hotspot = game.clip(p.hotspot);
        if (!hotspot) return nullptr;
        if (p.hotspotFrame != 2) hotspot->gotoAndStop(p.hotspotFrame);
        rt::MovieClip* holder = p.holder ? findClass(*hotspot, p.holder) : hotspot;
        EXPECT_NE(holder, nullptr) << p.holder;
        rt::MovieClip* board = holder ? findClass(*holder, p.board) : nullptr;
        EXPECT_NE(board, nullptr) << p.board << " is not placed in " << p.hotspot;
        return board;
    }
    /// Saves, clears every flag and launches the game again on the same store, continued: what it shows
    /// comes from the save store alone.
    GameHarness& saveAndContinue() {
        game.ads().saveFun();
        game::MyVar::resetAll();
        continued = std::make_unique<GameHarness>(GameOptions{.dataDir = game.dataDir});
        continued->continueGame();
        return *continued;
    }
    /// Closes whatever close-up is open by leaving the view and coming back without a recorded close-up.
    void leave() {
        game.ads().gotoAndStop("f2");
        game::MyVar::TopCount = game::MyVar::BotCount = 0;
    }

    std::string pathOf(const rt::DisplayObject& o) { return game.driver->pathOf(&o); }
    void tapChild(const rt::MovieClip& board, const std::string& name) { game.tap(pathOf(board) + "." + name); }
    void tapTimes(const rt::MovieClip& board, const std::string& name, int times) {
        for (int i = 0; i < times; ++i) tapChild(board, name);
    }
    /// A raw touch at the middle of `board.name`, in stage pixels.
    rt::Point centreOf(const rt::MovieClip& board, const std::string& name) {
        rt::DisplayObject* o = board.child(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->stageBounds().centre() : rt::Point{};
    }
    void press(rt::Point p) { game.run("press " + std::to_string(p.x) + " " + std::to_string(p.y)); }
    void move(rt::Point p) { game.run("move " + std::to_string(p.x) + " " + std::to_string(p.y)); }
    void release(rt::Point p) { game.run("release " + std::to_string(p.x) + " " + std::to_string(p.y)); }
    /// One frame of the stage.
    void frame() { game.wait(1000.0 / 30 + 0.5); }

    game::Inventory& inv() { return game.ads().inventory(); }
    /// Takes each object in turn with the full take animation.
    void hold(std::initializer_list<int> objects) {
        for (int n : objects) {
            inv().subtakeInv(n);
            game.settle();
        }
    }
    void select(int n) { game.tap("pannals.content.md" + std::to_string(n)); }
    bool held(int n) {
        const auto& a = game.ads().array;
        return std::find(a.begin(), a.end(), n) != a.end();
    }
    bool inputOn() { return game.ads().mouseEnabled(); }

    GameHarness game;
    std::unique_ptr<GameHarness> continued;  ///< the launch after saveAndContinue()
};
