// Every scene object without the shell, on small synthetic timelines: where a
// newly created member lands for each state of the game, what it arms there,
// which pictures it hides; that use targets refuse what they do not take, and
// that every animation holds the input lock from its first frame to its last.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/inventory/inventory.h"
#include "game/objects/members.h"
#include "game/objects/scene_object.h"
#include "game/state/my_var.h"
#include "runtime/clip_registry.h"
#include "tests/game/objects_fixture.h"

using game::MyVar;

namespace {

struct StateCase {
    const char* member;
    const char* flags;    ///< set before the member is created
    int frame;            ///< where it lands
    const char* armed;    ///< exactly these handlers
    const char* looks = "";  ///< children shown, and hidden with a leading "!"
    const char* sets = "";   ///< clue flags set by landing there
    bool plays = false;      ///< it plays on from `frame` (under the input lock)
};

// The state column of every member, most of the chain of each; flags accumulate as in a game.
const std::vector<StateCase> kStates = {
    // Operated close-ups in the views.
    {"Symbol84_567", "", 1, "w1_clk"},
    {"Symbol84_567", "tap_clicked", 28, "w2_fun1"},
    {"Symbol84_567", "tap_clicked bottle_hitted", 43, "sk_fun_2", "sk"},
    {"Symbol84_567", "tap_clicked bottle_hitted water_taken", 43, "", "!sk"},
    {"Symbol86_584", "", 1, "w1_clk"},
    {"Symbol86_584", "flush_clicked", 22, "sk_fun_2"},
    {"Symbol86_584", "flush_clicked pipe_taken2", 22, "", "!sk"},
    {"Symbol43_553", "", 1, "w1_clk"},
    {"Symbol43_553", "tube_clicked", 16, "sk_fun_2"},
    {"Symbol43_553", "tube_clicked tube_taken", 16, "", "!sk"},
    {"Symbol325_175", "", 1, "w1_clk"},
    {"Symbol325_175", "money_clicked", 10, "sk_fun_2"},
    {"Symbol325_175", "money_clicked key_taken", 10, "", "!sk"},
    {"Symbol53_417", "", 1, "w1_clk"},
    {"Symbol53_417", "bag_clicked", 5, "sk_fun_2"},
    {"Symbol53_417", "bag_clicked pendrive_taken", 5, "", "!sk"},
    {"Symbol107_600", "", 1, "w1_clk"},
    {"Symbol107_600", "fridge_clicked", 2, "sk_fun_2"},
    {"Symbol107_600", "fridge_clicked ice_taken", 2, "", "!sk"},
    {"Symbol109_604", "", 1, "w1_clk"},
    {"Symbol109_604", "microwave_clicked", 2, "w2_fun1"},
    {"Symbol109_604", "microwave_clicked ice_hitted", 22, "w3_clk"},
    {"Symbol109_604", "microwave_clicked ice_hitted micro_clicked", 23, "sk_fun_2"},
    {"Symbol109_604", "microwave_clicked ice_hitted micro_clicked scissor_taken", 23, "", "!sk"},
    {"Symbol118_623", "", 1, "w1_clk"},
    {"Symbol118_623", "pan_clicked", 6, "sk_fun_2"},
    {"Symbol118_623", "pan_clicked bowl_taken", 15, ""},
    {"Symbol126_652", "", 1, "w1_fun1"},
    {"Symbol126_652", "scissor_hitted", 56, "pt_fun_2"},
    {"Symbol126_652", "scissor_hitted coin_taken1", 56, "", "!pt"},
    {"Symbol120_628", "", 1, ""},
    {"Symbol120_628", "pipes_used", 2, "", "", "flows", true},
    {"Symbol120_628", "pipes_used flows", 28, "pt_fun_2"},
    {"Symbol120_628", "pipes_used flows coin_taken2", 28, "", "!pt"},
    {"Symbol115_617", "", 1, "w1_fun1"},
    {"Symbol115_617", "coin_hitted1", 40, "pt_fun_2"},
    {"Symbol115_617", "coin_hitted1 card_taken1", 41, "w2_fun1"},
    {"Symbol115_617", "coin_hitted1 card_taken1 coin_hitted2", 81, "pt1_fun_2"},
    {"Symbol115_617", "coin_hitted1 card_taken1 coin_hitted2 card_taken2", 81, "", "!pt1"},
    {"Symbol113_612", "", 1, "w1_fun1"},
    {"Symbol113_612", "glass_hitted4", 2, "w2_fun1"},
    {"Symbol113_612", "glass_hitted4 card_hitted2", 62, "sk1_fun_2 sk_fun_2", "sk sk1"},
    {"Symbol113_612", "glass_hitted4 card_hitted2 juice_taken1", 62, "sk1_fun_2", "!sk sk1"},
    {"Symbol113_612", "glass_hitted4 card_hitted2 juice_taken1 juice_taken2", 62, "", "!sk !sk1"},
    {"Symbol114_615", "", 1, "w1_fun1"},
    {"Symbol114_615", "glass_hitted2", 2, "w2_fun1"},
    {"Symbol114_615", "glass_hitted2 card_hitted1", 23, "w3_clk"},
    {"Symbol114_615", "glass_hitted2 card_hitted1 coffee_clicked", 102, "sk1_fun_2 sk_fun_2"},
    {"Symbol114_615", "glass_hitted2 card_hitted1 coffee_clicked coffee_taken tea_taken", 102, "", "!sk !sk1"},
    {"Symbol123_632", "", 1, "w1_clk"},
    {"Symbol123_632", "blocks_solved", 23, "sk_fun_2"},
    {"Symbol123_632", "blocks_solved remote_taken", 23, "", "!sk"},
    {"Symbol65_436", "", 1, "w1_clk"},
    {"Symbol65_436", "round_solved", 10, "sk_fun_2"},
    {"Symbol65_436", "round_solved card_taken", 10, "", "!sk"},
    {"Symbol55_390", "", 1, ""},
    {"Symbol55_390", "Lines_used", 5, "sk1_fun_2 sk_fun_2"},
    {"Symbol55_390", "Lines_used screw_taken board_taken", 5, "", "!sk !sk1"},
    {"Symbol28_513", "", 1, "w1_fun1"},
    {"Symbol28_513", "remote_hitted", 14, "", "", "blue_seen"},
    {"Symbol59_561", "", 1, "w1_fun1"},
    {"Symbol59_561", "spray_hitted", 45, "", "", "colourbox_seen"},
    {"Symbol82_485", "", 1, "w1_fun1"},
    {"Symbol82_485", "cable_hitted", 23, ""},
    {"Symbol42_504", "", 1, "w1_fun1"},
    {"Symbol42_504", "key_hitted", 27, ""},
    {"Symbol134_687", "", 1, "w1_fun1"},
    {"Symbol134_687", "plate_hitted", 2, "w2_clk"},
    {"Symbol134_687", "plate_hitted lights_on", 11, "", "", "wheels_seen"},
    {"Symbol129_706", "", 1, "w1_fun1"},
    {"Symbol129_706", "newpen_hitted", 22, "w2_fun1"},
    {"Symbol129_706", "newpen_hitted torch_hitted", 23, "", "", "diamond_seen"},
    {"Symbol74copy_454", "", 1, "w1_fun1"},
    {"Symbol74copy_454", "cam_hitted", 2, "w2_clk"},
    {"Symbol74copy_454", "cam_hitted cam_clicked", 8, "", "", "early_seen"},
    {"Symbol4_495", "", 1, ""},
    {"Symbol4_495", "cable_hitted", 2, ""},
    {"Symbol4_495", "cable_hitted roll_opened", 2, "w1_clk"},
    {"Symbol4_495", "cable_hitted roll_opened project_clicked", 29, "", "", "early_seen1"},
    {"Symbol52_186", "", 1, "w1_fun1"},
    {"Symbol52_186", "paper_hitted", 2, "w2_clk"},
    {"Symbol52_186", "paper_hitted printer_clicked", 105, "", "", "system_seen"},
    {"Symbol30_508", "", 1, "w1_clk"},
    {"Symbol30_508", "frame_clicked", 10, "ww_clk"},
    {"Symbol30_508", "frame_clicked print_hitted", 36, "w3_clk"},
    {"Symbol30_508", "frame_clicked print_hitted glass_clicked", 46, "sk_fun_2"},
    {"Symbol30_508", "frame_clicked print_hitted glass_clicked cardmachine_taken", 46, "", "!sk"},
    {"Symbol29_516", "", 1, "w1_clk"},
    {"Symbol29_516", "music_clicked", 124, "", "", "num_1323_seen"},
    {"Symbol46_181", "", 1, "w1_clk"},
    {"Symbol37_405", "", 1, ""},
    {"Symbol37_405", "lift_operated", 2, "", "", "played", true},
    {"Symbol37_405", "lift_operated played", 60, "w1_clk"},
    {"Symbol137copy2_703", "", 1, "w1_clk"},
    {"Symbol137copy2_703", "newcard_hitted", 38, ""},
    {"weretre_544", "", 1, "w1_fun1"},
    {"weretre_544", "screw_hitted1", 16, ""},
    {"rtetert_547", "screw_hitted1", 1, "w1_fun1"},
    {"rtetert_547", "screw_hitted2", 16, ""},
    {"rtrete_549", "", 1, "w1_fun1"},
    {"rtrete_549", "screw_hitted3", 16, ""},
    {"retert_548", "screw_hitted1 screw_hitted2 screw_hitted3", 1, "w1_fun1"},
    {"retert_548", "screw_hitted4", 16, ""},
    // Take-only clips.
    {"Symbol116_626", "", 1, "sk_fun_2"},
    {"Symbol116_626", "plate_taken", 1, "", "!sk"},
    {"Symbol130_685", "", 1, "sk_fun_2"},
    {"Symbol130_685", "battery_taken", 1, "", "!sk"},
    {"Symbol63_427", "", 1, "sk_fun_2"},
    {"Symbol63_427", "camera_taken", 1, "", "!sk"},
    {"Symbol69_477", "", 1, "sk_fun_2"},
    {"Symbol69_477", "paper_taken", 1, "", "!sk"},
    {"Symbol60_425", "", 1, "sk1_fun_2 sk_fun_2"},
    {"Symbol60_425", "brush_taken", 1, "sk1_fun_2", "!sk sk1"},
    {"Symbol60_425", "brush_taken cable_taken", 1, "", "!sk !sk1"},
    {"Symbol80copy2_483", "", 1, "sk1_fun_2 sk_fun_2"},
    {"Symbol80copy2_483", "torch_taken", 1, "sk_fun_2", "sk !sk1"},
    {"Symbol80copy2_483", "flash_taken torch_taken", 1, "", "!sk !sk1"},
    // Inspection close-ups.
    {"Symbol141_204", "", 1, "w1_fun1"},
    {"Symbol141_204", "flash_hitted", 2, "w2_clk"},
    {"Symbol141_204", "flash_hitted camera_clicked", 3, "w3_fun1"},
    {"Symbol141_204", "flash_hitted camera_clicked battery_hitted", 13, "sk_fun_2"},
    {"Symbol141_204", "flash_hitted camera_clicked battery_hitted cam_taken", 13, "", "!sk"},
    {"Symbol142_207", "", 1, "w1_fun1"},
    {"Symbol142_207", "newliquid_hitted", 24, "w2_fun1"},
    {"Symbol142_207", "newliquid_hitted cap_hitted", 25, "sk_fun_2"},
    {"Symbol142_207", "newliquid_hitted cap_hitted spray_taken", 25, "", "!sk"},
    {"Symbol144_213", "", 1, "w1_clk"},
    {"Symbol144_213", "pen_clicked", 6, "w1_fun1"},
    {"Symbol144_213", "pen_clicked cell_hitted", 13, "w2_clk"},
    {"Symbol144_213", "pen_clicked cell_hitted penagain_clicked", 19, "sk_fun_2"},
    {"Symbol144_213", "pen_clicked cell_hitted penagain_clicked newpen_taken", 19, "", "!sk"},
    {"Symbol150_230", "", 1, "w1_fun1"},
    {"Symbol150_230", "card_hitted", 2, "sk_fun_2"},
    {"Symbol150_230", "card_hitted id_taken", 3, "ww_clk"},
    {"Symbol150_230", "card_hitted id_taken machine_clicked", 3, "w2_fun1"},
    {"Symbol150_230", "card_hitted id_taken machine_clicked id_hitted", 28, "sk1_fun_2 w3_fun1"},
    {"Symbol150_230", "card_hitted id_taken machine_clicked id_hitted printcard_taken", 28, "w3_fun1", "!sk1"},
    {"Symbol150_230", "card_hitted id_taken machine_clicked id_hitted printcard_taken printcard_hitted", 34,
     "sk2_fun_2"},
    {"Symbol150_230", "card_hitted id_taken machine_clicked id_hitted printcard_hitted newid_taken", 34, "", "!sk2"},
    {"Symbol152_238", "", 1, "w1_clk"},
    {"Symbol152_238", "bulb_clicked", 10, "w2_fun1"},
    {"Symbol152_238", "bulb_clicked bowl_hitted", 11, "ww_clk"},
    {"Symbol152_238", "bulb_clicked bowl_hitted bulbagian_clicked", 19, "w3_fun1"},
    {"Symbol152_238", "bulb_clicked bowl_hitted bulbagian_clicked brush_hitted", 27, "sk_fun_2"},
    {"Symbol152_238", "bulb_clicked bowl_hitted bulbagian_clicked brush_hitted newbrush_taken", 27, "", "!sk"},
    {"Symbol181_244", "", 1, "w1_clk"},
    {"Symbol181_244", "liquid_clicked", 2, "sk_fun_2"},
    {"Symbol181_244", "liquid_clicked newliquid_taken", 2, "", "!sk"},
    {"Symbol152_247", "", 1, "w1_fun1"},
    {"Symbol152_247", "newbrush_hitted", 33, "sk_fun_2"},
    {"Symbol152_247", "newbrush_hitted print_taken", 33, "", "!sk"},
    // Hotspot picture clips: their looks in the view.
    {"Symbol100_614", "", 1, ""},
    {"Symbol100_614", "glass_hitted2", 3, ""},
    {"Symbol100_614", "glass_hitted2 coffee_clicked", 4, "", "sk sk1"},
    {"Symbol100_614", "glass_hitted2 coffee_clicked tea_taken", 4, "", "sk !sk1"},
    {"Symbol100_614", "glass_hitted2 coffee_clicked coffee_taken tea_taken", 4, "", "!sk !sk1"},
    {"Symbol99_611", "glass_hitted4", 3, ""},
    {"Symbol99_611", "glass_hitted4 card_hitted2 juice_taken1", 4, "", "!sk sk1"},
    {"Symbol99_611", "glass_hitted4 card_hitted2 juice_taken1 juice_taken2", 4, "", "!sk !sk1"},
    {"Symbol97_599", "", 1, ""},
    {"Symbol97_599", "fridge_clicked", 3, "", "sk"},
    {"Symbol97_599", "fridge_clicked ice_taken", 3, "", "!sk"},
    {"Symbol98_603", "microwave_clicked", 3, ""},
    {"Symbol98_603", "microwave_clicked ice_hitted", 4, ""},
    {"Symbol98_603", "microwave_clicked ice_hitted micro_clicked", 5, ""},
    {"Symbol98_603", "microwave_clicked ice_hitted micro_clicked scissor_taken", 6, ""},
    {"Symbol106_630", "blocks_solved", 3, "", "sk"},
    {"Symbol106_630", "blocks_solved remote_taken", 3, "", "!sk"},
    {"Symbol11_507", "frame_clicked", 3, ""},
    {"Symbol11_507", "frame_clicked print_hitted", 4, ""},
    {"Symbol11_507", "frame_clicked print_hitted glass_clicked", 5, "", "sk"},
    {"Symbol11_507", "frame_clicked print_hitted glass_clicked cardmachine_taken", 5, "", "!sk"},
    {"Symbol57_571", "wheels_used", 3, "", "sk"},
    {"Symbol57_571", "wheels_used pipe_taken1", 3, "", "!sk"},
    {"Symbol3_388", "Lines_used", 3, "", "sk sk1"},
    {"Symbol3_388", "Lines_used board_taken", 3, "", "sk !sk1"},
    {"Symbol3_388", "Lines_used board_taken screw_taken", 3, "", "!sk !sk1"},
    {"Symbol14_482", "", 1, "", "sk sk1"},
    {"Symbol14_482", "flash_taken", 1, "", "!sk sk1"},
    {"Symbol14_482", "flash_taken torch_taken", 1, "", "!sk !sk1"},
    {"Symbol20_523", "board_hitted", 3, ""},
    {"Symbol20_523", "board_hitted pendrive_hitted", 4, ""},
    {"Symbol20_523", "board_hitted pendrive_hitted nex", 5, ""},
    {"Symbol20_523", "board_hitted pendrive_hitted nex chip_fixed", 6, ""},
    {"Symbol21_541", "", 1, ""},
    {"Symbol21_541", "pendrive_hitted", 3, ""},
    {"Symbol95_705", "newpen_hitted", 3, ""},
    {"Symbol95_705", "newpen_hitted torch_hitted", 4, ""},
    {"Symbol1_165", "early_used", 3, ""},
    {"Symbol12_462", "mail_used", 3, ""},
    {"Symbol10_453", "cam_hitted", 3, ""},
    {"Symbol19_552", "tube_taken", 3, ""},
    {"Symbol44_560", "spray_hitted", 3, ""},
    {"Symbol58_583", "flush_clicked", 3, ""},
    {"Symbol7_426", "camera_taken", 3, ""},
    {"Symbol91_684", "battery_taken", 3, ""},
    {"Symbol38_416", "bag_clicked", 3, ""},
    {"Symbol2_494", "", 1, ""},
    {"Symbol2_494", "roll_opened", 3, ""},
    {"Symbol5_503", "", 1, ""},
    {"Symbol5_503", "key_hitted", 3, "ww_clk"},
    {"Symbol32_404", "chip_fixed lift_operated", 1, ""},
    {"Symbol94_702", "", 1, ""},
    {"Symbol94_702", "newcard_hitted", 3, "", "", "", true},
    // State pictures.
    {"Symbol4copy9_518", "", 1, ""},
    {"Symbol4copy9_518", "board_hitted", 2, ""},
    {"Symbol4copy9_518", "board_hitted pendrive_hitted", 3, ""},
    {"Symbol4copy9_518", "board_hitted pendrive_hitted nex", 4, ""},
    {"Symbol4copy9_518", "board_hitted pendrive_hitted nex chip_fixed", 5, ""},
    {"Symbol310_527", "", 1, ""},
    {"Symbol310_527", "nex", 2, ""},
    {"Symbol320_407", "lift_operated", 2, ""},
    {"Symbol323_496", "roll_opened", 2, ""},
    {"Symbol350_282", "bulbagian_clicked", 2, ""},
};

std::string describe(const StateCase& c) { return std::string(c.member) + " with {" + c.flags + "}"; }

TEST(SceneObjects, EveryMemberLandsOnTheRestFrameOfEachStateWithExactlyItsControlsArmed) {
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(describe(c));
        MemberScene scene;
        for (const std::string& f : words(c.flags)) flagNamed(f) = true;
        rt::MovieClip& member = scene.create(c.member);
        EXPECT_EQ(member.currentFrame(), c.frame);
        EXPECT_EQ(member.playing(), c.plays);
        EXPECT_EQ(scene.host().locked, c.plays);
        std::vector<std::string> armed = words(c.armed);
        std::sort(armed.begin(), armed.end());
        EXPECT_EQ(armedHandlers(member), armed);
        for (const std::string& look : words(c.looks)) {
            bool hidden = look[0] == '!';
            rt::DisplayObject* shown = member.child(hidden ? look.substr(1) : look);
            ASSERT_NE(shown, nullptr) << look;
            EXPECT_EQ(shown->visible(), !hidden) << look;
        }
        for (const std::string& f : words(c.sets)) EXPECT_TRUE(flagNamed(f)) << f;
    }
}

