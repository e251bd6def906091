// The hint prompt tells the hint for the game now, one level a tap: where to
// look, what to use, exactly what to do; it starts again at the first level
// each time it opens, and follows the game as it goes on.
#include <gtest/gtest.h>

#include "game/objects/game_steps.h"
#include "tests/game/hint_bot.h"

namespace {

std::string levelsOf(const game::Step& step, int shown) {
    std::string out;
    for (int level = 0; level < shown; ++level)
        out += (level ? "\n" : "") + std::to_string(level + 1) + ". " + std::string(step.hints[level]);
    return out;
}

TEST(HintPrompt, ShowsTheNextStepsHintsOneLevelATap) {
    GameHarness game;
    game.startNewGame();
    const game::Step& next = *game::nextStep(recordOf(game));
    game.tap("walk_btn");
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(game.text("watch_vid.hint_txt"), levelsOf(next, level));
        EXPECT_EQ(game.find("watch_vid.more_btn")->visible(), level < 3);
        EXPECT_TRUE(game.fields()["Hint_clicked"]);  // the clock holds
        if (level < 3) game.tap("watch_vid.more_btn");
    }
    game.tap("watch_vid.vidNo_Btn");
    EXPECT_FALSE(game.find("watch_vid")->visible());

    // A step later the prompt opens on the first level of the step after it.
    ASSERT_EQ(playStep(game, next), std::nullopt);
    const game::Step& after = *game::nextStep(recordOf(game));
    EXPECT_NE(after.id, next.id);
    game.tap("walk_btn");
    EXPECT_EQ(game.text("watch_vid.hint_txt"), levelsOf(after, 1));
}

TEST(HintPrompt, TellsAStepOfTheViewThePlayerStandsIn) {
    GameHarness game;
    game.startNewGame();
    game.tap("Right_btn");
    game.settle();
    ASSERT_EQ(game.label(), "f1");
    const game::Step* next = game::nextStep(recordOf(game));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->place.view, "f1");
    game.tap("walk_btn");
    EXPECT_NE(game.text("watch_vid.hint_txt").find("lobby"), std::string::npos) << game.text("watch_vid.hint_txt");
}

}  // namespace
