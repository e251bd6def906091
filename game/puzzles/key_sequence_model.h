// The key sequence's rules without any drawing: the instance names of the
// keys pressed since the keypad was shown, compared with what the first four
// presses 1, 3, 2, 3 append.
//
//   KeySequenceModel keys;
//   keys.press(1); keys.press(3); keys.press(2);
//   keys.press(3);
//   if (keys.opens(MyVar::num_1323_seen, MyVar::num_1323_used)) ...
#pragma once

#include <string>

namespace game {

class KeySequenceModel {
public:
    /// What the keys 1, 3, 2, 3 append: the keypad opens when the pressed text equals it.
    static const std::string& expected();

    /// A press of key m<key> (1..10) appends its instance name.
    void press(int key) { pressed_ += "m" + std::to_string(key); }
    /// The text pressed equals the expected one, the clue was heard and the keypad is not yet solved.
    bool opens(bool clueSeen, bool alreadyUsed) const { return pressed_ == expected() && clueSeen && !alreadyUsed; }
    const std::string& pressed() const { return pressed_; }

private:
    std::string pressed_;
};

}  // namespace game
