// The table of the game's steps against the game itself and the check that
// reads it: the recorded whole-game walk takes only steps of the table, each
// when its needs hold, and leaves a whole record wherever it settles; records
// that a save at the wrong instant or a damaged store would leave are named
// for the key that disagrees.
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "game/objects/game_steps.h"
#include "game/state/my_var.h"
#include "tests/game/hint_bot.h"

using game::Step;
using game::StepRecord;

namespace {

/// Whether a step could be taken in `record`: its flags, its view's way in and the objects it uses.
bool allowedIn(const Step& step, const StepRecord& record) {
    game::StepReport report = game::checkSteps(record);
    for (std::string_view id : report.possible)
        if (id == step.id) return true;
    return false;
}

/// The steps that give `flag`.
std::vector<const Step*> giversOf(std::string_view flag) {
    std::vector<const Step*> out;
    for (const Step& s : game::gameSteps())
        if (std::find(s.gives.begin(), s.gives.end(), flag) != s.gives.end()) out.push_back(&s);
    return out;
}

TEST(GameSteps, EveryProgressFlagOfTheRecordIsGivenByAStep) {
    for (const game::StateField& f : game::MyVar::fields()) {
        if (!std::holds_alternative<game::FieldSlot<bool>>(f.slot) || !f.saved() || f.name == "HitClip") continue;
        EXPECT_FALSE(giversOf(f.name).empty()) << f.name;
    }
    std::set<std::string_view> ids;
    for (const Step& s : game::gameSteps()) {
        EXPECT_TRUE(ids.insert(s.id).second) << "two steps named " << s.id;
        if (s.kind == game::StepKind::Action) {
            EXPECT_FALSE(game::actionOf(s).empty()) << s.id;
            for (const std::string_view& h : s.hints) EXPECT_FALSE(h.empty()) << s.id;
        }
    }
}

/// Plays the recorded walk in this process; after every command, `look(before, after, command)`.
template <class Look> void playWalk(Look look) {
    std::ifstream in(std::string(OE_FIXTURES_DIR) + "/walks/whole_game.txt");
    ASSERT_TRUE(in);
    auto game = std::make_unique<GameHarness>();
    StepRecord before = recordOf(*game);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        if (line == "#restart") {
            auto dir = game->dataDir;
            game.reset();
            game = std::make_unique<GameHarness>(GameOptions{.dataDir = dir});
            continue;
        }
        // The harness's ad layer shows no ads, so there is none to close.
        if (line.empty() || line.starts_with("#") || line == "quit" || line.starts_with("ads ")) continue;
        nlohmann::json reply = game->driver->execute(line);
        ASSERT_TRUE(reply.value("ok", false)) << "line " << n << ": " << line << ": " << reply.dump();
        StepRecord after = recordOf(*game);
        look(before, after, "line " + std::to_string(n) + " \"" + line + "\"");
        if (game->label() == "main" || game->label().starts_with("f")) before = after;
    }
}

TEST(GameSteps, EveryStepOfTheRecordedWalkIsARowWhoseNeedsHoldWhenItHappens) {
    std::set<std::string_view> taken;
    playWalk([&](const StepRecord& before, const StepRecord& after, const std::string& where) {
        for (const auto& [flag, set] : after.flags) {
            if (!set || before.flag(flag) || flag == "lift_operated" || flag == "played") continue;
            std::vector<const Step*> givers = giversOf(flag);
            ASSERT_FALSE(givers.empty()) << where << ": " << flag << " is no step's";
            bool held = false;
            for (const Step* s : givers) {
                // What the player does was allowed just before (or had begun: a clue shows as its animation
                // ends); what the game does follows from the state after.
                bool begun = std::any_of(s->gives.begin(), s->gives.end(), [&](auto f) { return before.flag(f); });
                bool follows = std::all_of(s->needs.begin(), s->needs.end(), [&](auto f) { return after.flag(f); }) &&
                               (s->needsAny.empty() ||
                                std::any_of(s->needsAny.begin(), s->needsAny.end(), [&](auto f) { return after.flag(f); }));
                bool ok = s->kind == game::StepKind::Action ? allowedIn(*s, before) || begun : follows;
                if (ok) {
                    held = true;
                    taken.insert(s->id);
                }
            }
            EXPECT_TRUE(held) << where << ": " << flag << " was set, but no step giving it was allowed";
        }
    });
    std::set<std::string_view> actions;
    for (const Step& s : game::gameSteps())
        if (s.kind == game::StepKind::Action) actions.insert(s.id);
    // The walk pours its first drink before the glasses are handed out, and the others after.
    for (std::string_view alternative : {"juice1.pour.first", "coffee.pour.first", "tea.pour.first", "juice2.pour"})
        actions.erase(alternative);
    for (std::string_view id : actions) EXPECT_TRUE(taken.contains(id)) << id << " never happens in the walk";
}

