// A player that does nothing but what the hint prompt's last level says: it
// asks the step table for the next step, walks to its view and plays the
// step's driver commands, until the end screen. A random player for the same
// harness takes steps the game allows in a seeded random order.
//
//   GameHarness game;
//   game.startNewGame();
//   EXPECT_EQ(followHints(game), std::nullopt);      // or the first thing that went wrong
#pragma once

#include <optional>
#include <random>
#include <string>

#include "game/objects/game_steps.h"
#include "tests/game/game_harness.h"

/// The game's record as the steps read it, in the view shown.
game::StepRecord recordOf(GameHarness& game);

/// Runs one driver command as a player would: a tap on an inventory icon pages the strip to it first.
/// The error of a refused command, or nothing.
std::optional<std::string> playCommand(GameHarness& game, const std::string& command);

/// Closes the inspection panel and every close-up open in the view.
void closeEverything(GameHarness& game);

/// Walks to the step's view and plays it; the first failure, or nothing.
std::optional<std::string> playStep(GameHarness& game, const game::Step& step);

/// Follows the next step the hints name until the end screen; the first failure, or nothing.
std::optional<std::string> followHints(GameHarness& game, int maxSteps = 250);

/// Plays `count` steps chosen at random among those the record allows; the first failure, or nothing.
std::optional<std::string> playRandomSteps(GameHarness& game, std::mt19937& random, int count);
