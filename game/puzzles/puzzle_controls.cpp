/*
 * Arms a control as a button with one keyed click handler, which removes itself before running its
 * callback. A click target fires on its first click, a use target only when the scene host reports
 * the wanted object as selected.
 */
#include "game/puzzles/puzzle_controls.h"

#include "game/objects/scene_host.h"
#include "runtime/display_object.h"

namespace game {

namespace {
constexpr const char* kClickKey = "w1_clk";
constexpr const char* kUseKey = "w2_fun1";
}  // namespace

void makePuzzleButton(rt::DisplayObject& control) {
    control.setButtonMode(true);
    control.setTabEnabled(false);
}

void armClick(rt::DisplayObject& control, std::function<void()> onClick) {
    makePuzzleButton(control);
    control.on(rt::EventType::Click, kClickKey, [onClick = std::move(onClick)](const rt::Event& e) {
        e.currentTarget->off(rt::EventType::Click, kClickKey);
        onClick();
    });
}

void armUse(rt::DisplayObject& control, int object, std::function<void()> onUse) {
    makePuzzleButton(control);
    control.on(rt::EventType::Click, kUseKey, [object, onUse = std::move(onUse)](const rt::Event& e) {
        rt::DisplayObject& target = *e.currentTarget;
        // Returning before off() keeps the target armed for a later click with the right object.
        if (!sceneHost(target).isSelected(object)) return;
        target.off(rt::EventType::Click, kUseKey);
        onUse();
    });
}

}  // namespace game
