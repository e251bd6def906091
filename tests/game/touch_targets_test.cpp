// Every control a player touches is large enough for a fingertip: walks the
// title screen, the instructions, every view with each of its close-ups, the
// strip holding objects, the inspection panel, the menus and the hint prompt on
// the real art, and measures each object that answers touches where a touch can
// reach it; the shell's controls keep a gap from their neighbours, and every
// overlay takes the touches of the controls it covers.
#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/product.h"
#include "game/inventory/inventory.h"
#include "game/state/my_var.h"
#include "runtime/stage.h"
#include "tests/game/game_harness.h"

using game::MyVar;

namespace {

/// Smallest touch area of a control, each side, in stage pixels.
constexpr double kMinSide = 55;
/// Smallest gap between two neighbouring controls of the shell.
constexpr double kMinGap = 8;

struct Control {
    std::string path;
    std::string className;
    rt::Rect area;  ///< where a touch reaches it, in stage pixels
};

rt::Rect intersect(const rt::Rect& a, const rt::Rect& b) {
    double left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    double right = std::min(a.right(), b.right()), bottom = std::min(a.bottom(), b.bottom());
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

/// The part of the stage where touches reach `obj`: its bounds inside every mask above it and the stage.
rt::Rect touchArea(const rt::DisplayObject& obj) {
    rt::Rect area = intersect(obj.stageBounds(), {0, 0, app::kProduct.stage.width, app::kProduct.stage.height});
    for (const rt::DisplayObject* o = &obj; o && !area.empty(); o = o->parent())
        if (o->mask()) area = intersect(area, o->stageMatrix().applyToRect(*o->mask()));
    return area;
}

/// Whether touches can reach `obj` at all: no ancestor keeps them and nothing switches them off.
bool takesTouches(const rt::DisplayObject& obj) {
    if (!obj.mouseEnabled()) return false;
    for (const rt::DisplayObject* o = obj.parent(); o; o = o->parent())
        if (!o->mouseChildren()) return false;
    return true;
}

bool answersTouches(const rt::DisplayObject& obj) {
    return obj.hasListeners(rt::EventType::TouchDown) || obj.hasListeners(rt::EventType::Click);
}

/// Whether a touch at `p` reaches `obj` (itself or something inside it) rather than something above it.
bool reaches(GameHarness& game, const rt::DisplayObject& obj, rt::Point p) {
    for (const rt::DisplayObject* o = game.runtime->stage().hitTarget(p); o; o = o->parent())
        if (o == &obj) return true;
    return false;
}

void collect(GameHarness& game, const rt::DisplayObject& obj, std::vector<Control>& out) {
    if (!obj.visible()) return;
    if (answersTouches(obj) && takesTouches(obj)) {
        rt::Rect area = touchArea(obj);
        if (!area.empty() && reaches(game, obj, area.centre()))
            out.push_back({game.driver->pathOf(&obj), obj.className(), area});
    }
    for (const auto& child : obj.children()) collect(game, *child, out);
}

/// The controls of what shows now that a touch can reach, the main timeline's own listeners (screen-wide
/// ones) left out.
std::vector<Control> controlsShown(GameHarness& game) {
    std::vector<Control> out;
    for (const auto& child : game.ads().children()) collect(game, *child, out);
    return out;
}

std::string describe(const Control& c) {
    std::ostringstream s;
    s << c.path << " (" << c.className << ") is " << c.area.width << " x " << c.area.height << " at ("
      << c.area.x << ", " << c.area.y << ")";
    return s.str();
}

bool contains(const rt::Rect& outer, const rt::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

/// The gap between two rectangles: 0 when they touch or overlap.
double gapBetween(const rt::Rect& a, const rt::Rect& b) {
    double dx = std::max({0.0, b.x - a.right(), a.x - b.right()});
    double dy = std::max({0.0, b.y - a.bottom(), a.y - b.bottom()});
    return std::max(dx, dy);
}

/// A control of the shell's own art: not in a view, the strip or the inspection panel.
bool isShellControl(const Control& c) {
    return c.path.rfind("dor", 0) != 0 && c.path.rfind("pannals", 0) != 0 && c.path.rfind("panel", 0) != 0;
}

struct Screen {
    std::string what;
    std::vector<Control> controls;
};

class TouchTargetsTest : public testing::Test {
protected:
    TouchTargetsTest() { MyVar::resetAll(); }
    ~TouchTargetsTest() override { MyVar::resetAll(); }

    void look(const std::string& what) {
        game.settle();
        screens.push_back({what, controlsShown(game)});
    }
    /// A view afresh with the close-ups recorded open, as the game shows it after a continue.
    void enterView(const std::string& view, int top = 0, int bottom = 0) {
        MyVar::TopCount = 0;
        MyVar::BotCount = 0;
        game.ads().gotoAndStop(view == "main" ? "f1" : "main");
        MyVar::TopCount = top;
        MyVar::BotCount = bottom;
        game.ads().gotoAndStop(view);
    }
    /// The hotspots m1, m2, ... of the controller at `path`.
    int hotspotCount(const std::string& path) {
        int n = 0;
        while (game.find(path + ".m" + std::to_string(n + 1))) ++n;
        return n;
    }
    void lookAtViews() {
        const char* views[] = {"main", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"};
        for (int v = 0; v < 9; ++v) {
            std::string view = views[v], controller = "dor" + std::to_string(v + 1) + ".dor";
            enterView(view);
            look("view " + view);
            int spots = hotspotCount(controller);
            for (int top = 1; top <= spots; ++top) {
                enterView(view, top);
                look("view " + view + ", close-up " + std::to_string(top));
                std::string nested = controller + ".m" + std::to_string(top) + ".dor";
                int inner = hotspotCount(nested);
                for (int bottom = 1; bottom <= inner; ++bottom) {
                    enterView(view, top, bottom);
                    look("view " + view + ", close-up " + std::to_string(top) + "." + std::to_string(bottom));
                }
            }
        }
    }

    /// Every screen a player touches: the title and its menu, the instructions, each view with its
    /// close-ups and the strip holding objects on two pages, the inspection panel, the menu and the hint.
    void lookEverywhere() {
        game.toTitle();
        look("title screen");
        game.tap("menubtn1");
        look("title menu");
        game.tap("menubg1.close_btn");
        game.tap("play_btn");
        look("instructions");
        game.tap("next_btn");
        for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 6}) {  // the camera last: it opens the panel
            game.ads().inventory().subtakeInv(n);
            game.settle();
        }
        lookAtViews();
        enterView("main");
        game.tap("pannals.Up_Arr");
        look("strip's second page");
        game.tap("pannals.Down_Arr");
        game.settle();
        game.tap("pannals.content.md6");
        look("inspection panel");
        game.tap("panel.btn");
        game.tap("menubtn");
        look("in-game menu");
        game.tap("menubg.close_btn");
        game.tap("walk_btn");
        look("hint prompt");
    }

    GameHarness game;
    std::vector<Screen> screens;
};

TEST_F(TouchTargetsTest, EveryControlIsAtLeastAFingertipWide) {
    lookEverywhere();

    // Each control too small is reported once, with the first screen it shows on.
    std::map<std::string, std::pair<std::string, int>> small;  // description: first screen, screens
    size_t measured = 0;
    for (const Screen& s : screens)
        for (const Control& c : s.controls) {
            ++measured;
            if (c.area.width >= kMinSide && c.area.height >= kMinSide) continue;
            auto [it, added] = small.try_emplace(describe(c), s.what, 0);
            ++it->second.second;
        }
    for (const auto& [control, seen] : small)
        ADD_FAILURE() << control << ", less than " << kMinSide << " x " << kMinSide << ": on " << seen.second
                      << " screens, first on the " << seen.first;
    EXPECT_GT(measured, 100u) << "the walk found too few controls to be a walk through the game";
}

TEST_F(TouchTargetsTest, ShellControlsKeepAGapFromTheirNeighbours) {
    lookEverywhere();
    for (const Screen& s : screens)
        for (size_t i = 0; i < s.controls.size(); ++i)
            for (size_t j = 0; j < s.controls.size(); ++j) {
                const Control &a = s.controls[i], &b = s.controls[j];
                if (i == j || !isShellControl(a) || (isShellControl(b) && j < i)) continue;
                // A control inside another (a button on its panel) is no neighbour.
                if (contains(a.area, b.area) || contains(b.area, a.area)) continue;
                EXPECT_GE(gapBetween(a.area, b.area), kMinGap) << s.what << ": " << describe(a) << " and "
                                                                << describe(b);
            }
}

/// An overlay: the screen it opens on, how it opens, and the controls that stay above it and keep working.
struct OverlayCase {
    const char* overlay;
    std::function<void(GameHarness&)> reachScreen, open;
    std::vector<std::string> staysAbove;
};

TEST_F(TouchTargetsTest, OverlaysTakeTheTouchesOfEveryControlTheyCover) {
    auto inAView = [](GameHarness& g) {
        g.startNewGame();
        g.tap("Right_btn");  // a view with both arrows
    };
    auto onTheTitle = [](GameHarness& g) { g.toTitle(); };
    auto tapThenSettle = [](std::string control) {
        return [control](GameHarness& g) {
            g.tap(control);
            g.settle();
        };
    };
    auto onTheInstructions = [](GameHarness& g) {
        g.toTitle();
        g.tap("play_btn");
    };
    // Each opens its overlay and lets it come to rest, except the ad break, which is caught running.
    const std::vector<OverlayCase> cases = {
        // The strip stays usable to combine objects in the panel; the top bar stays above it.
        {"panel", inAView,
         [](GameHarness& g) {
             g.ads().inventory().subtakeInv(6);
             g.settle();
             g.tap("pannals.content.md6");
             g.settle();
         },
         {"pannals", "menubtn", "walk_btn", "rateBtn"}},
        {"menubg", inAView, tapThenSettle("menubtn"), {}},
        {"watch_vid", inAView, tapThenSettle("walk_btn"), {}},
        {"popUp", inAView,
         [](GameHarness& g) {
             g.setNetwork(false);
             g.wait(2100);
         },
         {}},
        // The ad break handles no touch, but while its countdown covers the game nothing below works.
        {"nMc", inAView, [](GameHarness& g) { g.wait(480 * 1000 + 500); }, {}},
        {"menubg1", onTheTitle, tapThenSettle("menubtn1"), {}},
        {"quit_msg", onTheTitle,
         [](GameHarness& g) {
             g.tap("menubtn1");
             g.tap("menubg1.quit_btn");
             g.settle();
         },
         {}},
        {"insbg", onTheInstructions, tapThenSettle("insbtn.mc"), {}},
    };
    for (const OverlayCase& c : cases) {
        SCOPED_TRACE(c.overlay);
        GameHarness fresh;
        c.reachScreen(fresh);
        fresh.settle();
        std::vector<Control> before = controlsShown(fresh);
        ASSERT_FALSE(before.empty());
        c.open(fresh);
        ASSERT_TRUE(fresh.find(c.overlay)->visibleOnStage());
        for (const Control& control : before) {
            bool above = std::any_of(c.staysAbove.begin(), c.staysAbove.end(),
                                     [&](const std::string& p) { return control.path.rfind(p, 0) == 0; });
            if (above || control.path.rfind(c.overlay, 0) == 0) continue;
            rt::DisplayObject* hit = fresh.runtime->stage().hitTarget(control.area.centre());
            std::string reached = hit ? fresh.driver->pathOf(hit) : "nothing";
            EXPECT_EQ(reached.rfind(c.overlay, 0), 0u) << describe(control) << " still takes touches: " << reached;
        }
    }
}

}  // namespace
