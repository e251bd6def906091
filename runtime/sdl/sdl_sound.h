// Sound through SDL_mixer. Every .ogg and .wav file of one folder is a sound
// registered under its base name (bgSound.ogg is "bgSound"), decoded when the
// output opens; every play takes a free mixer channel of its own, so music
// and effects sound together until stopAll().
//
//   std::unique_ptr<rt::SoundOutput> sound = rt::SdlSound::open(artDir + "/sounds");
//   if (!sound) sound = std::make_unique<rt::RecordingSound>();   // no audio device
//   sound->play("bgSound", 2147483647);                           // music: loops for good
//   sound->play("button", 0);                                     // once
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "runtime/platform.h"

struct Mix_Chunk;

namespace rt {

/// SDL_mixer's loop count for `loops` repeats: 0 and below play once, very large counts loop for good (-1).
int mixerLoops(int loops);

class SdlSound : public SoundOutput {
    struct OpenedDevice {
        explicit OpenedDevice() = default;
    };

public:
    /// Opens the audio device and loads the folder's sounds; null when there is no real device (or the dummy driver).
    static std::unique_ptr<SdlSound> open(const std::string& folder);
    explicit SdlSound(OpenedDevice) {}
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    /// Plays a loaded sound; an unknown name is reported once on stderr and plays nothing.
    void play(const std::string& name, int loops) override;
    void stopAll() override;

private:
    void load(const std::string& folder);
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> chunks_;
    std::set<std::string> reportedMissing_;
};

}  // namespace rt
