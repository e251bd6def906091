/*
 * Takes a typed address and plays on when it is the expected one. Entering "s1" runs typing(),
 * which loads the address from the art folder, prepares the field and listens for changes; each
 * change goes to changed(), which turns the text to upper case and tests it. A match sets
 * mail_used and plays from "s2" towards the rest on frame 15.
 */
#include "game/puzzles/mail_computer.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "game/puzzles/mail_computer_model.h"
#include "game/state/my_var.h"
#include "runtime/art_library.h"
#include "runtime/runtime.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace game {

namespace {

constexpr const char* kChangeKey = "txtChange";
/// The fewest characters the mail field takes, twice the address when that is longer.
constexpr size_t kMinMailChars = 64;

}  // namespace

const MemberRow& MailComputer::row() {
    static const MemberRow mail{
        "Symbol67_463",
        MemberKind::CloseUp,
        {{&MyVar::mail_used, stopAt(15)}, {&MyVar::btn_clicked, stopAt(8)}},
        {rest(1, {click("w1", &MyVar::btn_clicked, playFrom(2))}),
         rest({8, "s1"}).entering([](SceneObject& o) { static_cast<MailComputer&>(o).typing(); }),
         rest({15, "s3"}).showing(MyVar::round_seen)},
        {animation(2, 7), animation({9, "s2"}, 14)},
        {"txt1"},
    };
    return mail;
}

MailComputer::MailComputer() : SceneObject(row()) {}

void MailComputer::typing() {
    try {
        // Read again on each entry. On failure the address stays empty, which mailAccepted()
        // refuses, so the screen still takes typing but cannot be solved.
        expected_ = readMailAddress(runtime().art().directory());
    } catch (const std::runtime_error& e) {
        std::cerr << "mail computer: " << e.what() << "; no address is accepted\n";
        expected_.clear();
    }
    auto* field = childAs<rt::TextField>("txt1");
    if (!field) return;
    // A 10-character address allows 64 characters, a 40-character one 80.
    field->setText("");
    // Room to spare for a slip or two; a keystroke then costs the same however long the player types.
    field->setMaxChars(std::max(kMinMailChars, 2 * expected_.size()));
    if (stage()) stage()->setFocus(field);
    field->on(rt::EventType::TextChange, kChangeKey, [this, field](const rt::Event&) { changed(*field); });
}

void MailComputer::changed(rt::TextField& field) {
    // Must come before the test: the expected address is in upper case and the comparison is
    // exact.
    field.setText(mailUpperCased(field.text()));
    if (!mailAccepted(field.text(), expected_, MyVar::mail_seen)) return;
    MyVar::mail_used = true;
    // The field is not listened to any more, so typing during the animation cannot trigger the
    // success a second time.
    field.off(rt::EventType::TextChange, kChangeKey);
    gotoAndPlay("s2");
}

}  // namespace game
