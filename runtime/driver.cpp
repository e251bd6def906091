/*
 * Turns text commands into acts on a running display tree and answers in JSON. run() reads lines
 * and hands them to execute(), which splits a line into a name and words, looks the handler up in
 * a map and turns a thrown exception into an error reply. The constructor registers the built-in
 * handlers; those that need one object find it with select(), and pathOf() gives names back in the
 * same form. Handlers for input push events on the runtime's queue and then call processInput()
 * before they reply.
 */
#include "runtime/driver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "runtime/movie_clip.h"
#include "runtime/runtime.h"
#include "runtime/text_field.h"

namespace rt {

using nlohmann::json;

namespace {

// from_chars stops at the first character that cannot belong to a number, so comparing end with
// the end of the text refuses leftovers: "12px" stops at "p" and is an error, as is an empty word.
// It also accepts "inf" and "nan", so callers must test for finite values themselves.
double number(const std::string& s, const std::string& what) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) throw DriverError(what + " must be a number, not \"" + s + "\"");
    return v;
}

// A time to move the clock on: finite, not negative, and at most kMaxWaitMs, so that one
// command can neither poison the clock nor run for ever.
double duration(const std::string& s, const std::string& what) {
    double ms = number(s, what);
    // NaN compares false with both limits, so without isfinite it would pass. The limits
    // themselves, 0 and 3600000, are accepted.
    if (!std::isfinite(ms) || ms < 0 || ms > Driver::kMaxWaitMs)
        throw DriverError(what + " must be from 0 to " + std::to_string(static_cast<long>(Driver::kMaxWaitMs)) +
                          ", not " + s);
    return ms;
}

// Handlers call this before they index their arguments, so a[0] is never read from an empty list.
void needArgs(const Driver::Args& a, size_t n, const std::string& usage) {
    if (a.size() != n) throw DriverError("usage: " + usage);
}

// Depth first: a child's whole subtree is searched before its next sibling, so a deep match under
// the first child wins over a direct second child. The starting object itself is not tested.
DisplayObject* firstOfClass(const DisplayObject& from, const std::string& cls) {
    for (const auto& c : from.children()) {
        if (c->className() == cls) return c.get();
        if (DisplayObject* d = firstOfClass(*c, cls)) return d;
    }
    return nullptr;
}

// Goes on below a match, so nested matches are listed too, parents before children. An object
// whose name and class both match is added once.
void findAll(const DisplayObject& from, const std::string& name, std::vector<const DisplayObject*>& out) {
    for (const auto& c : from.children()) {
        if (c->name() == name || c->className() == name) out.push_back(c.get());
        findAll(*c, name, out);
    }
}

/// Whether `o` is `ancestor` or lies below it.
bool within(const DisplayObject* o, const DisplayObject* ancestor) {
    // A null start, such as a hit test that found nothing, skips the loop and gives false.
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

std::string pointText(Point p) {
    std::ostringstream text;
    text << "(" << p.x << ", " << p.y << ")";
    return text.str();
}

json rectJson(const Rect& r) { return json::array({r.x, r.y, r.width, r.height}); }

}  // namespace

