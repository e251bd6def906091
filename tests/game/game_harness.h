// The whole game on the real art, headless, for the game's tests: a save
// store in a folder of its own, recording devices, and a driver that acts by
// instance name. Time moves only when a test says so.
//
//   GameHarness game;                       // a fresh launch, on the intro
//   game.startNewGame();                    // intro, play, next: in view "main"
//   game.tap("Right_btn");
//   EXPECT_EQ(game.label(), "f1");
//   game.wait(1000);                        // one second: 30 frames and the timers
//
//   GameHarness again({.dataDir = game.dataDir});   // the next launch on the same store
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/game.h"
#include "game/shell/main_timeline.h"
#include "runtime/clip_registry.h"
#include "runtime/driver.h"
#include "runtime/recording_platform.h"
#include "runtime/runtime.h"
#include "runtime/save_store.h"

struct GameOptions {
    std::string architecture = "x86";  ///< "ARM" plays as on a phone
    std::filesystem::path dataDir;     ///< where the save store lives; empty: a fresh folder
    bool adsSupported = false;         ///< whether the recording ad layer reports ads as supported
    bool rateSupported = false;        ///< the same for the rate prompt
};

class GameHarness {
public:
    explicit GameHarness(GameOptions options = {});

    /// Runs one driver command; a reply that is not ok fails the test.
    nlohmann::json run(const std::string& command);
    void tap(const std::string& selector);
    void wait(double ms);
    /// Runs frames until input is on and nothing is moving (at most 30 s).
    void settle();

    /// From the intro to the title screen.
    void toTitle();
    /// From a fresh launch (or the title screen) through play and next into view "main".
    void startNewGame();
    /// From a fresh launch (or the title screen) through continue into the saved view.
    void continueGame();
    void deactivate() { run("app deactivate"); }
    void activate() { run("app activate"); }
    /// The one network interface goes up or down, and the system tells the game.
    void setNetwork(bool up);

    game::Ads& ads();
    std::string label();
    int frame();
    /// The object at a driver selector, or null.
    rt::DisplayObject* find(const std::string& selector);
    /// The clip at a driver selector; fails the test and returns null when there is none.
    rt::MovieClip* clip(const std::string& selector);
    std::string text(const std::string& selector);
    /// What the driver's `state` reports under "fields".
    nlohmann::json fields();

    std::filesystem::path dataDir;
    std::unique_ptr<rt::SaveStore> store;
    game::GameContext context;
    rt::ClipRegistry registry;
    rt::RecordingPlatform devices;
    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<rt::Driver> driver;
};
