/*
 * Plays the game in a real window. Signal handling comes first, then the window, then the devices
 * and ads that the runtime is built on; control stays in window->run until play ends. The game's
 * quit step and the writing of the window's placement follow, while the runtime and window still
 * exist.
 */
#include "app/window.h"

#include <filesystem>
#include <iostream>

#include "app/product.h"
#include "app/quit_signals.h"
#include "game/game.h"
#include "game/services/settings.h"
#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/house_ads.h"
#include "runtime/linux/linux_browser.h"
#include "runtime/linux/linux_network.h"
#include "runtime/rate_prompt.h"
#include "runtime/recording_platform.h"
#include "runtime/render/renderer.h"
#include "runtime/runtime.h"
#include "runtime/save_store.h"
#include "runtime/sdl/sdl_lifecycle.h"
#include "runtime/sdl/sdl_sound.h"
#include "runtime/sdl/sdl_window.h"
#include "runtime/sdl/window_placement.h"

namespace app {

int runWindow(const Options& options, const rt::ArtLibrary& art, rt::SaveStore& store) {
    // As the first local it is also destroyed last, so the quit signals stay blocked while
    // everything else is torn down.
    QuitOnSignals signals;
    // The window's place is kept beside the saved game.
    const std::string placementFile = (std::filesystem::path(store.path()).parent_path() / "window.json").string();
    std::unique_ptr<rt::SdlWindow> window = rt::SdlWindow::open({.title = "Office Escape",
                                                                 .appId = OE_APP_ID,
                                                                 .icon = art.directory() + "/pictures/app/icon.svg",
                                                                 .placement = rt::readWindowPlacement(placementFile)});
    if (!window) return 1;
    rt::SdlLifecycle lifecycle(options.architecture);
    std::unique_ptr<rt::SoundOutput> sound = rt::SdlSound::open(art.directory() + "/sounds");
    if (!sound) {
        std::cerr << "office-escape: no audio device; playing without sound\n";
        // The runtime is given *sound, so the pointer must not stay null; the recording output
        // takes the place of a device.
        sound = std::make_unique<rt::RecordingSound>();
    }
    rt::LinuxNetwork network;
    rt::LinuxBrowser browser;
    // No mode is passed, so one kept by the headless driver's ads command has no effect here.
    rt::HouseAds ads(kProduct.houseAds);
    rt::DeviceRatePrompt rate(browser, game::readSettings(art.directory() + "/settings.json").ratingsPage);

    game::GameContext context{store};
    rt::ClipRegistry registry;
    game::registerClips(registry, context);
    rt::Runtime runtime(art, registry, {*sound, lifecycle, network, browser, ads, rate});
    ads.attach(runtime);
    // Sized from the opened window, since the width and height in options belong to the headless
    // driver.
    rt::Renderer renderer(art, window->width(), window->height());
    runtime.setPixelOverlapTest([&](const rt::DisplayObject& a, const rt::DisplayObject& b) {
        return renderer.pixelOverlap(a, b);
    });
    runtime.start(game::kMainTimeline);
    runtime.stage().raise(rt::EventType::Invoke);  // the application has been launched
    window->run(runtime, renderer);
    game::beforeQuit(runtime);
    // Asked for after run returns, so the place stored is the one the window had at the end.
    rt::writeWindowPlacement(placementFile, window->placement());
    return 0;
}

}  // namespace app
