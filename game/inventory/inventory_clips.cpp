#include "game/inventory/inventory_clips.h"

#include <string>
#include <vector>

#include "game/inventory/inventory.h"
#include "game/inventory/inventory_host.h"
#include "game/state/my_var.h"
#include "game/state/objects.h"
#include "runtime/clip_registry.h"
#include "runtime/movie_clip.h"

namespace game {

namespace {

constexpr int kSlots = 25;
constexpr int kPanelFrames = 9;

/// `pannals`: on its first frame every icon and slot marker shows its normal look and holds,
/// and the paging arrows are armed.
class InventoryStrip : public rt::MovieClip {
public:
    InventoryStrip() {
        setFrameScript(1, [this] {
            if (auto* strip = childAs<rt::MovieClip>("content"))
                for (const auto& part : strip->children())
                    if (auto* clip = dynamic_cast<rt::MovieClip*>(part.get())) clip->gotoAndStop(1);
            Inventory& inventory = inventoryHost(*this).inventory();
            inventory.armArrows();
            inventory.showPage();
        });
    }
};

/// `panel`: holds on whichever frame the code sends it to.
class InspectionPanel : public rt::MovieClip {
public:
    InspectionPanel() {
        for (int frame = 1; frame <= kPanelFrames; ++frame) setFrameScript(frame, [this] { stop(); });
    }
};

/// The glasses icon `md45` shows the poured drinks whenever it is shown, selected or not.
class GlassesIcon : public rt::MovieClip {
public:
    GlassesIcon() {
        for (int frame = 1; frame <= 2; ++frame)
            setFrameScript(frame, [this] {
                stop();
                markPouredGlasses(*this);
            });
    }
};

std::vector<std::string> contentNames() {
    std::vector<std::string> names;
    for (int slot = 0; slot < kSlots; ++slot) names.push_back("nn" + std::to_string(slot));
    for (int n = 1; n <= object::kCount; ++n) names.push_back("md" + std::to_string(n));
    return names;
}

}  // namespace

void markPouredGlasses(rt::DisplayObject& glassesIcon) {
    const bool poured[] = {MyVar::juice_hitted1, MyVar::juice_hitted2, MyVar::coffee_hitted, MyVar::tea_hitted};
    for (int i = 0; i < 4; ++i)
        if (auto* glass = glassesIcon.childAs<rt::MovieClip>("b" + std::to_string(i + 1)))
            glass->gotoAndStop(poured[i] ? 2 : 1);
}

void registerInventoryClips(rt::ClipRegistry& registry) {
    registry.add<InventoryStrip>("Symbol407copy2_255", {.children = {"content", "Up_Arr", "Down_Arr", "pages"}});
    registry.add<rt::MovieClip>("InvContent", {.children = contentNames()});
    // The paging arrows, lit and dimmed, and the page marks, one frame per page.
    for (const char* arrow : {"InvArrowUp", "InvArrowDown"}) registry.add<rt::MovieClip>(arrow, {.minFrames = 2});
    registry.add<rt::MovieClip>("InvPages", {.minFrames = 5});
    registry.add<InspectionPanel>("InspectionPanel", {.children = {"btn"}, .minFrames = kPanelFrames});
    registry.add<GlassesIcon>("fgfdgdfg_350", {.children = {"b1", "b2", "b3", "b4"}, .minFrames = 2});
    // The tube's icon carries the bulb's state picture, which its close-up lights.
    registry.add<rt::MovieClip>("InvIcon17", {.children = {"kk"}, .minFrames = 2});
    for (const char* counted : {"InvIcon33", "InvIcon34", "InvIcon35"})
        registry.add<rt::MovieClip>(counted, {.children = {"gtxt"}, .minFrames = 2});
    registry.add<rt::MovieClip>("BigObject", {.minFrames = object::kCount});
}

}  // namespace game