// The handlers capture this, so the Driver must stay at the same address for as long as they can
// be called.
Driver::Driver(Runtime& runtime) : runtime_(runtime) {
    commands_["state"] = [this](const Args&) {
        MovieClip* root = runtime_.stage().mainTimeline();
        // Without a main timeline the reply keeps the same keys, with frame 0, an empty label and
        // input false. fields_ is read at the time of the call, so setStateFields() may come after
        // construction.
        json r{{"time", runtime_.clock().now()},
               {"frame", root ? root->currentFrame() : 0},
               {"label", root ? root->currentLabel() : ""},
               {"input", root && root->mouseEnabled() && root->mouseChildren()},
               {"animating", animating()},
               {"fields", fields_ ? fields_() : json::object()}};
        return r;
    };
    commands_["query"] = [this](const Args& a) { return query(a); };
    commands_["find"] = [this](const Args& a) {
        needArgs(a, 1, "find NAME");
        std::vector<const DisplayObject*> found;
        // Starts at the stage rather than the main timeline, so objects beside the timeline are
        // found as well.
        findAll(runtime_.stage(), a[0], found);
        json paths = json::array();
        for (const auto* o : found) paths.push_back(pathOf(o));
        return json{{"paths", paths}};
    };
    commands_["tap"] = [this](const Args& a) { return tap(a); };
    commands_["touchables"] = [this](const Args& a) {
        needArgs(a, 0, "touchables");
        json paths = json::array();
        collectTouchables(runtime_.stage(), paths);
        return json{{"paths", paths}};
    };
    // Capturing kind by value copies a pointer to a string literal, which outlives the loop.
    for (const char* kind : {"press", "move", "release"})
        commands_[kind] = [this, kind](const Args& a) { return pointer(kind, a); };
    commands_["type"] = [this](const Args& a) {
        if (!runtime_.stage().focus()) throw DriverError("no text field has focus");
        std::string text;
        // execute() has split the line on white space, so the words are joined again with single
        // spaces: a run of spaces in the command is typed as one.
        for (size_t i = 0; i < a.size(); ++i) text += (i ? " " : "") + a[i];
        // One character at a time: a UTF-8 lead byte and its continuation bytes.
        for (size_t i = 0; i < text.size();) {
            // For "aé" the first pass takes one byte; the second takes two, because the byte after
            // the lead has 10 as its top bits.
            size_t n = 1;
            while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
            runtime_.input().push({.kind = InputKind::Text, .text = text.substr(i, n)});
            i += n;
        }
        runtime_.processInput();
        return json::object();
    };
    commands_["key"] = [this](const Args& a) {
        needArgs(a, 1, "key NAME");
        runtime_.input().push({.kind = InputKind::Key, .text = a[0]});
        runtime_.processInput();
        return json::object();
    };
    commands_["wait"] = [this](const Args& a) {
        needArgs(a, 1, "wait MS");
        runtime_.advance(duration(a[0], "MS"));
        return json{{"time", runtime_.clock().now()}};
    };
    commands_["settle"] = [this](const Args& a) { return settle(a); };
    commands_["app"] = [this](const Args& a) {
        needArgs(a, 1, "app activate|deactivate");
        // An unknown word throws before anything is queued, so a bad request leaves the input
        // untouched.
        if (a[0] == "activate") runtime_.input().push({.kind = InputKind::Activate});
        else if (a[0] == "deactivate") runtime_.input().push({.kind = InputKind::Deactivate});
        else throw DriverError("usage: app activate|deactivate");
        runtime_.processInput();
        return json::object();
    };
}

// A built-in command of the same name is replaced as well.
void Driver::addCommand(const std::string& name, Command command) { commands_[name] = std::move(command); }

json Driver::execute(const std::string& line) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    Args args;
    for (std::string w; words >> w;) args.push_back(w);
    auto it = commands_.find(name);
    if (it == commands_.end()) return {{"ok", false}, {"error", "unknown command \"" + name + "\""}};
    try {
        json reply = it->second(args);
        // The reply is merged over ok, so a handler that returns its own "ok" decides it. update()
        // throws on a reply that is not an object, which then becomes an error reply below.
        json out{{"ok", true}};
        out.update(reply);
        return out;
    } catch (const std::exception& e) {
        return {{"ok", false}, {"error", name + ": " + e.what()}};
    }
}

void Driver::run(std::istream& in, std::ostream& out) {
    for (std::string line; std::getline(in, line);) {
        // Lines with CRLF endings leave a carriage return behind, which would keep "quit" from
        // matching.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        std::string first = line.substr(line.find_first_not_of(" \t"));
        if (first == "quit") {
            out << json{{"ok", true}}.dump() << std::endl;
            break;
        }
        // Text from the game may hold broken UTF-8, on which a plain dump() throws outside
        // execute()'s try; replace substitutes those bytes. endl flushes, so a program waiting for
        // this reply gets it at once.
        out << execute(line).dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
        if (runtime_.quitRequested()) break;
    }
}

