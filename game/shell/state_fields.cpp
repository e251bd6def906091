#include "game/shell/main_timeline.h"
#include "runtime/runtime.h"

namespace game {

nlohmann::json Ads::stateFields() const {
    const rt::Clock& clock = runtime().clock();
    nlohmann::json fields = {
        {"gametimeStart", gametimeStart},
        {"gametimePause", gametimePause},
        {"gameStatus", gameStatus},
        {"timedeactive", timedeactive},
        {"adStatus", adStatus},
        {"once", once},
        {"ef_mut", ef_mut},
        {"array", array},
        {"total", total},
        {"timerunss", timerunss},
        {"min", min},
        {"sec", sec},
        {"score", score},
        {"gid", clock.running(gid)},    // whether the play clock's timer runs
        {"timeCnt", timeCnt},
        {"tInt", clock.running(tInt)},  // whether the ad countdown's timer runs
        {"bgSndObj", bgSndObj},
        {"subSoundObj", subSoundObj},
        {"bta", bta},
        {"ita", ita},
        {"mta", mta},
        {"smartVis1", smartVis1},
        {"smartVis2", smartVis2},
        {"hasWifi", hasWifi},
    };
    fields.update(inventory_.stateFields());
    return fields;
}

}  // namespace game
