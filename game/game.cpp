/*
 * Connects a front end to the game: registration passes the one registry through each group of
 * clips, while the state dump and the save on closing both look up the main timeline on the stage
 * and do without it when there is none.
 */
#include "game/game.h"

#include "game/effects/effects.h"
#include "game/inventory/inventory_clips.h"
#include "game/objects/members.h"
#include "game/puzzles/puzzles.h"
#include "game/shell/main_timeline.h"
#include "game/shell/shell_clips.h"
#include "game/state/my_var.h"
#include "game/views/views.h"
#include "runtime/clip_registry.h"
#include "runtime/runtime.h"

namespace game {

namespace {

Ads* mainTimeline(rt::Runtime& runtime) { return dynamic_cast<Ads*>(runtime.stage().mainTimeline()); }

}  // namespace

void registerClips(rt::ClipRegistry& registry, GameContext& context) {
    registerShellClips(registry, context);
    registerInventoryClips(registry);
    registerViews(registry);
    registerSceneObjects(registry);
    registerEffects(registry);
    registerPuzzles(registry);
}

nlohmann::json stateFields(rt::Runtime& runtime) {
    nlohmann::json fields = MyVar::toJson();
    // Merged second, so a name found in both sets ends up with the timeline's value.
    if (Ads* root = mainTimeline(runtime)) fields.update(root->stateFields());
    return fields;
}

void beforeQuit(rt::Runtime& runtime) {
    if (Ads* root = mainTimeline(runtime)) root->saveFun();
}

}  // namespace game
