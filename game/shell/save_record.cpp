// The save record: MyVar's saved fields plus five fields of the main timeline,
// each under its own name.
#include <algorithm>
#include <cmath>
#include <iostream>

#include "game/shell/ads.h"
#include "game/state/my_var.h"
#include "runtime/save_store.h"

namespace game {

namespace {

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
    s.flush();
}

void Ads::loadFun() {
    const rt::SaveStore& s = store();
    MyVar::loadFrom(s);
    timeCnt = storedInt(s, "timeCnt").value_or(kAdInterval);
    gameStatus = s.getBool("gameStatus").value_or(false);
    array = loadArray(s, total);
    timerunss = storedInt(s, "timerunss").value_or(0);
    score = storedInt(s, "score").value_or(0);
}

void Ads::clearStore() { store().clear(); }

}  // namespace game
