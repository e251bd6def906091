#include "game/puzzles/key_sequence.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "game/objects/scene_host.h"
#include "game/puzzles/four_glasses_model.h"
#include "game/puzzles/mail_computer_model.h"
#include "game/button.h"
#include "game/puzzles/stage_listener.h"
#include "game/state/my_var.h"
#include "runtime/art_library.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace game {

namespace {

constexpr int kKeys = 10;
constexpr const char* kKeyHandler = "keyFun";
constexpr const char* kChangeKey = "txtChange";
/// The fewest characters the mail field takes, twice the address when that is longer.
constexpr size_t kMinMailChars = 64;

void setText(const rt::DisplayObject& parent, const char* name, const std::string& text) {
    if (auto* field = parent.childAs<rt::TextField>(name)) field->setText(text);
}

}  // namespace

// ---------------------------------------------------------------- key sequence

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
    if (!keys_.opens(MyVar::num_1323_seen, MyVar::num_1323_used)) return;
    MyVar::num_1323_used = true;
    gotoAndPlay(3);
}

void KeySequence::showPressed() { setText(*this, "strr", keys_.pressed()); }

// ---------------------------------------------------------------- the four glasses

namespace {

std::array<bool*, 4> glassFlags() {
    return {&MyVar::juice_hitted1, &MyVar::juice_hitted2, &MyVar::coffee_hitted, &MyVar::tea_hitted};
}

}  // namespace

const MemberRow& FourGlasses::row() {
    static const MemberRow glasses{
        "Symbol145_216",
        MemberKind::CloseUp,
        {{&MyVar::all_glass_hitted, stopAt(2)}},
        {rest(1).entering([](SceneObject& o) { static_cast<FourGlasses&>(o).armGlasses(); }),
         rest(2).showing(MyVar::cups_seen).entering([](SceneObject& o) { static_cast<FourGlasses&>(o).showPoured(); })},
        {},
        {"w1", "b1", "b2", "b3", "b4"},
    };
    return glasses;
}

FourGlasses::FourGlasses() : SceneObject(row()) {}

void FourGlasses::showPoured() {
    auto flags = glassFlags();
    for (int g = 0; g < 4; ++g)
        if (auto* glass = childAs<rt::MovieClip>("b" + std::to_string(g + 1)); glass && *flags[g])
            glass->gotoAndStop(2);
}

void FourGlasses::armGlasses() {
    showPoured();
    if (rt::DisplayObject* w1 = child("w1")) {
        makeButton(*w1);
        w1->on(rt::EventType::Click, "w2_fun1", [this](const rt::Event&) { pour(); });
    }
}

void FourGlasses::pour() {
    auto flags = glassFlags();
    SceneHost& host = this->host();
    FourGlassesModel model({*flags[0], *flags[1], *flags[2], *flags[3]});
    int glass = model.pour([&](int object) { return host.isSelected(object); });
    if (glass < 0) return;
    *flags[glass] = true;
    host.coomonremo();
    if (auto* picture = childAs<rt::MovieClip>("b" + std::to_string(glass + 1))) picture->gotoAndStop(2);
    checks();
}

void FourGlasses::checks() {
    auto flags = glassFlags();
    if (!FourGlassesModel({*flags[0], *flags[1], *flags[2], *flags[3]}).allPoured()) return;
    MyVar::all_glass_hitted = true;
    gotoAndStop(2);
}

// ---------------------------------------------------------------- mail address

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
        expected_ = readMailAddress(runtime().art().directory());
    } catch (const std::runtime_error& e) {
        std::cerr << "mail computer: " << e.what() << "; no address is accepted\n";
        expected_.clear();
    }
    auto* field = childAs<rt::TextField>("txt1");
    if (!field) return;
    field->setText("");
    // Room to spare for a slip or two; a keystroke then costs the same however long the player types.
    field->setMaxChars(std::max(kMinMailChars, 2 * expected_.size()));
    if (stage()) stage()->setFocus(field);
    field->on(rt::EventType::TextChange, kChangeKey, [this, field](const rt::Event&) { changed(*field); });
}

void MailComputer::changed(rt::TextField& field) {
    field.setText(mailUpperCased(field.text()));
    if (!mailAccepted(field.text(), expected_, MyVar::mail_seen)) return;
    MyVar::mail_used = true;
    field.off(rt::EventType::TextChange, kChangeKey);
    gotoAndPlay("s2");
}

}  // namespace game
