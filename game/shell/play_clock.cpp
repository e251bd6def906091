// The play clock and score, the ad countdown with its ad breaks, the end of
// the game and the end screen.
#include <string>

#include "game/shell/main_timeline.h"
#include "game/state/my_var.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace game {

namespace {

constexpr int kPointsPerSecond = 7;

/// At least two digits: 5 -> "05", 100 -> "100".
std::string twoDigits(int n) {
    std::string text = std::to_string(n);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

// Without an "nMc" child this is false, so the counters are not held.
bool Ads::adBreakRunning() const {
    auto* adBreak = childAs<rt::MovieClip>("nMc");
    return adBreak && adBreak->currentLabel() == "adv";
}

// The one gate for both counters. Their timers keep firing during a pause and the ticks are simply
// dropped, so resuming needs no restart.
bool Ads::countersRun() const {
    return gametimeStart && !timedeactive && !gametimePause && !MyVar::monVal && !MyVar::Hint_clicked &&
           !adBreakRunning();
}

// At 125 counted seconds the text is "02:05". Minutes are not wrapped into hours: 6000 seconds
// show "100:00".
void Ads::gametimer() {
    if (!countersRun()) return;
    ++timerunss;
    min = twoDigits(timerunss / 60);
    sec = twoDigits(timerunss % 60);
    score += kPointsPerSecond;
    if (rt::TextField* text = partText("timer_txt")) text->setText(min + ":" + sec);
}

void Ads::initAds() {
    timeCnt = kAdInterval;
    restartCountdown();
}

// The old timer is stopped first, as two running together would take two seconds off for each one
// played.
void Ads::restartCountdown() {
    runtime().clock().stop(tInt);
    tInt = runtime().clock().every(1000, weak(), [this] { timerFun(); });
}

// From 480, the first counted tick shows 479 and the 480th shows 0 and starts the break. While
// "nMc" stays at "adv", countersRun drops the ticks.
void Ads::timerFun() {
    if (!countersRun() || gameStatus) return;
    --timeCnt;
    if (rt::TextField* text = partText("txt1")) text->setText(std::to_string(timeCnt));
    if (timeCnt > 0) return;
    // Refilled before the break starts, so a save made during it stores 480 rather than 0.
    timeCnt = kAdInterval;
    if (rt::MovieClip* adBreak = partClip("nMc")) adBreak->gotoAndStop("adv");
    restartCountdown();
}

void Ads::stopTimers() {
    runtime().clock().stop(gid);
    runtime().clock().stop(tInt);
    gid = {};
    tInt = {};
}

// Each event type and key here must repeat the pair armPlayControls used: TouchDown for the menu
// and Down, Click for the side arrows.
void Ads::allremovedfuns() {
    stopTimers();
    gameStatus = true;
    inventory_.switchOff();
    if (rt::DisplayObject* menu = part("menubtn")) menu->off(rt::EventType::TouchDown, "menubtnFun");
    if (rt::DisplayObject* right = part("Right_btn")) right->off(rt::EventType::Click, "Right_btnFun");
    if (rt::DisplayObject* left = part("Left_btn")) left->off(rt::EventType::Click, "Left_btnFun");
    if (rt::DisplayObject* down = part("Down_btn")) down->off(rt::EventType::TouchDown, "Down_btnFun");
}

// The score is only read here; it keeps its value until playNow resets it.
void Ads::endScreen() {
    stop();
    arm("rateBtn", rt::EventType::TouchDown, "rateBtnFun", &Services::rateBtnFun);
    gametimeStart = false;
    stopTimers();
    gameStatus = true;
    stopAllSounds();
    services_.destroyAd();
    if (rt::TextField* text = partText("total_txt")) text->setText(std::to_string(score));
    arm("again_btn", rt::EventType::TouchDown, "playNow", &Ads::playNow);
}

// resetvaribl leaves gameStatus to its caller, so it is cleared here. It also turns `once` off, so
// saveFun cannot refill the cleared store before the next game's set-up.
void Ads::playNow() {
    resetvaribl();
    gameStatus = false;
    MyVar::reset_fun();
    clearStore();
    gametimeStart = false;
    services_.destroyAd();
    gotoAndStop("playpage");
}

}  // namespace game
