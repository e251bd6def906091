// The in-game menu (pause, home) and the title menu: placed panels shown by
// moving them to y 0 and hidden by moving them above the stage.
#include <vector>

#include "game/shell/main_timeline.h"
#include "runtime/art_library.h"
#include "runtime/runtime.h"

namespace game {

namespace {

/// Where the title menu's home button parks it.
constexpr double kHiddenByHome = -750;

}  // namespace

void Ads::menubtnFun() {
    playSound("button");
    inventory_.prev();
    gametimePause = true;
    if (rt::DisplayObject* menu = part("menubg")) menu->setY(kPanelShownY);
    // Home is one touch away now: the title's pictures are rasterised ahead, first.
    std::vector<int> next = expectedFrames();
    next.insert(next.begin(), definition()->frameOfLabel("playpage").value_or(0));
    expectFrames(next);
}

void Ads::menuTween() {
    playSound("button");
    gametimePause = false;
    if (rt::DisplayObject* menu = part("menubg")) menu->setY(kPanelHiddenY);
}

void Ads::mg_btn() {
    playSound("button");
    inventory_.prev();
    gametimeStart = false;
    services_.destroyAd();
    stopAllSounds();
    stopTimers();
    if (rt::DisplayObject* menu = part("menubg")) menu->setY(kPanelHiddenY);
    // gametimePause stays true until play or continue resets it.
    saveFun();
    gotoAndStop("playpage");
}

void Ads::menubtnFun1() {
    if (rt::DisplayObject* menu = part("menubg1")) menu->setY(kPanelShownY);
}

void Ads::hm_fun() {
    if (rt::DisplayObject* menu = part("menubg1")) menu->setY(kHiddenByHome);
}

}  // namespace game
