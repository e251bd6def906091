#include "game/services/service_clips.h"

#include "game/services/service_host.h"
#include "game/services/services.h"
#include "runtime/clip_registry.h"
#include "runtime/runtime.h"

namespace game {

namespace {

/// `Symbol6copy4_385`: checks the connection when it is first shown. It stands in the top bar of
/// the views, so every started or continued game checks once on entering its first view.
class ConnectionCheck : public rt::MovieClip {
public:
    ConnectionCheck() {
        setFrameScript(1, [this] {
            stop();
            serviceHost(*this).services().isConnectionOn();
        });
    }
};

/// `Symbol1copy18_34`: shows the interstitial that waits, then ends the ad break it stands in.
class PendingInterstitial : public rt::MovieClip {
public:
    PendingInterstitial() {
        setFrameScript(1, [this] { serviceHost(*this).services().showPendingInterstitial(); });
        setFrameScript(2, [this] {
            stop();
            if (auto* adBreak = dynamic_cast<rt::MovieClip*>(parent())) adBreak->gotoAndStop("ends");
        });
    }
};

/// `qwDS`, `Symbol4copy5_491`: a picture laid over the scene; taps on it reach what lies below.
class PassThroughPicture : public rt::MovieClip {
public:
    PassThroughPicture() {
        setFrameScript(1, [this] {
            setMouseEnabled(false);
            setMouseChildren(false);
        });
    }
};

}  // namespace

void registerServiceClips(rt::ClipRegistry& registry) {
    registry.add<ConnectionCheck>("Symbol6copy4_385");
    registry.add<PendingInterstitial>("Symbol1copy18_34", {.minFrames = 2});
    registry.add<PassThroughPicture>("qwDS");
    registry.add<PassThroughPicture>("Symbol4copy5_491");
}

}  // namespace game
