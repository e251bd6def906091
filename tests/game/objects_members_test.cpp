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
#include "tests/game/objects_states.h"

using game::MyVar;

namespace {

std::string describe(const StateCase& c) { return std::string(c.member) + " with {" + c.flags + "}"; }

TEST(SceneObjects, EveryMemberLandsOnTheRestFrameOfEachStateWithExactlyItsControlsArmed) {
    for (const StateCase& c : memberStates()) {
        SCOPED_TRACE(describe(c));
        // The scene's destructor resets MyVar, so the flags set for one state cannot leak into the
        // next.
        MemberScene scene;
        // The flags go in before create(), because the member picks its landing frame when its
        // first frame runs.
        for (const std::string& f : words(c.flags)) flagNamed(f) = true;
        rt::MovieClip& member = scene.create(c.member);
        EXPECT_EQ(member.currentFrame(), c.frame);
        EXPECT_EQ(member.playing(), c.plays);
        // A member that plays on from its landing frame must already hold the input lock, and one
        // that rests must not.
        EXPECT_EQ(scene.host().locked, c.plays);
        // The table lists handlers in free order while armedHandlers returns them sorted.
        // Comparing whole lists also catches a handler that is armed but not listed.
        std::vector<std::string> armed = words(c.armed);
        std::sort(armed.begin(), armed.end());
        EXPECT_EQ(armedHandlers(member), armed);
        for (const std::string& look : words(c.looks)) {
            // For "!sk" the child looked up is "sk", which has to exist and be invisible; a
            // picture absent from the frame fails the assertion and does not count as hidden.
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
    for (const StateCase& c : memberStates()) tested.insert(c.member);
    for (const game::MemberRow& row : game::memberTable()) EXPECT_TRUE(tested.count(row.className)) << row.className;
}

/// Every use target of every member, on the rest frame that arms it.
struct UseSite {
    // All three point into the rows of memberTable(), so a site can be used only while that table
    // stays in place.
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
    // A control offered under a condition names a flag and the value it must have. It is written
    // before the clip exists, so the frame finds it in place when it arms its controls.
    if (site.control->offered.flag) *site.control->offered.flag = site.control->offered.value;
    rt::MovieClip& member = scene.create(site.row->className);
    // The new member lands wherever the flags send it, so the wanted rest is reached by a direct
    // jump.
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
        // Null for an object that is not counted. For a counted one there are just enough pieces,
        // so the refusals in the loop come from the selection alone.
        int* count = game::countOf(c.object);
        if (count) *count = c.pieces;
        // 0 is nothing selected. The wrong object is the neighbour below, 17 for object 18; object
        // 1 takes 2 instead, because 0 would repeat the first case.
        std::vector<int> refused = {0, c.object == 1 ? 2 : c.object - 1};
        for (int selected : refused) {
            scene.host().selected = selected;
            scene.tap(member, c.target);
            EXPECT_EQ(member.currentFrame(), site.at->at.number) << "selected " << selected;
            EXPECT_FALSE(*c.flag) << "selected " << selected;
            EXPECT_TRUE(member.child(c.target)->hasListener(rt::EventType::Click, c.handlerName()));
        }
        // The right object with one piece short: a target that takes two is tried with one. The
        // count is then put back for the accepted tap below.
        if (count) {
            *count = c.pieces - 1;
            scene.host().selected = c.object;
            scene.tap(member, c.target);
            EXPECT_FALSE(*c.flag) << "too few pieces";
            *count = c.pieces;
        }
        // This tap has to succeed for the refusals to mean anything: it shows that the same
        // touches do reach the target.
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
            // An animation 2-27 is checked as locked on frames 2 to 26 and unlocked on 27, so the
            // lock ends on arrival at the last frame and not one frame later.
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

TEST(SceneObjects, EveryRowLeadsOnlyToItsOwnRestsAndAnimations) {
    for (const game::MemberRow& row : game::memberTable()) {
        SCOPED_TRACE(row.className);
        std::set<int> rests, starts;
        for (const game::Rest& r : row.rests) EXPECT_TRUE(rests.insert(r.at.number).second) << "rest " << r.at.number;
        for (const game::Animation& a : row.animations) {
            starts.insert(a.first.number);
            EXPECT_LT(a.first.number, a.last);
            // The clip comes to rest on the frame after an animation's last, so 2-27 needs a rest
            // at 28. Rows whose animation has an end hook are held to this too.
            EXPECT_TRUE(rests.count(a.last + 1)) << "no rest after " << a.last;
            for (int f = a.first.number; f <= a.last; ++f) EXPECT_FALSE(rests.count(f)) << "rest inside, " << f;
        }
        // A stop has to name a rest and a play the first frame of an animation; a play aimed into
        // the middle of one fails. Other kinds pass unchecked.
        auto leadsWell = [&](const game::Next& next) {
            if (next.kind == game::Next::Kind::Stop) return rests.count(next.frame) > 0;
            if (next.kind == game::Next::Kind::Play) return starts.count(next.frame) > 0;
            return true;
        };
        for (const game::Progress& p : row.progress) {
            EXPECT_TRUE(leadsWell(p.go)) << "state to " << p.go.frame;
            // Only the view controller opens a hotspot's close-up.
            if (row.kind == game::MemberKind::Hotspot) {
                EXPECT_NE(p.go.targetFrame(), 2);
            }
        }
        for (const game::Rest& r : row.rests)
            for (const game::Control& c : r.controls) EXPECT_TRUE(leadsWell(c.next)) << c.target << " at " << r.at.number;
    }
}

TEST(SceneObjects, ArtCheckNamesEveryControlAndLabelOffTheFrameItsRowNeedsThemOn) {
    // The tap's art with w2 one frame early, "s1" a frame late and the water on no frame of its own.
    TestScene scene({R"({"symbol": "TapArt", "class": "Symbol84_567", "frames": 43, "labels": {"s1": 29, "s2": 29},
                         "children": [{"name": "w1", "picture": "box.svg", "from": 1, "to": 1},
                                      {"name": "w2", "picture": "box.svg", "from": 27, "to": 27},
                                      {"name": "sk", "picture": "box.svg", "from": 40, "to": 42}]})"});
    rt::ClipRegistry registry;
    // Only this row is registered, so the problems reported are the tap's. Its w1 on frame 1 and
    // label "s2" on 29 are where the row wants them and must add no entry.
    game::registerMember(registry, *game::memberRow("Symbol84_567"));
    std::vector<std::string> problems = registry.checkAgainst(scene.art);
    std::vector<std::string> expected = {"no child named 'w2' on frame 28", "no child named 'sk' on frame 43",
                                         "label \"s1\" should be on frame 28, is on frame 29"};
    // An assertion, as problems[0] is read below. With the counts equal, the search by substring
    // leaves the order of the messages free.
    ASSERT_EQ(problems.size(), expected.size());
    for (const std::string& e : expected) {
        bool found = false;
        for (const std::string& p : problems) found = found || p.find(e) != std::string::npos;
        EXPECT_TRUE(found) << e;
    }
    EXPECT_NE(problems[0].find("clip 'TapArt' (class Symbol84_567)"), std::string::npos);
}

}  // namespace
