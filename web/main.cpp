// The game in a browser page: the same game and runtime as on the desktop, with the page's devices
// (runtime/web/). The art bundle is in the module's file system at /art, the save folder at /data,
// kept in the browser's storage. Live, the clock follows the page's animation frames; started with
// the argument --drive it moves only with the driver's commands, which the page passes to
// oe_drive() one line at a time (page.js: oe.drive); --time-frames draws and times every frame.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/product.h"
#include "game/game.h"
#include "game/services/settings.h"
#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/driver.h"
#include "runtime/house_ads.h"
#include "runtime/rate_prompt.h"
#include "runtime/runtime.h"
#include "runtime/save_store.h"
#include "runtime/text_field.h"
#include "runtime/web/page_calls.h"
#include "runtime/web/web_canvas.h"
#include "runtime/web/web_devices.h"

namespace {

constexpr const char* kArtDir = "/art";
constexpr const char* kDataDir = "/data";
/// The longest step the live clock takes at once, so that a page coming back after a long pause does not
/// run minutes of frames in one go.
constexpr double kMaxStepMs = 250;
constexpr double kNetworkPollMs = 1000;

using nlohmann::json;

/// Everything one page runs.
struct Game {
    rt::ArtLibrary art = rt::ArtLibrary::load(kArtDir);
    rt::SaveStore store{game::kSaveStoreName, kDataDir};
    rt::WebSound sound;
    rt::WebLifecycle lifecycle;
    rt::WebNetwork network;
    rt::WebBrowser browser;
    std::string adsModeFile = std::string(kDataDir) + "/ads-mode";
    rt::HouseAds ads{app::kProduct.houseAds, rt::readAdsMode(adsModeFile)};
    rt::DeviceRatePrompt rate{browser, game::readSettings(std::string(kArtDir) + "/settings.json").ratingsPage};
    game::GameContext context{store};
    rt::ClipRegistry registry;
    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<rt::Driver> driver;
    rt::WebCanvas canvas;
    bool driven = false;
    bool timingFrames = false;  // every frame is drawn and timed, for the bench
    double frameStartMs = -1;   // when the frame being timed began: the end of the one before
    double longestFrameMs = 0;
    bool editing = false;  // the page's text entry is open
    bool touching = false;  // one touch point, as the stage expects: the first finger down
    long finger = 0;
    double lastFrameMs = -1;
    double lastPollMs = 0;
    std::string reply;
};

Game* g = nullptr;

rt::Point stagePoint(double cssX, double cssY) {
    double w = 0, h = 0;
    emscripten_get_element_css_size("#stage", &w, &h);
    if (w <= 0 || h <= 0) return {};
    return {cssX * rt::StageConfig::width / w, cssY * rt::StageConfig::height / h};
}

/// Opens the page's text entry (and a phone's keyboard) while an editable field has the focus.
void followFocus() {
    const rt::TextField* field = g->runtime->stage().focus();
    bool editing = field && field->editable();
    if (editing == g->editing) return;
    g->editing = editing;
    oe_text_entry(editing ? 1 : 0);
}

/// Input acts at once: a raw touch before the driver's next command, and a touch that gives a field the
/// focus opens the text entry while the browser still counts it as the player's own act.
void push(rt::InputEvent e) {
    g->runtime->input().push(std::move(e));
    g->runtime->processInput();
    followFocus();
}

/// Writes what the game saved into the browser's storage; whole files only.
void keepSaved() { oe_storage_keep(kDataDir); }

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        rt::Point p = stagePoint(t.targetX, t.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (g->touching) continue;
            g->touching = true;
            g->finger = t.identifier;
            push({.kind = rt::InputKind::Press, .point = p});
        } else if (g->touching && t.identifier == g->finger) {
            bool ends = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
            if (ends) g->touching = false;
            push({.kind = ends ? rt::InputKind::Release : rt::InputKind::Move, .point = p});
        }
    }
    return EM_TRUE;  // no mouse events made up from the touches, no scrolling or zooming of the page
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE && e->button != 0) return EM_FALSE;
    rt::Point p = stagePoint(e->targetX, e->targetY);
    rt::InputKind kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? rt::InputKind::Press
                         : type == EMSCRIPTEN_EVENT_MOUSEUP ? rt::InputKind::Release
                                                            : rt::InputKind::Move;
    push({.kind = kind, .point = p});
    return EM_TRUE;
}

std::string keyName(const EmscriptenKeyboardEvent& e) {
    std::string key = e.key;
    if (key == "Escape" || key == "GoBack" || key == "BrowserBack") return "back";
    if (key == "ContextMenu") return "menu";
    if (key == "Enter") return "enter";
    if (key == " ") return "space";
    if (key == "Backspace") return "backspace";
    if (key.size() == 1) {
        char c = key[0];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return std::string(1, c);
    }
    std::string lower;
    for (char c : key) lower += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void*) {
    // Typed characters arrive through the page's text entry (oe_type), from a keyboard or a phone's.
    if (std::string(e->key) == "Backspace") push({.kind = rt::InputKind::Backspace});
    if (e->repeat) return EM_FALSE;
    push({.kind = rt::InputKind::Key, .text = keyName(*e)});
    return EM_FALSE;
}


EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    // A hidden page may be ended at any time without another word: the game saves as a phone's does.
    push({.kind = e->hidden ? rt::InputKind::Deactivate : rt::InputKind::Activate});
    keepSaved();
    g->lastFrameMs = -1;
    return EM_FALSE;
}

void pollNetwork(double nowMs) {
    if (nowMs - g->lastPollMs < kNetworkPollMs) return;
    g->lastPollMs = nowMs;
    if (g->network.poll()) push({.kind = rt::InputKind::NetworkChange});
}

