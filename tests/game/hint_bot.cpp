/*
 * Plays the game by sending text commands to the harness driver, either along the step table to
 * the end screen or by random allowed steps. Both players close what is open, read a new record
 * from the game and pick a step from it; playStep then joins the route to the step's view with the
 * step's own commands and runs them in order. Failures travel up as optional strings, and an empty
 * optional means success.
 */
#include "tests/game/hint_bot.h"

#include <algorithm>

namespace {

bool touchable(GameHarness& game, const std::string& selector) {
    nlohmann::json r = game.driver->execute("query " + selector);
    return r.value("ok", false) && r.value("touchable", false);
}

/// Taps `selector` and lets the game settle when it is touchable; whether it was.
bool tapIfThere(GameHarness& game, const std::string& selector) {
    if (!touchable(game, selector)) return false;
    game.driver->execute("tap " + selector);
    game.driver->execute("settle");
    return true;
}

constexpr const char* kIcon = "tap pannals.content.md";
/// The strip has fewer pages than this.
constexpr int kMaxPages = 12;

}  // namespace

game::StepRecord recordOf(GameHarness& game) {
    game::StepRecord record = game::StepRecord::fromFields(game.fields());
    record.view = game.label();
    return record;
}

std::optional<std::string> playCommand(GameHarness& game, const std::string& command) {
    if (command.starts_with(kIcon)) {
        // Drops the four characters of "tap ", so "tap pannals.content.md5" leaves the selector
        // "pannals.content.md5" to query.
        std::string icon = command.substr(4);
        for (int k = 0; k < kMaxPages && !touchable(game, icon); ++k) tapIfThere(game, "pannals.Up_Arr");
        // The icon may lie on either side of the page shown, and the first pass can have gone to
        // the far end, so this one may press twice as often. If neither finds the icon, the
        // command is still sent and the driver's reply decides.
        for (int k = 0; k < 2 * kMaxPages && !touchable(game, icon); ++k) tapIfThere(game, "pannals.Down_Arr");
    }
    nlohmann::json reply = game.driver->execute(command);
    if (!reply.value("ok", false)) return "\"" + command + "\": " + reply.value("error", std::string("refused"));
    return std::nullopt;
}

void closeEverything(GameHarness& game) {
    tapIfThere(game, "panel.btn");
    std::string view = game.label();
    // Lets "main" and two-character labels such as "f1" through; "finalpages" also starts with f
    // but is longer, so no close-up is tried there.
    if (view != "main" && (view.size() != 2 || view[0] != 'f')) return;
    std::string container = game::viewContainer(view);
    for (int k = 1; k <= 9; ++k) tapIfThere(game, container + ".dor.m" + std::to_string(k) + ".dd_btn");
    tapIfThere(game, container + ".Down_btn");
}

std::optional<std::string> playStep(GameHarness& game, const game::Step& step) {
    closeEverything(game);
    game::StepRecord record = recordOf(game);
    std::vector<std::string> commands;
    if (!step.place.view.empty()) {
        auto route = game::routeBetween(record.view, step.place.view, record);
        if (!route) return "no way from " + record.view + " to " + std::string(step.place.view);
        commands = *route;
    }
    for (const std::string& c : game::actionOf(step)) commands.push_back(c);
    for (const std::string& c : commands)
        if (auto e = playCommand(game, c)) return std::string(step.id) + ": " + *e;
    return std::nullopt;
}

std::optional<std::string> followHints(GameHarness& game, int maxSteps) {
    for (int n = 0; n < maxSteps; ++n) {
        // Looked for only before a step, so maxSteps must exceed the steps needed by at least one.
        if (game.label() == "finalpages") return std::nullopt;
        closeEverything(game);
        game::StepRecord record = recordOf(game);
        const game::Step* next = game::nextStep(record);
        if (!next) {
            game::StepReport report = game::checkSteps(record);
            std::string why = report.problems.empty() ? "nothing left" : report.problems.front();
            return "no next step in " + record.view + ": " + why;
        }
        if (auto e = playStep(game, *next)) return e;
        // Without this check, a step that was accepted but changed nothing could be named again
        // until maxSteps ran out.
        if (next->kind == game::StepKind::Action && !game::stepDone(*next, recordOf(game)))
            return std::string(next->id) + " was played but its flags are not set";
    }
    return "not finished after " + std::to_string(maxSteps) + " steps";
}

std::optional<std::string> playRandomSteps(GameHarness& game, std::mt19937& random, int count) {
    for (int n = 0; n < count; ++n) {
        closeEverything(game);
        game::StepReport report = game::checkSteps(recordOf(game));
        if (!report.consistent) return "the record is not whole: " + report.problems.front();
        std::vector<const game::Step*> choices;
        for (std::string_view id : report.possible) {
            const game::Step* s = game::stepNamed(id);
            if (s->kind == game::StepKind::Action && s->id != "exit.open") choices.push_back(s);
        }
        if (choices.empty()) return std::nullopt;
        // The bounds are inclusive: three choices draw 0 to 2. With none, size() - 1 would wrap
        // around, so the empty case returns first.
        const game::Step& step = *choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(random)];
        if (auto e = playStep(game, step)) return e;
        if (!game::stepDone(step, recordOf(game))) return std::string(step.id) + " was played but its flags are not set";
    }
    return std::nullopt;
}
