// The promises of the game's design, checked on the real art: no object can
// be missed for good (the hotspot in front of every take stays open until the
// object is taken), the counted objects come in exactly the numbers their
// uses need, and the most objects the game can hold at once fit the strip
// and page through it.
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/inventory/inventory.h"
#include "game/objects/scene_object.h"
#include "game/state/my_var.h"
#include "game/state/objects.h"
#include "game/views/view_controller.h"
#include "tests/game/game_harness.h"
#include "tests/game/objects_fixture.h"
#include "tools/contact_sheet/member_places.h"

using game::MyVar;

namespace {

/// The progress flags of MyVar: named by their kind of event.
std::vector<std::string> progressFlags() {
    static const std::regex kind("(_(taken|hitted|clicked|seen|used|solved|fixed|opened|operated)[0-9]*|^nex|^flows"
                                 "|^lights_on|^played)$");
    std::vector<std::string> names;
    for (const game::StateField& f : MyVar::fields()) {
        std::string name(f.name);
        if (std::holds_alternative<game::FieldSlot<bool>>(f.slot) && name != "Hint_clicked" &&
            std::regex_search(name, kind))
            names.push_back(name);
    }
    return names;
}

/// The flags that the controls of a row set, rest by rest.
std::vector<std::vector<bool*>> flagsByRest(const game::MemberRow& row) {
    std::vector<std::vector<bool*>> out;
    for (const game::Rest& r : row.rests) {
        out.emplace_back();
        for (const game::Control& c : r.controls)
            if (c.flag) out.back().push_back(c.flag);
    }
    return out;
}

struct Take {
    std::string member;
    std::string view;
    int top = 0;
    int bottom = 0;
    bool* flag = nullptr;
    std::set<bool*> later;  ///< flags of the member's later rests: not yet set when the take is offered
};

void collectTakes(const rt::DisplayObject& obj, const MemberPlace& at, std::map<std::string, std::vector<Take>>& out) {
    if (!obj.visibleOnStage()) return;
    if (auto* member = dynamic_cast<const game::SceneObject*>(&obj); member && !out.count(member->className())) {
        std::vector<Take>& takes = out[member->className()];
        auto byRest = flagsByRest(member->row());
        for (size_t r = 0; r < member->row().rests.size(); ++r)
            for (const game::Control& c : member->row().rests[r].controls) {
                if (!c.isTake()) continue;
                Take t{member->className(), at.view, at.top, at.bottom, c.flag};
                for (size_t later = r + 1; later < byRest.size(); ++later)
                    t.later.insert(byRest[later].begin(), byRest[later].end());
                takes.push_back(t);
            }
    }
    for (const auto& c : obj.children()) collectTakes(*c, at, out);
}

/// Every take that stands behind a hotspot, found by opening every close-up and nested close-up once.
std::vector<Take> takesBehindHotspots(GameHarness& game) {
    std::map<std::string, std::vector<Take>> found;
    for (const char* view : {"main", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"})
        for (int top = 1; top <= 6; ++top)
            for (int bottom = 0; bottom <= 6; ++bottom) {
                showPlace(game.ads(), *game.runtime, {view, top, bottom});
                if (MyVar::TopCount != top || MyVar::BotCount != bottom) continue;  // no such close-up
                collectTakes(game.ads(), {view, top, bottom}, found);
            }
    std::vector<Take> takes;
    for (auto& [member, list] : found)
        for (Take& t : list)
            if (t.top) takes.push_back(t);
    return takes;
}

std::string viewContainer(const std::string& view) {
    return view == "main" ? "dor1" : "dor" + std::to_string(std::stoi(view.substr(1)) + 1);
}

}  // namespace

TEST(ProgressionPromises, EveryTakeBehindAHotspotStaysOpenUntilItsObjectIsTaken) {
    GameHarness game;
    game.startNewGame();
    std::vector<Take> takes = takesBehindHotspots(game);
    ASSERT_GE(takes.size(), 30u) << "the close-ups' takes were not found";
    std::vector<std::string> flags = progressFlags();
    for (const Take& t : takes) {
        SCOPED_TRACE(t.member + " in " + t.view + " behind m" + std::to_string(t.top) +
                     (t.bottom ? ".m" + std::to_string(t.bottom) : ""));
        // Everything else of the game is done; the object is not taken yet, nor anything after it there.
        for (const std::string& name : flags) flagNamed(name) = true;
        MyVar::newcard_hitted = MyVar::lift_operated = MyVar::played = false;  // no ending, no lift ride
        *t.flag = false;
        for (bool* f : t.later) *f = false;
        showPlace(game.ads(), *game.runtime, {t.view, t.bottom ? t.top : 0, 0});
        std::string hotspot = viewContainer(t.view) + ".dor.m" + std::to_string(t.top);
        if (t.bottom) hotspot += ".dor.m" + std::to_string(t.bottom);
        rt::DisplayObject* spot = game.find(hotspot);
        ASSERT_NE(spot, nullptr) << hotspot;
        EXPECT_TRUE(spot->buttonMode()) << hotspot << " is closed before its object is taken";
    }
}

TEST(ProgressionPromises, CountedObjectsComeInTheNumbersTheirUsesNeed) {
    // Pieces offered by the takes of the rooms, against pieces spent by the uses, for 33, 34 and 35.
    GameHarness game;
    game.startNewGame();
    std::map<int, int> offered, spent;
    std::set<std::string> rowsSeen;
    for (const char* view : {"main", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"})
        for (int top = 0; top <= 6; ++top)
            for (int bottom = 0; bottom <= 6; ++bottom) {
                showPlace(game.ads(), *game.runtime, {view, top, bottom});
                if (MyVar::TopCount != top || MyVar::BotCount != bottom) continue;
                std::vector<const rt::DisplayObject*> stack = {&game.ads()};
                while (!stack.empty()) {
                    const rt::DisplayObject* obj = stack.back();
                    stack.pop_back();
                    if (!obj->visibleOnStage()) continue;
                    for (const auto& c : obj->children()) stack.push_back(c.get());
                    auto* member = dynamic_cast<const game::SceneObject*>(obj);
                    if (!member || !rowsSeen.insert(member->className()).second) continue;
                    for (const game::Rest& r : member->row().rests)
                        for (const game::Control& c : r.controls) {
                            if (c.kind == game::ControlKind::CountedTake) ++offered[c.object];
                            if (c.kind == game::ControlKind::CountedUse) spent[c.object] += c.pieces;
                        }
                }
            }
    // The glasses lie in the upper floor's view itself.
    showPlace(game.ads(), *game.runtime, {"f4"});
    for (int k = 1; k <= 9; ++k)
        if (game.find("dor5.dor.pt" + std::to_string(k))) ++offered[game::object::Glass];
    EXPECT_EQ(offered, (std::map<int, int>{{game::object::Coins, 2}, {game::object::Cards, 2}, {game::object::Glass, 4}}));
    EXPECT_EQ(spent, offered);
}

// The most objects held at once. Before the side rooms open, every object that lies free can be held: the paper,
// screw, board, pendrive, camera, brush, cable, card (9, from the dial, which needs clues only), flash, torch, key,
// tube, bottle, cap and second pipe (15). The server room costs the key and gives the battery; the lift needs the
// paper (printer), screw, board and pendrive used: 11 left. The upper floor then gives the glasses, the plate and
// the bowl, and the ice that becomes the scissors, a coin and a card one at a time; the card and two glasses buy
// coffee and tea: 16. Every other step uses up at least as many objects as it gives (the camera's three become one
// cam, the liquid costs the cam and the cable, the second coin costs the plate and both pipes, the drinks are poured
// into one glasses object), so 16 is the most. The recorded walk holds exactly these 16 before it goes home.
TEST(ProgressionPromises, TheMostObjectsHeldAtOnceFitTheStripAndPageThroughIt) {
    const std::vector<int> most = {38, 37, 35, 31, 24, 23, 26, 20, 18, 12, 11, 9, 17, 6, 8, 7};
    GameHarness first;
    first.startNewGame();
    first.ads().array = most;
    MyVar::IconCount2 = 2;
    first.ads().saveFun();
    MyVar::resetAll();
    GameHarness game({.dataDir = first.dataDir});
    game.continueGame();
    ASSERT_EQ(game.ads().array, most);
    const int pages = (static_cast<int>(most.size()) + 4) / 5;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        EXPECT_EQ(game.clip("pannals.pages")->currentFrame(), page);
        for (size_t slot = 0; slot < most.size(); ++slot) {
            nlohmann::json icon = game.run("query pannals.content.md" + std::to_string(most[slot]));
            bool onPage = static_cast<int>(slot / 5) == page - 1;
            EXPECT_EQ(icon["touchable"], onPage) << "object " << most[slot];
            if (onPage) {
                // Inside the strip's window, between its two arrows.
                EXPECT_GE(icon["bounds"][1].get<double>(), 100) << "object " << most[slot];
                EXPECT_LE(icon["bounds"][1].get<double>() + icon["bounds"][3].get<double>(), 425)
                    << "object " << most[slot];
            }
        }
        if (page < pages) {
            game.tap("pannals.Up_Arr");
            game.settle();
        }
    }
    // On the last page nothing lies beyond: Up is dimmed; Down goes back page by page.
    EXPECT_EQ(game.clip("pannals.Up_Arr")->currentFrame(), 2);
    for (int page = pages - 1; page >= 1; --page) {
        game.tap("pannals.Down_Arr");
        game.settle();
        EXPECT_EQ(game.clip("pannals.pages")->currentFrame(), page);
    }
    game.tap("pannals.content.md" + std::to_string(most[0]));
    EXPECT_EQ(game.clip("pannals.content.md" + std::to_string(most[0]))->currentFrame(), 2) << "selected";
}
