// Scene objects without the shell: a root clip that implements SceneHost and
// records what members ask of it, and a small synthetic timeline for every
// member, made from what the member expects of its art (each control placed on
// exactly the frame that arms it, each label on its frame).
//
//   MemberScene scene;                               // every member registered
//   rt::MovieClip& tap = scene.create("Symbol84_567");
//   scene.tap(tap, "w1");                            // a click on the target
//   scene.frames(30);                                // one second
//   EXPECT_EQ(tap.currentFrame(), 28);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/objects/members.h"
#include "game/objects/scene_host.h"
#include "game/state/my_var.h"
#include "runtime/movie_clip.h"
#include "tests/runtime/test_scene.h"

/// Milliseconds a take's fly-in holds the input lock here.
inline constexpr double kFlyInMs = 1600;

class TestHost : public rt::MovieClip, public game::SceneHost {
public:
    std::vector<std::string> calls;  ///< "subtakeInv 21", "coomonremo", "removeObject 6", ...
    int selected = 0;                ///< the object whose icon shows frame 2; 0 for none
    bool locked = false;
    bool covered = false;

    void subtakeInv(int n) override;
    void subtakeInv1(int n) override;
    void showCount(int n) override { calls.push_back("showCount " + std::to_string(n)); }
    bool isSelected(int n) const override { return selected == n; }
    void coomonremo() override;
    void prev() override;
    void removeObject(int n) override { calls.push_back("removeObject " + std::to_string(n)); }
    rt::MovieClip* icon(int n) const override { return childAs<rt::MovieClip>("md" + std::to_string(n)); }
    void DisabledFunc() override { locked = true; }
    void EnabledFunc() override { locked = false; }
    bool inputLocked() const override { return locked; }
    bool gameCovered() const override { return covered; }
    void goToView(const std::string& label) override { calls.push_back("goToView " + label); }
    void allremovedfuns() override { calls.push_back("allremovedfuns"); }
    void showEndScreen() override { calls.push_back("showEndScreen"); }
    void playSound(const std::string&) override {}

private:
    void flyIn(const std::string& call);
};

struct MemberScene {
    MemberScene();
    ~MemberScene() { game::MyVar::resetAll(); }

    /// A new member clip of that class, added to the root so that its first frame runs.
    rt::MovieClip& create(const std::string& clipClass);
    /// Removes the member from the stage (its close-up closed).
    void destroy(rt::MovieClip& member) { host().removeChild(&member); }
    /// A touch on the member's child `target` where it lies, through the stage's hit testing.
    void tap(rt::MovieClip& member, const std::string& target);
    void frames(int n);
    TestHost& host() { return *root; }

    TestScene scene;
    TestHost* root = nullptr;
};

/// The flag of MyVar with that name; throws when there is none.
bool& flagNamed(const std::string& name);
/// Splits a space-separated list.
std::vector<std::string> words(const std::string& text);
/// The names of the click and touch-down handlers on the member's children, sorted.
std::vector<std::string> armedHandlers(const rt::MovieClip& member);
