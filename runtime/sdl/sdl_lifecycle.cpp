/*
 * Answers the game's lifecycle requests through uname() and SDL. The architecture is settled once
 * in the constructor, while quitting only posts an event, so the caller continues until the event
 * loop reads it.
 */
#include "runtime/sdl/sdl_lifecycle.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <array>
#include <cstdio>
#include <string_view>

namespace rt {

namespace {

std::string machineName() {
    utsname name{};
    // On failure the empty name passes through architectureOf() unchanged, so the architecture is
    // reported as empty.
    if (uname(&name) != 0) return {};
    return name.machine;
}

}  // namespace

std::string architectureOf(const std::string& machine) {
    std::string_view m = machine;
    if (m.starts_with("arm") || m.starts_with("aarch")) return "ARM";
    constexpr std::array<std::string_view, 7> intel = {"x86_64", "amd64", "x86", "i386", "i486", "i586", "i686"};
    for (std::string_view name : intel) {
        // Intel names must match in full, unlike the ARM prefixes above.
        if (m == name) return "x86";
    }
    return machine;
}

SdlLifecycle::SdlLifecycle(std::string architecture)
    : architecture_(architecture.empty() ? architectureOf(machineName()) : std::move(architecture)) {}

void SdlLifecycle::keepAwake(bool on) {
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void SdlLifecycle::quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    if (SDL_PushEvent(&event) < 0) std::fprintf(stderr, "lifecycle: cannot post the quit event: %s\n", SDL_GetError());
}

}  // namespace rt
