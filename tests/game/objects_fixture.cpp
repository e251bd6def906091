/*
 * Runs the game's scene members on small made-up clips instead of the real art. The clips are
 * generated from the member table, so each member gets the labels, frames and controls that its
 * row expects. MemberScene resets the shared state, registers the classes and starts the Root clip
 * as a TestHost, which must happen before members are created as its children. The host logs the
 * calls members make and imitates a take by holding the input lock for a while. Tests then tap
 * controls, step frames, and read flags and listeners.
 */
#include "tests/game/objects_fixture.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/objects/scene_object.h"
#include "runtime/clip_registry.h"

using game::MyVar;
using nlohmann::json;

namespace {

/// A control or picture: two frames, so that code can send it to its second look.
const char* kTarget = R"({"symbol": "Target", "frames": 2, "autoplay": false, "children": [{"picture": "box.svg"}]})";
const char* kIcon = R"({"symbol": "Icon", "frames": 2, "autoplay": false,
  "children": [{"name": "kk", "clip": "Target"}]})";
const char* kRoot = R"({"symbol": "Root", "class": "TestHost", "frames": 1,
  "children": [{"name": "md3", "clip": "Icon", "x": 700}, {"name": "md17", "clip": "Icon", "x": 700, "y": 100}]})";

/// The member's timeline as its row asks for it: each control alone on its frame, side by side.
std::string syntheticTimeline(const game::MemberRow& row) {
    rt::ArtExpectation e = game::expectations(row);
    // Labels start as an empty object, so a row without labels still yields {} and not null in the
    // JSON.
    json clip = {{"symbol", row.className}, {"frames", e.minFrames}, {"labels", json::object()}};
    for (const auto& [label, frame] : e.labelsOnFrames) clip["labels"][label] = frame;
    json children = json::array();
    // Counts on through both loops, giving each control an x of its own: two controls tied to
    // frames stand at 0 and 60, and the first one without a frame follows at 120.
    int place = 0;
    for (const auto& [name, frame] : e.childrenOnFrames)
        children.push_back({{"name", name}, {"clip", "Target"}, {"from", frame}, {"to", frame}, {"x", 60 * place++}});
    for (const std::string& name : e.children)
        children.push_back({{"name", name}, {"clip", "Target"}, {"x", 60 * place++}, {"y", 200}});
    clip["children"] = children;
    return clip.dump();
}

std::vector<std::string> sceneClips() {
    std::vector<std::string> clips = {kTarget, kIcon, kRoot};
    for (const game::MemberRow& row : game::memberTable()) clips.push_back(syntheticTimeline(row));
    return clips;
}

}  // namespace

// Logs the call with its number and locks the input at once, then unlocks it after kFlyInMs on the
// runtime's clock. Time must be advanced before the host accepts input again.
void TestHost::flyIn(const std::string& call) {
    calls.push_back(call);
    DisabledFunc();
    runtime().clock().after(kFlyInMs, weak(), [this] { EnabledFunc(); });
}

void TestHost::subtakeInv(int n) { flyIn("subtakeInv " + std::to_string(n)); }
void TestHost::subtakeInv1(int n) { flyIn("subtakeInv1 " + std::to_string(n)); }

// Nothing is removed here; clearing the selection (0 means none) and logging the call is all that
// members can observe.
void TestHost::coomonremo() {
    calls.push_back("coomonremo");
    selected = 0;
}

void TestHost::prev() {
    calls.push_back("prev");
    selected = 0;
}

// The state in MyVar is static and outlives a scene, so it is reset first. The classes must be
// registered before the start, because Root asks for TestHost by name.
MemberScene::MemberScene() : scene(sceneClips()) {
    MyVar::resetAll();
    scene.registry.add<TestHost>("TestHost");
    game::registerSceneObjects(scene.registry);
    root = dynamic_cast<TestHost*>(&scene.start("Root"));
    // Throws because a fatal gtest assertion cannot be used in a constructor.
    if (!root) throw std::logic_error("the scene's root is no TestHost");
}

// The new clip is handed to the host as a child, and the returned reference is good for as long as
// the clip lives there.
rt::MovieClip& MemberScene::create(const std::string& clipClass) {
    auto member = rt::MovieClip::create(clipClass, scene.art, scene.registry);
    host().addChild(member, "member");
    return *member;
}

// Presses and releases at the centre of the target's box on the stage, so the touch goes through
// the stage's own handling. A missing target fails the test and ends only this helper, not the
// caller.
void MemberScene::tap(rt::MovieClip& member, const std::string& target) {
    rt::DisplayObject* t = member.child(target);
    ASSERT_NE(t, nullptr) << member.className() << " frame " << member.currentFrame() << " has no " << target;
    rt::Rect b = t->stageBounds();
    rt::Point centre{b.x + b.width / 2, b.y + b.height / 2};
    scene.runtime->stage().pressAt(centre);
    scene.runtime->stage().releaseAt(centre);
}

void MemberScene::frames(int n) {
    // Exactly n frames, whatever the rounding of the clock's frame times.
    uint64_t target = scene.runtime->frameCount() + static_cast<uint64_t>(n);
    while (scene.runtime->frameCount() < target) scene.runtime->advance(1);
}

// Returns the live flag, so writing to it changes the game state. A field that has the name but is
// not a bool ends in the same exception as an unknown name.
bool& flagNamed(const std::string& name) {
    for (const game::StateField& f : MyVar::fields())
        if (f.name == name)
            if (auto* slot = std::get_if<game::FieldSlot<bool>>(&f.slot)) return *slot->field;
    throw std::invalid_argument("no flag named " + name);
}

// Splits on whitespace; repeated blanks make no empty words, and an empty text gives an empty
// list.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Looks at direct children only. A child named "door" is listed as "door_clk" if a click or
// touch-down listener has that key, and once even if both do. Sorting makes the result independent
// of child order.
std::vector<std::string> armedHandlers(const rt::MovieClip& member) {
    static const char* suffixes[] = {"_clk", "_fun1", "_fun_2"};
    std::vector<std::string> found;
    for (const auto& c : member.children())
        for (const char* suffix : suffixes) {
            std::string key = c->name() + suffix;
            if (c->hasListener(rt::EventType::Click, key) || c->hasListener(rt::EventType::TouchDown, key))
                found.push_back(key);
        }
    std::sort(found.begin(), found.end());
    return found;
}
