// Esc on the desktop: a tap on the close control of the topmost thing open, so that exactly what
// its close button or Down arrow does happens, or, in a room with nothing open, a tap on the menu
// button. Being a tap, it does nothing while input is locked or the control is covered (the
// offline pop-up, a full-screen ad), just as a finger would.
#include <array>
#include <sstream>
#include <string>

#include "game/shell/main_timeline.h"
#include "runtime/runtime.h"

namespace game {

namespace {

/// The close controls of the shell's panels, the topmost first: the hint prompt's no, the in-game
/// menu's and the title menu's close buttons, the instructions overlay's close and the inspection
/// panel's close.
constexpr std::array kPanelCloses{"watch_vid.vidNo_Btn", "menubg.close_btn", "menubg1.close_btn",
                                  "insbg.close_btn.mc", "panel.btn"};

/// Whether the centre of `o` is on the stage with `o` shown: the thing it closes is open.
bool shownOnStage(const rt::DisplayObject& o) {
    if (!o.visibleOnStage()) return false;
    rt::Rect b = o.stageBounds();
    rt::Point c = b.centre();
    return !b.empty() && c.x >= 0 && c.y >= 0 && c.x < rt::StageConfig::width && c.y < rt::StageConfig::height;
}

/// The object at the dot-separated `path` below `from`, or null; what is not on the current frame
/// is simply not open.
rt::DisplayObject* atPath(const rt::DisplayObject& from, const std::string& path) {
    const rt::DisplayObject* at = &from;
    std::istringstream steps(path);
    for (std::string step; at && std::getline(steps, step, '.');) at = at->child(step);
    return const_cast<rt::DisplayObject*>(at);
}

/// The first object below `from` (depth first) named `name` and on the stage, or null.
rt::DisplayObject* shownNamed(rt::DisplayObject& from, const std::string& name) {
    for (const auto& child : from.children()) {
        if (child->name() == name && shownOnStage(*child)) return child.get();
        if (rt::DisplayObject* found = shownNamed(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void Ads::escapeKey() {
    rt::DisplayObject* control = nullptr;
    for (const char* path : kPanelCloses) {
        rt::DisplayObject* close = atPath(*this, path);
        if (close && shownOnStage(*close)) {
            control = close;
            break;
        }
    }
    // A nested close-up's arrow stands above its view's.
    if (!control) control = shownNamed(*this, "dd_btn");
    if (!control) control = shownNamed(*this, "Down_btn");
    if (!control) {
        rt::DisplayObject* menu = atPath(*this, "menubtn");
        if (menu && shownOnStage(*menu)) control = menu;
    }
    if (!control) return;
    rt::Point at = control->stageBounds().centre();
    rt::InputQueue& input = runtime().input();
    input.push({.kind = rt::InputKind::Press, .point = at});
    input.push({.kind = rt::InputKind::Release, .point = at});
}

}  // namespace game
