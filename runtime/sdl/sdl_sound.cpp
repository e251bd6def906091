/*
 * Plays named sounds through SDL_mixer. open() starts the audio device and loads a folder of files
 * into memory, keyed by file name without extension, and play() looks them up there. When there is
 * no usable device open() returns null, so the caller must be ready to go on without a sound
 * object. The destructor shuts everything down in the reverse order.
 */
#include "runtime/sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace rt {

namespace {

// Repeat counts from here on are treated as endless; the game asks for 2147483647 for its music.
constexpr int kEndlessFrom = 1 << 16;
constexpr int kChannels = 16;

bool dummyDriver() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return !driver || std::string_view(driver) == "dummy" || std::string_view(driver) == "disk";
}

}  // namespace

// SDL_mixer counts repeats after the first playing, with -1 for endless. So 0 or a negative count
// plays once, 2 plays three times, and 65536 or more never ends by itself.
int mixerLoops(int loops) {
    if (loops >= kEndlessFrom) return -1;
    return loops > 0 ? loops : 0;
}

void SdlSound::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<SdlSound> SdlSound::open(const std::string& folder) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "sound: no audio device (%s); playing silently\n", SDL_GetError());
        return nullptr;
    }
    if (dummyDriver()) {
        // Each early return undoes what has been started so far, since no object exists yet whose
        // destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "sound: cannot open the audio device (%s); playing silently\n", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    auto sound = std::make_unique<SdlSound>(OpenedDevice{});
    sound->load(folder);
    return sound;
}

void SdlSound::load(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".ogg" && path.extension() != ".wav") continue;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            std::fprintf(stderr, "sound: cannot load %s: %s\n", path.c_str(), Mix_GetError());
            // One unreadable file costs only its own sound; the rest of the folder still loads.
            continue;
        }
        // Two files with the same stem, such as a.ogg and a.wav, share one entry: the later one
        // read replaces the earlier and frees it, and directory order is unspecified.
        chunks_[path.stem().string()].reset(chunk);
    }
    if (error) std::fprintf(stderr, "sound: cannot read the folder %s: %s\n", folder.c_str(), error.message().c_str());
}

SdlSound::~SdlSound() {
    // Playback stops first, so that no channel is still reading a chunk when it is freed.
    Mix_HaltChannel(-1);
    chunks_.clear();  // chunks go before the device closes
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::play(const std::string& name, int loops) {
    auto found = chunks_.find(name);
    if (found == chunks_.end()) {
        // insert() reports true only for a name not seen before, so a missing sound asked for
        // repeatedly is logged once.
        if (reportedMissing_.insert(name).second) std::fprintf(stderr, "sound: no sound named \"%s\"\n", name.c_str());
        return;
    }
    // With every channel busy the sound is dropped, as a device with few voices would.
    Mix_PlayChannel(-1, found->second.get(), mixerLoops(loops));
}

void SdlSound::stopAll() { Mix_HaltChannel(-1); }

}  // namespace rt
