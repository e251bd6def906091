/*
 * Builds a complete headless game on recording devices and drives it through text commands, so
 * that tests act as a player would. Taps and settling go through the driver by way of run, which
 * turns a refused command into a test failure, while plain waiting advances the runtime directly.
 * The constructor wires store, clips, runtime and driver in that order, since each needs what
 * comes before it.
 */
#include "tests/game/game_harness.h"

#include <gtest/gtest.h>

#include "app/product.h"
#include "game/objects/game_steps.h"
#include "runtime/art_library.h"
#include "runtime/text_field.h"
#include "tests/runtime/test_scene.h"

namespace {

/// The real art, loaded once for all tests.
const rt::ArtLibrary& realArt() {
    // Loaded on the first call and kept until the process ends, so every harness shares one
    // read-only library.
    static const rt::ArtLibrary art = rt::ArtLibrary::load(OE_ART_DIR);
    return art;
}

/// The intro holds 4 s, then plays its 250 frames at 30 a second.
constexpr double kIntroMs = 4000 + 250 * 1000.0 / 30 + 100;

std::filesystem::path dataDirFor(const GameOptions& options) {
    return options.dataDir.empty() ? makeTempDir("game") : options.dataDir;
}

}  // namespace

// Members are initialised in the order the header declares them: the folder is chosen first, the
// store opens in it, and the context is then bound to that store.
GameHarness::GameHarness(GameOptions options)
    : dataDir(dataDirFor(options)),
      store(std::make_unique<rt::SaveStore>(game::kSaveStoreName, dataDir.string())),
      context{*store} {
    // The device answers are set before the main timeline starts, so code that asks for them on
    // its first frame already sees the options.
    devices.lifecycle.architecture = options.architecture;
    devices.ads.isSupported = options.adsSupported;
    devices.rate.isSupported = options.rateSupported;
    game::registerClips(registry, context);
    runtime = std::make_unique<rt::Runtime>(realArt(), registry, devices.platform(), app::kProduct.stage);
    runtime->start(game::kMainTimeline);
    driver = std::make_unique<rt::Driver>(*runtime);
    driver->setStateFields([this] { return game::stateFields(*runtime); });
    game::addStepsCommand(*driver, *runtime);
}

nlohmann::json GameHarness::run(const std::string& command) {
    nlohmann::json reply = driver->execute(command);
    if (!reply.value("ok", false)) ADD_FAILURE() << command << ": " << reply.value("error", std::string("failed"));
    return reply;
}

void GameHarness::tap(const std::string& selector) { run("tap " + selector); }

void GameHarness::wait(double ms) { runtime->advance(ms); }

void GameHarness::settle() { run("settle"); }

void GameHarness::toTitle() {
    // The wait is 4000 + 8333 + 100, about 12433 ms, and is skipped when the game has already left
    // frame 1.
    if (frame() == 1) wait(kIntroMs);
    ASSERT_EQ(label(), "playpage");
}

void GameHarness::startNewGame() {
    toTitle();
    tap("play_btn");
    tap("next_btn");
    ASSERT_EQ(label(), "main");
}

void GameHarness::continueGame() {
    toTitle();
    tap("loadbtn");
}

void GameHarness::setNetwork(bool up) {
    // The list changes before the event is delivered, so a handler that looks up the interfaces
    // finds the new state.
    devices.network.list = {{"eth0", up}};
    runtime->input().push({.kind = rt::InputKind::NetworkChange});
    runtime->processInput();
}

game::Ads& GameHarness::ads() { return game::ads(*runtime->stage().mainTimeline()); }

std::string GameHarness::label() { return ads().currentLabel(); }

int GameHarness::frame() { return ads().currentFrame(); }

rt::DisplayObject* GameHarness::find(const std::string& selector) { return driver->select(selector); }

rt::MovieClip* GameHarness::clip(const std::string& selector) {
    // The cast gives null both for a missing object and for one that is not a clip, so either
    // fails the test.
    auto* c = dynamic_cast<rt::MovieClip*>(find(selector));
    if (!c) ADD_FAILURE() << "no clip at \"" << selector << "\"";
    return c;
}

std::string GameHarness::text(const std::string& selector) {
    auto* t = dynamic_cast<rt::TextField*>(find(selector));
    if (!t) ADD_FAILURE() << "no text field at \"" << selector << "\"";
    return t ? t->text() : "";
}

nlohmann::json GameHarness::fields() { return run("state")["fields"]; }
