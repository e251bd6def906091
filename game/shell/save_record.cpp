// The save record: the saved rows of MyVar's table and of the main timeline's
// (state_fields.cpp), each under its own name, and the values that follow from
// the progress flags rebuilt when their keys were damaged.
#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include "game/inventory/inventory.h"
#include "game/objects/game_steps.h"
#include "game/shell/main_timeline.h"
#include "game/state/my_var.h"
#include "game/state/objects.h"
#include "runtime/movie_clip.h"
#include "runtime/runtime.h"
#include "runtime/save_store.h"

namespace game {

namespace {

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

// ---- Values that follow from the progress flags

bool holds(const std::vector<int>& array, int n) { return std::find(array.begin(), array.end(), n) != array.end(); }

/// The glasses were handed out when a step done needed them, or they are held.
int glassesHandedOut(const Ads& ads) {
    const StepRecord record = StepRecord::current(ads.array);
    for (const Step& s : gameSteps())
        if (stepDone(s, record) && std::find(s.needs.begin(), s.needs.end(), "glassNum") != s.needs.end()) return 1;
    return holds(ads.array, object::Glasses) ? 1 : 0;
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
        if (pieces > 0 && n >= 1 && n <= object::kCount && !holds(ads.array, n)) lacking.push_back(n);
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
    {"IconCount", [](Ads& ads) -> nlohmann::json { return MyVar::IconCount = piecesOf(ads, object::Coins); }},
    {"IconCount1", [](Ads& ads) -> nlohmann::json { return MyVar::IconCount1 = piecesOf(ads, object::Cards); }},
    {"IconCount2", [](Ads& ads) -> nlohmann::json { return MyVar::IconCount2 = piecesOf(ads, object::Glass); }},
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
/// exactly while its count is 1 or more, and holding the glasses means they were handed out.
void agreeWithArray(const rt::SaveStore& store, const std::vector<int>& held) {
    auto holds = [&](int n) { return std::find(held.begin(), held.end(), n) != held.end(); };
    const std::pair<int, const char*> counted[] = {
        {object::Coins, "IconCount"}, {object::Cards, "IconCount1"}, {object::Glass, "IconCount2"}};
    for (const auto& [n, name] : counted) {
        int& count = *countOf(n);
        int agreed = holds(n) ? std::max(count, 1) : 0;
        if (agreed != count)
            std::cerr << "save store \"" << store.path() << "\": " << name << " holds " << count << " with object "
                      << n << (holds(n) ? " held" : " not held") << "; using " << agreed << "\n";
        count = agreed;
    }
    if (holds(object::Glasses) && MyVar::glassNum != 1) {
        std::cerr << "save store \"" << store.path() << "\": object " << object::Glasses
                  << " is held, so glassNum is 1, not 0\n";
        MyVar::glassNum = 1;
    }
}

}  // namespace

void Ads::resetvaribl() {
    resetFields(fieldTable());
    inventory_.reset();
}

void Ads::saveFun() {
    if (!once) return;
    rt::SaveStore& s = store();
    MyVar::saveTo(s);
    saveFields(fieldTable(), s);
    savedProgress_ = MyVar::progress();
    if (!s.flush()) noticeFailedSave(*this);
}

void Ads::loadFun() {
    const rt::SaveStore& s = store();
    std::set<std::string> damaged = MyVar::loadFrom(s);
    damaged.merge(loadFields(fieldTable(), s));
    rebuildDamaged(*this, s, damaged);
    agreeWithArray(s, array);
    savedProgress_ = MyVar::progress();
}

void Ads::clearStore() {
    store().clear();
    savedProgress_.reset();
}

}  // namespace game
