// The game's answers to the finger: a control shows that it is held, and a
// target that does not take the selected object makes its icon shake with a
// soft sound, changing nothing else.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/state/my_var.h"
#include "tests/game/puzzles_boards_fixture.h"

using game::MyVar;

namespace {

inline const BoardPlace kKeySequence{"Symbol61_430", "f5", "dor6.dor.m3", 3};

// The helpers tie an object's number to its place in the strip: icon n is the clip md followed by
// n, while the marker it rests on is numbered by n's position in the held array.
class FeedbackTest : public PuzzleBoardsTest {
public:
    rt::MovieClip* icon(int n) { return game.clip("pannals.content.md" + std::to_string(n)); }
    /// How far icon n stands from the slot marker it is held on.
    double offSlot(int n) {
        // With an array of {6, 11, 23}, object 11 is at index 1 and is measured against nn1. The
        // object must be held: for a missing n, find gives end() and the index equals the array's
        // size, one past the last held object.
        const auto& a = game.ads().array;
        auto slot = std::find(a.begin(), a.end(), n) - a.begin();
        return icon(n)->x() - game.clip("pannals.content.nn" + std::to_string(slot))->x();
    }
    std::vector<std::string> soundsOf(const std::string& command) {
        // The first call throws away what was recorded earlier, so the returned list holds only
        // the sounds of this command.
        game.devices.sound.takePlayed();
        game.run(command);
        return game.devices.sound.takePlayed();
    }
};

TEST_F(FeedbackTest, ATargetThatRefusesTheSelectedObjectShakesItsIconAndChangesNothing) {
    hold({6, 11, 23});  // camera, flash, battery
    select(6);          // the camera's inspection opens; its first target takes the flash only
    ASSERT_EQ(game.clip("panel")->currentFrame(), 2);
    const std::string flashTarget = "panel.@Symbol141_204.w1";

    struct Try {
        const char* what;
        int selected;
        bool refused;
    };
    // The refusals come first because the accepted flash sets flash_hitted, after which the target
    // would no longer be in the state the refusals are tried in.
    const Try tries[] = {
        {"the battery, too early", 23, true},
        {"the camera on itself", 6, true},
        {"the flash", 11, false},
    };
    for (const Try& t : tries) {
        SCOPED_TRACE(t.what);
        select(t.selected);
        // Both snapshots are taken after the selection, so whatever selecting changes is not
        // counted against the tap.
        const nlohmann::json before = MyVar::toJson();
        const std::vector<int> heldBefore = game.ads().array;
        std::vector<std::string> sounds = soundsOf("tap " + flashTarget);
        if (!t.refused) {
            EXPECT_TRUE(MyVar::flash_hitted);
            EXPECT_TRUE(sounds.empty());
            break;
        }
        EXPECT_EQ(sounds, std::vector<std::string>{"refuse"});
        EXPECT_EQ(MyVar::toJson(), before) << "a refusal changes no flag or count";
        EXPECT_EQ(game.ads().array, heldBefore);
        EXPECT_TRUE(inv().isSelected(t.selected)) << "the object stays selected";
        // At 30 frames a second a frame lasts about 33 ms, so 40 ms is enough for one frame of the
        // shake to move the icon.
        game.wait(40);
        EXPECT_NE(offSlot(t.selected), 0) << "the icon is shaking";
        game.settle();
        EXPECT_EQ(offSlot(t.selected), 0) << "the shake ends on the slot";
    }
}

TEST_F(FeedbackTest, ATapOnAControlThatAsksForNoObjectGetsNoAnswer) {
    hold({13});  // the key, which opens no inspection
    rt::MovieClip* lock = open(kCupsLock);
    ASSERT_NE(lock, nullptr);
    tapChild(*lock, "w2");
    select(13);
    EXPECT_TRUE(soundsOf("tap " + pathOf(*lock) + ".d1").empty()) << "a wheel steps, whatever is selected";
    EXPECT_EQ(offSlot(13), 0);

}

TEST_F(FeedbackTest, EveryControlThatTakesAPressShowsItWhileHeld) {
    struct Control {
        const char* what;
        const BoardPlace* place;
        const char* opener;  ///< a tap on the board first, or null
        const char* control;
    };
    const Control controls[] = {
        {"a key of the ten-key panel", &kKeySequence, "w1", "m2"},
        {"the lift's up button", &kLiftKeypad, nullptr, "d1"},
        {"the lift's down button", &kLiftKeypad, nullptr, "d2"},
        {"a wheel of the cups lock", &kCupsLock, "w2", "d3"},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.what);
        rt::MovieClip* board = open(*c.place);
        ASSERT_NE(board, nullptr);
        if (c.opener) tapChild(*board, c.opener);
        rt::DisplayObject* control = board->child(c.control);
        ASSERT_NE(control, nullptr);
        // The point is computed once, so the release lands exactly where the press did.
        rt::Point at = control->stageBounds().centre();
        press(at);
        EXPECT_TRUE(control->held());
        // A control may carry other filters; get_if gives null for those, and only an inner glow
        // in the press look's colour counts.
        EXPECT_TRUE(std::any_of(control->filters().begin(), control->filters().end(), [](const rt::Filter& f) {
            auto* glow = std::get_if<rt::GlowFilter>(&f);
            return glow && glow->inner && glow->color == rt::kPressLook.color;
        })) << "the press look is drawn";
        release(at);
        EXPECT_FALSE(control->held());
        leave();
    }
}

}  // namespace
