// Fuzzes the headless driver's command line on the real game: every line gets a reply with "ok"
// and, when it is refused, an "error"; nothing crashes and the clock stays finite. The game runs
// on for the whole fuzzing session, so later inputs meet the states earlier ones left.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/product.h"
#include "game/game.h"
#include "game/objects/game_steps.h"
#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/driver.h"
#include "runtime/recording_platform.h"
#include "runtime/runtime.h"
#include "runtime/save_store.h"

namespace {

struct Session {
    Session()
        : art(rt::ArtLibrary::load(OE_ART_DIR)),
          store(game::kSaveStoreName, folder()),
          context{store} {
        game::registerClips(registry, context);
        runtime = std::make_unique<rt::Runtime>(art, registry, devices.platform(), app::kProduct.stage);
        runtime->start(game::kMainTimeline);
        driver = std::make_unique<rt::Driver>(*runtime);
        driver->setStateFields([this] { return game::stateFields(*runtime); });
        game::addStepsCommand(*driver, *runtime);
    }
    static std::string folder() {
        std::string pattern = "/tmp/oe-fuzz-driver-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }
    rt::ArtLibrary art;
    rt::SaveStore store;
    game::GameContext context;
    rt::ClipRegistry registry;
    rt::RecordingPlatform devices;
    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<rt::Driver> driver;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Session session;
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json reply = session.driver->execute(line);
        if (!reply.contains("ok") || (!reply["ok"].get<bool>() && !reply.contains("error"))) std::abort();
        reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (!std::isfinite(session.runtime->clock().now())) std::abort();
    }
    return 0;
}
