// What the main timeline needs from outside the runtime: the front end makes
// one and hands it to the clip registration.
//
//   rt::SaveStore store(game::kSaveStoreName, dataDir);
//   game::GameContext context{store};
#pragma once

namespace rt {
class SaveStore;
}

namespace game {

/// What the game's clips need from outside the runtime; it must outlive the runtime.
struct GameContext {
    rt::SaveStore& store;
};

}  // namespace game
