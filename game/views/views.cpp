/*
 * Fills the clip registry with factories for the two container classes and for one controller
 * class per table row. A controller's expected children come from the same row that builds it, so
 * the table itself gets checked against the art.
 */
#include "game/views/views.h"

#include <string>
#include <vector>

#include "game/views/hotspot_rules.h"
#include "game/views/view_containers.h"
#include "game/views/view_controller.h"
#include "runtime/clip_registry.h"

namespace game {

namespace {

std::vector<std::string> expectedChildren(const ControllerRow& row) {
    std::vector<std::string> names;
    for (size_t k = 1; k <= row.hotspots.size(); ++k) names.push_back("m" + std::to_string(k));
    names.insert(names.end(), row.otherChildren.begin(), row.otherChildren.end());
    return names;
}

}  // namespace

void registerViews(rt::ClipRegistry& registry) {
    registry.add<ViewContainer>("Symbol121_682", {.children = {"dor", "Down_btn"}});
    registry.add<NestedContainer>("Symbol18_517", {.children = {"dor", "dd_btn"}, .minFrames = 3});
    // Each factory keeps a reference to its row, so the table must outlive the registry and the
    // clips it makes.
    for (const ControllerRow& row : controllerTable())
        registry.addFactory(
            row.className, [&row] { return std::make_shared<ViewController>(row); },
            {.children = expectedChildren(row)});
}

}  // namespace game
