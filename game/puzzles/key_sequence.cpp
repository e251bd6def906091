/*
 * Runs a ten-key keypad that collects presses as text and plays an opening when the text is right.
 * Entering frame 2 calls keypad(), which empties the text and arms the keys; each click then goes
 * through keyPressed(), which appends to the model, refreshes `strr` and asks the model whether to
 * open. Success sets num_1323_used and plays from frame 3 towards the rest on frame 45.
 */
#include "game/puzzles/key_sequence.h"

#include <string>

#include "game/button.h"
#include "game/state/my_var.h"
#include "runtime/text_field.h"

namespace game {

namespace {

constexpr int kKeys = 10;
constexpr const char* kKeyHandler = "keyFun";

void setText(const rt::DisplayObject& parent, const char* name, const std::string& text) {
    if (auto* field = parent.childAs<rt::TextField>(name)) field->setText(text);
}

}  // namespace

KeypadKey::KeypadKey() {
    setFrameScript(1, [this] { stop(); });
}

const MemberRow& KeySequence::row() {
    static const MemberRow keys{
        "Symbol61_430",
        MemberKind::CloseUp,
        {{&MyVar::num_1323_used, stopAt(45)}},
        {rest(1, {click("w1", nullptr, stopAt(2))}),
         rest(2).entering([](SceneObject& o) { static_cast<KeySequence&>(o).keypad(); }),
         rest({45, "s1"}).showing(MyVar::mail_seen)},
        {animation(3, 44)},
        {"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9", "m10", "strr", "strr1"},
    };
    return keys;
}

KeySequence::KeySequence() : SceneObject(row()) {}

void KeySequence::keypad() {
    // Presses only ever append, so after a wrong key the text cannot match again until this reset
    // runs on the next entry to frame 2.
    keys_ = {};
    showPressed();
    setText(*this, "strr1", KeySequenceModel::expected());
    for (int num = 1; num <= kKeys; ++num) {
        auto* key = childAs<rt::MovieClip>("m" + std::to_string(num));
        if (!key) continue;
        key->gotoAndStop(1);
        key->values<KeyValues>().num = num;
        makeButton(*key);
        key->on(rt::EventType::Click, kKeyHandler, [this, num](const rt::Event&) { keyPressed(num); });
    }
}

void KeySequence::keyPressed(int num) {
    auto* key = childAs<rt::MovieClip>("m" + std::to_string(num));
    if (!key) return;
    keys_.press(num);  // clip2: the key pressed last is `key`
    showPressed();
    key->gotoAndPlay(2);
    // Keys 1, 3, 2, 3 give "m1m3m2m3"; a fifth press makes the text longer and it no longer
    // matches. The clue flag is tested at the press, so the right keys without it do nothing.
    if (!keys_.opens(MyVar::num_1323_seen, MyVar::num_1323_used)) return;
    MyVar::num_1323_used = true;
    gotoAndPlay(3);
}

void KeySequence::showPressed() { setText(*this, "strr", keys_.pressed()); }

}  // namespace game