// Each step starts from the object the previous one found, and a step that finds nothing makes the
// result null. "stage" and "root" are special as the first step only; later they are ordinary
// child names.
DisplayObject* Driver::select(const std::string& selector) const {
    DisplayObject* at = runtime_.stage().mainTimeline();
    if (selector.empty() || selector == "root") return at;
    std::istringstream steps(selector);
    bool first = true;
    for (std::string step; std::getline(steps, step, '.'); first = false) {
        if (!at) return nullptr;
        if (first && step == "stage") at = &runtime_.stage();
        else if (first && step == "root") continue;
        else if (!step.empty() && step[0] == '@') at = firstOfClass(*at, step.substr(1));
        else at = at->child(step);
    }
    return at;
}

// Collects names upwards, then joins them in reverse: md5, content, pannals becomes
// "pannals.content.md5". Below the main timeline "root" is left out, as select() starts there
// anyway; objects outside it get the "stage" prefix.
std::string Driver::pathOf(const DisplayObject* obj) const {
    if (!obj) return "";
    const DisplayObject* root = runtime_.stage().mainTimeline();
    if (obj == root) return "root";
    std::vector<std::string> names;
    const DisplayObject* o = obj;
    for (; o && o != root && o != &runtime_.stage(); o = o->parent()) names.push_back(o->name());
    if (o == &runtime_.stage()) names.push_back("stage");
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : ".") + *it;
    return path;
}

json Driver::query(const Args& a) {
    needArgs(a, 1, "query SELECTOR");
    DisplayObject* o = select(a[0]);
    if (!o) throw DriverError("no object at \"" + a[0] + "\"");
    json r{{"path", pathOf(o)}, {"name", o->name()}, {"class", o->className()},
           {"visible", o->visibleOnStage()}, {"x", o->x()}, {"y", o->y()}, {"scaleX", o->scaleX()},
           {"scaleY", o->scaleY()}, {"rotation", o->rotation()}, {"alpha", o->alpha()},
           {"bounds", rectJson(o->stageBounds())}, {"button", o->buttonMode()}};
    if (auto* clip = dynamic_cast<MovieClip*>(o)) {
        std::string label = clip->currentLabel();
        r["frame"] = clip->currentFrame();
        r["label"] = label.empty() ? json(nullptr) : json(label);
        r["frames"] = clip->totalFrames();
        r["playing"] = clip->playing();
    }
    if (auto* text = dynamic_cast<TextField*>(o)) r["text"] = text->text();
    Rect b = o->stageBounds();
    // An empty or invisible object skips the hit test and is reported as not touchable. The hit
    // must be the object or something below it; unlike in tap(), an ancestor does not count.
    DisplayObject* hit = b.empty() || !o->visibleOnStage() ? nullptr : runtime_.stage().hitTarget(b.centre());
    r["touchable"] = within(hit, o);
    json kids = json::array();
    for (const auto& c : o->children()) kids.push_back(c->name());
    r["children"] = kids;
    return r;
}

// The checks run before any input is queued, so a refused tap changes nothing. A point where
// nothing is hit is still tapped, with a null target in the reply.
json Driver::tap(const Args& a) {
    needArgs(a, 1, "tap SELECTOR");
    DisplayObject* o = select(a[0]);
    if (!o) throw DriverError("no object at \"" + a[0] + "\"");
    if (!o->visibleOnStage()) throw DriverError("\"" + a[0] + "\" is not visible");
    Rect b = o->stageBounds();
    if (b.empty()) throw DriverError("\"" + a[0] + "\" has no size on stage");
    Point p = b.centre();
    const StageSize& stage = runtime_.stage().size();
    // The right and bottom edges are outside: on a stage 800 wide, x = 799.5 passes and x = 800 is
    // refused.
    if (p.x < 0 || p.y < 0 || p.x >= stage.width || p.y >= stage.height)
        throw DriverError("the centre of \"" + a[0] + "\", " + pointText(p) + ", is off the stage");
    DisplayObject* target = runtime_.stage().hitTarget(p);
    // A touch there reaches the object, a child of it, or an ancestor that takes its children's
    // touches; anything else lies over it.
    if (target && !within(target, o) && !within(o, target))
        throw DriverError("\"" + a[0] + "\" is covered at " + pointText(p) + " by " + pathOf(target));
    // The path is taken before the input is processed, since handling the tap may move or remove
    // the target.
    json targetPath = target ? json(pathOf(target)) : json(nullptr);
    runtime_.input().push({.kind = InputKind::Press, .point = p});
    runtime_.input().push({.kind = InputKind::Release, .point = p});
    runtime_.processInput();
    return {{"at", json::array({p.x, p.y})}, {"target", targetPath}};
}

