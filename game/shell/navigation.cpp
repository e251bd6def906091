// The nine room views: where the arrows lead, the script that runs on every
// view entry, and the first-entry set-up of a started or continued game.
#include <string>
#include <vector>

#include "game/shell/main_timeline.h"
#include "game/state/my_var.h"
#include "runtime/runtime.h"
#include "runtime/save_store.h"

namespace game {

namespace {

struct View {
    const char* label;
    const char* left;   ///< where Left leads, or null
    const char* right;  ///< where Right leads, or null
    std::vector<std::string> doors;  ///< where the view's doors lead
};

/// Frames 4 to 12 in order. The chain is main, f1, f2, f3, f5, f7, f8; f4 hangs off f1 (the lift door) and
/// f6 off f5 (the key door), whose exit door ends the game.
const View kViews[] = {
    {"main", nullptr, "f1", {}},  {"f1", "main", "f2", {"f4"}}, {"f2", "f1", "f3", {}},
    {"f3", "f2", "f5", {}},       {"f4", "f1", nullptr, {}},    {"f5", "f3", "f7", {"f6", "finalpages"}},
    {"f6", "f5", nullptr, {}},    {"f7", "f5", "f8", {}},       {"f8", "f7", nullptr, {}},
};

const View& viewAt(int frame) { return kViews[frame - kFirstViewFrame]; }

/// The views one step away, whose pictures are then rasterised ahead in idle time: the arrows' first.
std::vector<std::string> neighboursOf(const View& view) {
    std::vector<std::string> next;
    for (const char* side : {view.left, view.right})
        if (side) next.emplace_back(side);
    next.insert(next.end(), view.doors.begin(), view.doors.end());
    return next;
}

}  // namespace

void Ads::enterView() {
    stop();
    const View& view = viewAt(currentFrame());
    const std::string label = view.label;
    if (label == "main") coomonfunscalls();
    if (label == "f4") {
        // The lift must be operated again before the next ride.
        MyVar::played = false;
        MyVar::lift_operated = false;
    }
    MyVar::pframe = label;
    showViewArrows();
    if (rt::DisplayObject* up = part("Up_btn")) up->setVisible(false);
    if (rt::DisplayObject* down = part("Down_btn")) down->setVisible(false);
    expectFrames(neighboursOf(view));
    expectChildren({});  // the close-ups the title expected a continued game to reopen are open or past
    MyVar::lastFrame = currentFrame();
    store().set("lastFrame", static_cast<double>(currentFrame()));
    coomonfunscalls();
}

void Ads::showViewArrows() {
    int frame = currentFrame();
    if (frame < kFirstViewFrame || frame >= kFirstViewFrame + static_cast<int>(std::size(kViews))) return;
    // An arrow with no view behind it would look live and do nothing: it is not shown.
    const View& view = viewAt(frame);
    if (rt::DisplayObject* left = part("Left_btn")) left->setVisible(view.left != nullptr);
    if (rt::DisplayObject* right = part("Right_btn")) right->setVisible(view.right != nullptr);
    if (view.left) arm("Left_btn", rt::EventType::Click, "Left_btnFun", &Ads::Left_btnFun);
    if (view.right) arm("Right_btn", rt::EventType::Click, "Right_btnFun", &Ads::Right_btnFun);
}

void Ads::hideViewArrows() {
    if (rt::DisplayObject* left = part("Left_btn")) left->setVisible(false);
    if (rt::DisplayObject* right = part("Right_btn")) right->setVisible(false);
}

void Ads::Right_btnFun() {
    playSound("button");
    inventory_.prev();
    goThrough(viewAt(currentFrame()).right);
}

void Ads::Left_btnFun() {
    playSound("button");
    inventory_.prev();
    goThrough(viewAt(currentFrame()).left);
}

void Ads::goThrough(const char* target) {
    if (target) gotoAndStop(target);
}

void Ads::Down_btnFun() {
    playSound("button");
    inventory_.prev();
}

void Ads::coomonfunscalls() {
    if (once) return;
    EnabledFunc();
    once = true;
    bgSndObj = "bgSound";
    if (!ef_mut) restartMusic();
    runtime().clock().stop(gid);
    gid = runtime().clock().every(1000, weak(), [this] { gametimer(); });
    services_.showSmartBanner();
    armPlayControls();
    inventory_.rebuild();
    if (rt::DisplayObject* prompt = part("watch_vid")) prompt->setVisible(false);
    arm("walk_btn", rt::EventType::Click, "walk_fun", &Ads::walk_fun);
    arm("menubg.more_btn", rt::EventType::Click, "inst_fun", &Services::inst_fun);
    arm("menubg.hm_btn", rt::EventType::Click, "mg_btn", &Ads::mg_btn);
    inventory_.handOutGlasses();
}

void Ads::armPlayControls() {
    if (rt::DisplayObject* strip = part("pannals")) makeButton(*strip);
    arm("Right_btn", rt::EventType::Click, "Right_btnFun", &Ads::Right_btnFun);
    arm("Left_btn", rt::EventType::Click, "Left_btnFun", &Ads::Left_btnFun);
    arm("menubtn", rt::EventType::TouchDown, "menubtnFun", &Ads::menubtnFun);
    arm("Down_btn", rt::EventType::TouchDown, "Down_btnFun", &Ads::Down_btnFun);
    arm("rateBtn", rt::EventType::TouchDown, "rateBtnFun", &Services::rateBtnFun);
    arm("menubg.rateBtn", rt::EventType::TouchDown, "rateBtnFun", &Services::rateBtnFun);
}

}  // namespace game
