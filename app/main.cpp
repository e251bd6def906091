// office-escape: the game in a window, or driven headless line by line.
#include <filesystem>
#include <iostream>

#include "app/data_folder_lock.h"
#include "app/headless.h"
#include "app/options.h"
#include "app/product.h"
#include "app/window.h"
#include "runtime/art_library.h"
#include "runtime/save_store.h"
#include "game/game.h"

namespace {

/// The art bundle to play: --art-dir when given; else the bundle installed beside the executable
/// (OE_INSTALLED_ART, relative to the executable's folder) when it is there; else the folder `art`
/// beside the executable, which a build tree links to the source's art.
std::string artDirectory(const app::Options& options) {
    if (!options.artDir.empty()) return options.artDir;
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "art";
    std::filesystem::path installed = executable.parent_path() / OE_INSTALLED_ART;
    if (std::filesystem::is_directory(installed / "clips", error)) return installed.lexically_normal().string();
    return (executable.parent_path() / "art").string();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<app::Options> options = app::parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "office-escape: " << error << "\n" << app::kUsage << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << app::kUsage << "\n\n" << app::kHelp << "\n";
        return 0;
    }
    if (options->version) {
        std::cout << "office-escape " << OE_VERSION << "\n";
        return 0;
    }
    const std::string dataDir =
        options->dataDir.empty() ? rt::SaveStore::defaultDirectory(app::kProduct.dataFolder) : options->dataDir;
    // Two games on one folder would write over each other's saves.
    std::string problem;
    std::optional<app::DataFolderLock> lock = app::DataFolderLock::take(dataDir, problem);
    if (!lock) {
        std::cerr << "office-escape: " << problem << "\n";
        return 1;
    }
    try {
        rt::ArtLibrary art = rt::ArtLibrary::load(artDirectory(*options));
        rt::SaveStore store(game::kSaveStoreName, dataDir);
        return options->headless ? app::runHeadless(*options, art, store) : app::runWindow(*options, art, store);
    } catch (const rt::ArtError& e) {
        std::cerr << "office-escape: broken art: " << e.what() << "\n";
        return 1;
    }
}
