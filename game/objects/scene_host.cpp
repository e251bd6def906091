/*
 * Finds what a clip needs from its surroundings by searching the display tree at each call: the
 * stage root for the host, the ancestors for the container that owns the arrow.
 */
#include "game/objects/scene_host.h"

#include <stdexcept>

#include "game/views/view_containers.h"
#include "game/views/view_controller.h"
#include "runtime/movie_clip.h"

namespace game {

SceneHost& sceneHost(const rt::DisplayObject& obj) {
    auto* host = dynamic_cast<SceneHost*>(obj.root());
    if (!host) throw std::logic_error("\"" + obj.name() + "\" is not on a stage whose root is a scene host");
    return *host;
}

void closeCloseUp(const rt::DisplayObject& obj) {
    if (ViewController* controller = controllerOf(obj)) controller->endFun();
}

rt::MovieClip* closeUpArrow(const rt::DisplayObject& obj) {
    // The search begins at the parent, so a container passed in as `obj` never yields its own
    // arrow.
    for (rt::DisplayObject* at = obj.parent(); at; at = at->parent())
        if (auto* container = dynamic_cast<CloseUpContainer*>(at)) return container->arrow();
    return nullptr;
}

}  // namespace game
