// The main timeline's own fields as one table of the kind of MyVar's: the save
// record (save_record.cpp), the reset of a new game and the driver's state dump
// all go through its rows.
#include "game/shell/main_timeline.h"
#include "game/state/objects.h"
#include "runtime/runtime.h"

namespace game {

namespace {

/// Ceiling of the play clock's seconds (about three years of play): the score, seven times it,
/// and every sum the clock makes stay far inside an int.
constexpr int kMaxPlaySeconds = 100'000'000;
constexpr int kMaxScore = 7 * kMaxPlaySeconds;

}  // namespace

std::vector<StateField> Ads::fieldTable() {
    using enum StateField::Kind;
    return {
        // The save record's five, in the order they load; a reset leaves timeCnt and gameStatus to
        // its callers. A countdown missing or outside the interval loads as a whole interval.
        fieldRow("timeCnt", timeCnt, SavedKept, kAdInterval, {0, kAdInterval, kAdInterval}),
        fieldRow("gameStatus", gameStatus, SavedKept),
        fieldRow("array", array, Saved),
        fieldRow("timerunss", timerunss, Saved, 0, {0, kMaxPlaySeconds, 0}),
        fieldRow("score", score, Saved, 0, {0, kMaxScore, 0}),

        fieldRow("once", once, Run),
        fieldRow("total", total, Run, object::kCount),

        // The shell's own state, which only the dump shows.
        fieldRow("gametimeStart", gametimeStart, RunKept),
        fieldRow("gametimePause", gametimePause, RunKept),
        fieldRow("timedeactive", timedeactive, RunKept),
        fieldRow("adStatus", adStatus, RunKept),
        fieldRow("ef_mut", ef_mut, RunKept),
        fieldRow("min", min, RunKept),
        fieldRow("sec", sec, RunKept),
        fieldRow("bgSndObj", bgSndObj, RunKept),
        fieldRow("subSoundObj", subSoundObj, RunKept),
        fieldRow("bta", bta, RunKept),
        fieldRow("ita", ita, RunKept),
        fieldRow("mta", mta, RunKept),
        fieldRow("smartVis1", smartVis1, RunKept),
        fieldRow("smartVis2", smartVis2, RunKept),
        fieldRow("hasWifi", hasWifi, RunKept),
    };
}

nlohmann::json Ads::stateFields() {
    nlohmann::json fields = fieldValues(fieldTable());
    // A timer's handle means nothing outside the clock: the dump says whether it runs.
    const rt::Clock& clock = runtime().clock();
    fields["gid"] = clock.running(gid);    // the play clock's timer
    fields["tInt"] = clock.running(tInt);  // the ad countdown's timer
    fields.update(inventory_.stateFields());
    return fields;
}

}  // namespace game
