/*
 * Builds the game on recording devices and plays it from commands on stdin, answering on stdout.
 * runHeadless makes the parts in the order they depend on each other, starts the main timeline,
 * raises Invoke, then registers the commands and hands control to the driver. The command lambdas
 * refer to runHeadless's locals and parameters, so they can be called only while that function
 * runs.
 */
#include "app/headless.h"

#include <filesystem>
#include <iostream>

#include "app/product.h"
#include "game/game.h"
#include "game/objects/game_steps.h"
#include "game/services/settings.h"
#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/driver.h"
#include "runtime/house_ads.h"
#include "runtime/rate_prompt.h"
#include "runtime/recording_platform.h"
#include "runtime/render/renderer.h"
#include "runtime/runtime.h"
#include "runtime/save_store.h"

namespace app {

using nlohmann::json;

namespace {

// The lambda is compiled for each alternative of the variant, so a new alternative must convert to
// json or this stops building.
json storeValue(const rt::StoreValue& v) {
    return std::visit([](const auto& x) { return json(x); }, v);
}

/// The commands that reach the device layers and the save store.
void addDeviceCommands(rt::Driver& driver, rt::Runtime& runtime, rt::RecordingPlatform& devices,
                       rt::HouseAds& ads, const std::string& adsModeFile, rt::Renderer& renderer,
                       rt::SaveStore& store) {
    driver.addCommand("screenshot", [&](const rt::Driver::Args& a) {
        if (a.size() != 1) throw rt::DriverError("usage: screenshot FILE");
        if (!renderer.savePng(runtime.stage(), a[0])) throw rt::DriverError("could not write \"" + a[0] + "\"");
        return json{{"file", a[0]}};
    });
    driver.addCommand("store", [&](const rt::Driver::Args&) {
        auto record = store.readDevice();
        // A missing record answers null, which a reader can tell from a record without entries,
        // answered as {}.
        if (!record) return json{{"device", nullptr}};
        json device = json::object();
        for (const auto& [key, value] : *record) device[key] = storeValue(value);
        return json{{"device", device}};
    });
    driver.addCommand("sounds", [&](const rt::Driver::Args&) {
        return json{{"playing", devices.sound.playing}, {"played", devices.sound.takePlayed()}};
    });
    driver.addCommand("opened", [&](const rt::Driver::Args&) { return json{{"opened", devices.browser.opened}}; });
    driver.addCommand("net", [&](const rt::Driver::Args& a) {
        if (a.size() != 1 || (a[0] != "up" && a[0] != "down")) throw rt::DriverError("usage: net up|down");
        // The list changes before the event is pushed, so whatever handles the event finds the new
        // state. "net down" leaves one entry, eth0 with false, not an empty list.
        devices.network.list = {{"eth0", a[0] == "up"}};
        runtime.input().push({.kind = rt::InputKind::NetworkChange});
        runtime.processInput();
        return json::object();
    });
    driver.addCommand("ads", rt::houseAdsCommand(ads, runtime, adsModeFile));
}

}  // namespace

int runHeadless(const Options& options, const rt::ArtLibrary& art, rt::SaveStore& store) {
    rt::RecordingPlatform devices;
    if (!options.architecture.empty()) devices.lifecycle.architecture = options.architecture;
    game::GameContext context{store};
    rt::ClipRegistry registry;
    game::registerClips(registry, context);
    // The ads mode set by the driver's `ads` command lasts to the next start.
    const std::string adsModeFile = (std::filesystem::path(store.path()).parent_path() / "ads-mode").string();
    rt::HouseAds ads(kProduct.houseAds, rt::readAdsMode(adsModeFile));
    rt::DeviceRatePrompt rate(devices.browser, game::readSettings(art.directory() + "/settings.json").ratingsPage);
    rt::Runtime runtime(art, registry,
                        {devices.sound, devices.lifecycle, devices.network, devices.browser, ads, rate});
    // The runtime takes ads when it is made, so ads can be given the runtime only afterwards; this
    // comes before the timeline starts.
    ads.attach(runtime);
    rt::Renderer renderer(art, options.width, options.height);
    // Refers to renderer, which is declared after runtime and so destroyed before it: no overlap
    // may be asked for during teardown.
    runtime.setPixelOverlapTest([&](const rt::DisplayObject& a, const rt::DisplayObject& b) {
        return renderer.pixelOverlap(a, b);
    });
    runtime.start(game::kMainTimeline);
    runtime.stage().raise(rt::EventType::Invoke);  // the application has been launched

    rt::Driver driver(runtime);
    driver.setStateFields([&] { return game::stateFields(runtime); });
    addDeviceCommands(driver, runtime, devices, ads, adsModeFile, renderer, store);
    game::addStepsCommand(driver, runtime);
    driver.run(std::cin, std::cout);
    // Needs the runtime, so it runs before the locals are destroyed.
    game::beforeQuit(runtime);
    return 0;
}

}  // namespace app
