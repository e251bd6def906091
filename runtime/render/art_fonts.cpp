/*
 * Registers a bundle's font files with fontconfig for this process, remembering each directory
 * under a lock so that it is scanned once.
 */
#include "runtime/render/art_fonts.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>

namespace rt {

void addArtFonts(const std::string& artDirectory) {
    static std::mutex lock;
    static std::set<std::string> added;
    std::scoped_lock hold(lock);
    if (!added.insert(artDirectory).second) return;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields an empty range instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(artDirectory + "/fonts", error)) {
        std::string ext = entry.path().extension().string();
        if (ext != ".ttf" && ext != ".otf") continue;
        const std::string file = entry.path().string();
        if (!FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file.c_str())))
            std::fprintf(stderr, "fonts: cannot add \"%s\"; the system's fonts stand in\n", file.c_str());
    }
}

}  // namespace rt
