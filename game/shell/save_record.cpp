// The save record: MyVar's saved fields plus five fields of the main timeline,
// each under its own name.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>

#include "game/inventory/inventory.h"
#include "game/objects/game_steps.h"
#include "game/shell/main_timeline.h"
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

/// The held objects as saved; numbers that are not object numbers, or repeat, are dropped, and
/// then `damaged` is set.
std::vector<int> loadArray(const rt::SaveStore& store, int total, bool& damaged) {
    std::vector<int> held;
    for (double v : store.getNumbers("array").value_or(std::vector<double>{})) {
        bool object = v == std::trunc(v) && v >= 1 && v <= total;
        int n = object ? static_cast<int>(v) : 0;
        bool repeated = object && std::find(held.begin(), held.end(), n) != held.end();
        if (object && !repeated) {
            held.push_back(n);
        } else {
            damaged = true;
            std::cerr << "save store \"" << store.path() << "\": array holds " << v
                      << (repeated ? " twice" : ", not an object") << "; dropped\n";
        }
    }
    return held;
}

// ---- Values that follow from the progress flags

bool holds(const std::vector<int>& array, int n) { return std::find(array.begin(), array.end(), n) != array.end(); }

/// The glasses were handed out when a step done needed them, or they are held.
int glassesHandedOut(const Ads& ads) {
    const StepRecord record = StepRecord::current(ads.array);
    for (const Step& s : gameSteps())
        if (stepDone(s, record) && std::find(s.needs.begin(), s.needs.end(), "glassNum") != s.needs.end()) return 1;
    return holds(ads.array, kGlasses) ? 1 : 0;
}

/// The pieces of object `n` the steps done leave held.
int piecesOf(const Ads& ads, int n) {
    std::map<int, int> pieces = piecesLeft(StepRecord::current(ads.array));
    return std::clamp(pieces[n], 0, MyVar::kMaxCount);
}

/// The inventory with what the steps done leave held and it lacks: its own sound entries keep their
/// order, and the others follow, newest first by the last step that took each.
std::vector<int> heldBySteps(const Ads& ads) {
    const StepRecord record = StepRecord::current(ads.array);
    std::map<int, size_t> lastTaken;
    const std::vector<Step>& steps = gameSteps();
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].kind != StepKind::Way && stepDone(steps[i], record))
            for (int n : steps[i].takes) lastTaken[n] = i;
    std::vector<int> lacking;
    for (const auto& [n, pieces] : piecesLeft(record))
        if (pieces > 0 && n >= 1 && n <= ads.total && !holds(ads.array, n)) lacking.push_back(n);
    std::stable_sort(lacking.begin(), lacking.end(), [&](int a, int b) { return lastTaken[a] > lastTaken[b]; });
    std::vector<int> held = ads.array;
    held.insert(held.end(), lacking.begin(), lacking.end());
    return held;
}

/// A value of the record that follows from the progress flags, and how it is rebuilt from them and
/// the steps' table when its own key was damaged. In the order of rebuilding: the steps that the
/// counts and the inventory are read from need glassNum.
struct Dependent {
    const char* key;
    /// Sets the value from the flags; returns it.
    nlohmann::json (*rebuild)(Ads& ads);
};

const Dependent kDependents[] = {
    {"glassNum", [](Ads& ads) -> nlohmann::json { return MyVar::glassNum = glassesHandedOut(ads); }},
    {"IconCount", [](Ads& ads) -> nlohmann::json { return MyVar::IconCount = piecesOf(ads, kCoin); }},
    {"IconCount1", [](Ads& ads) -> nlohmann::json { return MyVar::IconCount1 = piecesOf(ads, kCard); }},
    {"IconCount2", [](Ads& ads) -> nlohmann::json { return MyVar::IconCount2 = piecesOf(ads, kGlass); }},
    {"array", [](Ads& ads) -> nlohmann::json { return ads.array = heldBySteps(ads); }},
};

/// Rebuilds each dependent value whose key was damaged, saying so on stderr.
void rebuildDamaged(Ads& ads, const rt::SaveStore& store, const std::set<std::string>& damaged) {
    for (const Dependent& d : kDependents)
        if (damaged.count(d.key))
            std::cerr << "save store \"" << store.path() << "\": " << d.key
                      << " rebuilt from the progress flags: " << d.rebuild(ads).dump() << "\n";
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
    std::set<std::string> damaged = MyVar::loadFrom(s);
    timeCnt = loadedInt(s, "timeCnt", kAdInterval, {0, kAdInterval, kAdInterval});
    gameStatus = s.getBool("gameStatus").value_or(false);
    if (s.get("gameStatus") && !s.getBool("gameStatus")) reportBadValue(s, "gameStatus", "not a truth value; using false");
    bool arrayDamaged = s.droppedKeys().count("array") > 0;
    array = loadArray(s, total, arrayDamaged);
    if (s.get("array") && !s.getNumbers("array")) {
        reportBadValue(s, "array", "not a list of numbers");
        arrayDamaged = true;
    }
    if (arrayDamaged) damaged.insert("array");
    rebuildDamaged(*this, s, damaged);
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
