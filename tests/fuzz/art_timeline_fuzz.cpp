// Fuzzes the art timeline loader: any text gives a clip or an ArtError naming what is wrong, and
// a clip that loads and validates can be created and played for a second without a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/product.h"
#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/recording_platform.h"
#include "runtime/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    rt::ArtLibrary art(OE_ART_DIR);
    try {
        art.addClipJson(text, "fuzzed.json");
        art.validate();
    } catch (const rt::ArtError&) {
        return 0;
    }
    rt::ClipRegistry registry;
    rt::RecordingPlatform devices;
    rt::Runtime runtime(art, registry, devices.platform(), app::kProduct.stage);
    for (const auto& [symbol, def] : art.clips()) {
        try {
            runtime.start(symbol);
        } catch (const rt::ArtError&) {
            continue;
        }
        runtime.advance(1000);
    }
    return 0;
}
