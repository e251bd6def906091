// The save record: MyVar's saved fields plus five fields of the main timeline,
// each under its own name.
#include <algorithm>
#include <cmath>
#include <iostream>

#include "game/inventory/inventory.h"
#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "runtime/movie_clip.h"
#include "runtime/runtime.h"
#include "runtime/save_store.h"

namespace game {

namespace {

/// Ceiling of the play clock's seconds (about three years of play): the score, seven times it,
/// and every sum the clock makes stay far inside an int.
constexpr int kMaxPlaySeconds = 100'000'000;
constexpr int kMaxScore = 7 * kMaxPlaySeconds;

/// How long the failed-save notice stays, then fades, in seconds.
constexpr double kNoticeSeconds = 2.5, kNoticeFadeSeconds = 0.5;
/// Frames of the notice clip: not shown yet, showing, shown this run.
constexpr int kNoticeUnshown = 1, kNoticeShowing = 2, kNoticeShown = 3;

/// Tells the player once a run that progress could not be saved: a notice at the top that
/// takes no touches, locks nothing and fades by itself; play goes on.
void noticeFailedSave(Ads& ads) {
    rt::MovieClip* notice = ads.partClip("saveNotice");
    if (!notice || notice->currentFrame() != kNoticeUnshown) return;
    notice->setMouseEnabled(false);
    notice->setMouseChildren(false);
    notice->gotoAndStop(kNoticeShowing);
    notice->setAlpha(1);
    rt::Tweener& tweens = ads.runtime().tweens();
    // An unchanged value holds the notice for its time; then it fades and stays spent.
    tweens.to(*notice, kNoticeSeconds, {.alpha = 1}, rt::Ease::Linear, [&tweens, notice] {
        tweens.to(*notice, kNoticeFadeSeconds, {.alpha = 0}, rt::Ease::Linear,
                  [notice] { notice->gotoAndStop(kNoticeShown); });
    });
}

/// The held objects as saved; numbers that are not object numbers, or repeat, are dropped.
std::vector<int> loadArray(const rt::SaveStore& store, int total) {
    std::vector<int> held;
    for (double v : store.getNumbers("array").value_or(std::vector<double>{})) {
        bool object = v == std::trunc(v) && v >= 1 && v <= total;
        int n = object ? static_cast<int>(v) : 0;
        bool repeated = object && std::find(held.begin(), held.end(), n) != held.end();
        if (object && !repeated) held.push_back(n);
        else
            std::cerr << "save store \"" << store.path() << "\": array holds " << v
                      << (repeated ? " twice" : ", not an object") << "; dropped\n";
    }
    return held;
}

/// Brings the counts and glassNum in line with the objects held: a counted object is held
/// exactly while its count is 1 or more, and holding object 45 means it was handed out.
void agreeWithArray(const rt::SaveStore& store, const std::vector<int>& held) {
    auto holds = [&](int n) { return std::find(held.begin(), held.end(), n) != held.end(); };
    const std::pair<int, const char*> counted[] = {{kCoin, "IconCount"}, {kCard, "IconCount1"}, {kGlass, "IconCount2"}};
    for (const auto& [n, name] : counted) {
        int& count = *countOf(n);
        int agreed = holds(n) ? std::max(count, 1) : 0;
        if (agreed != count)
            std::cerr << "save store \"" << store.path() << "\": " << name << " holds " << count << " with object "
                      << n << (holds(n) ? " held" : " not held") << "; using " << agreed << "\n";
        count = agreed;
    }
    if (holds(kGlasses) && MyVar::glassNum != 1) {
        std::cerr << "save store \"" << store.path() << "\": object " << kGlasses
                  << " is held, so glassNum is 1, not 0\n";
        MyVar::glassNum = 1;
    }
}

}  // namespace

void Ads::resetvaribl() {
    array.clear();
    once = false;
    timerunss = 0;
    score = 0;
    total = 45;
    inventory_.reset();
}

void Ads::saveFun() {
    if (!once) return;
    rt::SaveStore& s = store();
    MyVar::saveTo(s);
    s.set("timeCnt", static_cast<double>(timeCnt));
    s.set("gameStatus", gameStatus);
    s.set("array", std::vector<double>(array.begin(), array.end()));
    s.set("timerunss", static_cast<double>(timerunss));
    s.set("score", static_cast<double>(score));
    savedProgress_ = MyVar::progress();
    if (!s.flush()) noticeFailedSave(*this);
}

void Ads::loadFun() {
    const rt::SaveStore& s = store();
    MyVar::loadFrom(s);
    timeCnt = loadedInt(s, "timeCnt", kAdInterval, {0, kAdInterval, kAdInterval});
    gameStatus = s.getBool("gameStatus").value_or(false);
    if (s.get("gameStatus") && !s.getBool("gameStatus")) reportBadValue(s, "gameStatus", "not a truth value; using false");
    array = loadArray(s, total);
    if (s.get("array") && !s.getNumbers("array")) reportBadValue(s, "array", "not a list of numbers; using none");
    agreeWithArray(s, array);
    timerunss = loadedInt(s, "timerunss", 0, {0, kMaxPlaySeconds, 0});
    score = loadedInt(s, "score", 0, {0, kMaxScore, 0});
    savedProgress_ = MyVar::progress();
}

void Ads::clearStore() {
    store().clear();
    savedProgress_.reset();
}

}  // namespace game
