#include "game/services/service_clips.h"

#include "game/shell/main_timeline.h"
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
            ads(*this).isConnectionOn();
        });
    }
};

/// `Symbol1copy18_34`: shows the interstitial that waits, then ends the ad break it stands in.
class PendingInterstitial : public rt::MovieClip {
public:
    PendingInterstitial() {
        setFrameScript(1, [this] { ads(*this).showPendingInterstitial(); });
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

/// `Symbol1copy41_35`, the quit message `quit_msg`: OK closes the application, CANCEL hides the message.
class QuitMessage : public rt::MovieClip {
public:
    QuitMessage() {
        setFrameScript(1, [this] {
            stop();
            onClick("okBtn", "quit", [this] { runtime().platform().lifecycle.quit(); });
            onClick("cancelBtn", "hideQuitMessage", [this] { setY(kPanelHiddenY); });
        });
    }

private:
    template <class F> void onClick(const std::string& button, const std::string& key, F act) {
        rt::DisplayObject* b = child(button);
        if (!b) return;
        makeButton(*b);
        b->on(rt::EventType::Click, key, [act](const rt::Event&) { act(); });
    }
};

/// `quit_btn` of the title menu: shows the quit message.
class QuitButton : public rt::MovieClip {
public:
    QuitButton() {
        setFrameScript(1, [this] {
            makeButton(*this);
            on(rt::EventType::Click, "showQuitMessage", [this](const rt::Event&) {
                if (rt::DisplayObject* message = ads(*this).part("quit_msg")) message->setY(kPanelShownY);
            });
        });
    }
};

}  // namespace

void registerServiceClips(rt::ClipRegistry& registry) {
    registry.add<ConnectionCheck>("Symbol6copy4_385");
    registry.add<PendingInterstitial>("Symbol1copy18_34", {.minFrames = 2});
    registry.add<PassThroughPicture>("qwDS");
    registry.add<PassThroughPicture>("Symbol4copy5_491");
    registry.add<QuitMessage>("Symbol1copy41_35", {.children = {"okBtn", "cancelBtn"}});
    registry.add<QuitButton>("ShellQuitButton");
}

}  // namespace game
