/*
 * Arms objects that lie loose in a view so that a touch-down takes them. A take sets the object's
 * flag in MyVar, hides the clip, drops its handler and passes the object to the inventory. Arming
 * reads the same flags, so what was taken before is hidden when the view is set up again.
 */
#include "game/views/lying_takes.h"

#include <string>

#include "game/button.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_host.h"
#include "game/state/my_var.h"
#include "game/state/objects.h"
#include "game/views/view_controller.h"

namespace game {

namespace {

constexpr int kGlassCount = 4;

/// One object lying in the view, taken by a touch-down unless its flag already holds.
void armTake(ViewController& controller, const std::string& name, bool& taken, int object) {
    rt::DisplayObject* thing = controller.child(name);
    if (!thing) return;
    thing->setTabEnabled(false);
    if (taken) {
        thing->setVisible(false);
        thing->setButtonMode(false);
        return;
    }
    makeButton(*thing);
    // The handler runs long after armTake has returned: `taken` may be captured by reference only
    // because the callers pass static MyVar flags, while `object` is copied.
    thing->on(rt::EventType::TouchDown, "takeFun", [&taken, object](const rt::Event& e) {
        rt::DisplayObject& touched = *e.currentTarget;
        taken = true;
        touched.setVisible(false);
        touched.off(rt::EventType::TouchDown, "takeFun");
        inventoryHost(touched).inventory().subtakeInv(object);
    });
}

void takeGlass(rt::DisplayObject& glass) {
    MyVar::glassTaken(glass.values<GlassValues>().num) = true;
    glass.setVisible(false);
    glass.off(rt::EventType::TouchDown, "takeGlass");
    // The four glasses share one object number, so each is added as a counted piece, not as an
    // object of its own.
    inventoryHost(glass).inventory().takeCountedPiece(object::Glass);
}

}  // namespace

void armBottleAndCap(ViewController& controller) {
    armTake(controller, "sk", MyVar::bottle_taken, object::Bottle);
    armTake(controller, "sk1", MyVar::cap_taken, object::Cap);
}

void armGlasses(ViewController& controller) {
    for (int k = 1; k <= kGlassCount; ++k)
        if (rt::DisplayObject* glass = controller.child("pt" + std::to_string(k)); glass && MyVar::glassTaken(k))
            glass->setVisible(false);
    for (int k = 1; k <= kGlassCount; ++k) {
        rt::DisplayObject* glass = controller.child("pt" + std::to_string(k));
        if (!glass) continue;
        // takeGlass receives only the clip, so the number travels on it: pt3 carries 3 and sets
        // glass_taken3. It must stay within 1 to 4, or glassTaken throws.
        glass->values<GlassValues>().num = k;
        makeButton(*glass);
        glass->on(rt::EventType::TouchDown, "takeGlass", [](const rt::Event& e) { takeGlass(*e.currentTarget); });
    }
}

}  // namespace game
