// Start-up, the title and instructions screens, starting and continuing a
// game, the input lock and the application's lifecycle.
#include <iostream>

#include "game/shell/main_timeline.h"
#include "game/state/my_var.h"
#include "game/views/view_controller.h"
#include "runtime/art_library.h"
#include "runtime/runtime.h"
#include "runtime/save_store.h"

namespace game {

namespace {

/// The ad break's countdown is held by a deactivation only on these frames of `ins`.
constexpr int kFirstHoldFrame = 2;
constexpr int kLastHoldFrame = 88;

}  // namespace

void Ads::whenCreated() {
    services_.loadSettings();
    services_.initAdNetwork();
    services_.initRatePrompt();
}

void Ads::startUp() {
    if (rt::DisplayObject* popUp = part("popUp")) popUp->setVisible(false);
    hasWifi = false;
    services_.isConnectionOn();
    stage()->on(rt::EventType::NetworkChange, "onNetwork_ChangeHandler", handler(&Services::onNetwork_ChangeHandler));
    stop();
    gametimePause = false;
    gameStatus = false;
    timedeactive = false;
    gametimeStart = false;
    timeCnt = 0;
    subscribeLifecycle();
    array.clear();
    once = false;
    score = 0;
    timerunss = 0;
    total = object::kCount;
    ef_mut = false;
    inventory_.reset();
    expectFrames(std::vector<std::string>{"playpage"});
}

void Ads::subscribeLifecycle() {
    rt::Stage& s = *stage();
    s.on(rt::EventType::DisplayActivate, "onResume", handler(&Ads::onResume));
    // Phones only: elsewhere the game holds nothing when the window is left, but saves then, after
    // every step of progress and on closing, so that a session ended by a kill or a lost display is
    // kept; and the back key (Esc) closes what is open instead of leaving.
    if (devices().lifecycle.cpuArchitecture() != "ARM") {
        s.on(rt::EventType::AppDeactivate, "saveOnDeactivate", handler(&Ads::saveOnDeactivate));
        runtime().setAfterStep([self = weak()] {
            if (auto alive = self.lock()) static_cast<Ads&>(*alive).saveAfterStep();
        });
        s.on(rt::EventType::Key, "escapeKey", [self = weak()](const rt::Event& e) {
            if (auto alive = self.lock(); alive && e.key == "back") static_cast<Ads&>(*alive).escapeKey();
        });
        return;
    }
    s.on(rt::EventType::AppActivate, "handleActivate", handler(&Ads::handleActivate));
    s.on(rt::EventType::AppDeactivate, "handleDeactivate", handler(&Ads::handleDeactivate));
    s.on(rt::EventType::Key, "handleKeys", handler(&Ads::handleKeys));
}

void Ads::titleScreen() {
    stop();
    arm("rateBtn", rt::EventType::TouchDown, "rateBtnFun", &Services::rateBtnFun);
    arm("play_btn", rt::EventType::TouchDown, "playNow1", &Ads::playNow1);
    if (rt::MovieClip* load = partClip("loadbtn")) {
        bool resumable = holdsGameToContinue(store());
        load->gotoAndStop(resumable ? 2 : 1);
        if (resumable) arm("loadbtn", rt::EventType::Click, "loadbtn_fun", &Ads::loadbtn_fun);
    }
    wireTitleMenu();
    expectFromTitle();
}

void Ads::expectFromTitle() {
    // A saved game continues with one touch; play passes the instructions with one more.
    std::vector<int> next;
    double saved = store().holdsData() ? store().getNumber("lastFrame").value_or(0) : 0;
    int view = saved >= kFirstViewFrame && saved <= kLastViewFrame ? static_cast<int>(saved) : 0;
    if (view) next.push_back(view);
    next.push_back(definition()->frameOfLabel("instrcutionpage").value_or(0));
    next.push_back(kFirstViewFrame);
    expectFrames(next);
    // Hotspots show their close-ups at their second frame.
    expectChildren(reopenedHotspots(view), 2);
}

std::vector<std::string> Ads::reopenedHotspots(int view) const {
    std::vector<std::string> spots;
    if (view == 0) return spots;
    const rt::ArtLibrary& art = runtime().art();
    // The clip placed as `name` on `frame` of `symbol`'s timeline; empty when there is none.
    auto placed = [&art](const std::string& symbol, const std::string& name, int frame) -> std::string {
        const rt::Placement* p = art.has(symbol) ? art.clip(symbol).placedAt(name, frame) : nullptr;
        return p && p->kind == rt::Placement::Kind::Clip ? p->symbol : "";
    };
    // A view's container holds its controller "dor", whose hotspots are m1, m2...; an open close-up holds
    // the controller of the close-ups inside it.
    std::string container = placed(definition()->symbol, "dor" + std::to_string(view - kFirstViewFrame + 1), view);
    std::string controller = placed(container, "dor", 1);
    for (const char* count : {"TopCount", "BotCount"}) {
        // A damaged record may hold any number: only a hotspot's opens a close-up.
        double open = store().getNumber(count).value_or(0);
        if (!(open >= 1 && open <= MyVar::kMaxHotspot)) break;
        std::string spot = placed(controller, hotspotName(static_cast<int>(open)), 1);
        if (spot.empty()) break;
        spots.push_back(spot);
        controller = placed(spot, "dor", 2);
    }
    return spots;
}

void Ads::wireTitleMenu() {
    arm("menubtn1", rt::EventType::TouchDown, "menubtnFun1", &Ads::menubtnFun1);
    arm("menubg1.rateBtn", rt::EventType::TouchDown, "rateBtnFun", &Services::rateBtnFun);
    arm("menubg1.more_btn", rt::EventType::Click, "inst_fun", &Services::inst_fun);
    arm("menubg1.hm_btn", rt::EventType::Click, "hm_fun", &Ads::hm_fun);
}

void Ads::instructionsScreen() {
    stop();
    arm("rateBtn", rt::EventType::TouchDown, "rateBtnFun", &Services::rateBtnFun);
    EnabledFunc();
    wireTitleMenu();
    arm("more_btn", rt::EventType::Click, "inst_fun", &Services::inst_fun);
    arm("next_btn", rt::EventType::TouchDown, "nxtpage", &Ads::nxtpage);
    expectFrames(std::vector<std::string>{"main"});
}

void Ads::playNow1() {
    MyVar::reset_fun();
    clearStore();
    resetvaribl();
    gametimePause = false;
    gameStatus = false;
    gotoAndStop("instrcutionpage");
}

void Ads::nxtpage() {
    gametimeStart = true;
    gameStatus = false;
    ef_mut = false;  // a new game always starts with sound on
    MyVar::monopen = true;
    initAds();
    services_.showSmartBanner();
    gotoAndStop("main");
}

void Ads::loadbtn_fun() {
    gametimeStart = true;
    gametimePause = false;
    once = false;  // the first view entered runs the first-entry set-up again
    restartCountdown();
    services_.showSmartBanner();
    loadFun();
    MyVar::monopen = true;
    gotoAndStop(resumeFrame());
}

int Ads::resumeFrame() const {
    if (MyVar::lastFrame >= kFirstViewFrame && MyVar::lastFrame <= kLastViewFrame) return MyVar::lastFrame;
    std::cerr << "save store \"" << store().path() << "\": lastFrame " << MyVar::lastFrame
              << " is not a room view; continuing in the first view\n";
    return kFirstViewFrame;
}

void Ads::DisabledFunc() {
    setMouseEnabled(false);
    setMouseChildren(false);
}

void Ads::EnabledFunc() {
    setMouseEnabled(true);
    setMouseChildren(true);
}

void Ads::handleActivate() { devices().lifecycle.keepAwake(true); }

void Ads::handleDeactivate() {
    stopAllSounds();
    if (adBreakRunning()) {
        rt::MovieClip* ins = partClip("nMc.ins");
        if (ins && ins->currentFrame() >= kFirstHoldFrame && ins->currentFrame() <= kLastHoldFrame) {
            adStatus = true;
            ins->stop();
        }
    }
    if (gametimeStart) timedeactive = true;
    if (once) saveFun();
}

void Ads::onResume() {
    if (adBreakRunning() && adStatus) {
        adStatus = false;
        if (rt::MovieClip* ins = partClip("nMc.ins")) ins->play();
    }
    timedeactive = false;
    soundFun_new();
}

void Ads::handleKeys() { saveFun(); }

void Ads::saveOnDeactivate() {
    if (once) saveFun();
}

void Ads::saveAfterStep() {
    if (once && !inputLocked() && MyVar::progress() != savedProgress_) saveFun();
}

}  // namespace game