TEST(GameSteps, TheRecordOfTheWalkIsWholeWhereverTheGameSettles) {
    playWalk([&](const StepRecord&, const StepRecord& after, const std::string& where) {
        if (where.find("\"settle") == std::string::npos) return;
        game::StepReport report = game::checkSteps(after);
        EXPECT_TRUE(report.consistent) << where << ": " << (report.problems.empty() ? "" : report.problems.front());
    });
}

/// The record after the steps named, played on paper: their flags set, their objects taken and spent.
StepRecord after(const std::vector<std::string_view>& ids) {
    StepRecord r;
    for (std::string_view id : ids) {
        const Step* s = game::stepNamed(id);
        EXPECT_NE(s, nullptr) << id;
        if (!s) continue;
        for (std::string_view f : s->gives) r.flags[std::string(f)] = true;
        for (int n : s->takes) {
            if (n >= 33 && n <= 35) ++r.counts[n];
            if (std::find(r.array.begin(), r.array.end(), n) == r.array.end()) r.array.insert(r.array.begin(), n);
        }
        for (int n : s->spends) {
            bool counted = n >= 33 && n <= 35;
            if (counted) --r.counts[n];
            if (!counted || r.counts[n] == 0) std::erase(r.array, n);
        }
    }
    return r;
}

/// The steps that open the server room's door, and those that mend the lift.
const std::vector<std::string_view> kSideDoor = {"money.move", "key.take", "door.unlock"};
const std::vector<std::string_view> kPrinted = {"paper.take", "printer.paper", "printer.run"};
const std::vector<std::string_view> kLiftMended = {
    "lines.clue", "lineboard.solve", "screw.take", "board.take", "bag.open", "pendrive.take", "screw1.out",
    "screw2.out", "screw3.out", "screw4.out", "screws.out", "board.fit", "pendrive.fit", "chips.open", "chips.solve"};

/// The steps of every list, one list after the other.
std::vector<std::string_view> then(std::initializer_list<std::vector<std::string_view>> lists) {
    std::vector<std::string_view> all;
    for (const auto& l : lists) all.insert(all.end(), l.begin(), l.end());
    return all;
}

/// The record after the steps named, with the server room and the upper floor open.
StepRecord upstairs(const std::vector<std::string_view>& ids) {
    return after(then({kSideDoor, kPrinted, kLiftMended, ids}));
}

/// The first problem named, or "".
std::string firstProblem(const StepRecord& r) {
    game::StepReport report = game::checkSteps(r);
    return report.problems.empty() ? "" : report.problems.front();
}