EM_BOOL frame(double nowMs, void*) {
    if (!g->driven) {
        double step = g->lastFrameMs < 0 ? 0 : std::min(kMaxStepMs, nowMs - g->lastFrameMs);
        g->lastFrameMs = nowMs;
        pollNetwork(nowMs);
        g->runtime->advance(step);
        keepSaved();
        if (g->lifecycle.quitRequested) {
            game::beforeQuit(*g->runtime);
            keepSaved();
            g->lifecycle.quitRequested = false;
            EM_ASM(Module.oe.quit());
        }
    }
    followFocus();
    g->canvas.render(g->runtime->stage());
    return EM_TRUE;
}

json storeValue(const rt::StoreValue& v) {
    return std::visit([](const auto& x) { return json(x); }, v);
}

/// The driver's commands that reach the page's devices and the save store.
void addDeviceCommands(rt::Driver& driver) {
    driver.addCommand("store", [](const rt::Driver::Args&) {
        auto record = g->store.readDevice();
        if (!record) return json{{"device", nullptr}};
        json device = json::object();
        for (const auto& [key, value] : *record) device[key] = storeValue(value);
        return json{{"device", device}};
    });
    driver.addCommand("sounds", [](const rt::Driver::Args&) {
        return json{{"playing", g->sound.playing}, {"played", g->sound.takePlayed()}};
    });
    driver.addCommand("opened", [](const rt::Driver::Args&) { return json{{"opened", g->browser.opened}}; });
    driver.addCommand("ads", rt::houseAdsCommand(g->ads, *g->runtime, g->adsModeFile));
}

/// Draws every frame as it runs and keeps the longest one's time: its tick and its drawing, from the end of
/// the frame before within the same command.
void timeFrames() {
    g->runtime->setAfterFrame([] {
        g->canvas.render(g->runtime->stage());
        double now = emscripten_get_now();
        if (g->frameStartMs >= 0) g->longestFrameMs = std::max(g->longestFrameMs, now - g->frameStartMs);
        g->frameStartMs = now;
    });
}

void start(bool driven, bool timingFrames) {
    g = new Game;
    g->driven = driven;
    g->timingFrames = timingFrames;
    game::registerClips(g->registry, g->context);
    g->runtime = std::make_unique<rt::Runtime>(
        g->art, g->registry, rt::Platform{g->sound, g->lifecycle, g->network, g->browser, g->ads, g->rate});
    g->ads.attach(*g->runtime);
    g->runtime->setPixelOverlapTest(
        [](const rt::DisplayObject& a, const rt::DisplayObject& b) { return g->canvas.pixelOverlap(a, b); });
    g->runtime->start(game::kMainTimeline);
    g->runtime->stage().raise(rt::EventType::Invoke);  // the application has been launched
    g->driver = std::make_unique<rt::Driver>(*g->runtime);
    g->driver->setStateFields([] { return game::stateFields(*g->runtime); });
    addDeviceCommands(*g->driver);
    if (timingFrames) timeFrames();

    emscripten_set_touchstart_callback("#stage", nullptr, EM_FALSE, onTouch);
    emscripten_set_touchmove_callback("#stage", nullptr, EM_FALSE, onTouch);
    emscripten_set_touchend_callback("#stage", nullptr, EM_FALSE, onTouch);
    emscripten_set_touchcancel_callback("#stage", nullptr, EM_FALSE, onTouch);
    emscripten_set_mousedown_callback("#stage", nullptr, EM_FALSE, onMouse);
    emscripten_set_mousemove_callback("#stage", nullptr, EM_FALSE, onMouse);
    emscripten_set_mouseup_callback("#stage", nullptr, EM_FALSE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, onKey);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    emscripten_request_animation_frame_loop(frame, nullptr);
}

}  // namespace

extern "C" {

/// Runs one driver command line; its JSON reply, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* oe_drive(const char* line) {
    if (!g) return R"({"ok": false, "error": "the game did not start: its art is broken, as the console says"})";
    g->frameStartMs = g->timingFrames ? emscripten_get_now() : -1;
    g->reply = g->driver->execute(line).dump();
    keepSaved();
    return g->reply.c_str();
}

/// One character typed into the page's text entry.
EMSCRIPTEN_KEEPALIVE void oe_type(const char* character) {
    if (g) push({.kind = rt::InputKind::Text, .text = character});
}

/// Draws the stage now, whether or not it changed.
EMSCRIPTEN_KEEPALIVE void oe_render() {
    if (g) g->canvas.render(g->runtime->stage(), true);
}

/// The longest frame timed so far, in milliseconds (started with --time-frames).
EMSCRIPTEN_KEEPALIVE double oe_longest_frame_ms() { return g ? g->longestFrameMs : 0; }

/// The page is being left: what a running game holds is saved now.
EMSCRIPTEN_KEEPALIVE void oe_leaving() {
    if (!g) return;
    game::beforeQuit(*g->runtime);
    keepSaved();
}

}  // extern "C"

int main(int argc, char** argv) {
    bool driven = false, timingFrames = false;
    for (int i = 1; i < argc; ++i) {
        driven = driven || std::string(argv[i]) == "--drive";
        timingFrames = timingFrames || std::string(argv[i]) == "--time-frames";
    }
    oe_storage_restore(kDataDir);
    try {
        start(driven, timingFrames);
    } catch (const rt::ArtError& e) {
        std::fprintf(stderr, "office-escape: broken art: %s\n", e.what());
        delete g;
        g = nullptr;
        return 1;
    }
    return 0;
}
