// The mail address's rules without any drawing: the typed text is turned to
// upper case on every change and accepted when it equals the address shown
// on the key sequence's last frame, once that has been seen. The address is
// art data (`art/puzzles.json`, "mailAddress"), so the picture and the test
// read the same text.
//
//   std::string shown = mailUpperCased(field.text());
//   if (mailAccepted(shown, expected, MyVar::mail_seen)) ...
#pragma once

#include <string>

namespace game {

/// The text with its ASCII letters in upper case.
std::string mailUpperCased(const std::string& text);

/// Exactly the expected address, letter for letter, and its clue seen. An empty expectation accepts nothing.
bool mailAccepted(const std::string& typed, const std::string& expected, bool clueSeen);

/// The expected address from `puzzles.json` in the art folder; throws std::runtime_error naming the
/// file and what is wrong when it is missing or malformed.
std::string readMailAddress(const std::string& artDirectory);

}  // namespace game
