// office-escape: the game in a window, or driven headless line by line.
#include <iostream>

#include "app/headless.h"
#include "app/options.h"
#include "app/window.h"
#include "runtime/art_library.h"
#include "runtime/save_store.h"
#include "game/game.h"

int main(int argc, char** argv) {
    std::string error;
    std::optional<app::Options> options = app::parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "office-escape: " << error << "\n" << app::kUsage << "\n";
        return 2;
    }
    try {
        rt::ArtLibrary art = rt::ArtLibrary::load(options->artDir.empty() ? OE_ART_DIR : options->artDir);
        rt::SaveStore store(game::kSaveStoreName,
                            options->dataDir.empty() ? rt::SaveStore::defaultDirectory() : options->dataDir);
        return options->headless ? app::runHeadless(*options, art, store) : app::runWindow(*options, art, store);
    } catch (const rt::ArtError& e) {
        std::cerr << "office-escape: broken art: " << e.what() << "\n";
        return 1;
    }
}
