#include "game/puzzles/puzzle_touch.h"

#include <string>

#include "game/objects/scene_host.h"
#include "runtime/movie_clip.h"

namespace game {

void makeTouchable(rt::DisplayObject& control) {
    control.setButtonMode(true);
    control.setTabEnabled(false);
}

void offerTake(rt::MovieClip& clip, const char* name, int object, bool& taken, const char* handler) {
    rt::DisplayObject* icon = clip.child(name);
    if (!icon) return;
    if (taken) {
        icon->setVisible(false);
        return;
    }
    makeTouchable(*icon);
    icon->on(rt::EventType::TouchDown, handler, [&taken, object, key = std::string(handler)](const rt::Event& e) {
        rt::DisplayObject& touched = *e.currentTarget;
        taken = true;
        touched.setVisible(false);
        touched.off(rt::EventType::TouchDown, key);
        sceneHost(touched).subtakeInv(object);
    });
}

}  // namespace game