TEST(SceneObjects, EveryMemberOfTheTableHasItsStatesTested) {
    std::set<std::string> tested;
    for (const StateCase& c : kStates) tested.insert(c.member);
    for (const game::MemberRow& row : game::memberTable()) EXPECT_TRUE(tested.count(row.className)) << row.className;
}

/// Every use target of every member, on the rest frame that arms it.
struct UseSite {
    const game::MemberRow* row;
    const game::Rest* at;
    const game::Control* control;
};

std::vector<UseSite> useSites() {
    std::vector<UseSite> sites;
    for (const game::MemberRow& row : game::memberTable())
        for (const game::Rest& r : row.rests)
            for (const game::Control& c : r.controls)
                if (c.kind == game::ControlKind::Use || c.kind == game::ControlKind::CountedUse)
                    sites.push_back({&row, &r, &c});
    return sites;
}

/// A member shown on the rest frame `at`, with what that frame needs to offer its controls.
rt::MovieClip& showAt(MemberScene& scene, const UseSite& site) {
    if (site.control->offered.flag) *site.control->offered.flag = site.control->offered.value;
    rt::MovieClip& member = scene.create(site.row->className);
    member.gotoAndStop(site.at->at.number);
    return member;
}

TEST(SceneObjects, UseTargetsRefuseNoObjectTheWrongObjectAndTooFewPiecesAndStayArmed) {
    for (const UseSite& site : useSites()) {
        const game::Control& c = *site.control;
        SCOPED_TRACE(std::string(site.row->className) + " " + c.target + " at frame " +
                     std::to_string(site.at->at.number));
        MemberScene scene;
        rt::MovieClip& member = showAt(scene, site);
        int* count = game::countOf(c.object);
        if (count) *count = c.pieces;
        std::vector<int> refused = {0, c.object == 1 ? 2 : c.object - 1};
        for (int selected : refused) {
            scene.host().selected = selected;
            scene.tap(member, c.target);
            EXPECT_EQ(member.currentFrame(), site.at->at.number) << "selected " << selected;
            EXPECT_FALSE(*c.flag) << "selected " << selected;
            EXPECT_TRUE(member.child(c.target)->hasListener(rt::EventType::Click, c.handlerName()));
        }
        if (count) {
            *count = c.pieces - 1;
            scene.host().selected = c.object;
            scene.tap(member, c.target);
            EXPECT_FALSE(*c.flag) << "too few pieces";
            *count = c.pieces;
        }
        scene.host().selected = c.object;
        scene.tap(member, c.target);
        EXPECT_TRUE(*c.flag) << "the right object is taken";
    }
}

