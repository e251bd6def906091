#include "game/shell/shell_clips.h"

#include "game/services/service_clips.h"
#include "game/shell/main_timeline.h"
#include "game/state/my_var.h"
#include "runtime/clip_registry.h"
#include "runtime/runtime.h"

namespace game {

namespace {

/// The intro (`Symbol1copy15_27`): holds 4 s on its first frame, then plays through to the title screen.
class Intro : public rt::MovieClip {
public:
    static constexpr int kShowAdFrame = 245;
    static constexpr int kLastFrame = 250;
    static constexpr double kHoldMs = 4000;

    Intro() {
        setFrameScript(1, [this] {
            stop();
            Ads& root = ads(*this);
            root.services().preloadRewardedVideoAd();
            root.services().preloadInterstitialAd();
            runtime().clock().after(kHoldMs, weak(), [this] { gotoAndPlay(2); });
        });
        setFrameScript(kShowAdFrame, [this] { ads(*this).services().showPendingInterstitial(); });
        setFrameScript(kLastFrame, [this] {
            stop();
            ads(*this).gotoAndStop("playpage");
        });
    }
};

/// The ad break clip `nMc` (`Symbol70copy3_28`): idle, at "adv" while a break runs, then "ends".
class AdBreak : public rt::MovieClip {
public:
    AdBreak() {
        setFrameScript(1, [this] {
            coverWhileShown();
            stop();
        });
        setFrameScript(2, [this] { coverWhileShown(); });
        setFrameScript(3, [this] {
            coverWhileShown();
            stop();
            ads(*this).services().showSmartBanner();
        });
        setFrameScript(4, [this] { coverWhileShown(); });
        setFrameScript(5, [this] {
            coverWhileShown();
            stop();
        });
    }

private:
    /// The ad break never handles a touch; while it shows its cover, though, it keeps the touches from
    /// the game below, as every overlay does, and otherwise lets them through.
    void coverWhileShown() {
        setMouseChildren(false);
        setMouseEnabled(numChildren() > 0);
    }
};

/// The ad break's countdown `ins` (`Symbol69copy3_29`); its last frame ends the break.
class AdBreakCountdown : public rt::MovieClip {
public:
    static constexpr int kLastFrame = 122;

    AdBreakCountdown() {
        setFrameScript(kLastFrame, [this] {
            Ads& root = ads(*this);
            root.services().showInterstitialAd();
            root.restartCountdown();
            if (auto* adBreak = dynamic_cast<rt::MovieClip*>(parent())) adBreak->gotoAndStop("ends");
        });
    }
};

/// The in-game menu panel `menubg` (`Symbol199copy2_373`): its sound toggle `bg_snd`.
class MenuPanel : public rt::MovieClip {
public:
    MenuPanel() {
        setFrameScript(1, [this] {
            // Runs after the view's entry script, so `once` is already set for a running game.
            Ads& root = ads(*this);
            if (auto* toggle = childAs<rt::MovieClip>("bg_snd")) {
                toggle->gotoAndStop(!root.once || root.ef_mut ? 2 : 1);
                makeButton(*toggle);
                toggle->on(rt::EventType::Click, "bg_fun", [this](const rt::Event&) { bg_fun(); });
            }
        });
    }

