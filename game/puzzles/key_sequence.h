// The key sequence `Symbol61_430` (key_sequence_model.h holds its rules): a
// scene object whose row gives its rest frames and its opening; the keypad of
// the keys `m1`..`m10` (class `PuzzleKey`) hangs on its frame 2 as a hook and
// shows what was pressed in `strr`. The right presses play the opening, whose
// last frame shows the mail address.
#pragma once

#include "game/objects/scene_object.h"
#include "game/puzzles/key_sequence_model.h"
#include "runtime/movie_clip.h"

namespace game {

/// Values attached to each key of the keypad.
struct KeyValues {
    int num = 0;  ///< 1..10, the key m<num>
};

/// A keypad key: rests on frame 1; played on from frame 2 it shows the press and comes back to rest.
class KeypadKey : public rt::MovieClip {
public:
    KeypadKey();
    /// The key's class in the art, and what its code looks up there.
    static constexpr const char* kClipClass = "PuzzleKey";
    static rt::ArtExpectation expectedArt() { return {.minFrames = 2}; }
};

class KeySequence : public SceneObject {
public:
    KeySequence();
    static const MemberRow& row();

private:
    void keypad();
    void keyPressed(int num);
    void showPressed();

    KeySequenceModel keys_;
};

}  // namespace game
