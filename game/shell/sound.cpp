// Sound: effects once, the background music looped, one music track at most.
#include <limits>

#include "game/shell/main_timeline.h"
#include "game/state/my_var.h"
#include "runtime/runtime.h"

namespace game {

namespace {

constexpr int kLoopForever = std::numeric_limits<int>::max();

}  // namespace

void Ads::playSound(const std::string& name) {
    if (ef_mut) return;
    subSoundObj = name;
    devices().sound.play(name, 0);
}

void Ads::BgonFun() { devices().sound.play(bgSndObj, kLoopForever); }

void Ads::restartMusic() {
    stopAllSounds();
    devices().sound.play(bgSndObj, kLoopForever);
}

void Ads::soundFun_new() {
    if (gametimeStart && !timedeactive && !MyVar::monVal && !MyVar::Hint_clicked && !ef_mut) restartMusic();
}

void Ads::stopAllSounds() { devices().sound.stopAll(); }

}  // namespace game