// Unlike tap(), this takes raw coordinates and does not check them against the stage size.
json Driver::pointer(const std::string& kind, const Args& a) {
    needArgs(a, 2, kind + " X Y");
    Point p{number(a[0], "X"), number(a[1], "Y")};
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) throw DriverError("X and Y must be finite");
    DisplayObject* target = runtime_.stage().hitTarget(p);
    json targetPath = target ? json(pathOf(target)) : json(nullptr);
    InputKind k = kind == "press" ? InputKind::Press : kind == "move" ? InputKind::Move : InputKind::Release;
    runtime_.input().push({.kind = k, .point = p});
    runtime_.processInput();
    return {{"target", targetPath}};
}

namespace {

// Clips that have looped since they were played, and clips of a single frame, do not count;
// otherwise a background loop would keep settle() waiting until its limit.
bool anyClipPlayingTowardsAStop(const DisplayObject& o) {
    if (auto* clip = dynamic_cast<const MovieClip*>(&o); clip && clip->playing() && !clip->loopedSincePlay() &&
                                                          clip->totalFrames() > 1)
        return true;
    for (const auto& c : o.children())
        if (anyClipPlayingTowardsAStop(*c)) return true;
    return false;
}

}  // namespace

bool Driver::animating() const {
    return runtime_.tweens().busy() || runtime_.clock().pendingCalls() != 0 ||
           anyClipPlayingTowardsAStop(runtime_.stage());
}

// Idle is not enough: the main timeline must also accept input, so a scene that has locked the
// mouse counts as unsettled.
bool Driver::settled() const {
    MovieClip* root = runtime_.stage().mainTimeline();
    bool inputOn = root && root->mouseEnabled() && root->mouseChildren();
    return inputOn && !animating();
}

void Driver::collectTouchables(const DisplayObject& from, json& paths) const {
    for (const auto& c : from.children()) {
        // Skips the children too. A visible button, by contrast, is still searched for further
        // buttons inside it.
        if (!c->visibleOnStage()) continue;
        if (c->buttonMode()) {
            Rect b = c->stageBounds();
            Point p = b.centre();
            const StageSize& stage = runtime_.stage().size();
            bool onStage = p.x >= 0 && p.y >= 0 && p.x < stage.width && p.y < stage.height;
            if (!b.empty() && onStage && within(runtime_.stage().hitTarget(p), c.get())) paths.push_back(pathOf(c.get()));
        }
        collectTouchables(*c, paths);
    }
}

// Advances one frame at a time and tests after each, so it stops within a frame of settling rather
// than using up the whole limit.
json Driver::settle(const Args& a) {
    if (a.size() > 1) throw DriverError("usage: settle [MAX_MS]");
    double max = a.empty() ? 30000 : duration(a[0], "MAX_MS");
    const double step = runtime_.stage().size().frameMs();
    double waited = 0;
    // Input still queued may start an animation, so it is handled before the first test.
    runtime_.processInput();
    while (!settled() && waited < max) {
        // The last step is cut to fit: with 40 ms frames and a limit of 100 the steps are 40, 40
        // and 20.
        double ms = std::min(step, max - waited);
        runtime_.advance(ms);
        waited += ms;
    }
    // Tested again because the loop also ends when time runs out; reaching the limit is reported,
    // not thrown.
    return {{"waited", waited}, {"settled", settled()}};
}

}  // namespace rt