    void bg_fun() {
        Ads& root = ads(*this);
        auto* toggle = childAs<rt::MovieClip>("bg_snd");
        if (!root.ef_mut) {
            root.ef_mut = true;
            root.stopAllSounds();
            if (toggle) toggle->gotoAndStop(2);
        } else if (root.once) {
            root.ef_mut = false;
            if (toggle) toggle->gotoAndStop(1);
            root.BgonFun();
        }
    }
};

/// A clip that gives itself the button look and runs `onClick` on a click.
class SelfButton : public rt::MovieClip {
protected:
    template <class F> void armSelf(const std::string& key, F onClick) {
        setFrameScript(1, [this, key, onClick] {
            makeButton(*this);
            on(rt::EventType::Click, key, [this, onClick](const rt::Event&) { onClick(ads(*this)); });
        });
    }
};

/// The in-game menu's close button (`sytrhujcopy4_384`).
class MenuCloseButton : public SelfButton {
public:
    MenuCloseButton() { armSelf("menuTween", [](Ads& root) { root.menuTween(); }); }
};

/// The title menu's close button (`sytrhujcopy3_111`).
class TitleMenuCloseButton : public SelfButton {
public:
    TitleMenuCloseButton() {
        armSelf("closeTitleMenu", [](Ads& root) {
            if (rt::DisplayObject* menu = root.part("menubg1")) menu->setY(kPanelHiddenY);
        });
    }
};

/// A clip whose child `mc` is the button: moves the instructions overlay `insbg` to `y`.
class InstructionsButton : public rt::MovieClip {
protected:
    void moveOverlayOnClick(const std::string& key, double y) {
        setFrameScript(1, [this, key, y] {
            auto* face = child("mc");
            if (!face) return;
            makeButton(*face);
            face->on(rt::EventType::Click, key, [this, y](const rt::Event&) {
                if (rt::DisplayObject* overlay = ads(*this).part("insbg")) overlay->setY(y);
            });
        });
    }
};

/// Opens the instructions overlay (`Symbol66copy_120`).
class InstructionsOpenButton : public InstructionsButton {
public:
    InstructionsOpenButton() { moveOverlayOnClick("showInstructions", kPanelShownY); }
};

/// Closes the instructions overlay (`Symbol68copy_124`).
class InstructionsCloseButton : public InstructionsButton {
public:
    InstructionsCloseButton() { moveOverlayOnClick("hideInstructions", kPanelHiddenY); }
};

/// The hint prompt `watch_vid` (`Symbol2copy30_370`): more shows the hint's next level, yes asks for the
/// rewarded video, no closes it.
class HintPrompt : public rt::MovieClip {
public:
    HintPrompt() {
        setFrameScript(1, [this] {
            stop();
            answer("vid_Btn", MyVar::yes_Clicked);
            answer("vidNo_Btn", MyVar::no_Clicked);
            if (auto* more = child("more_btn")) {
                makeButton(*more);
                more->on(rt::EventType::Click, "moreHint", [this](const rt::Event&) { ads(*this).moreHint(); });
            }
        });
    }

private:
    void answer(const std::string& button, bool& clicked) {
        auto* b = child(button);
        if (!b) return;
        makeButton(*b);
        b->on(rt::EventType::Click, "playVideo", [this, &clicked](const rt::Event&) {
            clicked = true;
            ads(*this).playVideo();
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

void registerShellClips(rt::ClipRegistry& registry, GameContext& context) {
    registry.addFactory(
        "Ads", [&context] { return std::make_shared<Ads>(context); },
        {.children = {"popUp", "nMc", "play_btn", "loadbtn", "menubtn1", "menubg1", "rateBtn", "more_btn", "next_btn",
                      "insbg", "Right_btn", "Left_btn", "Up_btn", "Down_btn", "menubtn", "menubg", "walk_btn",
                      "watch_vid", "pannals", "timer_txt", "txt1", "total_txt", "again_btn", "ftxt", "quit_msg"},
         .labels = {"playpage", "instrcutionpage", "main", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8",
                    "finalpages"},
         .minFrames = 13});
    registry.add<Intro>("Symbol1copy15_27", {.minFrames = Intro::kLastFrame});
    registry.add<AdBreak>("Symbol70copy3_28", {.children = {"ins"}, .labels = {"adv", "ends"}, .minFrames = 5});
    registry.add<AdBreakCountdown>("Symbol69copy3_29", {.minFrames = AdBreakCountdown::kLastFrame});
    registry.add<MenuPanel>("Symbol199copy2_373", {.children = {"bg_snd", "hm_btn", "rateBtn", "more_btn"}});
    // The title menu panel has no behaviour of its own; the main timeline wires its buttons.
    registry.add<rt::MovieClip>("ShellTitleMenu", {.children = {"hm_btn", "rateBtn", "more_btn", "quit_btn"}});
    registry.add<MenuCloseButton>("sytrhujcopy4_384");
    registry.add<TitleMenuCloseButton>("sytrhujcopy3_111");
    registry.add<InstructionsOpenButton>("Symbol66copy_120", {.children = {"mc"}});
    registry.add<InstructionsCloseButton>("Symbol68copy_124", {.children = {"mc"}});
    registry.add<HintPrompt>("Symbol2copy30_370", {.children = {"hint_txt", "more_btn", "vid_Btn", "vidNo_Btn"}});
    registry.add<QuitMessage>("Symbol1copy41_35", {.children = {"okBtn", "cancelBtn"}});
    registry.add<QuitButton>("ShellQuitButton");
    registerServiceClips(registry);
}

}  // namespace game
