// Every scene object of the rooms as a row of the member table: the operated
// close-ups, the take-only clips, the inspection close-ups of the inspection
// panel, the hotspot picture clips, the state pictures, the three scene
// changers and the four screws. Adding a member is one row here plus its art.
//
//   for (const MemberRow& row : memberTable()) registerMember(registry, row);
//   registerSceneObjects(registry);      // the same, from registerClips
#pragma once

#include <vector>

#include "game/objects/scene_object.h"

namespace rt {
class ClipRegistry;
}

namespace game {

const std::vector<MemberRow>& memberTable();

/// The row of a member class, or null.
const MemberRow* memberRow(const std::string& className);

/// Registers every member with what it expects of its art.
void registerSceneObjects(rt::ClipRegistry& registry);

}  // namespace game