TEST(SceneObjects, EveryAnimationHoldsTheInputLockFromItsFirstFrameToItsLastThenRests) {
    for (const game::MemberRow& row : game::memberTable())
        for (const game::Animation& a : row.animations) {
            SCOPED_TRACE(std::string(row.className) + " " + std::to_string(a.first.number) + "-" +
                         std::to_string(a.last));
            MemberScene scene;
            rt::MovieClip& member = scene.create(row.className);
            member.gotoAndPlay(a.first.number);
            while (member.currentFrame() < a.last) {
                EXPECT_TRUE(scene.host().locked) << "frame " << member.currentFrame();
                scene.frames(1);
            }
            EXPECT_EQ(member.currentFrame(), a.last);
            EXPECT_FALSE(scene.host().locked);
            if (a.end) continue;  // its hook moves on elsewhere (closes, opens the door)
            scene.frames(1);
            EXPECT_EQ(member.currentFrame(), a.last + 1);
            EXPECT_FALSE(member.playing());
        }
}

TEST(SceneObjects, ArtCheckNamesEveryControlAndLabelOffTheFrameItsRowNeedsThemOn) {
    // The tap's art with w2 one frame early, "s1" a frame late and the water on no frame of its own.
    TestScene scene({R"({"symbol": "TapArt", "class": "Symbol84_567", "frames": 43, "labels": {"s1": 29, "s2": 29},
                         "children": [{"name": "w1", "picture": "box.svg", "from": 1, "to": 1},
                                      {"name": "w2", "picture": "box.svg", "from": 27, "to": 27},
                                      {"name": "sk", "picture": "box.svg", "from": 40, "to": 42}]})"});
    rt::ClipRegistry registry;
    game::registerMember(registry, *game::memberRow("Symbol84_567"));
    std::vector<std::string> problems = registry.checkAgainst(scene.art);
    std::vector<std::string> expected = {"no child named 'w2' on frame 28", "no child named 'sk' on frame 43",
                                         "label \"s1\" should be on frame 28, is on frame 29"};
    ASSERT_EQ(problems.size(), expected.size());
    for (const std::string& e : expected) {
        bool found = false;
        for (const std::string& p : problems) found = found || p.find(e) != std::string::npos;
        EXPECT_TRUE(found) << e;
    }
    EXPECT_NE(problems[0].find("clip 'TapArt' (class Symbol84_567)"), std::string::npos);
}

}  // namespace
