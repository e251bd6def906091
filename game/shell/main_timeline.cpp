/*
 * Gives each frame of the main timeline its script and supplies the lookup and listener helpers
 * that the other shell code builds on. A dotted path is resolved by part; partClip and partText
 * narrow its result by type, and armListener hangs a listener on it. The handler overloads make
 * those listeners, tied to this object's lifetime.
 */
#include "game/shell/main_timeline.h"

#include <iostream>
#include <sstream>
#include <stdexcept>

#include "game/shell/game_context.h"
#include "game/state/my_var.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace game {

Ads::Ads(GameContext& context) : context_(context) {
    // A new main timeline is a new launch of the game: the run fields start afresh.
    MyVar::resetAll();
    MyVar::so = &context.store;
    setFrameScript(1, [this] {
        whenCreated();
        startUp();
    });
    setFrameScript(2, [this] { titleScreen(); });
    setFrameScript(3, [this] { instructionsScreen(); });
    // The room views share one script; enterView finds its row in the view table from the current
    // frame.
    for (int frame = kFirstViewFrame; frame <= kLastViewFrame; ++frame) setFrameScript(frame, [this] { enterView(); });
    setFrameScript(13, [this] { endScreen(); });
}

// Descends one name per step: "menubg.hm_btn" asks for menubg, then for hm_btn inside it. The
// first missing name ends the walk with null; an empty path gives the main timeline itself.
rt::DisplayObject* Ads::part(const std::string& path) const {
    const rt::DisplayObject* at = this;
    std::istringstream steps(path);
    for (std::string step; at && std::getline(steps, step, '.');) at = at->child(step);
    if (!at) std::cerr << "Ads, frame " << currentFrame() << ": no object at \"" << path << "\"\n";
    return const_cast<rt::DisplayObject*>(at);
}

// The second message is only for an object of the wrong kind, since part has already reported a
// missing one.
rt::MovieClip* Ads::partClip(const std::string& path) const {
    rt::DisplayObject* obj = part(path);
    auto* clip = dynamic_cast<rt::MovieClip*>(obj);
    if (obj && !clip) std::cerr << "Ads, frame " << currentFrame() << ": \"" << path << "\" is not a clip\n";
    return clip;
}

rt::TextField* Ads::partText(const std::string& path) const {
    rt::DisplayObject* obj = part(path);
    auto* text = dynamic_cast<rt::TextField*>(obj);
    if (obj && !text) std::cerr << "Ads, frame " << currentFrame() << ": \"" << path << "\" is not a text field\n";
    return text;
}

// Holds only a weak reference, so a listener never keeps the timeline alive; an event arriving
// after its end does nothing.
rt::Listener Ads::handler(void (Ads::*op)()) {
    return [self = weak(), op](const rt::Event&) {
        if (auto alive = self.lock()) (static_cast<Ads&>(*alive).*op)();
    };
}

rt::Listener Ads::handler(void (Services::*op)()) {
    return [self = weak(), op](const rt::Event&) {
        if (auto alive = self.lock()) (static_cast<Ads&>(*alive).services_.*op)();
    };
}

void Ads::armListener(const std::string& path, rt::EventType type, const std::string& key, rt::Listener listener) {
    rt::DisplayObject* obj = part(path);
    if (!obj) return;
    makeButton(*obj);
    obj->on(type, key, std::move(listener));
}

rt::Platform& Ads::devices() const { return runtime().platform(); }

rt::SaveStore& Ads::store() const { return context_.store; }

// A null root fails the cast as well, so both cases throw instead of returning a bad reference.
Ads& ads(const rt::DisplayObject& anyObjectOnStage) {
    auto* root = dynamic_cast<Ads*>(anyObjectOnStage.root());
    if (!root) throw std::logic_error("\"" + anyObjectOnStage.name() + "\" is not on the game's stage");
    return *root;
}

}  // namespace game
