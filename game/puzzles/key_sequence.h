// The small puzzles that sit in close-ups like any scene object: the key
// sequence `Symbol61_430`, the four glasses `Symbol145_216` (the inspection
// panel's frame 5) and the mail computer `Symbol67_463`. Each is a scene
// object whose row gives its rest frames, clicks and animations; the keypad,
// the pours and the typing hang on its rests as hooks. The screw board has
// its own header (screw_board.h).
#pragma once

#include <string>

#include "game/objects/scene_object.h"
#include "game/puzzles/key_sequence_model.h"
#include "runtime/movie_clip.h"

namespace rt {
class TextField;
}

namespace game {

/// Values attached to each key of the keypad.
struct KeyValues {
    int num = 0;  ///< 1..10, the key m<num>
};

/// A keypad key: rests on frame 1; played on from frame 2 it shows the press and comes back to rest.
class KeypadKey : public rt::MovieClip {
public:
    KeypadKey();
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

class FourGlasses : public SceneObject {
public:
    FourGlasses();
    static const MemberRow& row();

private:
    void showPoured();
    void armGlasses();
    void pour();
    void checks();
};

class MailComputer : public SceneObject {
public:
    MailComputer();
    static const MemberRow& row();

private:
    void typing();
    void changed(rt::TextField& field);

    std::string expected_;
};

}  // namespace game
