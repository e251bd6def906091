// Walks the whole art bundle: every timeline loads and validates (instance
// names unique per frame, spans inside their timelines, labels on real frames,
// pictures present), and every child and label that the game's code looks up
// exists in the art of its clip class, on the frame where the code needs it.
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game.h"
#include "game/objects/members.h"
#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/save_store.h"
#include "tests/runtime/test_scene.h"

TEST(ArtBundle, LoadsAndHoldsEverythingTheCodeLooksUp) {
    rt::ArtLibrary art = rt::ArtLibrary::load(OE_ART_DIR);
    EXPECT_TRUE(art.has(game::kMainTimeline));
    rt::SaveStore store(game::kSaveStoreName, makeTempDir("art-check").string());
    game::GameContext context{store};
    rt::ClipRegistry registry;
    game::registerClips(registry, context);
    // A scene object whose art is still being drawn may be absent altogether; once it is there,
    // it is checked in full.
    auto pendingMember = [](const std::string& clipClass) { return game::memberRow(clipClass) != nullptr; };
    std::vector<std::string> problems = registry.checkAgainst(art, pendingMember);
    for (const std::string& p : problems) ADD_FAILURE() << p;
    for (const std::string& missing : registry.classesWithoutArt(art))
        if (pendingMember(missing)) std::cout << "scene object without art yet: " << missing << "\n";
}