TEST(GameSteps, ARecordThatIsNotWholeIsNamedByTheKeyThatDisagrees) {
    StepRecord coinShort = upstairs({"microwave.open", "fridge.open", "ice.take", "ice.thaw", "microwave.run",
                                     "scissors.take", "coin1.free"});
    coinShort.flags["coin_taken1"] = true;  // the flag at the tap, the count not yet
    StepRecord glassShort = upstairs({"glass1.take"});
    glassShort.flags["glass_taken2"] = true;
    StepRecord screwsOut = after(then({kSideDoor, kPrinted, {"lines.clue", "lineboard.solve", "screw.take", "screw1.out",
                                                             "screw2.out", "screw3.out", "screw4.out"}}));
    StepRecord behindShutDoor = after({"battery.take"});
    StepRecord keyKept = after({"money.move", "key.take", "door.unlock"});
    keyKept.array.push_back(13);
    StepRecord halfClue = after({"printer.paper"});
    halfClue.flags["printer_clicked"] = true;
    struct Case {
        const char* what;
        StepRecord record;
        const char* named;  ///< a word of the first problem
    };
    const std::vector<Case> cases = {
        {"a piece taken whose count did not rise", coinShort, "IconCount "},
        {"a glass taken in its pulse", glassShort, "IconCount2"},
        {"four screws out and the board not done", screwsOut, "all_screw_hitted"},
        {"an object taken behind a door still shut", behindShutDoor, "battery_taken"},
        {"an object held after it was used", keyKept, "object 13"},
        {"a clue's touch without its clue", halfClue, "system_seen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(game::checkSteps(c.record).consistent);
        EXPECT_NE(firstProblem(c.record).find(c.named), std::string::npos) << firstProblem(c.record);
        EXPECT_EQ(game::nextStep(c.record), nullptr);
    }
}

TEST(GameSteps, AWholeRecordAllowsWhatItsFlagsAndObjectsAllow) {
    StepRecord fresh;
    fresh.view = "main";
    game::StepReport report = game::checkSteps(fresh);
    EXPECT_TRUE(report.consistent);
    auto possible = [](const StepRecord& r, std::string_view id) { return allowedIn(*game::stepNamed(id), r); };
    EXPECT_TRUE(possible(fresh, "lines.clue"));
    EXPECT_TRUE(possible(fresh, "bag.open"));
    EXPECT_FALSE(possible(fresh, "fivelock.open"));   // its codes are not seen yet
    EXPECT_FALSE(possible(fresh, "battery.take"));    // the server room's door is shut
    EXPECT_FALSE(possible(fresh, "printer.paper"));   // no paper held
    EXPECT_EQ(game::nextStep(fresh)->id, "lines.clue");  // in the reception, where the player stands

    StepRecord oneCoin = upstairs({"microwave.open", "fridge.open", "ice.take", "ice.thaw", "microwave.run",
                                   "scissors.take", "coin1.free", "coin1.take"});
    EXPECT_TRUE(game::checkSteps(oneCoin).consistent) << firstProblem(oneCoin);
    EXPECT_TRUE(possible(oneCoin, "card1.buy"));
    EXPECT_FALSE(possible(oneCoin, "card2.buy"));  // the dispenser's second slot waits for the first card
    // The first drink poured selects the drink; once the glasses are handed out, they are selected first.
    const std::vector<std::string_view> juices = {
        "microwave.open", "fridge.open", "ice.take", "ice.thaw", "microwave.run", "scissors.take", "coin1.free",
        "coin1.take", "card1.buy", "card1.take", "glass1.take", "glass2.take", "glass3.take", "glass4.take",
        "juice.glasses", "juice.card", "juice1.take", "juice2.take"};
    StepRecord drinks = upstairs(juices);
    EXPECT_TRUE(game::checkSteps(drinks).consistent) << firstProblem(drinks);
    EXPECT_TRUE(possible(drinks, "juice1.pour.first"));
    EXPECT_FALSE(possible(drinks, "juice1.pour"));
    StepRecord poured = upstairs(then({juices, {"juice1.pour.first", "glasses.handout"}}));
    EXPECT_TRUE(game::checkSteps(poured).consistent) << firstProblem(poured);
    EXPECT_FALSE(possible(poured, "juice2.pour.first"));
    EXPECT_TRUE(possible(poured, "juice2.pour"));
}

TEST(GameSteps, TheDriverReportsTheStepsOfTheGameNow) {
    GameHarness game;
    game.startNewGame();
    nlohmann::json reply = game.run("steps");
    EXPECT_EQ(reply["consistent"], true);
    EXPECT_EQ(reply["problems"], nlohmann::json::array());
    EXPECT_EQ(reply["next"], "lines.clue");
    EXPECT_NE(std::find(reply["possible"].begin(), reply["possible"].end(), "money.move"), reply["possible"].end());
    EXPECT_EQ(reply["done"], nlohmann::json::array());
    EXPECT_FALSE(game.driver->execute("steps now")["ok"]);
    nlohmann::json row = game.run("step key.take");
    EXPECT_EQ(row["needs"], nlohmann::json::array({"money_clicked"}));
    EXPECT_EQ(row["takes"], nlohmann::json::array({13}));
    EXPECT_EQ(row["action"].front(), "tap dor1.dor.m2");
    nlohmann::json unknown = game.driver->execute("step key.eat");
    EXPECT_FALSE(unknown["ok"]);
    EXPECT_NE(unknown.value("error", "").find("key.eat"), std::string::npos);
}

}  // namespace
