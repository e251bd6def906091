// The hints are always right: a player that only follows the last level of the
// hint prompt finishes the game from the title, from a save at the start of
// every strand, and from saves of games played in a random order the game
// allows. Each start is a test of its own, so that they run side by side.
#include <fstream>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "tests/game/hint_bot.h"

namespace {

using nlohmann::json;

/// The strands of the game as the random player's start saves use them.
const json& strands() {
    static const json table = [] {
        std::ifstream in(std::string(OE_FIXTURES_DIR) + "/../monkey/strands.json");
        return json::parse(in)["strands"];
    }();
    return table;
}

void doneWith(const std::string& name, std::vector<std::string>& order) {
    if (std::find(order.begin(), order.end(), name) != order.end()) return;
    for (const auto& need : strands()[name]["needs"]) doneWith(need.get<std::string>(), order);
    order.push_back(name);
}

/// Writes the save of a game in the view "main" with the strands `names` and what they need done.
void writeStartSave(rt::SaveStore& store, const std::vector<std::string>& names) {
    std::vector<std::string> order;
    for (const std::string& n : names) doneWith(n, order);
    std::vector<std::pair<int, int>> held;  // object, pieces; in the order taken
    for (const std::string& name : order) {
        const json& strand = strands()[name];
        for (const auto& flag : strand["flags"]) store.set(flag.get<std::string>(), true);
        for (const auto& n : strand["uses"])
            std::erase_if(held, [&](const auto& h) { return h.first == n.get<int>(); });
        for (const auto& g : strand["gives"]) {
            auto h = std::find_if(held.begin(), held.end(), [&](const auto& p) { return p.first == g[0].get<int>(); });
            if (h == held.end()) held.emplace_back(g[0].get<int>(), g[1].get<int>());
            else h->second += g[1].get<int>();
        }
        if (strand.contains("glassNum")) store.set("glassNum", strand["glassNum"].get<double>());
    }
    std::vector<double> array;
    for (auto it = held.rbegin(); it != held.rend(); ++it) array.push_back(it->first);
    store.set("array", array);
    for (const auto& [counted, key] : {std::pair{33, "IconCount"}, {34, "IconCount1"}, {35, "IconCount2"}}) {
        double pieces = 0;
        for (const auto& [n, count] : held)
            if (n == counted) pieces = count;
        store.set(key, pieces);
    }
    for (auto [key, value] : {std::pair{"lastFrame", 4.0}, {"timerunss", 0.0}, {"score", 0.0}, {"timeCnt", 480.0}})
        store.set(key, value);
    store.set("pframe", std::string("main"));
    store.set("gameStatus", false);
    ASSERT_TRUE(store.flush());
}

TEST(HintBot, FinishesTheGameFromTheTitle) {
    GameHarness game;
    game.startNewGame();
    EXPECT_EQ(followHints(game), std::nullopt);
    EXPECT_EQ(game.label(), "finalpages");
}

class HintBotFromAStrand : public testing::TestWithParam<std::string> {};

TEST_P(HintBotFromAStrand, FinishesTheGameFromASaveAtTheStrandsStart) {
    // Strands 12 and 13 open the side views, where strands 1, 4 and 5 take objects: a record with those taken
    // and the side views shut could not have been played.
    std::vector<std::string> needs = {"12", "13"};
    for (const auto& n : strands()[GetParam()]["needs"]) needs.push_back(n.get<std::string>());
    GameHarness first;
    writeStartSave(*first.store, needs);
    GameHarness game({.dataDir = first.dataDir});
    game.continueGame();
    game.settle();
    ASSERT_EQ(game.label(), "main");
    EXPECT_TRUE(game::checkSteps(recordOf(game)).consistent);
    EXPECT_EQ(followHints(game), std::nullopt);
    EXPECT_EQ(game.label(), "finalpages");
}

/// Every strand that needs others: the others start a new game.
std::vector<std::string> strandsWithNeeds() {
    std::vector<std::string> names;
    for (const auto& [name, strand] : strands().items())
        if (!strand["needs"].empty()) names.push_back(name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Strands, HintBotFromAStrand, testing::ValuesIn(strandsWithNeeds()),
                         [](const auto& info) { return "strand" + info.param; });

class HintBotFromARandomGame : public testing::TestWithParam<int> {};

TEST_P(HintBotFromARandomGame, FinishesTheGameFromTheSaveOfARandomPlayer) {
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    GameHarness player;
    player.startNewGame();
    int steps = std::uniform_int_distribution<int>(5, 100)(random);
    ASSERT_EQ(playRandomSteps(player, random, steps), std::nullopt) << "seed " << GetParam();
    // Home saves the game; the next launch continues it.
    player.tap("menubtn");
    player.tap("menubg.hm_btn");
    player.settle();
    GameHarness game({.dataDir = player.dataDir});
    game.continueGame();
    game.settle();
    game::StepReport report = game::checkSteps(recordOf(game));
    EXPECT_TRUE(report.consistent) << (report.problems.empty() ? "" : report.problems.front());
    EXPECT_EQ(followHints(game), std::nullopt) << "seed " << GetParam() << " after " << steps << " random steps";
    EXPECT_EQ(game.label(), "finalpages");
}

INSTANTIATE_TEST_SUITE_P(Seeds, HintBotFromARandomGame, testing::Range(1, 21));

}  // namespace
